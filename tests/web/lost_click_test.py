"""A click on a caption right after an entry, in headless Chromium, with real presses at the
caption's text (DevTools Input.dispatchMouseEvent) and real keys: for each entry field, a click
into it, an accepted text typed, and the field left by Tab, by Enter or by a click into another
field; then a click on the caption of a check box ticks or unticks the box, a second click on it
undoes that, and a click on the caption of the radio item not selected selects it, as a click on
a caption does in the desktop window. Each click leaves the focus on the box or the item and
changes the diagram. Every shown check box's caption and the radio item's are tried after every
departure.

    python3 tests/web/lost_click_test.py PAGE
"""

import os
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from guard_page import STATE
from page_input import click, load
from picture_test import browser

# The fields with an accepted text each.
FIELDS = [("E_u0", "1"), ("E_us", "2"), ("E_f", "1"), ("E_phi", "10"), ("E_umax", "10")]

# The check boxes shown, and the radio item not selected, each with the centre of its caption's
# text and its state.
CAPTIONS = """
const centre = e => { const r = e.getBoundingClientRect();
                      return [r.left + r.width / 2, r.top + r.height / 2]; };
const captions = [];
for (const row of kvantolab.layout) {
  const element = document.getElementById(row.name);
  if (row.kind !== 'check' || getComputedStyle(element).visibility !== 'visible') continue;
  captions.push({name: row.name, radio: false, at: centre(element.querySelector('.kv-text')),
                 checked: element.querySelector('input').checked});
}
const item = document.querySelector('#RG_unibip input:not(:checked)');
captions.push({name: 'RG_unibip_item' + item.value, radio: true,
               at: centre(item.parentElement.querySelector('.kv-text')), checked: false});
return captions;
"""


def centre_of(driver, name):
    return driver.execute_script("""
        const r = document.getElementById(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", name)


def depart(driver, field, typed, how):
    """Clicks into the field, types over its selected text and leaves it `how`: "tab", "enter"
    or "click:FIELD". Returns what went wrong, if anything."""
    click(driver, *centre_of(driver, field))
    ActionChains(driver).send_keys(typed).perform()
    if how == "tab":
        ActionChains(driver).send_keys(Keys.TAB).perform()
    elif how == "enter":
        ActionChains(driver).send_keys(Keys.ENTER).perform()
    else:
        click(driver, *centre_of(driver, how.split(":")[1]))
    state = driver.execute_script(STATE)
    return "the entry was refused" if state["open"] else None


def click_caption(driver, caption, case, failures):
    """Clicks the caption; the box or item must change, take the focus, and repaint."""
    name = caption["name"]
    before = driver.execute_script(STATE)
    click(driver, *caption["at"])
    after = driver.execute_script(STATE)
    selector = (f"#RG_unibip input[value='{name[-1]}']" if caption["radio"]
                else f"#{name} input")
    checked = driver.execute_script("return document.querySelector(arguments[0]).checked",
                                    selector)
    expected = True if caption["radio"] else not caption["checked"]
    if checked != expected:
        failures.append(f"{case}: a click on the caption of {name} left it "
                        f"{'checked' if checked else 'unchecked'}")
    if after["focus"] != name:
        failures.append(f"{case}: the focus went to {after['focus']!r}, not {name}")
    if after["picture"] == before["picture"]:
        failures.append(f"{case}: the diagram did not change after the click on {name}")
    caption["checked"] = checked


def main():
    page_file = os.path.abspath(sys.argv[1])
    failures = []
    cases = 0
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            for index, (field, typed) in enumerate(FIELDS):
                # A fresh window for each field, as a student starts.
                load(driver, page_file)
                other = FIELDS[(index + 1) % len(FIELDS)][0]
                for how in ["tab", "enter", "click:" + other]:
                    count = len(driver.execute_script(CAPTIONS))
                    for position in range(count):
                        caption = driver.execute_script(CAPTIONS)[position]
                        case = f"{field} {typed!r} left by {how}, then {caption['name']}"
                        cases += 1
                        problem = depart(driver, field, typed, how)
                        if problem:
                            failures.append(f"{case}: {problem}")
                            continue
                        click_caption(driver, caption, case, failures)
                        # Clicked again, a box changes back; the radio item stays selected.
                        if not caption["radio"]:
                            click_caption(driver, caption, case + " (again)", failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{cases} caption clicks after an entry, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
