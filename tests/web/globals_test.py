"""The page adds one name to the browser's window object: in headless Chromium, the window's own
properties once the page has started (kvantolab.ready) are those of an empty page from disk in
the same browser, driven by the same kinds of script calls, and `kvantolab`. Prints every other
name the page adds.

    python3 tests/web/globals_test.py PAGE
"""

import os
import sys
import tempfile

from page_input import load
from picture_test import browser

OWN_NAMES = "return Object.getOwnPropertyNames(window);"


def main():
    page_file = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        blank = os.path.join(work, "blank.html")
        with open(blank, "w", encoding="utf-8") as out:
            out.write("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                      "<title>leer</title></head><body></body></html>\n")
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.get("file://" + blank)
            # An asynchronous script, as load() runs one to wait for the page: chromedriver
            # leaves a name of its own behind it (ret_nodes), on any page.
            driver.execute_async_script("arguments[0]();")
            empty = set(driver.execute_script(OWN_NAMES))
            load(driver, page_file)
            page = set(driver.execute_script(OWN_NAMES))
        finally:
            driver.quit()
    added = sorted(page - empty)
    failures = []
    if "kvantolab" not in added:
        failures.append("the page does not add kvantolab")
    others = [name for name in added if name != "kvantolab"]
    if others:
        failures.append(f"the page adds {len(others)} other names: {', '.join(others)}")
    for failure in failures:
        print(failure)
    print(f"{len(empty)} names of an empty page, {len(added)} added by the page, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
