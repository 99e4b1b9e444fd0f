"""The page checked by axe-core (from npm, node_modules/axe-core, pinned in package-lock.json) in
headless Chromium (Debian's chromium and chromium-driver, through Selenium), all of its rules,
over the main window (at the start, and with every view on and the converter overdriven), the
diagram's menu and its tables' menu, the message box (a refused entry, a notice) and the
closing screen ("Beenden"). Nothing
may be found but the contrast of the legend captions whose colours the window fixes: white on
fuchsia (3.13 : 1) and white on red (3.99 : 1). Which captions those are comes from the layout
(the labels and check boxes with white text on the fuchsia and red legend boxes), their ratios
from the WCAG formula.

    python3 tests/web/axe_test.py PAGE
"""

import math
import os
import sys
import tempfile

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from guard_page import Page, open_page
from page_input import centre, click
from picture_test import browser

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AXE = os.path.join(ROOT, "node_modules", "axe-core", "axe.min.js")

# The legend boxes whose colours the window fixes and whose white captions fall short of 4.5 : 1.
FIXED = {"#ff00ff", "#ff0000"}

RUN = """
const done = arguments[0];
axe.run(document, {resultTypes: ['violations']}).then((result) => done(result.violations.map(
  (v) => ({id: v.id, nodes: v.nodes.map((n) => ({
    target: n.target.join(' '),
    data: (n.any.find((c) => c.id === 'color-contrast') || {}).data || null}))}))))
  .catch((e) => done(String(e)));"""

# The layout's captions with white text on a legend box of FIXED: {id: [text colour, box colour]};
# none while a modal box is open, which leaves the rest of the page inert, or the window is closed.
CAPTIONS = """
const rows = kvantolab.layout, fixed = arguments[0];
const found = {};
if (document.querySelector('dialog:modal')) return found;
for (const row of rows) {
  if (row.kind !== 'panel' || !fixed.includes((row.colour || '').toLowerCase())) continue;
  const box = document.getElementById(row.name);
  if (!box.checkVisibility({visibilityProperty: true})) continue;
  for (const inner of rows)
    if (inner.textColour && inner.textColour.toLowerCase() === '#ffffff' &&
        box.contains(document.getElementById(inner.name)) && inner.name !== row.name)
      found[inner.name] = [inner.textColour.toLowerCase(), row.colour.toLowerCase()];
}
return found;"""


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(one, other):
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def check(driver, where, failures):
    """axe over the whole page as it is now; only the fixed captions' contrast may be found."""
    found = driver.execute_async_script(RUN)
    if isinstance(found, str):
        failures.append(f"{where}: axe failed: {found}")
        return
    captions = driver.execute_script(CAPTIONS, sorted(FIXED))
    expected = {name: colours for name, colours in captions.items()}
    seen = {}
    for violation in found:
        for node in violation["nodes"]:
            data = node["data"]
            name = node["target"].split()[0].lstrip("#")
            if violation["id"] != "color-contrast" or name not in expected:
                failures.append(f"{where}: {violation['id']} at {node['target']}")
                continue
            foreground, background = expected[name]
            wanted = math.floor(ratio(foreground, background) * 100) / 100
            if (data["fgColor"], data["bgColor"], data["contrastRatio"]) != \
               (foreground, background, wanted):
                failures.append(f"{where}: {node['target']}: {data['fgColor']} on "
                                f"{data['bgColor']} at {data['contrastRatio']}, not {foreground}"
                                f" on {background} at {wanted}")
            seen[name] = data["contrastRatio"]
    if set(seen) != set(expected):
        failures.append(f"{where}: the fixed captions found {sorted(seen)}, "
                        f"not {sorted(expected)}")
    print(f"{where}: {sum(len(v['nodes']) for v in found)} findings, the fixed captions "
          f"{seen}")


def main():
    page_file = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(120)
            page, _ = open_page(driver, page_file)
            driver.execute_script(open(AXE, encoding="utf-8").read())
            check(driver, "the main window", failures)

            # Every view, the converter overdriven (its warning shown).
            driver.execute_script(
                "kvantolab.apply({u0: '0', us: '12', f: '1', phi: '0', umax: '10',"
                " resolution: 1, bipolar: true, tmax: 4, selection: 63, levelGrid: true,"
                " sampleGrid: true});")
            if driver.execute_script(
                    "return getComputedStyle(document.getElementById('P_ueber')).visibility") \
                    != "visible":
                failures.append("the overdriven converter's warning is not shown")
            check(driver, "every view, overdriven", failures)

            # The diagram's menu, then its tables' menu.
            x, y = centre(driver, "#diagram")
            click(driver, x, y, "right")
            if driver.execute_script("return document.getElementById('kv-diagram-menu').hidden"):
                failures.append("the diagram's menu did not open")
            check(driver, "the diagram's menu", failures)
            item = driver.execute_script(
                "return [...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]"
                ".find((e) => e.textContent === 'Werte speichern');")
            box = item.rect
            click(driver, box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
            check(driver, "the tables' menu", failures)
            page.keys(Keys.ESCAPE)

            # The message box: a refused entry, then a notice.
            page.edit("E_u0", "abc")
            page.leave("tab")
            if not driver.execute_script("return document.getElementById('kv-message').open"):
                failures.append("no message box for a refused entry")
            check(driver, "the message box (an error)", failures)
            page.close_box()
            page.edit("E_u0", "0")
            page.leave("tab")
            Select(page.element("CB_nbit")).select_by_index(5)
            if not driver.execute_script("return document.getElementById('kv-message').open"):
                failures.append("no message box for the resolution notice")
            check(driver, "the message box (a notice)", failures)
            page.close_box()

            # "Beenden": the closing screen.
            click(driver, *centre(driver, "#B_ende"))
            if not driver.execute_script("return document.getElementById('window').hidden"):
                failures.append("Beenden does not close the window")
            check(driver, "the closing screen", failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"axe-core: 7 states checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
