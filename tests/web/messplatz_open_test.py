"""The page's Messplatz as a window, in headless Chromium (Debian's chromium and
chromium-driver, through Selenium; and Firefox), opened from disk, driven by real clicks, keys
and touches:
- it opens from the diagram's menu ("Messplatz …" below the two download entries; a right-click
  or a long press), by the key F9, and closing it (its close button, Escape) gives the focus back
  to the main window's control that had it; a press in the main window gives it back first, so
  that the press judges the field as in the window;
- a dialog named "Messplatz", the tabs as tabs named by their texts, every control with the
  desktop's German accessible name; Tab and Shift+Tab go round every control of a tab, the arrow
  keys go from tab to tab, and none of these keys reaches the main window;
- the main window's picture, texts and controls stay as they were while it is open and used.
Where it shows is tested by messplatz_place_test.py.

    python3 tests/web/messplatz_open_test.py PAGE
"""

import os
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from messplatz_page import click_id, load_recorded, open_by_key, press, show_tab, state, wait_shown
from page_input import centre, click, screenshot, touch, touch_screen, viewport
from picture_test import browser

# The desktop's accessible names (ui/messplatz/*.cpp); where the desktop copies, the page saves.
NAMES = {
    "Reiter": "Bereiche des Messplatzes",
    "B_signal": "Signal abspielen", "B_quant": "Quantisiertes Signal abspielen",
    "B_fehler": "Quantisierungsfehler abspielen", "CB_schleife": "Wiederholen in einer Schleife",
    "B_stopp": "Wiedergabe anhalten (Esc)", "RB_boost0": "Fehler um 0 dB verstärken",
    "RB_boost20": "Fehler um 20 dB verstärken", "RB_boost40": "Fehler um 40 dB verstärken",
    "L_boost": "Verstärkung des Fehlers angewandt: +0.0 dB", "B_ton": "Ton speichern: Signal",
    "T_sn": "Tabelle S/N über N", "D_sn": "Diagramm S/N über N",
    "B_tabelle": "Tabelle S/N über N speichern",
    "B_tabelle_excel": "Tabelle S/N über N für Excel und LibreOffice speichern",
    "B_sndiagramm": "Diagramm S/N über N speichern", "D_spektrum": "Diagramm Spektrum",
    "RB_dither0": "Kein Dither", "RB_dither1": "Rechteckiger Dither",
    "RB_dither2": "Dreieckiger Dither", "L_fenster": "Fensterfunktion: Rechteckfenster",
    "B_spdiagramm": "Diagramm Spektrum speichern",
    "B_spektrum": "Spektrum als CSV-Tabelle speichern", "B_schliessen": "Messplatz schließen",
    "E_abtf": "Signalfrequenz f in kHz", "CB_fabt": "Abtastfrequenz f_abt in kHz",
    "CB_abttmax": "Zeitbereich t max in ms", "CB_filter": "Anti-Aliasing-Filter vor dem Abtaster",
    "CB_quantisierung": "Abtastwerte mit N Bit des Wandlers quantisieren",
    "B_original": "Original abspielen", "B_abgetastet": "Abgetastetes Signal abspielen",
    "CB_abtschleife": "Wiederholen in einer Schleife", "B_abtstopp": "Wiedergabe anhalten (Esc)",
    "B_codes": "Tabelle der Codewörter speichern", "B_abtdiagramm": "Diagramm Abtastung speichern",
    "B_abtspektrum": "Spektrum der Abtastwerte speichern",
    "B_abtkennwerte": "Kennwerte der Abtastung als CSV-Tabelle speichern",
    "B_abtton": "Ton speichern: Abgetastetes Signal", "Ansichten": "Ansichten der Abtastung",
    "D_abtastung": "Diagramm Abtastung",
}
TABS = ["Hören", "S/N über N", "Spektrum", "Abtastung"]
# The views of the tab Abtastung, tabs of their own.
VIEWS = ["Zeitverlauf", "Spektrum", "Codewörter"]
# Tab from the tab of each page: its controls in order, the close button last.
RINGS = [
    ["kv-mp-tab0", "B_signal", "B_quant", "B_fehler", "CB_schleife", "RB_boost0", "B_ton",
     "B_schliessen"],
    ["kv-mp-tab1", "kv-mp-table", "B_tabelle", "B_tabelle_excel", "B_sndiagramm", "B_schliessen"],
    ["kv-mp-tab2", "RB_dither0", "B_spdiagramm", "B_spektrum", "B_schliessen"],
    ["kv-mp-tab3", "E_abtf", "CB_fabt", "CB_abttmax", "CB_filter", "CB_quantisierung",
     "B_original", "B_abgetastet", "CB_abtschleife", "B_codes", "B_abtdiagramm", "B_abtspektrum",
     "B_abtkennwerte", "B_abtton", "kv-mp-view0", "B_schliessen"],
]

FOCUSED = """
const a = document.activeElement;
return a.id || a.className;"""

FRAME = """
const f = document.querySelector('#kv-messplatz .kv-mp-frame').getBoundingClientRect();
const s = document.getElementById('kv-stage').getBoundingClientRect();
const root = document.documentElement;
return {frame: [f.left, f.top, f.width, f.height], stage: [s.left, s.top, s.width, s.height],
        fill: document.getElementById('kv-messplatz').classList.contains('kv-mp-fill'),
        scrollWidth: root.scrollWidth, viewWidth: root.clientWidth,
        pages: [...document.querySelectorAll('.kv-mp-page')].map(p => [p.scrollWidth, p.clientWidth])};"""


def dialog_open(driver):
    return driver.execute_script("return !document.getElementById('kv-messplatz').hidden;")


def menu_item(driver, text):
    return driver.execute_script("""
        const item = [...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
            .find(item => item.textContent === arguments[0]);
        if (!item) return null;
        const r = item.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", text)


def check_opening(driver, page, failures):
    viewport(driver, 1280, 800, 1)
    load_recorded(driver, page)
    # By the menu, from E_phi; closed by its button.
    driver.execute_script("document.getElementById('E_phi').focus()")
    x, y = centre(driver, "#diagram")
    click(driver, x, y - 100, "right")
    items = driver.execute_script("return [...document.querySelectorAll("
                                  "'#kv-diagram-menu [role=menuitem]')].map(i => i.textContent)")
    if items != ["Diagramm speichern", "Werte speichern", "Beispiele", "Link kopieren",
                 "QR-Code zeigen", "Messplatz …"]:
        failures.append(f"the diagram's menu: {items}")
    click(driver, *menu_item(driver, "Messplatz …"))
    if not dialog_open(driver) or driver.execute_script(FOCUSED) != "kv-mp-tab0":
        failures.append(f"the menu entry: open {dialog_open(driver)}, focus "
                        f"{driver.execute_script(FOCUSED)}")
    wait_shown(driver)
    click_id(driver, "B_schliessen")
    if dialog_open(driver) or driver.execute_script(FOCUSED) != "E_phi":
        failures.append(f"the close button: open {dialog_open(driver)}, focus "
                        f"{driver.execute_script(FOCUSED)}")
    # By F9 from a check box; closed by Escape.
    driver.execute_script("document.querySelector('#CB_tabt input').focus()")
    open_by_key(driver)
    if not dialog_open(driver):
        failures.append("F9 does not open the Messplatz")
    press(driver, Keys.ESCAPE)
    focus = driver.execute_script("return document.activeElement.closest('[id]').id")
    if dialog_open(driver) or focus != "CB_tabt":
        failures.append(f"Escape: open {dialog_open(driver)}, focus {focus}")
    # By a long press and the menu's entry, both touches.
    touch_screen(driver, True)
    touch(driver, "touchStart", x, y - 100)
    time.sleep(0.7)
    touch(driver, "touchEnd")
    place = menu_item(driver, "Messplatz …")
    if place is None:
        failures.append("a long press shows no entry Messplatz …")
    else:
        touch(driver, "touchStart", *place)
        touch(driver, "touchEnd")
        time.sleep(0.2)
        if not dialog_open(driver):
            failures.append("a tap on Messplatz … does not open the Messplatz")
    touch_screen(driver, False)


def check_press_back(driver, page, failures):
    """A press in the main window while the Messplatz has the focus gives the focus back to the
    main window's field first, as a window activated again does: the field's text is judged as
    the press would judge it there (a refused one keeps the focus and shows its message), not
    when the Messplatz took the focus."""
    viewport(driver, 2800, 760, 1)  # the Messplatz beside the main window
    load_recorded(driver, page)
    field = driver.find_element(By.ID, "E_f")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys("abc")
    open_by_key(driver)
    wait_shown(driver)
    judged_early = driver.execute_script("return document.getElementById('kv-message').open")
    click(driver, *centre(driver, "#E_u0"))
    box = driver.execute_script("""return {open: document.getElementById('kv-message').open,
        text: document.getElementById('kv-message-text').textContent,
        field: document.getElementById('E_f').value};""")
    if judged_early or not box["open"] or "abc" not in box["text"] or box["field"] != "abc":
        failures.append(f"a press back in the main window: judged at once {judged_early}, {box}")


def check_names_and_keys(driver, page, failures):
    viewport(driver, 1280, 800, 1)
    load_recorded(driver, page)
    open_by_key(driver)
    wait_shown(driver)
    dialog = driver.find_element(By.ID, "kv-messplatz")
    if dialog.aria_role != "dialog" or "Messplatz" not in dialog.accessible_name:
        failures.append(f"the Messplatz is a {dialog.aria_role} named {dialog.accessible_name!r}")
    tabs = driver.find_elements(By.CSS_SELECTOR, "#Reiter [role=tab]")
    if [(t.aria_role, t.accessible_name) for t in tabs] != [("tab", text) for text in TABS]:
        failures.append(f"the tabs: {[(t.aria_role, t.accessible_name) for t in tabs]}")
    show_tab(driver, 3)
    views = driver.find_elements(By.CSS_SELECTOR, "#Ansichten [role=tab]")
    if [(t.aria_role, t.accessible_name) for t in views] != [("tab", text) for text in VIEWS]:
        failures.append(f"the views: {[(t.aria_role, t.accessible_name) for t in views]}")
    for index in range(len(RINGS)):
        show_tab(driver, index)
        for name, spoken in NAMES.items():
            element = driver.find_element(By.ID, name)
            if element.is_displayed() and element.accessible_name != spoken:
                failures.append(f"{name} is named {element.accessible_name!r}, not {spoken!r}")
    for index, ring in enumerate(RINGS):
        show_tab(driver, index)
        main_focus = driver.execute_script("return document.activeElement.id")
        visited = []
        for _ in ring:
            visited.append(driver.execute_script(FOCUSED))
            press(driver, Keys.TAB)
        if visited != ring or driver.execute_script(FOCUSED) != ring[0]:
            failures.append(f"Tab in tab {index} visits {visited}")
        back = []
        for _ in ring:
            ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT) \
                .perform()
            back.append(driver.execute_script(FOCUSED))
        if back != list(reversed(ring)):
            failures.append(f"Shift+Tab in tab {index} visits {back}")
        if main_focus not in ring[:1]:
            failures.append(f"tab {index} had no focus when clicked: {main_focus}")
    # The arrow keys go from tab to tab.
    show_tab(driver, 0)
    press(driver, Keys.ARROW_RIGHT)
    press(driver, Keys.ARROW_RIGHT)
    shown = state(driver)["tab"]
    press(driver, Keys.ARROW_LEFT)
    if shown != 2 or state(driver)["tab"] != 1 or driver.execute_script(FOCUSED) != "kv-mp-tab1":
        failures.append(f"arrow keys: tab {shown}, then {state(driver)['tab']}")
    # The main window's field still has its text and was not judged (no message box).
    if driver.execute_script("return document.getElementById('kv-message').open"):
        failures.append("a key in the Messplatz reached the main window")


def check_main_window(driver, page, failures):
    """The main window's picture and controls while the Messplatz is open and used: the diagram's
    pixels the same, the screen the same outside the Messplatz, and all of it once it is closed."""
    viewport(driver, 1280, 800, 1)
    load_recorded(driver, page)
    look = """return {diagram: document.getElementById('diagram').toDataURL(),
        texts: [...document.querySelectorAll('#window [id]')].map(e => [e.id,
                 e.value ?? '', e.textContent, e.style.cssText, e.checked ?? null]),
        stage: document.getElementById('kv-stage').style.transform};"""
    before = driver.execute_script(look)
    shot_before = screenshot(driver)
    open_by_key(driver)
    wait_shown(driver)
    for index in (1, 2, 0):
        show_tab(driver, index)
    click_id(driver, "RB_dither1")
    wait_shown(driver)
    click_id(driver, "RB_boost40")
    wait_shown(driver)
    frame = driver.execute_script(FRAME)["frame"]
    shot_open = screenshot(driver)
    during = driver.execute_script(look)
    click_id(driver, "B_schliessen")
    after = driver.execute_script(look)
    shot_after = screenshot(driver)
    # Beside the open Messplatz the main window shows as a window without the focus: its focused
    # field draws no focus frame and no selection, as on the desktop.
    driver.execute_script("document.activeElement.blur()")
    shot_unfocused = screenshot(driver)
    outside = driver.execute_async_script("""
        const [a, b, frame, done] = arguments;
        const read = (png) => createImageBitmap(new Blob([Uint8Array.from(atob(png),
            c => c.charCodeAt(0))], {type: 'image/png'})).then(bitmap => {
          const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
          c.drawImage(bitmap, 0, 0);
          return c.getImageData(0, 0, bitmap.width, bitmap.height);
        });
        Promise.all([read(a), read(b)]).then(([x, y]) => {
          let differ = 0, compared = 0;
          const [fx, fy, fw, fh] = frame;
          for (let j = 0; j < x.height; ++j)
            for (let i = 0; i < x.width; ++i) {
              // The frame and its shadow (2 pixels right and down, blurred by 6).
              if (i >= fx - 5 && i < fx + fw + 9 && j >= fy - 5 && j < fy + fh + 9) continue;
              ++compared;
              const k = 4 * (j * x.width + i);
              if (x.data[k] !== y.data[k] || x.data[k + 1] !== y.data[k + 1] ||
                  x.data[k + 2] !== y.data[k + 2]) ++differ;
            }
          done({differ, compared});
        });""", shot_unfocused, shot_open, frame)
    if during != before or after != before:
        failures.append("the main window's diagram or controls changed with the Messplatz open")
    if outside["differ"] or outside["compared"] < 200000:
        failures.append(f"the screen beside the Messplatz changed: {outside}")
    if shot_after != shot_before:
        failures.append("the screen after closing the Messplatz is not the one before")
    print(f"main window: {outside['compared']} pixels beside the open Messplatz compared, "
          f"{outside['differ']} differ; diagram, controls and screen after closing the same")


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            check_opening(driver, page, failures)
            check_press_back(driver, page, failures)
            check_names_and_keys(driver, page, failures)
            check_main_window(driver, page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"Messplatz window test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
