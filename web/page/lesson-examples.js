// "Beispiele" in the diagram's menu: the lesson examples of the core (tables/lesson_examples.h,
// given by kv_start), each a link of the page's settings opened as a user's choice opens it.

// examples: kv_start's [{ title, sentence, link }]; open(fragment): opens a link.
// Returns the menu's list [text, entries].
export function examplesList(examples, open) {
  return ["Beispiele", examples.map(({ title, sentence, link }) =>
    [title, () => open(link), sentence])];
}
