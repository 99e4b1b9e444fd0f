"""The page on a phone held upright, in headless Chromium (Debian's chromium and chromium-driver,
through Selenium), opened from disk with touch and a device pixel ratio of 3 (DevTools device
metrics), driven by real taps (DevTools touch events) and real keys:
- where the whole window would show at less than 0.6 of its size on a screen taller than wide
  (390 x 844, 360 x 740, 500 x 900) the controls stand in one column, elsewhere (a tablet
  upright, a small screen held across, a desktop) the whole window shows;
- in the column: the diagram across the full width on top, then the groups in the window's
  order (the signal's fields, the time range, the sampling panel, the converter, the views'
  legends, the grids, the signal-to-noise figures, "Beenden"); every shown control whole inside
  the page's width and scroll height and not covered where it is tapped; every control to tap
  at least 44 CSS pixels high; nothing to scroll across;
- the same texts and names as the whole window's, the same tab ring, and the entry guard's
  refusals as in the whole window (the same message, the focus and the text back in the field,
  the tapped control untouched); a tap ticks a view's box and the diagram shows it;
- turned to landscape the whole window again, element for element as a page opened that way,
  the focus kept; turned back, the column again; an on-screen keyboard, which takes height
  alone, keeps the column; the Messplatz, opened by a long press on the diagram, fills the
  screen over the column; "Beenden" closes the window and "Wieder öffnen" brings the column
  back.

    python3 tests/web/phone_test.py PAGE
"""

import os
import sys
import tempfile
import time

from selenium.webdriver.common.keys import Keys

from guard_test import QUOTE, range_message
from phone_page import AIM, BOX, GEOMETRY, MESSPLATZ, RATIO, TAPPED, TEXTS, WHOLE, Phone
from picture_test import browser

PHONES = [(390, 844), (360, 740)]

# Screens and whether they show the controls in one column: the window is 1004 x 692 CSS
# pixels with its title; upright below 0.6 of that, the column.
SCREENS = [((390, 844, 3), True), ((360, 740, 3), True), ((500, 900, 2), True),
           ((768, 1024, 1), False), ((768, 1024, 2), False), ((600, 400, 2), False),
           ((844, 390, 3), False), ((1280, 800, 1), False)]

# A control of each group, in the order the column shows them from the top.
GROUP_ORDER = ["diagram", "E_u0", "CB_tmax", "Label2", "RG_unibip", "E_umax", "CB_n", "CB_1",
               "CB_quant2", "CB_tabt", "CB_udisk", "L_sn1", "B_ende"]

# Refused entries: field, typed text, how it is left, the message's lines.
REFUSED = [
    ("E_u0", "12", "tap:E_us", range_message("12", "-10.000 <= Zahl <= 10.000")),
    ("E_f", "4,5", "enter", range_message("4.5", " 0.100 <= Zahl <=  4.000")),
    ("E_phi", "1e4933", "tap:CB_3", [QUOTE + "1e4933", "ist keine zulässige Zahl!"]),
    ("E_umax", "20", "tap:B_ende", range_message("20", " 0.100 <= Zahl <= 15.000")),
    ("E_us", "12 ", "tap:RG_unibip_item1", [QUOTE + "12 ", "enthält unzulässige Zeichen!"]),
    ("E_us", "", "tab", [QUOTE, "enthält unzulässige Zeichen!"]),
]


def check_screens(phone, failures):
    for (width, height, ratio), column in SCREENS:
        phone.screen(width, height, ratio, touch=width < height)
        phone.load()
        shown = phone.driver.execute_script("return kvantolab.scale()")
        if shown["column"] != column:
            failures.append(f"{width}x{height} at {ratio}: column {shown['column']}, not {column}")


def check_column(phone, width, height, failures):
    where = f"{width}x{height}"
    # A view with the figures on, so that every group shows.
    phone.tap("CB_quant1")
    geometry = phone.driver.execute_script(GEOMETRY)
    if not geometry["scale"]["column"]:
        failures.append(f"{where}: no column: {geometry['scale']}")
        return
    if geometry["scrollWidth"] > geometry["width"] or geometry["bodyScrollWidth"] > width:
        failures.append(f"{where}: scrolls across: {geometry['scrollWidth']}, "
                        f"{geometry['bodyScrollWidth']} > {geometry['width']}")
    controls = geometry["controls"]
    for name, box in controls.items():
        if (box["left"] < -0.01 or box["right"] > geometry["width"] + 0.01 or box["top"] < 0 or
                box["bottom"] > geometry["scrollHeight"] + 0.01):
            failures.append(f"{where}: {name} not whole on the page: {box}")
    diagram = controls["diagram"]
    if abs(diagram["width"] - geometry["width"]) > 0.5 or diagram["top"] > 60:
        failures.append(f"{where}: the diagram not across the top: {diagram}")
    tops = [controls[name]["top"] if name in controls else None for name in GROUP_ORDER]
    if None in tops or tops != sorted(tops):
        failures.append(f"{where}: the groups' order: {list(zip(GROUP_ORDER, tops))}")
    for name, element in phone.driver.execute_script(TAPPED):
        high = phone.driver.execute_script("return arguments[0].getBoundingClientRect().height",
                                           element)
        if high < 44:
            failures.append(f"{where}: {name} is {high} pixels high")
        if not phone.driver.execute_script(AIM, element)[2]:
            failures.append(f"{where}: a tap on {name} does not reach it")
    print(f"{where}: {len(controls)} controls in one column, {geometry['scrollHeight']} pixels "
          f"down, the diagram at {geometry['scale']['cssScale']:.4f}")


def refusal(phone, case):
    """A refused entry made with the fingers and the keys; what the page shows then and after
    "OK"."""
    field, typed, how, _ = case
    phone.load()
    before = phone.state()
    phone.tap(field)
    phone.keys(typed if typed else Keys.DELETE)
    if how == "tab":
        phone.keys(Keys.TAB)
    elif how == "enter":
        phone.keys(Keys.ENTER)
    else:
        phone.tap(how.split(":")[1])
    shown = phone.state()
    box = phone.driver.execute_script(BOX)
    phone.tap_ok()
    after = phone.state()
    return box, {"message": [shown["open"], shown["title"], shown["text"]],
            "after": [after["open"], after["focus"], after["value"], after["wholeSelected"]],
            "untouched": [after["checked"] == before["checked"], not after["closed"],
                          after["picture"] == before["picture"]]}


def check_same_as_window(phone, failures):
    """Texts, names, the tab ring and the guard's refusals of the column against the whole
    window's, in the same browser."""
    phone.screen(1280, 800, 1, touch=True)
    phone.load()
    window_texts = phone.driver.execute_script(TEXTS)
    window_ring = phone.ring()
    window_refusals = [refusal(phone, case)[1] for case in REFUSED]
    for case, seen in zip(REFUSED, window_refusals):
        expected = [True, "Fehler", "\n".join(case[3])]
        if seen["message"] != expected:
            failures.append(f"whole window, {case}: {seen['message']}")
    for width, height in PHONES:
        where = f"{width}x{height}"
        phone.screen(width, height, RATIO)
        phone.load()
        texts = phone.driver.execute_script(TEXTS)
        differ = sorted(name for name in set(texts) | set(window_texts)
                        if texts.get(name) != window_texts.get(name))
        if differ:
            failures.append(f"{where}: texts or names differ from the window's: " +
                            ", ".join(f"{name} {texts.get(name)} {window_texts.get(name)}"
                                      for name in differ))
        ring = phone.ring()
        if ring != window_ring:
            failures.append(f"{where}: the tab ring {ring}, the window's {window_ring}")
        for case, expected in zip(REFUSED, window_refusals):
            box, seen = refusal(phone, case)
            if box != {"whole": True, "across": True, "ok": True}:
                failures.append(f"{where}: {case[:3]}: the message box {box}")
            if seen != expected:
                failures.append(f"{where}: {case[:3]}: {seen}, in the window {expected}")
            if seen["after"][:2] != [False, case[0]] or not seen["after"][3] or \
                    not all(seen["untouched"]):
                failures.append(f"{where}: {case[:3]}: afterwards {seen}")
        print(f"{where}: the texts, the tab ring of {len(ring)} stops and "
              f"{len(REFUSED)} refusals as in the window")


def check_turning(phone, failures):
    for width, height in PHONES:
        where = f"{width}x{height}"
        # Opened across: the whole window.
        phone.screen(height, width, RATIO)
        phone.load()
        across = phone.driver.execute_script(WHOLE)
        phone.turn(width, height, True)
        phone.turn(height, width, False)
        again = phone.driver.execute_script(WHOLE)
        for key in across:
            if again[key] != across[key]:
                failures.append(f"{where}: turned back across, {key} differs")
        # Turned while a field has the focus and a box is ticked in the column.
        phone.turn(width, height, True)
        phone.tap("CB_1")
        phone.tap("E_us")
        ticked = phone.state()
        phone.turn(height, width, False)
        turned = phone.state()
        if turned["focus"] != "E_us" or turned["open"] or turned["checked"] != ticked["checked"]:
            failures.append(f"{where}: turned with the focus in E_us: focus {turned['focus']}, "
                            f"box open {turned['open']}, ticks {turned['checked']}, before "
                            f"{ticked['checked']}")
        shown = phone.driver.execute_script(WHOLE)
        if shown["transform"] != across["transform"] or shown["rects"] != across["rects"]:
            failures.append(f"{where}: turned after taps: not the whole window as before")
        phone.turn(width, height, True)
        print(f"{where}: turned across the whole window, element for element; back upright "
              "the column")


def check_keyboard(phone, failures):
    """An on-screen keyboard takes height alone, even more than the width: the column stays,
    the field keeps the focus."""
    for width, height in PHONES:
        phone.screen(width, height, RATIO)
        phone.load()
        phone.tap("E_f")
        phone.screen(width, width - 60, RATIO)
        time.sleep(0.3)
        state = phone.state()
        column = phone.driver.execute_script("return kvantolab.scale().column")
        if not column or state["focus"] != "E_f" or state["open"]:
            failures.append(f"{width}x{height} with a keyboard: column {column}, focus "
                            f"{state['focus']}, box open {state['open']}")


def check_messplatz(phone, failures):
    """The Messplatz opened by a long press on the diagram and its menu's entry fills the
    screen over the column; closed, the column shows as before."""
    for width, height in PHONES:
        where = f"{width}x{height}"
        phone.screen(width, height, RATIO)
        phone.load()
        phone.press(phone.element("diagram"), hold=0.7)
        entry = phone.driver.execute_script("""
            return [...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
              .find(item => item.textContent.startsWith('Messplatz'));""")
        if entry is None:
            failures.append(f"{where}: no Messplatz in the diagram's menu")
            continue
        phone.press(entry)
        time.sleep(0.35)
        shown = phone.driver.execute_script(MESSPLATZ)
        if (not shown["open"] or not shown["fill"] or not shown["column"] or
                shown["box"] != [0, 0, *shown["view"]]):
            failures.append(f"{where}: the Messplatz on the column: {shown}")
        phone.tap("B_schliessen")
        time.sleep(0.3)
        closed = phone.driver.execute_script(MESSPLATZ)
        if closed["open"] or not closed["column"]:
            failures.append(f"{where}: the Messplatz closed: {closed}")


def check_closing(phone, failures):
    """A tap on "Beenden" in the column closes the window; "Wieder öffnen", at least 44 pixels
    high, brings the column back, the focus on the first control."""
    for width, height in PHONES:
        where = f"{width}x{height}"
        phone.screen(width, height, RATIO)
        phone.load()
        phone.tap("B_ende")
        closed = phone.driver.execute_script("""
            const reopen = document.getElementById('kv-reopen');
            return [document.getElementById('window').hidden,
                    reopen.getBoundingClientRect().height];""")
        if not closed[0] or closed[1] < 44:
            failures.append(f"{where}: after Beenden: closed {closed[0]}, Wieder öffnen "
                            f"{closed[1]} pixels high")
        phone.tap("kv-reopen")
        state = phone.state()
        column = phone.driver.execute_script("return kvantolab.scale().column")
        if state["closed"] or not column or state["focus"] != "E_u0":
            failures.append(f"{where}: reopened: closed {state['closed']}, column {column}, "
                            f"focus {state['focus']}")


def check_tap_draws(phone, failures):
    for width, height in PHONES:
        phone.screen(width, height, RATIO)
        phone.load()
        before = phone.state()
        phone.tap("CB_1")
        after = phone.state()
        if after["picture"] == before["picture"] or after["checked"] == before["checked"]:
            failures.append(f"{width}x{height}: a tap on CB_1 changed nothing")


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            phone = Phone(driver, page)
            check_screens(phone, failures)
            for width, height in PHONES:
                phone.screen(width, height, RATIO)
                phone.load()
                check_column(phone, width, height, failures)
            check_tap_draws(phone, failures)
            check_keyboard(phone, failures)
            check_messplatz(phone, failures)
            check_closing(phone, failures)
            check_same_as_window(phone, failures)
            check_turning(phone, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"phone test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
