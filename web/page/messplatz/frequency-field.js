// The field "f =" of the tab "Abtastung", judged by the core as the main window judges its
// fields (comma or point, the window's three messages with this field's bounds 0.1 ... 20 kHz):
// when Enter is pressed in it (its text selected afterwards), when a press on another control of
// the tab is about to take the focus from it (a refused press is dropped with its click), and
// when the focus moves from it to another control of the Messplatz by the keyboard. A press on
// the Messplatz's tabs or its close button judges nothing: as on the desktop, where the field is
// hidden then and a hidden field is not judged. A refused text
// shows its message in the page's message box and keeps its text and the focus, its whole text
// selected. It shows the main window's f until a value is typed and accepted here.
import { element } from "./controls.js";

export class FrequencyField {
  #typedHz = null; // the accepted typed f: "#" and the hex digits of its Hz
  #modified = false;
  #judgedDeparture = false;
  #dropClick = false;
  #pressedOutside = false; // the focus goes by a press outside the tab's page

  // words: { id, name }; judge(text): the core's outcome { kind, text, title, message, hz };
  // box: the page's message box; typed(): an accepted value was typed; area: the tab's page,
  // whose controls a press on judges the field; scope: the Messplatz, whose controls a move of
  // the focus by the keyboard to judges it.
  constructor(words, { judge, box, typed, area, scope }) {
    this.judge = judge;
    this.box = box;
    this.typed = typed;
    this.element = element("input", "kv-mp-entry");
    this.element.type = "text";
    this.element.id = words.id;
    this.element.setAttribute("aria-label", words.name);
    this.element.autocomplete = "off";
    this.element.spellcheck = false;
    const field = this.element;
    field.addEventListener("input", () => { this.#modified = true; });
    field.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      if (this.#judge()) field.select();
    });
    field.addEventListener("blur", (event) => {
      if (this.#judgedDeparture) {
        this.#judgedDeparture = false;
        return;
      }
      const to = event.relatedTarget;
      const within = scope() ?? area;
      if (this.box.open || !to || !within.contains(to)) return;
      if (this.#pressedOutside && !area.contains(to)) return;
      // Judged once the move is over; a refused text takes the focus back.
      setTimeout(() => { if (!this.box.open) this.#judge(); }, 0);
    });
    // A press anywhere: whether it lies outside the tab's page.
    document.addEventListener("mousedown", (event) => {
      this.#pressedOutside = !area.contains(event.target);
    }, true);
    document.addEventListener("keydown", () => { this.#pressedOutside = false; }, true);
    // Before the browser moves the focus: a press on another control of the tab.
    area.addEventListener("mousedown", (event) => {
      this.#judgedDeparture = false;
      this.#dropClick = false;
      if (document.activeElement !== field || !this.#modified) return;
      const taker = event.target.closest?.("button, input, select, label, [tabindex]");
      if (!taker || taker === field || !area.contains(taker)) return;
      if (this.#judge()) {
        this.#judgedDeparture = true;
        return;
      }
      event.preventDefault();
      event.stopPropagation();
      this.#dropClick = true;
    }, true);
    area.addEventListener("click", (event) => {
      if (!this.#dropClick) return;
      this.#dropClick = false;
      event.preventDefault();
      event.stopPropagation();
    }, true);
  }

  // The f typed and accepted ("#" and hex digits, in Hz), or null while the field follows the
  // main window's f.
  get typedHz() {
    return this.#typedHz;
  }

  // Shows the main window's f while no value was typed here.
  follow(text) {
    if (this.#typedHz !== null || this.#modified) return;
    if (this.element.value !== text) this.element.value = text;
  }

  #judge() {
    if (!this.#modified) return true;
    const field = this.element;
    const outcome = this.judge(field.value);
    if (field.value !== outcome.text) field.value = outcome.text;
    if (outcome.kind < 0) {
      this.#typedHz = outcome.hz;
      this.#modified = false;
      this.typed();
      return true;
    }
    const again = () => {
      field.focus();
      field.select();
    };
    if (document.activeElement !== field) again();
    this.box.show({ kind: outcome.kind, title: outcome.title, text: outcome.message }, again);
    return false;
  }
}
