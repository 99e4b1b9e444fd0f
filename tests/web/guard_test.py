"""The page's entry guard, tab ring, title and accessible names in headless Chromium, driven by
real key presses and mouse clicks:
- a refused entry, left by Tab, Shift+Tab, Enter or a press on another control, shows its
  message in the modal box ("Fehler", the error icon, "OK", the message's lines); afterwards the
  field has the focus and its text, the pressed control is untouched, the picture and the
  converter texts are unchanged;
- an accepted entry, left the same four ways, shows the field's new text and moves the focus;
- a right-click or a long press on the diagram, a press on a panel or a label, and a change of
  browser tab judge nothing; a tap with a finger judges as a click does;
- Tab and Shift+Tab visit the window's tab ring and wrap around, the radio group is one stop
  whose buttons the Up and Down keys select;
- the title above the window and the document's title; every control's German accessible name.

    python3 tests/web/guard_test.py PAGE
"""

import os
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from picture_test import browser

TITLE = ("PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      "
         "ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 ")

# The window's tab ring, from the tab positions of the layout table: the top-level panels in
# their order, each panel's children in theirs, the legend panels' boxes in their panels' order.
RING = ["E_u0", "E_us", "E_f", "E_phi", "CB_tmax", "RG_unibip", "E_umax", "CB_nbit", "CB_n",
        "CB_tabt", "CB_udisk", "CB_quant1", "CB_quant2", "CB_2", "CB_1", "CB_3", "CB_4",
        "B_ende"]

# The German accessible names of the table (layout/accessible_names.h, the legend rows).
NAMES = {
    "E_u0": "Uo in V", "E_us": "Amplitude |Us| in V", "E_f": "Frequenz f in kHz",
    "E_phi": "Phase phi in Grad", "CB_tmax": "t max in ms", "RG_unibip": "Polarität des Signals",
    "RG_unibip_item0": "Bipolares Signal", "RG_unibip_item1": "Unipolares Signal",
    "E_umax": "U max in V", "CB_nbit": "Auflösung N in Bit", "CB_n": "Anzahl n der Signalwerte",
    "CB_tabt": "Raster zur Zeit-Diskretisierung: Abtastzeitpunkte eintragen",
    "CB_udisk": "Raster der Signal-Quantisierung: Mögliche Signalwerte eintragen",
    "B_ende": "Beenden",
    "CB_quant1": "Fehler-Treppensignal Uq(t) durch Quantisierung",
    "CB_quant2": "Signal-Fehler U4(t) = U(t) - U2(t)",
    "CB_2": "Wertdiskretes, zeitkontinuierliches Signal U2(t)",
    "CB_1": "Wertkontinuierliches, zeitkontinuierliches Signal U(t)",
    "CB_3": "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]",
    "CB_4": "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]",
    "diagram": "Diagramm",
}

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

STATE = """
const texts = {};
for (const name of ['L_stufe', 'L_umin', 'L_duq', 'E_u0', 'E_us', 'E_f', 'E_phi', 'E_umax'])
  texts[name] = document.getElementById(name).textContent || document.getElementById(name).value;
const a = document.activeElement;
const owner = a.id || (a.closest('[id]') ? a.closest('[id]').id : '');
const radio = a.type === 'radio' ? 'RG_unibip_item' + a.value : '';
const dialog = document.getElementById('kv-message');
return {picture: document.getElementById('diagram').toDataURL(), texts: texts,
        focus: radio || owner, open: dialog.open,
        selection: a.value !== undefined && a.selectionStart !== undefined &&
                   a.selectionStart !== null
                   ? [a.selectionStart, a.selectionEnd, a.value.length] : null,
        checked: Array.from(document.querySelectorAll(
                   '#window input[type=checkbox], #window input[type=radio]'))
                      .map(e => e.checked).join(),
        nbit: document.getElementById('CB_nbit').selectedIndex,
        closed: document.getElementById('window').hidden};
"""

BOX = """
const dialog = document.getElementById('kv-message');
const icon = document.getElementById('kv-message-icon');
return {open: dialog.open, modal: dialog.matches(':modal'), role: dialog.getAttribute('role'),
        title: document.getElementById('kv-message-title').textContent,
        text: document.getElementById('kv-message-text').textContent,
        whiteSpace: getComputedStyle(document.getElementById('kv-message-text')).whiteSpace,
        icon: icon.getAttribute('class'),
        iconShown: Array.from(icon.querySelectorAll('g'))
                        .filter(g => getComputedStyle(g).display !== 'none')
                        .map(g => g.getAttribute('class')).join(),
        button: dialog.querySelector('button').textContent,
        focus: document.activeElement.textContent};
"""


class Page:
    def __init__(self, driver):
        self.driver = driver

    def state(self):
        return self.driver.execute_script(STATE)

    def element(self, name):
        if name.startswith("RG_unibip_item"):
            return self.driver.find_element(
                By.CSS_SELECTOR, f"#RG_unibip input[value='{name[-1]}']")
        return self.driver.find_element(By.ID, name)

    def edit(self, name, text):
        """Gives the field the focus by program, its text selected, and types over it."""
        self.driver.execute_script(
            "const f = document.getElementById(arguments[0]); f.focus(); f.select();", name)
        keys = ActionChains(self.driver)
        if text == "":
            keys.send_keys(Keys.DELETE)
        else:
            keys.send_keys(text)
        keys.perform()

    def leave(self, how):
        actions = ActionChains(self.driver)
        if how == "tab":
            actions.send_keys(Keys.TAB)
        elif how == "shift-tab":
            actions.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        elif how == "enter":
            actions.send_keys(Keys.ENTER)
        else:
            actions.click(self.element(how.split(":")[1]))
        actions.perform()

    def touch(self, element, hold=0):
        """A tap on the element with a finger, or a long press of `hold` seconds."""
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(element).pointer_down()
        if hold:
            actions.pointer_action.pause(hold)
        actions.pointer_action.pointer_up()
        actions.perform()

    def close_box(self):
        """Presses "OK" in the message box where one is open."""
        for button in self.driver.find_elements(By.CSS_SELECTOR, "#kv-message[open] button"):
            button.click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()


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


def check_ring(page, failures):
    page.driver.execute_script("document.getElementById('E_u0').focus()")
    visited = []
    for _ in RING:
        page.keys(Keys.TAB)
        visited.append(page.state()["focus"].replace("_item0", "").replace("_item1", ""))
    if visited != RING[1:] + RING[:1]:
        failures.append(f"Tab visits {visited}")
    visited = []
    for _ in RING:
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT) \
            .perform()
        visited.append(page.state()["focus"].replace("_item0", "").replace("_item1", ""))
    if visited != list(reversed(RING)):
        failures.append(f"Shift+Tab visits {visited}")
    # The ring from the layout rows (the tab positions of each parent's children, depth first
    # through the panels, a radio group one stop) is the same.
    rows = page.driver.execute_script("return kvantolab.layout")
    ring = []

    def walk(parent):
        children = sorted((r for r in rows if r["parent"] == parent and r["tab"] >= 0),
                          key=lambda r: r["tab"])
        for child in children:
            if child["kind"] in ("group", "panel"):
                walk(child["name"])
            else:
                ring.append(child["name"])
    walk("Form1")
    if ring != RING:
        failures.append(f"the layout rows' ring is {ring}")
    # No element outside the ring takes the focus from the keyboard.
    outside = page.driver.execute_script("""
        const ring = arguments[0];
        return Array.from(document.querySelectorAll('#window *')).filter(e => e.tabIndex >= 0 &&
            !ring.includes(e.id) && !ring.includes((e.closest('[id]') || {}).id))
            .map(e => e.id || e.tagName);""",
                                         RING)
    if outside:
        failures.append(f"outside the ring but focusable: {outside}")

    # The radio group: Down selects the second button, Up the first; Left and Right nothing.
    page.driver.execute_script("document.getElementById('CB_tmax').focus()")
    page.keys(Keys.TAB)
    steps = []
    for key in [Keys.DOWN, Keys.DOWN, Keys.RIGHT, Keys.UP, Keys.UP, Keys.LEFT]:
        page.keys(key)
        state = page.driver.execute_script(
            "return [document.activeElement.value,"
            " document.querySelector('#RG_unibip input:checked').value]")
        steps.append("".join(state))
    if steps != ["11", "11", "11", "00", "00", "00"]:
        failures.append(f"radio group by arrow keys: {steps}")
    page.keys(Keys.TAB)
    if page.state()["focus"] != "E_umax":
        failures.append("Tab from the radio group does not go to E_umax")

    # Enter on "Beenden" presses it.
    page.driver.execute_script("document.getElementById('B_ende').focus()")
    page.keys(Keys.ENTER)
    if not page.state()["closed"]:
        failures.append("Enter on B_ende does not close the window")
    page.driver.find_element(By.ID, "kv-reopen").click()
    if page.state()["focus"] != "E_u0":
        failures.append(f"the window opened again has the focus in {page.state()['focus']}")


# The resolution notice for 7 bits at U max = 12 V, bipolar: dU = 2 * 12 V / 128 = 187.5 mV.
NOTICE = ("Bei der gewählten Auflösung von 7 Bit inklusive Vorzeichen unterscheiden sich die\n"
          "diskretisierten Signalwerte voneinander nur um   dU =  187.500 mV.\n\n"
          "Eine Darstellung des Rasters der möglichen Werte ist deshalb hier nicht sinnvoll.\n\n"
          "Die durch die Quantisierung verursachten Fehler sind so klein, dass sie am Display "
          "kaum noch oder nicht mehr zu erkennen sind.")


def check_notice(page, failures):
    """The resolution notice in the same box, as an information; the level-grid box leaves the
    tab ring while it is hidden."""
    Select(page.element("CB_nbit")).select_by_index(5)
    box = page.driver.execute_script(BOX)
    expected = {"open": True, "modal": True, "role": "alertdialog", "title": "Informationen",
                "text": NOTICE, "whiteSpace": "pre", "icon": "kv-icon-information",
                "iconShown": "kv-information", "button": "OK", "focus": "OK"}
    if box != expected:
        failures.append(f"the resolution notice: {box}, not {expected}")
    page.close_box()
    page.driver.execute_script("document.querySelector('#CB_tabt input').focus()")
    page.keys(Keys.TAB)
    if page.state()["focus"] != "CB_quant1":
        failures.append(f"Tab from CB_tabt with CB_udisk hidden goes to {page.state()['focus']}")
    Select(page.element("CB_n")).select_by_index(2)
    if page.state()["open"]:
        failures.append("a notice for 4 bits")
        page.close_box()


def check_title_and_names(page, failures):
    title = page.driver.execute_script("""
        const bar = document.getElementById('kv-titlebar');
        const w = document.getElementById('window').getBoundingClientRect();
        const b = bar.getBoundingClientRect();
        return {bar: bar.textContent, whiteSpace: getComputedStyle(bar).whiteSpace,
                above: b.bottom <= w.top, element: document.querySelector('title').textContent,
                document: document.title};""")
    expected = {"bar": TITLE, "whiteSpace": "pre", "above": True, "element": TITLE,
                "document": " ".join(TITLE.split())}
    if title != expected:
        failures.append(f"title {title}, not {expected}")
    names = page.driver.execute_script("""
        const names = {};
        for (const name of arguments[0]) {
          let e = name.startsWith('RG_unibip_item')
            ? document.querySelector("#RG_unibip input[value='" + name.slice(-1) + "']")
            : document.getElementById(name);
          if (e.tagName === 'LABEL') e = e.querySelector('input');
          names[name] = e.getAttribute('aria-label');
        }
        return names;""", list(NAMES))
    for name, spoken in NAMES.items():
        if names[name] != spoken:
            failures.append(f"{name} is named {names[name]!r}, not {spoken!r}")
    description = page.driver.execute_script("""
        const id = document.getElementById('diagram').getAttribute('aria-describedby');
        return id && document.getElementById(id).textContent;""")
    if not description or not description.startswith("Eingeschaltet: Signal U(t)."):
        failures.append(f"the diagram's description: {description!r}")


def main():
    page_file = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            driver.get("file://" + page_file)
            driver.execute_async_script("""
                const done = arguments[0];
                (function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                                   else setTimeout(wait, 20); })();""")
            page = Page(driver)
            if page.state()["focus"] != "E_u0":
                failures.append(f"the focus at start is in {page.state()['focus']}")
            # A view on, so that the picture shows every signal parameter.
            page.element("CB_1").click()
            check_title_and_names(page, failures)
            check_notice(page, failures)
            check_refused(page, failures)
            check_accepted(page, failures)
            check_nothing_judged(page, failures)
            check_touch(page, failures)
            check_ring(page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{len(REFUSED)} refused and {len(ACCEPTED)} accepted entries, {len(RING)} tab stops, "
          f"{len(NAMES)} names checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
