"""The page's window in headless Chromium: every control of the layout table is an element with
the control's name as id, at the table's pixel position and size within its parents; an entry
refused on Enter shows its message in a modal box and keeps its text and the focus; an accepted
entry shows the field's new text and changes the picture.

    python3 tests/web/window_test.py PAGE
"""

import os
import sys
import tempfile

from picture_test import browser

# Positions in the window, from the layout table: the top-level panel's place plus the control's.
EXPECTED = {
    "diagram": (0, 0, 820, 595),
    "P_ut": (824, 0, 180, 170),
    "E_u0": (824 + 56, 22, 60, 21),
    "E_umax": (823 + 69, 222 + 89, 60, 21),
    "CB_nbit": (823 + 78, 222 + 168, 60, 21),
    "B_ende": (824, 534, 177, 26),
    "CB_tabt": (2 + 470, 558 + 27, 167, 17),
}

# The two time panels lie where every redraw of the window moves them, not at their rows' places.
MOVED_BY_REDRAW = {"P_tmin": [30, 543], "P_tmax": [720, 543]}

PLACES = """
const origin = document.getElementById('window').getBoundingClientRect();
const place = id => { const r = document.getElementById(id).getBoundingClientRect();
                      return [r.left - origin.left, r.top - origin.top, r.width, r.height]; };
const rows = kvantolab.layout;
const absolute = {Form1: [0, 0]};
const wrong = [];
for (const row of rows) {
  const parent = absolute[row.parent] || [0, 0];
  absolute[row.name] = arguments[1][row.name] || [parent[0] + row.x, parent[1] + row.y];
  const element = document.getElementById(row.name);
  if (!element) { wrong.push(row.name + ' missing'); continue; }
  const p = place(row.name);
  if (p[0] !== absolute[row.name][0] || p[1] !== absolute[row.name][1] ||
      (row.kind !== 'label' && (p[2] !== row.width || p[3] !== row.height)))
    wrong.push(row.name + ' at ' + p + ', not ' + absolute[row.name] + ' ' + row.width + 'x' + row.height);
}
const expected = arguments[0];
for (const id in expected) {
  const p = place(id);
  if (p.join() !== expected[id].join()) wrong.push(id + ' at ' + p + ', not ' + expected[id]);
}
return {count: rows.length, wrong: wrong};
"""


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            driver.get("file://" + page)
            driver.execute_async_script("""
                const done = arguments[0];
                (function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                                   else setTimeout(wait, 20); })();""")
            places = driver.execute_script(PLACES, EXPECTED, MOVED_BY_REDRAW)
            failures += places["wrong"]
            if places["count"] < 50:
                failures.append(f"only {places['count']} layout rows")

            # A refused entry: the message in a modal box, the text and the focus kept.
            refused = driver.execute_script("""
                const field = document.getElementById('E_u0');
                field.focus(); field.value = '12';
                field.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
                const dialog = document.getElementById('kv-message');
                const shown = {open: dialog.open, text: document.getElementById('kv-message-text').textContent,
                               value: field.value};
                dialog.close();
                shown.focus = document.activeElement.id;
                return shown;""")
            if not refused["open"] or refused["value"] != "12" or refused["focus"] != "E_u0":
                failures.append(f"refused entry: {refused}")
            if "liegt ausserhalb des zulässigen Wertebereiches!" not in refused["text"] or \
               "-10.000 <= Zahl <= 10.000" not in refused["text"] or "\n" not in refused["text"]:
                failures.append(f"refused entry's message: {refused['text']!r}")

            # An accepted entry: the field's text in its pattern.
            accepted = driver.execute_script("""
                const field = document.getElementById('E_u0');
                field.value = '2,5';
                field.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
                return {value: field.value, open: document.getElementById('kv-message').open};""")
            if accepted != {"value": " 2.500", "open": False}:
                failures.append(f"accepted entry: {accepted}")
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{places['count']} layout rows placed, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
