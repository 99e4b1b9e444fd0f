// The page's entry guard and tab ring, from kv_start's focus rules and the rows of the entry
// fields. An entry field is judged when the focus is about to leave it for another control of
// the window:
//  - Tab, Shift+Tab and Enter in a field move the focus along the tab ring, the edited field
//    judged first;
//  - a press (mouse or touch) on a control that takes the focus is judged before the browser
//    moves the focus; a refused press is dropped together with its click;
//  - any other move of the focus to a control of the window is judged afterwards, on blur.
// A press where no control takes the focus (the diagram, a panel, a label) moves no focus and
// judges nothing, and neither does a change of browser tab or window. A refused text shows its
// message in the modal box and keeps its text and the focus, its whole text selected.

// windowElement: the window's client area; controls: the controls by name (window-builder.js);
// focus: kv_start's focus rules { ring, pressTakers, enterMovesAsTab }; box: the message box;
// enter(field, text): judges a typed text, repaints where it is accepted, and gives its outcome;
// select(control, value): a selection control's new state; apart(element): true for an element
// of another window of the page (the Messplatz), whose keys and presses are its own. Gives the
// first control of the ring the focus; returns focusFirst(), which does that again.
export function attachGuard({ windowElement, controls, focus, box, enter, select,
                              apart = () => false }) {
  const fields = new Set([...controls.values()].filter(({ row }) => row.kind === "entry")
    .map(({ row }) => row.name));
  const pressTakers = new Set(focus.pressTakers);
  // A field whose departure was judged before the focus moved: its blur is not judged again.
  let judgedDeparture = null;
  // A press that was refused: its click is dropped as well.
  let dropClick = false;
  // Focus moves made here that judge nothing.
  let quiet = 0;

  const isField = (element) => element?.tagName === "INPUT" && fields.has(element.id);
  const editedField = () => (isField(document.activeElement) ? document.activeElement : null);

  // The focus given to a control by the program or the keyboard: a field selects its whole
  // text.
  function giveFocusTo(element) {
    quiet++;
    try {
      element.focus();
      if (isField(element)) element.select();
    } finally {
      quiet--;
    }
  }

  // Judges the text of `field` and commits it; a refused text shows its message, after which
  // the field has the focus again. The field shows the text the core gives it (U max its stored
  // value, in either case).
  function judge(field) {
    const outcome = enter(field.id, field.value);
    if (field.value !== outcome.text) field.value = outcome.text;
    if (outcome.kind < 0) return true;
    if (document.activeElement !== field) giveFocusTo(field);
    box.show({ kind: outcome.kind, title: outcome.title, text: outcome.message },
             () => giveFocusTo(field));
    return false;
  }

  // The element of a ring stop that takes the focus; for a radio group its selected button.
  function stopOf(name) {
    const { row, element } = controls.get(name);
    if (row.kind === "check") return element.querySelector("input");
    if (row.kind === "radio")
      return element.querySelector("input:checked") ?? element.querySelector("input");
    return element;
  }

  const shown = (element) => element.getClientRects().length > 0 && !element.disabled &&
    getComputedStyle(element).visibility === "visible";

  const stops = () => focus.ring.map(stopOf);

  // The ring's element that stands for `element` (a radio button: its group's selected one).
  function ringElement(element, ring) {
    if (element?.type === "radio")
      return element.closest(".kv-radio").querySelector("input:checked") ?? element;
    return ring.includes(element) ? element : null;
  }

  // Tab, Shift+Tab and Enter: the next control of the ring that can take the focus, the edited
  // field judged before the focus moves.
  function moveFocus(next) {
    const ring = stops();
    const current = ringElement(document.activeElement, ring);
    const count = ring.length;
    let index = current === null ? (next ? -1 : count) : ring.indexOf(current);
    let target = null;
    for (let step = 0; step < count && target === null; ++step) {
      index = (index + (next ? 1 : count - 1)) % count;
      if (shown(ring[index])) target = ring[index];
    }
    if (target === null || target === current) return;
    const field = editedField();
    if (field !== null) {
      if (!judge(field)) return;
      judgedDeparture = field;
    }
    giveFocusTo(target);
    judgedDeparture = null;
  }

  // The element that a press on `element` gives the focus to, or null where none takes it: the
  // nearest control around it, if it takes the focus on a press; of a radio group the pressed
  // item's button, of a check box its box.
  function pressFocusTaker(element) {
    const control = element instanceof Element ? element.closest("[id]") : null;
    if (control === null || !pressTakers.has(control.id)) return null;
    const { row } = controls.get(control.id);
    let taker = control;
    if (row.kind === "check") taker = control.querySelector("input");
    else if (row.kind === "radio") taker = element.closest("label")?.querySelector("input") ?? null;
    return taker && !taker.disabled ? taker : null;
  }

  // Up and Down move the selection of the radio group to the other button, as the desktop's
  // radio buttons do; Left and Right, and a move past either end, do nothing.
  function moveRadio(radio, key) {
    const buttons = [...radio.closest(".kv-radio").querySelectorAll("input")];
    const index = buttons.indexOf(radio) + (key === "ArrowDown" ? 1 : key === "ArrowUp" ? -1 : 0);
    if (index < 0 || index >= buttons.length || buttons[index] === radio) return;
    const target = buttons[index];
    target.checked = true;
    giveFocusTo(target);
    select(target.name, Number(target.value));
  }

  function onKeyDown(event) {
    judgedDeparture = null;
    if (box.open) {
      // The box's one button keeps the focus.
      if (event.key === "Tab") event.preventDefault();
      return;
    }
    if (windowElement.hidden || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target;
    if (apart(target)) return;
    if (event.key === "Tab") {
      event.preventDefault();
      moveFocus(!event.shiftKey);
    } else if (event.key === "Enter") {
      if (target.tagName === "BUTTON") return; // Enter presses the focused button
      event.preventDefault();
      if (!isField(target)) return;
      if (focus.enterMovesAsTab) moveFocus(true);
      else judge(target);
    } else if (target.type === "radio" && String(event.key).startsWith("Arrow")) {
      event.preventDefault();
      moveRadio(target, event.key);
    }
  }

  function onMouseDown(event) {
    judgedDeparture = null;
    if (box.open || windowElement.hidden || apart(event.target)) return;
    dropClick = false;
    const taker = pressFocusTaker(event.target);
    if (taker === null) {
      // A press where no control takes the focus (the diagram, a panel, the title bar, the
      // page around the window, a menu): the focus stays where it is.
      event.preventDefault();
      return;
    }
    const field = editedField();
    if (field !== null && taker !== field) {
      if (!judge(field)) {
        event.preventDefault();
        event.stopPropagation();
        dropClick = true;
        return;
      }
      judgedDeparture = field;
    }
    if (taker !== event.target) {
      // A press on a control's caption gives the focus to the control, as a press on the
      // control does. Kept from the browser, the press no longer ends the text selection of
      // the field left before (its whole text, selected when it took the focus): that ends
      // here, or the browser takes the caption's click for the end of a selection by dragging
      // and does not pass it on to the box.
      event.preventDefault();
      giveFocusTo(taker);
      document.getSelection().removeAllRanges();
    }
  }

  function onClick(event) {
    if (!dropClick || !windowElement.contains(event.target)) return;
    dropClick = false;
    event.preventDefault();
    event.stopPropagation();
  }

  function onBlur(event) {
    const field = event.target;
    if (judgedDeparture === field) {
      judgedDeparture = null;
      return;
    }
    const to = event.relatedTarget;
    if (quiet > 0 || box.open || windowElement.hidden || !to || !windowElement.contains(to))
      return;
    // Judged once the move is over; a refused text takes the focus back.
    setTimeout(() => { if (!box.open) judge(field); }, 0);
  }

  // A click into a field commits it once more, as leaving it would, and selects its text.
  function onFieldClick(event) {
    const field = event.target;
    if (box.open) return;
    if (judge(field)) giveFocusTo(field);
  }

  // The tab positions of the ring in the page.
  focus.ring.forEach((name, position) => {
    const { row, element } = controls.get(name);
    const focusable = row.kind === "radio" || row.kind === "check"
      ? element.querySelectorAll("input") : [element];
    for (const e of focusable) e.tabIndex = position + 1;
  });
  for (const name of fields) {
    const field = controls.get(name).element;
    field.addEventListener("blur", onBlur);
    field.addEventListener("click", onFieldClick);
  }
  document.addEventListener("keydown", onKeyDown, true);
  document.addEventListener("mousedown", onMouseDown, true);
  document.addEventListener("click", onClick, true);
  document.addEventListener("dblclick", onClick, true);
  // The first control of the ring has the focus when the window shows.
  const focusFirst = () => giveFocusTo(stopOf(focus.ring[0]));
  focusFirst();
  return focusFirst;
}
