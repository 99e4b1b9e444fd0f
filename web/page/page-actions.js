// What a user's action does: one call into the module (module-adapter.js), whose answer the
// window shows (state-renderer.js). A typed text judged is one kv_enter, a list's, check box's
// or radio group's change one kv_select, settings as a whole one kv_apply, a link opened one
// kv_open_link, the Messplatz's dither chosen one kv_set_dither (its answer only the link). A
// refused entry answers with nothing to show, and nothing is repainted.

// kv: the module's adapter; render: shows an answer.
export function createActions(kv, render) {
  return {
    // Returns the text's outcome: { verdict, text, message, kind, title }.
    enter(field, text) {
      const answer = kv.enter(field, text);
      render(answer);
      return answer.outcomes[field];
    },
    select(control, value) {
      render(kv.select(control, value));
    },
    // Returns the outcomes of the typed texts (by their fields' names) and the window state.
    apply(settings) {
      const answer = kv.apply(settings);
      render(answer);
      return { outcomes: answer.outcomes, state: answer.state };
    },
    // Returns the messages of the link's refused parts.
    openLink(fragment) {
      const answer = kv.openLink(fragment);
      render(answer);
      return answer.refusals;
    },
    // The Messplatz's dither by its word: the address follows.
    dither(word) {
      render(kv.setDither(word));
    },
  };
}
