"""The page's entry guard in headless Chromium (and Firefox), driven by real key presses and
mouse clicks:
- a refused entry, left by Tab, Shift+Tab, Enter or a press on another control, shows its
  message in the modal box ("Fehler", the error icon, "OK", the message's lines); afterwards the
  field has the focus and its text, the pressed control is untouched, the picture and the
  converter texts are unchanged;
- an accepted entry, left the same four ways, shows the field's new text and moves the focus;
- a right-click or a long press on the diagram, a press on a panel or a label, and a change of
  browser tab judge nothing; a tap with a finger judges as a click does.
The tab ring, the title and the names: ring_test.py.

    python3 tests/web/guard_test.py PAGE
"""

import os
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from guard_page import BOX, open_page
from picture_test import browser

QUOTE = "Ihre Eingabe   "
RANGE = "   liegt ausserhalb des zulässigen Wertebereiches!"


def range_message(typed, bounds):
    return [QUOTE + typed + RANGE, " " * 23 + bounds]


# Refused entries: field, typed text, how it is left, the message's lines, the field's text
# afterwards (U max shows its stored value again, "%9.4f").
REFUSED = [
    ("E_u0", "12", "tab", range_message("12", "-10.000 <= Zahl <= 10.000"), "12"),
    ("E_us", "", "shift-tab", [QUOTE, "enthält unzulässige Zeichen!"], ""),
    ("E_f", "4,5", "enter", range_message("4.5", " 0.100 <= Zahl <=  4.000"), "4,5"),
    ("E_phi", "1e4933", "press:CB_3", [QUOTE + "1e4933", "ist keine zulässige Zahl!"], "1e4933"),
    ("E_umax", "20", "press:B_ende", range_message("20", " 0.100 <= Zahl <= 15.000"),
     "  12.0000"),
    ("E_u0", "1.000,5", "press:CB_nbit", [QUOTE + "1.000.5", "enthält unzulässige Zeichen!"],
     "1.000,5"),
    ("E_us", "12 ", "press:RG_unibip_item1", [QUOTE + "12 ", "enthält unzulässige Zeichen!"],
     "12 "),
]

# Accepted entries: field, typed text, how it is left, the field's new text, where the focus
# goes.
ACCEPTED = [
    ("E_u0", "2,5", "tab", " 2.500", "E_us"),
    ("E_us", "5", "shift-tab", " 5.000", "E_u0"),
    ("E_f", "0,5", "enter", " 0.500", "E_phi"),
    ("E_phi", "90", "press:E_umax", " 90.000", "E_umax"),
    ("E_umax", "10", "enter", "  10.0000", "CB_nbit"),
    ("E_u0", "-0", "press:CB_udisk", " 0.000", "CB_udisk"),
]


def check_refused(page, failures):
    for field, typed, how, lines, shown in REFUSED:
        page.edit(field, typed)
        before = page.state()
        page.leave(how)
        box = page.driver.execute_script(BOX)
        case = f"{field} {typed!r} left by {how}"
        expected_box = {"open": True, "modal": True, "role": "alertdialog", "title": "Fehler",
                        "text": "\n".join(lines), "whiteSpace": "pre", "icon": "kv-icon-error",
                        "iconShown": "kv-error", "button": "OK", "focus": "OK"}
        if box != expected_box:
            failures.append(f"{case}: box {box}, not {expected_box}")
        # The box is modal: a click on the window behind it does nothing.
        page.close_box()
        after = page.state()
        if after["open"] or after["focus"] != field:
            failures.append(f"{case}: after OK open {after['open']}, focus {after['focus']}")
        if after["texts"][field] != shown:
            failures.append(f"{case}: field shows {after['texts'][field]!r}, not {shown!r}")
        if after["selection"] != [0, len(shown), len(shown)]:
            failures.append(f"{case}: selection {after['selection']}, not the whole text")
        if after["picture"] != before["picture"]:
            failures.append(f"{case}: the picture changed")
        for name in ["L_stufe", "L_umin", "L_duq"] + [f for f in ["E_u0", "E_us", "E_f", "E_phi"]
                                                       if f != field]:
            if after["texts"][name] != before["texts"][name]:
                failures.append(f"{case}: {name} changed to {after['texts'][name]!r}")
        for key in ["checked", "nbit", "closed"]:
            if after[key] != before[key]:
                failures.append(f"{case}: the pressed control acted ({key} {after[key]})")
        # Back to a committed text, so the next case starts from a window without edits.
        page.edit(field, "1" if field != "E_u0" else "0")
        page.keys(Keys.ENTER)
        if page.state()["open"]:
            failures.append(f"{case}: the text to go on with was refused")
            page.close_box()


def check_accepted(page, failures):
    for field, typed, how, shown, focus in ACCEPTED:
        page.edit(field, typed)
        before = page.state()
        page.leave(how)
        after = page.state()
        case = f"{field} {typed!r} left by {how}"
        if after["open"]:
            failures.append(f"{case}: a message box opened")
            page.close_box()
            continue
        if after["texts"][field] != shown or after["focus"] != focus:
            failures.append(f"{case}: field {after['texts'][field]!r}, focus {after['focus']}; "
                            f"not {shown!r}, {focus}")
        if after["picture"] == before["picture"] and how != "press:CB_udisk":
            failures.append(f"{case}: the picture did not change")
        if field == "E_umax" and after["texts"]["L_stufe"] == before["texts"]["L_stufe"]:
            failures.append(f"{case}: the step height did not change")
        if how == "press:E_umax" and after["selection"] != [0, 9, 9]:
            failures.append(f"{case}: the clicked field's text not selected: {after['selection']}")


def check_nothing_judged(page, failures):
    page.edit("E_u0", "99")
    before = page.state()
    ActionChains(page.driver).context_click(page.element("diagram")).perform()
    page.keys(Keys.ESCAPE)
    for name in ["P_abtast", "Label10", "P_wahl", "L_stufe", "diagram", "kv-titlebar"]:
        page.driver.execute_script(
            "arguments[0].dispatchEvent(new MouseEvent('mousedown', {bubbles: true,"
            " cancelable: true,"
            " button: 0})); arguments[0].dispatchEvent(new MouseEvent('mouseup', {bubbles: true,"
            " button: 0})); arguments[0].click();", page.element(name))
        ActionChains(page.driver).move_to_element_with_offset(page.element(name), 2, 2) \
            .click().perform()
    # The page below the window.
    ActionChains(page.driver).move_to_element_with_offset(page.element("window"), 0, 360) \
        .click().perform()
    handle = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    page.driver.close()
    page.driver.switch_to.window(handle)
    after = page.state()
    if after["open"] or after["focus"] != "E_u0" or after["texts"]["E_u0"] != "99" or \
            after["picture"] != before["picture"]:
        failures.append("a right-click, a press where no control takes the focus or a tab change"
                        f" judged or moved the focus: open {after['open']},"
                        f" focus {after['focus']}, E_u0 {after['texts']['E_u0']!r}")
    page.edit("E_u0", "0")
    page.keys(Keys.ENTER)


def check_touch(page, failures):
    """A long press on the diagram judges nothing; a tap on a check box judges the edited field,
    and a refused tap is dropped."""
    page.edit("E_u0", "12")
    before = page.state()
    page.touch(page.element("diagram"), hold=1)
    after = page.state()
    if after["open"] or after["focus"] != "E_u0" or after["texts"]["E_u0"] != "12":
        failures.append(f"a long press on the diagram judged: {after['open']}, {after['focus']}")
    page.touch(page.driver.find_element(By.CSS_SELECTOR, "#CB_3 input"))
    box = page.driver.execute_script(BOX)
    page.close_box()
    after = page.state()
    message = "\n".join(range_message("12", "-10.000 <= Zahl <= 10.000"))
    if not box["open"] or box["text"] != message \
            or after["focus"] != "E_u0" or after["checked"] != before["checked"]:
        failures.append(f"a refused tap: box {box['open']} {box['text']!r}, focus {after['focus']}")
    page.edit("E_u0", "1")
    page.touch(page.driver.find_element(By.CSS_SELECTOR, "#CB_3 input"))
    after = page.state()
    if after["open"] or after["focus"] != "CB_3" or after["texts"]["E_u0"] != " 1.000" or \
            after["checked"] == before["checked"]:
        failures.append(f"an accepted tap: open {after['open']}, focus {after['focus']}, "
                        f"E_u0 {after['texts']['E_u0']!r}")
    page.touch(page.driver.find_element(By.CSS_SELECTOR, "#CB_3 input"))


def main():
    page_file = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            page, _ = open_page(driver, page_file)
            check_refused(page, failures)
            check_accepted(page, failures)
            check_nothing_judged(page, failures)
            check_touch(page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{len(REFUSED)} refused and {len(ACCEPTED)} accepted entries, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
