// Opens the Messplatz from the main window without changing anything of it, as the desktop
// does: the entry "Messplatz …" of the diagram's menu (a right-click, or a long press of a finger)
// and the key F9, which no control of the window uses. Closing the Messplatz gives the focus
// back to where it was; "Beenden" closes it with the main window. A press in the main window
// while the Messplatz has the focus gives the focus back to the main window's control first, as
// a window that is activated again gives it back, so that the press is judged as in the window.
import { OPEN } from "./messplatz-texts.js";

// messplatz: createMessplatz(); windowElement: the main window; box: its message box;
// endButton: "Beenden". Returns the menu entry [text, action].
export function launchMessplatz({ messplatz, windowElement, box, endButton }) {
  const usable = () => !windowElement.hidden && !box.open;
  const inside = (element) => messplatz.element.contains(element);
  // The main window's control that had the focus last.
  let mainFocus = windowElement.contains(document.activeElement) ? document.activeElement : null;
  document.addEventListener("focusin", (event) => {
    if (windowElement.contains(event.target)) mainFocus = event.target;
  });
  const giveBack = () => {
    if (mainFocus && usable() && mainFocus.isConnected) mainFocus.focus({ preventScroll: true });
  };
  messplatz.whenClosed(giveBack);

  window.addEventListener("keydown", (event) => {
    if (event.key !== OPEN.key || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!usable() || inside(event.target)) return;
    event.preventDefault();
    messplatz.open();
  }, true);
  // On the window, before the main window's entry guard sees the press.
  window.addEventListener("mousedown", (event) => {
    if (!messplatz.isOpen || !inside(document.activeElement) || inside(event.target)) return;
    if (windowElement.contains(event.target)) giveBack();
  }, true);
  endButton.addEventListener("click", () => messplatz.close());
  return [OPEN.entry, () => { if (usable()) messplatz.open(); }];
}
