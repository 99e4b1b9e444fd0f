// "Link kopieren": the page's address with the fragment of its settings onto the clipboard,
// said in one line below the window that goes again after a few seconds.

const NOTE_MS = 4000;

// address: gives the page's address with its current fragment. Returns the menu's action.
export function createLinkCopy(address) {
  const note = document.createElement("div");
  note.id = "kv-link-note";
  note.className = "kv-unscaled";
  note.setAttribute("role", "status");
  Object.assign(note.style, {
    position: "fixed", left: "50%", bottom: "16px", transform: "translateX(-50%)",
    zIndex: "20", background: "#ffffe1", color: "#000", border: "1px solid #000",
    padding: "4px 10px", font: "14px sans-serif", whiteSpace: "nowrap", maxWidth: "95vw",
    overflow: "hidden", textOverflow: "ellipsis",
  });
  note.hidden = true;
  document.body.appendChild(note);
  let timer = null;

  function say(text) {
    note.textContent = text;
    note.hidden = false;
    clearTimeout(timer);
    timer = setTimeout(() => { note.hidden = true; }, NOTE_MS);
  }

  return async () => {
    const link = address();
    try {
      await navigator.clipboard.writeText(link);
      say("Link kopiert: " + link);
    } catch {
      say("Der Link ließ sich nicht kopieren: " + link);
    }
  };
}
