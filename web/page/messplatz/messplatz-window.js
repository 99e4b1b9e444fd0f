// The Messplatz's window in the page: a dialog with its title bar and close button, the tabs and
// the status line. Where the viewport has room it is a second window beside the main window or
// over its diagram (messplatz-placement.js), at the main window's whole scale where that fits,
// and its title bar moves it; otherwise it fills the page. It keeps the keys it gets: Tab and Shift+Tab go round its own
// controls, the arrow keys move between the tabs, Escape goes to onEscape.
import { element } from "./controls.js";
import { FRAME, PREFERRED, messplatzPlace } from "./messplatz-placement.js";
import { CLOSE, STATE, TABS, WINDOW } from "./messplatz-texts.js";

const FOCUSABLE = "button, input, select, [tabindex]";

export class MessplatzWindow {
  #frame;
  #client;
  #titleBar;
  #tabs = [];
  #pages = [];
  #state;
  #zoom = 1;
  #moved = null; // where the window was moved to by its title bar: {x, y}
  #shownAt = { x: 0, y: 0 };
  #placeAgain = () => this.place();

  // pages: the tabs' elements in the order of TABS.items; mainFrame(): the main window's
  // rectangle as shown; mainScale(): its device pixels per window pixel where crisp, else null;
  // on: { close(), escape(), tabShown(index) }.
  constructor(pages, { mainFrame, mainScale }, on) {
    this.on = on;
    this.mainFrame = mainFrame;
    this.mainScale = mainScale;
    this.element = element("div", "kv-unscaled");
    this.element.id = "kv-messplatz";
    this.element.setAttribute("role", "dialog");
    this.element.setAttribute("aria-label", WINDOW.name);
    this.element.hidden = true;
    this.#frame = element("div", "kv-mp-frame");
    const title = this.#titleBar = element("div", "kv-mp-titlebar");
    const closeButton = element("button", "kv-mp-close", CLOSE.text);
    closeButton.type = "button";
    closeButton.id = CLOSE.id;
    closeButton.setAttribute("aria-label", CLOSE.name);
    closeButton.addEventListener("click", () => on.close());
    title.append(element("span", "kv-mp-title", WINDOW.title), closeButton);
    this.#movable(title);

    const client = this.#client = element("div", "kv-mp-client");
    const tabList = element("div", "kv-mp-tabs");
    tabList.id = TABS.id;
    tabList.setAttribute("role", "tablist");
    tabList.setAttribute("aria-label", TABS.name);
    TABS.items.forEach((text, index) => {
      const tab = element("button", "kv-mp-tab", text);
      tab.type = "button";
      tab.id = `kv-mp-tab${index}`;
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", `kv-mp-page${index}`);
      tab.addEventListener("click", () => this.showTab(index));
      tabList.append(tab);
      this.#tabs.push(tab);
      const page = pages[index];
      page.id = `kv-mp-page${index}`;
      page.setAttribute("role", "tabpanel");
      page.setAttribute("aria-labelledby", tab.id);
      this.#pages.push(page);
    });
    this.#state = element("div", "kv-mp-state");
    this.#state.id = STATE.id;
    this.#state.setAttribute("role", "status");
    client.append(tabList, ...pages, this.#state);
    this.#frame.append(title, client);
    this.element.append(this.#frame);
    this.element.addEventListener("keydown", (event) => this.#onKey(event));
    // A press where no control takes the focus (a plot, a caption, the frame) leaves the focus
    // where it is, as in a window of the desktop.
    this.element.addEventListener("mousedown", (event) => {
      if (!event.target.closest(`${FOCUSABLE}, label`)) event.preventDefault();
    });
    // Filling the page it is the only window: the focus stays in it (or in the message box
    // over it).
    document.addEventListener("focusin", (event) => {
      if (this.open && this.filling && !this.element.contains(event.target) &&
          !event.target.closest("dialog")) this.#focusTab();
    });
    document.body.appendChild(this.element);
    this.showTab(0);
  }

  get open() {
    return !this.element.hidden;
  }

  // Device pixels per CSS pixel of the window's contents.
  ratio() {
    return (window.devicePixelRatio || 1) * this.#zoom;
  }

  show() {
    if (this.element.hidden) {
      this.element.hidden = false;
      this.place();
      window.addEventListener("resize", this.#placeAgain);
    }
    this.#focusTab();
  }

  #focusTab() {
    this.#tabs.find((tab) => tab.tabIndex === 0).focus();
  }

  hide() {
    this.element.hidden = true;
    window.removeEventListener("resize", this.#placeAgain);
  }

  get shownTab() {
    return this.#tabs.findIndex((tab) => tab.tabIndex === 0);
  }

  showTab(index) {
    this.#tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      this.#pages[i].hidden = i !== index;
    });
    this.on.tabShown?.(index);
  }

  showState(text) {
    this.#state.textContent = text;
  }

  // Places the window by the desktop's rule, or fills the page.
  place() {
    if (this.element.hidden) return;
    const root = document.documentElement;
    const view = { width: root.clientWidth, height: root.clientHeight };
    const ratio = window.devicePixelRatio || 1;
    const place = messplatzPlace(view, this.mainFrame(), this.mainScale(), ratio);
    this.filling = place.fill;
    this.element.classList.toggle("kv-mp-fill", place.fill);
    this.element.setAttribute("aria-modal", String(place.fill));
    const style = this.#frame.style;
    if (place.fill) {
      this.#zoom = 1;
      style.transform = "";
      style.width = style.height = "";
    } else {
      this.#zoom = place.zoom;
      style.width = PREFERRED.width + FRAME.left + FRAME.right + "px";
      style.height = PREFERRED.height + FRAME.top + FRAME.bottom + "px";
      this.#moveTo(this.#moved ?? place, view);
    }
    this.on.placed?.();
  }

  // The frame's top-left corner at `at` (CSS pixels), its title bar kept inside the viewport,
  // on a whole device pixel.
  #moveTo(at, view) {
    const ratio = window.devicePixelRatio || 1;
    const width = (PREFERRED.width + FRAME.left + FRAME.right) * this.#zoom;
    const whole = (value) => Math.round(value * ratio) / ratio;
    const x = whole(Math.max(0, Math.min(at.x, view.width - width)));
    const y = whole(Math.max(0, Math.min(at.y, view.height - FRAME.top * this.#zoom)));
    this.#shownAt = { x, y };
    this.#frame.style.transform = `translate(${x}px, ${y}px) scale(${this.#zoom})`;
  }

  // As a desktop window is moved: the title bar dragged with a mouse, a pen or a finger.
  #movable(title) {
    let start = null;
    title.addEventListener("pointerdown", (event) => {
      if (this.filling || event.button !== 0 || event.target.closest("button")) return;
      start = { x: event.clientX - this.#shownAt.x, y: event.clientY - this.#shownAt.y };
      title.setPointerCapture(event.pointerId);
      event.preventDefault();
    });
    title.addEventListener("pointermove", (event) => {
      if (start === null) return;
      const root = document.documentElement;
      this.#moved = { x: event.clientX - start.x, y: event.clientY - start.y };
      this.#moveTo(this.#moved, { width: root.clientWidth, height: root.clientHeight });
    });
    for (const name of ["pointerup", "pointercancel"])
      title.addEventListener(name, () => { start = null; });
  }

  // The controls that take the focus by Tab, in order, the close button last; of a group of
  // radio buttons the checked one, as the browser's own Tab takes it.
  #stops() {
    const all = [...this.#client.querySelectorAll(FOCUSABLE),
                 ...this.#titleBar.querySelectorAll(FOCUSABLE)];
    return all.filter((candidate) => {
      if (candidate.tabIndex < 0 || candidate.disabled) return false;
      if (candidate.closest("[hidden]")) return false;
      return candidate.type !== "radio" || candidate.checked;
    });
  }

  #onKey(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === "Tab") {
      const stops = this.#stops();
      const at = stops.indexOf(document.activeElement);
      const step = event.shiftKey ? stops.length - 1 : 1;
      const next = stops[at < 0 ? 0 : (at + step) % stops.length];
      event.preventDefault();
      next?.focus();
    } else if (event.key === "Escape") {
      event.preventDefault();
      this.on.escape();
    } else if (event.target.getAttribute("role") === "tab") {
      const moves = { ArrowLeft: -1, ArrowRight: 1, Home: -Infinity, End: Infinity };
      if (!(event.key in moves)) return;
      event.preventDefault();
      const last = this.#tabs.length - 1;
      const index = Math.max(0, Math.min(last, this.shownTab + moves[event.key]));
      this.showTab(index);
      this.#tabs[index].focus();
    }
  }
}
