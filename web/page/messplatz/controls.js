// The Messplatz's controls as HTML elements: push buttons, a check box, a group box with its
// title, radio buttons in a group; each with the desktop's object name as its id and its German
// accessible name.

export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A push button { id, text, name }.
export function button({ id, text, name }) {
  const made = element("button", "kv-mp-button", text);
  made.type = "button";
  made.id = id;
  if (name) made.setAttribute("aria-label", name);
  return made;
}

// A check box { id, text, name }: returns its label (with the box and text) and the box.
export function checkBox({ id, text, name }) {
  const label = element("label", "kv-mp-check");
  const box = element("input");
  box.type = "checkbox";
  box.id = id;
  box.setAttribute("aria-label", name);
  label.append(box, element("span", "", text));
  return { label, box };
}

// A group box with its title (a fieldset and its legend: the group's name).
export function groupBox(title) {
  const group = element("fieldset", "kv-mp-group");
  group.append(element("legend", "", title));
  return group;
}

// Radio buttons [{ id, text, name }] of one group `groupName`, the first checked; returns their
// labels and inputs.
export function radioButtons(items, groupName) {
  return items.map((item, index) => {
    const label = element("label", "kv-mp-radio");
    const input = element("input");
    input.type = "radio";
    input.name = groupName;
    input.id = item.id;
    input.value = String(index);
    input.checked = index === 0;
    input.setAttribute("aria-label", item.name);
    label.append(input, element("span", "", item.text));
    return { label, input };
  });
}

// A row of controls, side by side, wrapping where it has no room.
export function row(...children) {
  const made = element("div", "kv-mp-row");
  made.append(...children);
  return made;
}

// Room that pushes what follows in a row to its right end.
export const stretch = () => element("span", "kv-mp-stretch");

// A list { id, name, items, start } (a select with the items' texts, `start` chosen).
export function list({ id, name, items, start }) {
  const made = element("select", "kv-mp-list");
  made.id = id;
  made.setAttribute("aria-label", name);
  items.forEach((text, index) => {
    const option = element("option", "", text);
    option.value = String(index);
    made.append(option);
  });
  made.selectedIndex = start;
  return made;
}

// A caption for a control: a label pressed to give it the focus.
export function caption(text, control) {
  const made = element("label", "kv-mp-caption", text);
  made.htmlFor = control.id;
  return made;
}
