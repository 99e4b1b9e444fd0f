// The page's window: the controls built from the core's layout rows as HTML elements at the same
// pixel positions, each with its control's name as id. What they show after a redraw is set by
// the state renderer (state-renderer.js), what they do by selections.js and entry-guard.js.

// The text of a check box or radio item, which carries its focus frame.
function textOf(text) {
  const span = document.createElement("span");
  span.className = "kv-text";
  span.textContent = text;
  return span;
}

// A panel's caption, centred in it.
export function captionOf(panel) {
  let caption = panel.querySelector(":scope > .kv-caption");
  if (!caption) {
    caption = document.createElement("span");
    caption.className = "kv-caption";
    panel.appendChild(caption);
  }
  return caption;
}

function makePanel(row) {
  const element = document.createElement("div");
  element.className = "kv-" + row.kind;
  if (row.text) captionOf(element).textContent = row.text;
  return element;
}

function makeLabel(row) {
  const element = document.createElement("span");
  element.className = "kv-label";
  element.textContent = row.text;
  return element;
}

function makeEntry(row) {
  const element = document.createElement("input");
  element.type = "text";
  element.className = "kv-entry";
  element.value = row.text;
  return element;
}

function makeList(row) {
  const element = document.createElement("select");
  element.className = row.colour ? "kv-list kv-coloured" : "kv-list";
  row.items.forEach((text, index) => {
    const option = document.createElement("option");
    // An option's text loses its runs of blanks; no-break blanks of the same width stay.
    option.textContent = text.replace(/ /g, "\u00a0");
    option.value = String(index);
    element.appendChild(option);
  });
  element.selectedIndex = row.selected;
  return element;
}

function makeCheck(row) {
  const element = document.createElement("label");
  element.className = "kv-check";
  const box = document.createElement("input");
  box.type = "checkbox";
  element.append(box, textOf(row.text));
  return element;
}

function makeRadio(row) {
  const element = document.createElement("div");
  element.className = "kv-radio";
  // The two items share the height below the frame's top line, 8 pixels in from its sides.
  const itemHeight = Math.floor((row.height - 8) / 2);
  row.text.split("\n").forEach((text, index) => {
    const item = document.createElement("label");
    item.style.left = "8px";
    item.style.top = 5 + index * itemHeight + "px";
    item.style.width = row.width - 16 + "px";
    item.style.height = itemHeight + "px";
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = row.name;
    radio.value = String(index);
    radio.checked = index === row.selected;
    item.append(radio, textOf(text));
    element.appendChild(item);
  });
  return element;
}

function makeButton(row) {
  const element = document.createElement("button");
  element.className = "kv-button";
  element.textContent = row.text;
  return element;
}

const MAKERS = { group: makePanel, panel: makePanel, label: makeLabel, entry: makeEntry,
                 list: makeList, check: makeCheck, radio: makeRadio, button: makeButton };

function make(row) {
  const maker = MAKERS[row.kind];
  const element = maker ? maker(row) : document.createElement("div");
  element.id = row.name;
  element.style.left = row.x + "px";
  element.style.top = row.y + "px";
  if (row.kind !== "label") {
    element.style.width = row.width + "px";
    element.style.height = row.height + "px";
  }
  if (row.colour) element.style.backgroundColor = row.colour;
  if (row.textColour) element.style.color = row.textColour;
  return element;
}

// Builds the window's controls into `root` (the client area, "Form1") from kv_start's rows and
// client size. Returns the controls by name: { row, element }.
export function buildWindow(root, started) {
  root.style.width = started.client.width + "px";
  root.style.height = started.client.height + "px";
  const controls = new Map();
  for (const row of started.rows) {
    const element = make(row);
    (controls.get(row.parent)?.element ?? root).appendChild(element);
    controls.set(row.name, { row, element });
  }
  return controls;
}
