// The diagram's context menu: a right-click or a long press (500 ms, touch or pen) on the
// diagram offers "Diagramm speichern" and "Werte speichern" (downloads.js), and below them the
// entries given (the Messplatz's); "Werte speichern" offers the two tables of kvantolab-export,
// "CSV-Tabelle (21 Stellen)" (--csv) and "Tabelle für Excel und LibreOffice" (--tabelle); a list
// given (the lesson examples) opens its own entries in the menu's place, each with a line of
// detail below its text. Like
// the desktop's menu it changes nothing of the window: it takes no focus and judges no entry;
// Escape or a press elsewhere closes it. It lies in a region of its own, named and shown with it,
// since a popup outside the window's main landmark is still part of the page.

const LONG_PRESS_MS = 500;
const PRESS_SLOP = 10; // pixels a long press may move

// diagram: the canvas; downloads: createDownloads(); more: further entries [text, action];
// lists: [text, entries] with entries [text, action, detail], put after "Werte speichern".
// Returns { open(x, y), close() }.
export function createDiagramMenu(diagram, downloads, more = [], lists = []) {
  const menu = document.createElement("div");
  menu.id = "kv-diagram-menu";
  menu.className = "kv-unscaled";
  menu.setAttribute("role", "menu");
  menu.setAttribute("aria-label", "Diagramm");
  menu.hidden = true;
  const region = document.createElement("div");
  region.className = "kv-unscaled";
  region.setAttribute("role", "region");
  region.setAttribute("aria-label", "Menü des Diagramms");
  region.hidden = true;
  region.append(menu);
  document.body.appendChild(region);
  let items = [];
  let marked = -1;
  let pressTimer = null;
  let pressStart = null;

  function mark(index) {
    marked = index;
    items.forEach((item, i) => item.classList.toggle("kv-marked", i === index));
  }

  function makeItem(text, action, detail) {
    const item = document.createElement("div");
    item.className = "kv-menu-item";
    item.setAttribute("role", "menuitem");
    if (detail === undefined) {
      item.textContent = text;
    } else {
      const title = document.createElement("div");
      title.className = "kv-menu-title";
      title.textContent = text;
      const line = document.createElement("div");
      line.className = "kv-menu-detail";
      line.textContent = detail;
      Object.assign(line.style, { whiteSpace: "normal", maxWidth: "36em", opacity: "0.8" });
      item.append(title, line);
    }
    item.addEventListener("mousedown", (event) => event.preventDefault());
    item.addEventListener("click", (event) => {
      event.stopPropagation();
      action();
    });
    item.addEventListener("mouseenter", () => mark(items.indexOf(item)));
    return item;
  }

  function fill(entries) {
    items = entries.map(([text, action, detail]) => makeItem(text, action, detail));
    menu.replaceChildren(...items);
    mark(-1);
  }

  const close = () => { menu.hidden = region.hidden = true; };
  const isOpen = () => !menu.hidden;
  const tableItems = () => [
    ["CSV-Tabelle (21 Stellen)", () => { close(); downloads.saveCsvTables(); }],
    ["Tabelle für Excel und LibreOffice", () => { close(); downloads.saveSpreadsheetFile(); }],
  ];
  const mainItems = () => [
    ["Diagramm speichern", () => { close(); downloads.savePicture(); }],
    ["Werte speichern", () => { fill(tableItems()); mark(0); }],
    ...lists.map(([text, entries]) => [text, () => {
      fill(entries.map(([entry, action, detail]) => [entry, () => { close(); action(); }, detail]));
      mark(0);
    }]),
    ...more.map(([text, action]) => [text, () => { close(); action(); }]),
  ];

  function open(x, y) {
    fill(mainItems());
    menu.hidden = region.hidden = false;
    const width = menu.offsetWidth, height = menu.offsetHeight;
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    menu.style.left = Math.max(0, Math.min(x, viewWidth - width)) + "px";
    menu.style.top = Math.max(0, Math.min(y, viewHeight - height)) + "px";
  }

  // While the menu is open it has the keys, as the desktop's popup menu has them: no key
  // reaches the window, so no field is judged by Tab or Enter.
  function onKey(event) {
    if (!isOpen()) return;
    if (event.key === "Escape") close();
    else if (event.key === "ArrowDown") mark((marked + 1) % items.length);
    else if (event.key === "ArrowUp") mark((marked + items.length - 1) % items.length);
    else if (event.key === "Enter" && marked >= 0) items[marked].click();
    else if (event.key === "Enter") close();
    event.preventDefault();
    event.stopImmediatePropagation();
  }

  function cancelPress() {
    clearTimeout(pressTimer);
    pressTimer = null;
  }

  diagram.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    cancelPress();
    open(event.clientX, event.clientY);
  });
  diagram.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") return;
    cancelPress();
    pressStart = { x: event.clientX, y: event.clientY };
    pressTimer = setTimeout(() => {
      pressTimer = null;
      open(pressStart.x, pressStart.y);
    }, LONG_PRESS_MS);
  });
  diagram.addEventListener("pointermove", (event) => {
    if (pressTimer && Math.hypot(event.clientX - pressStart.x,
                                 event.clientY - pressStart.y) > PRESS_SLOP)
      cancelPress();
  });
  for (const name of ["pointerup", "pointercancel", "pointerleave"])
    diagram.addEventListener(name, cancelPress);
  // On the window, so that an open menu has every key before the entry guard sees it.
  window.addEventListener("keydown", onKey, true);
  document.addEventListener("pointerdown", (event) => {
    if (isOpen() && !menu.contains(event.target)) close();
  }, true);
  window.addEventListener("resize", close);
  return { open, close };
}
