// The window state of an answer shown in the page: each shown control of `state.controls` as it
// comes (its text, visibility, colour, place, selected item or tick), the diagram's description
// and its pixels, the resolution notice in the message box with its "then" controls set once the
// box is closed. What the controls show is the core's: nothing is decided here. A control's text,
// style or state is written only where it differs from what it shows: most answers change a few
// texts, and every write of an unchanged value would still have the browser lay out and paint
// that control again.
import { captionOf } from "./window-builder.js";

// A control's text: an entry field's value, a panel's caption, a check box's text, a label's.
function setText({ row, element }, text) {
  if (row.kind === "entry") {
    if (element.value !== text) element.value = text;
    return;
  }
  const holder = row.kind === "group" || row.kind === "panel" ? captionOf(element)
    : row.kind === "check" ? element.querySelector(".kv-text") : element;
  if (holder.textContent !== text) holder.textContent = text;
}

function setSelected({ row, element }, item) {
  if (row.kind === "radio") {
    element.querySelectorAll("input").forEach((radio, index) => {
      if (radio.checked !== (index === item)) radio.checked = index === item;
    });
  } else if (element.selectedIndex !== item) {
    element.selectedIndex = item;
  }
}

// An inline style property set to `value` where it holds another.
function setStyle(style, property, value) {
  if (style[property] !== value) style[property] = value;
}

function show(control, shown) {
  const style = control.element.style;
  if (shown.text !== undefined) setText(control, shown.text);
  if (shown.visible !== undefined) setStyle(style, "visibility", shown.visible ? "" : "hidden");
  // null: the control's own colour, that of its row. The browser reads a colour back in a form
  // of its own: the colour last written is kept with the control.
  if (shown.colour !== undefined) {
    const colour = shown.colour ?? control.row.colour ?? "";
    if (control.shownColour !== colour) {
      style.backgroundColor = colour;
      control.shownColour = colour;
    }
  }
  if (shown.x !== undefined) setStyle(style, "left", shown.x + "px");
  if (shown.y !== undefined) setStyle(style, "top", shown.y + "px");
  if (shown.selected !== undefined) setSelected(control, shown.selected);
  if (shown.checked !== undefined) {
    const box = control.element.querySelector("input");
    if (box.checked !== shown.checked) box.checked = shown.checked;
  }
}

// controls: the window's controls by name (window-builder.js); diagram: the canvas; box: the
// message box; describe: sets the diagram's description. Returns render(answer).
export function createRenderer({ controls, diagram, box, describe }) {
  const context = diagram.getContext("2d");
  const showAll = (shownControls) => {
    for (const shown of shownControls) show(controls.get(shown.name), shown);
  };
  return (answer) => {
    // putImageData copies the pixels itself, straight from the module's memory.
    if (answer.image) context.putImageData(answer.image, 0, 0);
    const state = answer.state;
    if (!state) return;
    showAll(state.controls);
    describe(state.description);
    if (state.notice) box.show(state.notice, () => showAll(state.notice.then));
  };
}
