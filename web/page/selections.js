// The window's selection controls wired to the core: a change of a list's item, of a check
// box's tick or of the radio group's item is one kv_select, and the window shows its answer.

// controls: the controls by name (window-builder.js); select(control, value): the crossing.
export function wireSelections(controls, select) {
  for (const { row, element } of controls.values()) {
    if (row.kind === "list") {
      element.addEventListener("change", () => select(row.name, element.selectedIndex));
    } else if (row.kind === "check") {
      const box = element.querySelector("input");
      box.addEventListener("change", () => select(row.name, box.checked ? 1 : 0));
    } else if (row.kind === "radio") {
      for (const radio of element.querySelectorAll("input"))
        radio.addEventListener("change", () => select(row.name, Number(radio.value)));
    }
  }
}
