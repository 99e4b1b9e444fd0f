// The window's message box, modal: its title, the icon of its kind (0 an error, 1 an
// information), the message's lines broken only at its own line breaks, and one "OK". Closed by
// "OK", by Escape or by the page; what follows its closing comes at once.
export class MessageBox {
  #dialog;
  #title;
  #icon;
  #text;
  #afterwards = null;

  constructor(dialog) {
    this.#dialog = dialog;
    this.#title = dialog.querySelector("#kv-message-title");
    this.#icon = dialog.querySelector("#kv-message-icon");
    this.#text = dialog.querySelector("#kv-message-text");
    dialog.querySelector("button").addEventListener("click", (event) => {
      event.preventDefault();
      this.close();
    });
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.close();
    });
    dialog.addEventListener("close", () => {
      if (this.#afterwards) this.close();
    });
  }

  get open() {
    return this.#dialog.open;
  }

  // message: { kind, title, text } as the core gives it; closed: what follows once it is closed.
  show(message, closed = null) {
    this.#title.textContent = message.title;
    this.#icon.setAttribute("class", message.kind === 0 ? "kv-icon-error" : "kv-icon-information");
    this.#text.textContent = message.text;
    this.#afterwards = closed;
    this.#dialog.showModal();
  }

  close() {
    if (this.#dialog.open) this.#dialog.close();
    const next = this.#afterwards;
    this.#afterwards = null;
    if (next) next();
  }
}
