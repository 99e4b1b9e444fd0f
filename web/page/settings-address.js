// The settings in the page's address: its fragment is the link of the window's settings
// ("#bits=3&unipolar&views=U,U3", the names and values of kvantolab-export's options), read by
// the tool's option reader in the module. A link in the address is opened when the page starts
// and whenever the fragment is changed by hand; every answer's link is written back with
// history.replaceState, so that the address bar always holds the link of what is shown and a
// reload keeps it, without a new history entry per change. The fragment is data for the
// reader only: its refused parts' messages are shown in the message box as text.

// openLink: the action that opens a fragment (page-actions.js), returning the refusals; box:
// the message box; errorTitle: the title of an error message.
// Returns { follow(link) (an answer's link written into the address), open(fragment),
//           address() (the page's address with the current fragment) }.
export function createAddress({ openLink, box, errorTitle }) {
  let written = location.hash;

  function follow(link) {
    if (typeof link !== "string") return;
    const fragment = link === "#" ? "" : link;
    if (fragment === written) return;
    written = fragment;
    history.replaceState(history.state, "", fragment || location.pathname + location.search);
  }

  function open(fragment) {
    const refusals = openLink(fragment);
    if (refusals.length > 0)
      box.show({ kind: 0, title: errorTitle, text: refusals.join("\n\n") });
  }

  window.addEventListener("hashchange", () => {
    if (location.hash !== written) open(location.hash);
  });
  return { follow, open, address: () => location.href };
}
