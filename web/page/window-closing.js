// "Beenden" closes the window with its title bar; the closing screen offers it again, and the
// window comes back as it was left.

// endButton: the window's "Beenden"; reopened: what follows when the window shows again.
export function wireClosing(windowElement, endButton, reopened) {
  const closing = document.getElementById("kv-closed");
  const showWindow = (shown) => {
    windowElement.hidden = !shown;
    document.body.classList.toggle("kv-ended", !shown);
    closing.hidden = shown;
  };
  endButton.addEventListener("click", () => showWindow(false));
  document.getElementById("kv-reopen").addEventListener("click", () => {
    showWindow(true);
    reopened();
  });
}
