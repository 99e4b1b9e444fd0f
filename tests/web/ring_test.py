"""The page's tab ring, title and accessible names in headless Chromium (and Firefox), driven by
real key presses:
- the first field has the focus when the page is ready, and again when the window is opened
  after "Beenden";
- Tab and Shift+Tab visit the window's tab ring and wrap around, the radio group is one stop
  whose buttons the Up and Down keys select; Enter on "Beenden" presses it;
- the resolution notice in the message box as an information; the hidden level-grid box leaves
  the ring;
- the title above the window and the document's title; every control's German accessible name.

    python3 tests/web/ring_test.py PAGE
"""

import os
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from guard_page import BOX, open_page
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
            page, start = open_page(driver, page_file)
            if start != "E_u0":
                failures.append(f"the focus at start is in {start}")
            check_title_and_names(page, failures)
            check_notice(page, failures)
            check_ring(page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{len(RING)} tab stops, {len(NAMES)} names checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
