// Touch and on-screen keyboards. A tap is a click at once (kvantolab.css: touch-action:
// manipulation, no waiting for a double tap), the lists are the browser's own (a touch opens the
// device's picker). Each entry field asks for the keyboard its row names: "text" where the field
// takes negative numbers (a phone's decimal pad may lack the minus; the standard keyboard always
// has the minus, the comma and the point on its digit layer), "decimal" where it never does
// (digits and the decimal separator of the device's language, comma or point: the fields take
// both). Neither form changes what a field takes: every text is judged by the desktop's rules.

// controls: the controls by name (window-builder.js).
export function askForKeyboards(controls) {
  for (const { row, element } of controls.values()) {
    if (row.kind !== "entry") continue;
    element.setAttribute("inputmode", row.keyboard);
    element.setAttribute("autocomplete", "off");
    element.setAttribute("autocorrect", "off");
    element.setAttribute("autocapitalize", "off");
    element.spellcheck = false;
  }
}
