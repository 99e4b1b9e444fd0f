// The window state of an answer shown in the page: each shown control of `state.controls` as it
// comes (its text, visibility, colour, place, selected item or tick), the diagram's description
// and its pixels, the resolution notice in the message box with its "then" controls set once the
// box is closed. What the controls show is the core's: nothing is decided here.
import { captionOf } from "./window-builder.js";

function setText({ row, element }, text) {
  switch (row.kind) {
    case "entry":
      if (element.value !== text) element.value = text;
      return;
    case "group": case "panel":
      captionOf(element).textContent = text;
      return;
    case "check":
      element.querySelector(".kv-text").textContent = text;
      return;
    default:
      if (element.textContent !== text) element.textContent = text;
  }
}

function setSelected({ row, element }, item) {
  if (row.kind === "radio") {
    element.querySelectorAll("input").forEach((radio, index) => { radio.checked = index === item; });
  } else if (element.selectedIndex !== item) {
    element.selectedIndex = item;
  }
}

function show(control, shown) {
  const style = control.element.style;
  if (shown.text !== undefined) setText(control, shown.text);
  if (shown.visible !== undefined) style.visibility = shown.visible ? "" : "hidden";
  // null: the control's own colour, that of its row.
  if (shown.colour !== undefined) style.backgroundColor = shown.colour ?? control.row.colour ?? "";
  if (shown.x !== undefined) style.left = shown.x + "px";
  if (shown.y !== undefined) style.top = shown.y + "px";
  if (shown.selected !== undefined) setSelected(control, shown.selected);
  if (shown.checked !== undefined) control.element.querySelector("input").checked = shown.checked;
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
