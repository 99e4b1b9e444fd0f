"""Settings applied as a whole show what the window's own choice shows: in headless Chromium, in a
fresh page each, " 24 Bit" chosen in the list N (CB_nbit) with a real selection, its resolution
notice closed with its "OK" as a user closes it, and kvantolab.apply({resolution: 11}); then the
shown items of the lists N and n and the texts of dU, U min and |dUq| are the same in both pages,
and differ from those at the start.

    python3 tests/web/apply_test.py PAGE
"""

import os
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from page_input import load
from picture_test import browser

CHOICE = " 24 Bit"

# The controls compared, the lists by the text of their shown item.
SHOWN = """
const list = name => { const e = document.getElementById(name);
                       return e.options[e.selectedIndex].textContent.replace(/\\u00a0/g, ' '); };
const text = name => document.getElementById(name).textContent;
return {CB_nbit: list('CB_nbit'), CB_n: list('CB_n'), L_stufe: text('L_stufe'),
        L_umin: text('L_umin'), L_duq: text('L_duq')};
"""


def chosen(driver, page_file, failures):
    """The texts after " 24 Bit" is chosen in CB_nbit and the notice closed with "OK"."""
    load(driver, page_file)
    start = driver.execute_script(SHOWN)
    rows = driver.execute_script("return kvantolab.layout")
    items = next(row["items"] for row in rows if row["name"] == "CB_nbit")
    if items.index(CHOICE) != 11:
        failures.append(f"{CHOICE!r} is item {items.index(CHOICE)} of CB_nbit, not 11")
    Select(driver.find_element(By.ID, "CB_nbit")).select_by_index(items.index(CHOICE))
    boxes = driver.find_elements(By.CSS_SELECTOR, "#kv-message[open] button")
    if not boxes:
        failures.append(f"no notice after {CHOICE!r} was chosen")
    else:
        ActionChains(driver).click(boxes[0]).perform()
    return start, driver.execute_script(SHOWN)


def applied(driver, page_file):
    load(driver, page_file)
    driver.execute_script("kvantolab.apply({resolution: 11});")
    return driver.execute_script(SHOWN)


def main():
    page_file = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            start, by_choice = chosen(driver, page_file, failures)
            by_apply = applied(driver, page_file)
        finally:
            driver.quit()
    for name in by_choice:
        if by_choice[name] == start[name]:
            failures.append(f"{name}: {CHOICE!r} chosen leaves {start[name]!r}")
        if by_apply[name] != by_choice[name]:
            failures.append(f"{name}: kvantolab.apply shows {by_apply[name]!r}, the choice "
                            f"{by_choice[name]!r}")
    for failure in failures:
        print(failure)
    print(f"{len(by_choice)} texts compared, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
