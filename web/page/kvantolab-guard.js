// The page's entry guard and tab ring, compiled into kvantolab.js after the window
// (kvantolab-window.js) and before kvantolab-page.js (--post-js). An entry field is judged when
// the focus is about to leave it for another control of the window:
//  - Tab, Shift+Tab and Enter in a field move the focus along the tab ring, the edited field
//    judged first;
//  - a press (mouse or touch) on a control that takes the focus is judged before the browser
//    moves the focus; a refused press is dropped together with its click;
//  - any other move of the focus to a control of the window is judged afterwards, on blur.
// A press where no control takes the focus (the diagram, a panel, a label) moves no focus and
// judges nothing, and neither does a change of browser tab or window. A refused text shows its
// message in the modal box and keeps its text and the focus, its whole text selected.
"use strict";
var kvantolabGuard = (function () {
  var fieldNames = { E_u0: "u0", E_us: "us", E_f: "f", E_phi: "phi", E_umax: "umax" };
  var windowElement = null;
  var rows = [];
  var apply = null;
  // A field whose departure was judged before the focus moved: its blur is not judged again.
  var judgedDeparture = null;
  // A press that was refused: its click is dropped as well.
  var dropClick = false;
  // Focus moves made here that judge nothing.
  var quiet = 0;
  // What follows when the message box is closed.
  var afterBox = null;

  function isField(element) {
    return element && element.tagName === "INPUT" && fieldNames.hasOwnProperty(element.id);
  }

  function box() { return document.getElementById("kv-message"); }
  function boxOpen() { return box().open; }

  // The field that has the focus, if any.
  function editedField() {
    return isField(document.activeElement) ? document.activeElement : null;
  }

  // Shows a message in the modal box: kind 0 an error ("Fehler"), 1 an information
  // ("Informationen"); its lines broken only at the message's own line breaks.
  function showMessage(kind, text, closed) {
    var dialog = box();
    document.getElementById("kv-message-title").textContent = window.kvantolab.messageTitle(kind);
    document.getElementById("kv-message-icon").setAttribute(
      "class", kind === 0 ? "kv-icon-error" : "kv-icon-information");
    document.getElementById("kv-message-text").textContent = text.replace(/\r\n?/g, "\n");
    afterBox = closed || null;
    dialog.showModal();
  }

  // Closes the box ("OK", Escape, or closed by the page) and goes on at once.
  function closeBox() {
    var dialog = box();
    if (dialog.open) dialog.close();
    var next = afterBox;
    afterBox = null;
    if (next) next();
  }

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
  // the field has the focus again. U max shows the stored value again in either case.
  function judge(field) {
    var name = fieldNames[field.id];
    var settings = {};
    settings[name] = field.value;
    var outcome = apply(settings).outcomes[name];
    if (outcome.kind < 0) {
      if (field.id !== "E_umax") field.value = outcome.text;
      return true;
    }
    if (document.activeElement !== field) giveFocusTo(field);
    showMessage(outcome.kind, outcome.message, function () { giveFocusTo(field); });
    return false;
  }

  // The controls that take the focus, in the order of the tab positions of each parent's
  // children, depth first through the panels; a radio group is one stop.
  function ringRows(parent, ring) {
    rows.filter(function (row) { return row.parent === parent && row.tab >= 0; })
      .map(function (row, index) { return { row: row, index: index }; })
      .sort(function (a, b) { return a.row.tab - b.row.tab || a.index - b.index; })
      .forEach(function (child) {
        var panel = child.row.kind === "group" || child.row.kind === "panel";
        if (panel) ringRows(child.row.name, ring);
        else ring.push(child.row);
      });
    return ring;
  }

  // The element of a ring row that takes the focus; for a radio group its selected button.
  function stopOf(row) {
    var element = document.getElementById(row.name);
    if (row.kind === "check") return element.querySelector("input");
    if (row.kind === "radio")
      return element.querySelector("input:checked") || element.querySelector("input");
    return element;
  }

  function shown(element) {
    return element.getClientRects().length > 0 && !element.disabled &&
      getComputedStyle(element).visibility === "visible";
  }

  function stops() {
    return ringRows("Form1", []).map(stopOf);
  }

  // The ring's element that stands for `element` (a radio button: its group's selected one).
  function ringElement(element, ring) {
    if (element && element.type === "radio") {
      var group = element.closest(".kv-radio");
      return group.querySelector("input:checked") || element;
    }
    return ring.indexOf(element) >= 0 ? element : null;
  }

  // Tab, Shift+Tab and Enter: the next control of the ring that can take the focus, the edited
  // field judged before the focus moves.
  function moveFocus(next) {
    var ring = stops();
    var current = ringElement(document.activeElement, ring);
    var count = ring.length;
    var index = current === null ? (next ? -1 : count) : ring.indexOf(current);
    var target = null;
    for (var step = 0; step < count && target === null; ++step) {
      index = (index + (next ? 1 : count - 1)) % count;
      if (shown(ring[index])) target = ring[index];
    }
    if (target === null || target === current) return;
    var field = editedField();
    if (field !== null) {
      if (!judge(field)) return;
      judgedDeparture = field;
    }
    giveFocusTo(target);
    judgedDeparture = null;
  }

  // The control that a press on `element` gives the focus to, or null where none takes it.
  function pressFocusTaker(element) {
    for (var e = element; e; e = e.parentElement) {
      if (e.tagName === "INPUT" || e.tagName === "SELECT" || e.tagName === "BUTTON")
        return e.disabled ? null : e;
      if (e.tagName === "LABEL") return e.querySelector("input");
    }
    return null;
  }

  // Up and Down move the selection of the radio group to the other button, as the desktop's
  // radio buttons do; Left and Right, and a move past either end, do nothing.
  function moveRadio(radio, key) {
    var buttons = Array.prototype.slice.call(radio.closest(".kv-radio").querySelectorAll("input"));
    var index = buttons.indexOf(radio) + (key === "ArrowDown" ? 1 : key === "ArrowUp" ? -1 : 0);
    if (index < 0 || index >= buttons.length || buttons[index] === radio) return;
    var target = buttons[index];
    target.checked = true;
    giveFocusTo(target);
    target.dispatchEvent(new Event("change", { bubbles: true }));
  }

  function onKeyDown(event) {
    judgedDeparture = null;
    if (boxOpen()) {
      // The box's one button keeps the focus.
      if (event.key === "Tab") event.preventDefault();
      return;
    }
    if (windowElement.hidden || event.altKey || event.ctrlKey || event.metaKey) return;
    var target = event.target;
    if (event.key === "Tab") {
      event.preventDefault();
      moveFocus(!event.shiftKey);
    } else if (event.key === "Enter") {
      if (target.tagName === "BUTTON") return; // Enter presses the focused button
      event.preventDefault();
      if (isField(target)) moveFocus(true);
    } else if (target.type === "radio" && String(event.key).indexOf("Arrow") === 0) {
      event.preventDefault();
      moveRadio(target, event.key);
    }
  }

  function onMouseDown(event) {
    judgedDeparture = null;
    if (boxOpen() || windowElement.hidden) return;
    dropClick = false;
    var taker = pressFocusTaker(event.target);
    if (taker === null) {
      // A press where no control takes the focus (the diagram, a panel, the title bar, the
      // page around the window): the focus stays where it is.
      event.preventDefault();
      return;
    }
    // A control of the page outside the window (a menu, say) is no departure.
    if (!windowElement.contains(taker)) return;
    var field = editedField();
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
    var field = event.target;
    if (judgedDeparture === field) {
      judgedDeparture = null;
      return;
    }
    var to = event.relatedTarget;
    if (quiet > 0 || boxOpen() || windowElement.hidden || !to || !windowElement.contains(to))
      return;
    // Judged once the move is over; a refused text takes the focus back.
    setTimeout(function () { if (!boxOpen()) judge(field); }, 0);
  }

  // A click into a field commits it once more, as leaving it would, and selects its text.
  function onFieldClick(event) {
    var field = event.target;
    if (boxOpen()) return;
    if (judge(field)) giveFocusTo(field);
  }

  // Sets the tab positions of the ring in the page and starts the guard. layout: the rows of the
  // layout table; applyFunction: applies settings and shows the controls' texts.
  function attach(layout, applyFunction) {
    windowElement = document.getElementById("window");
    rows = layout;
    apply = applyFunction;
    ringRows("Form1", []).forEach(function (row, position) {
      var element = document.getElementById(row.name);
      var focusable = row.kind === "radio" || row.kind === "check"
        ? element.querySelectorAll("input") : [element];
      Array.prototype.forEach.call(focusable, function (e) { e.tabIndex = position + 1; });
    });
    Object.keys(fieldNames).forEach(function (name) {
      var field = document.getElementById(name);
      field.addEventListener("blur", onBlur);
      field.addEventListener("click", onFieldClick);
    });
    var dialog = box();
    dialog.querySelector("button").addEventListener("click", function (event) {
      event.preventDefault();
      closeBox();
    });
    dialog.addEventListener("cancel", function (event) {
      event.preventDefault();
      closeBox();
    });
    dialog.addEventListener("close", function () { if (afterBox) closeBox(); });
    document.addEventListener("keydown", onKeyDown, true);
    document.addEventListener("mousedown", onMouseDown, true);
    document.addEventListener("click", onClick, true);
    document.addEventListener("dblclick", onClick, true);
    // The first control of the ring has the focus when the window shows, and when it opens
    // again after "Beenden".
    var first = function () { giveFocusTo(document.getElementById("E_u0")); };
    document.getElementById("kv-reopen").addEventListener("click", first);
    first();
  }

  return { attach: attach, showMessage: showMessage };
})();
