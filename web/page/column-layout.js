// The window in one column, for a screen held upright that would show the whole window too
// small to read or tap (scale.js decides when): the diagram across the full width on top, the
// same picture scaled smoothly with its time panels; under it the groups of the window's
// controls in the order kv_start gives them, each row in the group its row names. Inside a group
// the controls keep the window's arrangement across, scaled so that the window's 11-pixel font
// comes out at 16 CSS pixels (a phone does not zoom into a field of that size), and the window's
// lines one under another, each line at least as high as a finger needs where it holds a control
// to tap. A panel that holds controls of its group (a view's legend) is a box of its own, its
// lines inside. The controls are the window's own elements, moved and never copied: their ids,
// names, texts, listeners, the tab ring and the entry guard stay theirs. Going back puts every
// element back in its place; the window is then what it was.

// CSS pixels per window pixel at most: the window's 11-pixel font at 16 pixels.
const MOST = 16 / 11;
// The space in CSS pixels around a group's lines and between the boxes of a group.
const PAD = 8;
// A row joins a line where it overlaps it by at least this part of its own height.
const OVERLAP = 0.5;
const TAPPED = new Set(["entry", "list", "check", "radio", "button"]);
// The group whose controls lie on the diagram.
const DIAGRAM_GROUP = "diagram";

const div = (className) => {
  const element = document.createElement("div");
  element.className = className;
  return element;
};

// The rows of `members` (of one group, children of one parent) in lines and boxes, in the
// window's reading order: a box for each row that holds rows of the group, the other rows in
// lines of rows that overlap in height. Returns [{ box: row } | { line: [rows] }].
function arrange(members, holders) {
  const items = [];
  const sorted = [...members].sort((a, b) => a.y - b.y || a.x - b.x);
  for (const row of sorted) {
    if (holders.has(row.name)) {
      items.push({ box: row, y: row.y, x: row.x });
      continue;
    }
    const height = Math.max(row.height, 1);
    const line = items.find((item) => item.line && Math.min(item.bottom, row.y + height) -
      Math.max(item.y, row.y) >= OVERLAP * Math.min(height, item.bottom - item.y));
    if (line) {
      line.line.push(row);
      line.bottom = Math.max(line.bottom, row.y + height);
    } else {
      items.push({ line: [row], y: row.y, x: row.x, bottom: row.y + height });
    }
  }
  for (const item of items) if (item.line) item.x = Math.min(...item.line.map((row) => row.x));
  return items.sort((a, b) => a.y - b.y || a.x - b.x);
}

// started: kv_start's answer; controls: the controls by name (window-builder.js);
// windowElement: the window's client area; diagram: the canvas. Returns { shown(),
// show(width) (lays the column out for a width in CSS pixels and gives the diagram's CSS pixels
// per window pixel), hide() }.
export function createColumnLayout({ started, controls, windowElement, diagram }) {
  const rows = started.rows;
  const children = (parent, group) => rows.filter((row) => row.parent === parent &&
    row.group === group);
  // The colour of a group: that of the group panel its rows lie in.
  const colourOf = (row) => {
    for (let at = row; at; at = controls.get(at.parent)?.row)
      if (at.kind === "group") return at.colour;
    return null;
  };

  const root = document.documentElement;
  let column = null; // the column's elements while it is shown
  let places = []; // [element, the mark standing in its place]
  let slots = []; // { slot, left and width in window pixels, label (sizes itself), box }
  let made = []; // the column's own elements inside the controls (a legend's lines)
  let labelWidths = new Map();
  let picture = null;
  let width = 0;

  // Moves a control into `into`, a mark left in its place.
  function take(element, into) {
    const mark = document.createComment("");
    element.before(mark);
    places.push([element, mark]);
    into.appendChild(element);
  }

  // A row's width in window pixels: a label's is its text's, measured while the window shows.
  const widthOf = (row) => (row.kind === "label" ? labelWidths.get(row.name) : row.width);

  function lineOf(rowsOfLine, origin, into) {
    const line = div("kv-col-line");
    const tapped = rowsOfLine.some((row) => TAPPED.has(row.kind));
    if (tapped) line.classList.add("kv-col-tapped");
    if (rowsOfLine.some((row) => row.kind === "radio")) line.classList.add("kv-col-radio");
    for (const row of rowsOfLine.sort((a, b) => a.x - b.x)) {
      const slot = div("kv-col-slot kv-col-" + row.kind);
      slots.push({ slot, left: row.x - origin, width: widthOf(row), label: row.kind === "label" });
      take(controls.get(row.name).element, slot);
      line.appendChild(slot);
    }
    into.appendChild(line);
    made.push(line);
  }

  // A group's rows from the left of its leftmost row, a box's from the box's own left.
  function fill(members, group, holders, into, inBox = false) {
    if (members.length === 0) return;
    const origin = inBox ? 0 : Math.min(...members.map((row) => row.x));
    for (const item of arrange(members, holders)) {
      if (item.line) {
        lineOf(item.line, origin, into);
        continue;
      }
      const box = div("kv-col-box");
      const { element } = controls.get(item.box.name);
      take(element, box);
      slots.push({ slot: box, left: 0, width: item.box.width, box: true });
      into.appendChild(box);
      fill(children(item.box.name, group), group, holders, element, true);
    }
  }

  function groupOf(name) {
    const members = rows.filter((row) => row.group === name);
    const inGroup = new Set(members.map((row) => row.name));
    const holders = new Set(members.filter((row) => inGroup.has(row.parent)).map((r) => r.parent));
    const top = members.filter((row) => !inGroup.has(row.parent));
    const section = div("kv-col-group");
    section.dataset.group = name;
    const colour = colourOf(top[0]);
    if (colour) section.style.backgroundColor = colour;
    else section.classList.add("kv-col-plain");
    fill(top, name, holders, section);
    return section;
  }

  // The diagram with the controls that lie on it, as the window shows them.
  function pictureOf(name) {
    const frame = div("kv-col-picture");
    const inner = div("kv-col-picture-inner");
    inner.style.width = diagram.width + "px";
    inner.style.height = diagram.height + "px";
    take(diagram, inner);
    for (const row of rows.filter((r) => r.group === name))
      take(controls.get(row.name).element, inner);
    frame.appendChild(inner);
    return frame;
  }

  function build() {
    const focused = document.activeElement;
    labelWidths = new Map(rows.filter((row) => row.kind === "label")
      .map((row) => [row.name, controls.get(row.name).element.offsetWidth]));
    column = div("kv-col");
    for (const name of started.groups) {
      if (name === DIAGRAM_GROUP) {
        picture = pictureOf(name);
        column.appendChild(picture);
      } else {
        column.appendChild(groupOf(name));
      }
    }
    windowElement.appendChild(column);
    root.classList.add("kv-column");
    refocus(focused);
  }

  // Moving an element takes the focus from it: the control that had it gets it back.
  function refocus(focused) {
    if (focused && focused !== document.body && focused !== document.activeElement &&
        focused.isConnected) focused.focus({ preventScroll: true });
  }

  function layOut(shownWidth) {
    width = shownWidth;
    const room = shownWidth - 2 * PAD;
    const widest = Math.max(...slots.map(({ left, width: w }) => left + w));
    const scale = Math.min(MOST, room / widest);
    root.style.setProperty("--kv-col-scale", String(scale));
    for (const { slot, left, width: w, label, box } of slots) {
      if (!box) slot.style.left = left * scale + "px";
      // A label sizes itself to its text, a box takes the group's width.
      slot.style.width = label || box ? "" : Math.ceil(w * scale) + "px";
    }
    const pictureScale = shownWidth / diagram.width;
    picture.style.height = diagram.height * pictureScale + "px";
    picture.firstChild.style.transform = `scale(${pictureScale})`;
    return pictureScale;
  }

  return {
    shown: () => column !== null,
    show(shownWidth) {
      if (!column) build();
      else if (shownWidth === width) return shownWidth / diagram.width;
      return layOut(shownWidth);
    },
    hide() {
      if (!column) return;
      const focused = document.activeElement;
      for (const [element, mark] of places.reverse()) mark.replaceWith(element);
      for (const element of made) element.remove();
      column.remove();
      root.classList.remove("kv-column");
      root.style.removeProperty("--kv-col-scale");
      for (const name of ["class", "style"])
        if (root.getAttribute(name) === "") root.removeAttribute(name);
      column = null;
      picture = null;
      places = [];
      slots = [];
      made = [];
      width = 0;
      refocus(focused);
    },
  };
}
