// The diagram's context menu: a right-click or a long press (500 ms, touch or pen) on the
// diagram offers "Diagramm speichern" and "Werte speichern" (downloads.js), and below them the
// entries given (the Messplatz's); "Werte speichern" offers the two tables of kvantolab-export,
// "CSV-Tabelle (21 Stellen)" (--csv) and "Tabelle für Excel und LibreOffice" (--tabelle). Like
// the desktop's menu it changes nothing of the window: it takes no focus and judges no entry;
// Escape or a press elsewhere closes it.

const LONG_PRESS_MS = 500;
const PRESS_SLOP = 10; // pixels a long press may move

// diagram: the canvas; downloads: createDownloads(); more: further entries [text, action].
// Returns { open(x, y), close() }.
export function createDiagramMenu(diagram, downloads, more = []) {
  const menu = document.createElement("div");
  menu.id = "kv-diagram-menu";
  menu.className = "kv-unscaled";
  menu.setAttribute("role", "menu");
  menu.setAttribute("aria-label", "Diagramm");
  menu.hidden = true;
  document.body.appendChild(menu);
  let items = [];
  let marked = -1;
  let pressTimer = null;
  let pressStart = null;

  function mark(index) {
    marked = index;
    items.forEach((item, i) => item.classList.toggle("kv-marked", i === index));
  }

  function makeItem(text, action) {
    const item = document.createElement("div");
    item.className = "kv-menu-item";
    item.setAttribute("role", "menuitem");
    item.textContent = text;
    item.addEventListener("mousedown", (event) => event.preventDefault());
    item.addEventListener("click", (event) => {
      event.stopPropagation();
      action();
    });
    item.addEventListener("mouseenter", () => mark(items.indexOf(item)));
    return item;
  }

  function fill(entries) {
    items = entries.map(([text, action]) => makeItem(text, action));
    menu.replaceChildren(...items);
    mark(-1);
  }

  const close = () => { menu.hidden = true; };
  const isOpen = () => !menu.hidden;
  const tableItems = () => [
    ["CSV-Tabelle (21 Stellen)", () => { close(); downloads.saveCsvTables(); }],
    ["Tabelle für Excel und LibreOffice", () => { close(); downloads.saveSpreadsheetFile(); }],
  ];
  const mainItems = () => [
    ["Diagramm speichern", () => { close(); downloads.savePicture(); }],
    ["Werte speichern", () => { fill(tableItems()); mark(0); }],
    ...more.map(([text, action]) => [text, () => { close(); action(); }]),
  ];

  function open(x, y) {
    fill(mainItems());
    menu.hidden = false;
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
