"""Where the page's Messplatz shows, in headless Chromium (Debian's chromium and chromium-driver,
through Selenium), opened from disk: over the main window's diagram at 1280 x 800, at twice the
size where the main window is shown twice as large, beside the main window where the screen has
room on its right, filling the page on a tablet 768 pixels wide (1 and 2 device pixels per
pixel), with nothing to scroll sideways and every control large enough for a finger, inside the
page and taking a tap; its title bar moves it, with the mouse as with a finger, not off the page.

    python3 tests/web/messplatz_place_test.py PAGE
"""

import os
import sys
import tempfile
import time

from messplatz_open_test import FRAME
from messplatz_page import load_recorded, open_by_key, show_tab, state, wait_shown
from page_input import centre, touch, viewport
from picture_test import browser


def check_places(driver, page, failures):
    cases = [  # viewport, expected frame (x, y, width, height) or "fill"
        ((1280, 800, 1), (139, 0, 802, 660)),
        ((2200, 1500, 1), (98, 0, 1604, 1320)),
        ((2800, 760, 1), (1901, 0, 802, 660)),
        ((768, 1024, 1), "fill"),
        ((768, 1024, 2), "fill"),
    ]
    for (width, height, ratio), expected in cases:
        viewport(driver, width, height, ratio)
        load_recorded(driver, page)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": width < 1000, "maxTouchPoints": 5})
        open_by_key(driver)
        wait_shown(driver)
        for index in range(3):
            show_tab(driver, index)
            time.sleep(0.1)
            frame = driver.execute_script(FRAME)
            wide = [p for p in frame["pages"] if p[0] > p[1]]
            if frame["scrollWidth"] > frame["viewWidth"] or wide:
                failures.append(f"{width}x{height}: tab {index} scrolls sideways: {frame}")
        got = "fill" if frame["fill"] else tuple(round(v) for v in frame["frame"])
        if got != expected or (got == "fill" and frame["frame"] != [0, 0, width, height]):
            failures.append(f"{width}x{height} at {ratio}: the Messplatz at {frame}, not {expected}")
        if width < 1000:
            check_touch(driver, width, failures)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        print(f"{width}x{height} at {ratio}: {got}")



def check_touch(driver, width, failures):
    """On a tablet every control is at least 40 pixels high, inside the page, and a tap takes."""
    for index in range(3):
        show_tab(driver, index)
        small = driver.execute_script("""
            return [...document.querySelectorAll('#kv-messplatz button, #kv-messplatz label')]
                .filter(e => e.getClientRects().length > 0)
                .map(e => [e.id || e.textContent, e.getBoundingClientRect()])
                .filter(([, r]) => r.height < 40 || r.left < 0 || r.right > arguments[0])
                .map(([name, r]) => [name, r.left, r.right, r.height]);""", width)
        if small:
            failures.append(f"tab {index}: controls too small for a finger or outside: {small}")
    x, y = centre(driver, "#kv-mp-tab2")
    touch(driver, "touchStart", x, y)
    touch(driver, "touchEnd")
    x, y = centre(driver, "label:has(#RB_dither2)")
    touch(driver, "touchStart", x, y)
    touch(driver, "touchEnd")
    time.sleep(0.2)
    now = state(driver)
    if now["tab"] != 2 or not now["sent"].endswith("dither=tri boost=0"):
        failures.append(f"taps on the tab and the dither: {now}")
    wait_shown(driver)



def check_moving(driver, page, failures):
    """The title bar moves the window, with the mouse as with a finger; not off the page."""
    viewport(driver, 1280, 800, 1)
    load_recorded(driver, page)
    open_by_key(driver)
    wait_shown(driver)
    before = driver.execute_script(FRAME)["frame"]
    x, y = before[0] + 200, before[1] + 8
    mouse = {"button": "left", "clickCount": 1}
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                                        **mouse})
    for step in range(1, 6):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": "mouseMoved", "x": x + 40 * step, "y": y + 20 * step,
                                "button": "left", "buttons": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x + 200,
                                                        "y": y + 100, **mouse})
    moved = driver.execute_script(FRAME)["frame"]
    if moved[:2] != [before[0] + 200, before[1] + 100] or moved[2:] != before[2:]:
        failures.append(f"dragged by (200, 100) from {before}: at {moved}")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})
    x, y = moved[0] + 200, moved[1] + 8
    touch(driver, "touchStart", x, y)
    touch(driver, "touchMove", x - 2000, y - 50)
    touch(driver, "touchEnd")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    kept = driver.execute_script(FRAME)["frame"]
    if kept[:2] != [0, moved[1] - 50]:
        failures.append(f"dragged off the page by a finger: at {kept}")



def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            check_places(driver, page, failures)
            check_moving(driver, page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"Messplatz place test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
