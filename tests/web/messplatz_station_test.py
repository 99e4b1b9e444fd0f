"""The page's Messplatz and its station's worker, in headless Chromium (Debian's chromium and
chromium-driver, through Selenium) opened from disk, the worker's requests counted by wrapping
Worker.prototype.postMessage before the page's scripts:
- nothing is computed while the Messplatz is closed: no worker before it first opens, no request
  while it is closed; opened, one request with the main window's exact values (the model's x87
  values in hex) and its own switches;
- only a change of the signal, the converter or the Messplatz's switches asks again: a redraw of
  the main window that changes none (t max, a view) asks nothing;
- the newest request wins: of a burst of changes only the first and the last go to the worker,
  and only the last is shown; of changes made while the worker computes only the newest waits
  for it, and a result overtaken meanwhile is not shown;
- the sound: "Wiederholen" loops the clip, and a newer measurement takes over at the end of a
  pass, on the sample; Escape stops it at once (and, with nothing playing, closes the window);
  "Stopp" only while something plays;
- without sound (no Web Audio, a device that cannot start, a browser that keeps the page silent)
  the tab shows one line, and the table, plots and downloads still come.

    python3 tests/web/messplatz_station_test.py PAGE
"""

import os
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from messplatz_page import (NO_AUDIO, NO_WEB_AUDIO, SILENT, click_id, load_recorded,
                            open_by_key, press, record, state, wait_shown)
from page_input import viewport
from picture_test import browser

# The start values' words: U0 = 0 V, |Us| = 10 V, f = 200 Hz, phi = 0, U max = 12 V, 4 bits.
START = ("u0=#00000000000000000000 us=#4002a000000000000000 f=#4006c800000000000000 "
         "phi=#00000000000000000000 umax=#4002c000000000000000 bits=4 bipolar=1")
F_1KHZ = "f=#4008fa00000000000000"  # 1000 Hz = 1.953125 * 2^9
CLIP_SECONDS = 72005 / 48000
LINES = {
    NO_AUDIO: "Kein Tonausgabegerät gefunden – der Messplatz rechnet und zeigt alles, spielt "
              "aber nichts ab.",
    NO_WEB_AUDIO: "Kein Tonausgabegerät gefunden – der Messplatz rechnet und zeigt alles, spielt "
                  "aber nichts ab.",
    SILENT: "Der Browser gibt keinen Ton aus – der Messplatz rechnet und zeigt alles, spielt aber "
            "nichts ab.",
}


def type_into(driver, field, text):
    element = driver.find_element(By.ID, field)
    element.send_keys(Keys.CONTROL, "a")
    element.send_keys(text + Keys.ENTER)


def check_requests(driver, page, failures):
    load_recorded(driver, page)
    type_into(driver, "E_f", "1")
    driver.execute_script("kvantolab.apply({u0: '1', resolution: 5, bipolar: false})")
    driver.execute_script("kvantolab.apply({u0: '0', resolution: 2, bipolar: true})")
    if record(driver, "workers") or record(driver, "requests"):
        failures.append(f"closed: {record(driver, 'workers')} workers, "
                        f"{record(driver, 'requests')}")
    open_by_key(driver)
    wait_shown(driver)
    expected = START.replace("f=#4006c800000000000000", F_1KHZ) + " dither=none boost=0"
    if record(driver, "workers") != 1 or record(driver, "requests") != [expected]:
        failures.append(f"opened: {record(driver, 'workers')} workers, "
                        f"{record(driver, 'requests')}, not [{expected}]")
    # Redraws that change nothing the station computes from.
    Select(driver.find_element(By.ID, "CB_tmax")).select_by_index(9)
    driver.find_element(By.CSS_SELECTOR, "#CB_1 input").click()
    driver.find_element(By.CSS_SELECTOR, "#CB_quant1 input").click()
    type_into(driver, "E_f", "1,000")
    time.sleep(0.3)
    if len(record(driver, "requests")) != 1:
        failures.append(f"a redraw without a change asked: {record(driver, 'requests')[1:]}")
    # A change of the converter, and of each switch: one request each.
    Select(driver.find_element(By.ID, "CB_nbit")).select_by_index(2)
    type_into(driver, "E_umax", "10")
    wait_shown(driver)
    click_id(driver, "kv-mp-tab2")
    click_id(driver, "RB_dither2")
    wait_shown(driver)
    click_id(driver, "kv-mp-tab0")
    click_id(driver, "RB_boost20")
    last = wait_shown(driver)
    asked = record(driver, "requests")
    if len(asked) != 4 or not asked[-1].endswith("bits=4 bipolar=1 dither=tri boost=20") or \
            "umax=#4002a000000000000000" not in asked[-1]:
        failures.append(f"changes asked: {asked}")
    # Closed, nothing; opened again, the newest state once.
    press(driver, Keys.ESCAPE)
    for f in ("2", "3", "0,5"):
        type_into(driver, "E_f", f)
    time.sleep(0.3)
    if len(record(driver, "requests")) != 4:
        failures.append(f"closed again, asked: {record(driver, 'requests')[4:]}")
    open_by_key(driver)
    shown = wait_shown(driver)
    asked = record(driver, "requests")
    if len(asked) != 5 or shown["shown"] != asked[-1] or asked[-1] == last["shown"] or \
            "f=#4007fa00000000000000" not in asked[-1]:
        failures.append(f"opened again: asked {asked[4:]}, shown {shown['shown']}")
    print(f"station requests: {len(asked)} for the changes of signal, converter and switches, "
          f"none for redraws without one or while closed")


def check_newest_wins(driver, page, failures):
    load_recorded(driver, page)
    open_by_key(driver)
    wait_shown(driver)
    driver.execute_script("""
        window.__kvShown = [];
        document.getElementById('kv-messplatz').addEventListener('kv-measurement-shown',
            (event) => window.__kvShown.push(event.detail.parameters));""")
    # A burst in one task: the first goes out, each next one waits in place of the one before.
    driver.execute_script("""
        for (const f of ['0.5', '0.6', '0.7', '0.8', '0.9', '1.1'])
          kvantolab.apply({f});""")
    shown = wait_shown(driver)
    asked = record(driver, "requests")[1:]
    seen = driver.execute_script("return window.__kvShown;")
    if len(asked) != 2 or seen != [asked[-1]] or shown["shown"] != asked[-1]:
        failures.append(f"a burst: asked {asked}, shown {seen}")
    # Changes in separate tasks while the worker computes: each takes the place of the one that
    # waited, and a result that comes after a newer change is dropped.
    driver.execute_async_script("""
        const done = arguments[0];
        const fs = ['1.2', '1.3', '1.4', '1.5', '1.6', '1.7', '1.8'];
        (function next() {
          if (!fs.length) { done(); return; }
          kvantolab.apply({f: fs.shift()});
          setTimeout(next, 15);
        })();""")
    shown = wait_shown(driver)
    seen = driver.execute_script("return window.__kvShown;")
    if seen[-1] != shown["shown"] or "f=#4009e100000000000000" not in seen[-1] or \
            len(seen) > 3:
        failures.append(f"changes while computing: shown {seen}")
    print(f"a burst of 6 changes: {len(asked)} requests, 1 shown; 7 changes 15 ms apart: "
          f"{len(record(driver, 'requests')) - 3} requests, {len(seen) - 1} shown, the last")


def check_sound(driver, page, failures):
    load_recorded(driver, page)
    open_by_key(driver)
    wait_shown(driver)
    stop = driver.find_element(By.ID, "B_stopp")
    if stop.is_enabled():
        failures.append("Stopp is enabled with nothing playing")
    click_id(driver, "CB_schleife")
    click_id(driver, "B_quant")
    time.sleep(0.2)
    first = driver.execute_script("const s = window.__kvRecord.started;"
                                  "return {count: s.length, loop: s[0].loop, when: s[0].when,"
                                  " now: s[0].now, length: s[0].samples.length};")
    if first["count"] != 1 or not first["loop"] or not stop.is_enabled():
        failures.append(f"looping: {first}, Stopp enabled {stop.is_enabled()}")
    # A newer measurement takes over at the end of the pass.
    driver.execute_script("kvantolab.apply({f: '0.25'})")
    wait_shown(driver)
    time.sleep(0.2)
    takeover = driver.execute_script("const s = window.__kvRecord.started;"
                                     "return s.length > 1 ? {loop: s[1].loop, when: s[1].when,"
                                     " now: s[1].now} : null;")
    start = max(first["when"], first["now"])
    if takeover is None or not takeover["loop"] or takeover["when"] <= takeover["now"] or \
            abs((takeover["when"] - start) / CLIP_SECONDS -
                round((takeover["when"] - start) / CLIP_SECONDS)) > 1e-6:
        failures.append(f"the take-over at the pass's end: {takeover}, first {first}")
    # Escape stops at once and keeps the window; then closes it.
    press(driver, Keys.ESCAPE)
    open_now = state(driver)["open"]
    if not open_now or stop.is_enabled():
        failures.append(f"Escape while playing: open {open_now}, Stopp enabled "
                        f"{stop.is_enabled()}")
    press(driver, Keys.ESCAPE)
    if state(driver)["open"]:
        failures.append("Escape with nothing playing left the Messplatz open")
    print("sound: loop, take-over at the pass's end, Escape and Stopp checked")


def check_without_sound(driver, page, folder, failures):
    for script, line in LINES.items():
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": folder})
        load_recorded(driver, page, script)
        open_by_key(driver)
        wait_shown(driver)
        click_id(driver, "B_signal")
        time.sleep(0.3)
        shown = driver.execute_script("""
            const line = document.getElementById('L_ton');
            return {text: line.textContent, shown: line.getClientRects().length > 0,
                    rows: document.getElementById('T_sn').tBodies[0].rows.length,
                    playing: !document.getElementById('B_stopp').disabled};""")
        if shown != {"text": line, "shown": True, "rows": 23, "playing": False}:
            failures.append(f"without sound ({script.strip()[:40]}): {shown}")
        path = os.path.join(folder, "kvantolab-sn.csv")
        if os.path.exists(path):
            os.remove(path)
        click_id(driver, "kv-mp-tab1")
        click_id(driver, "B_tabelle")
        for _ in range(100):
            if os.path.exists(path):
                break
            time.sleep(0.05)
        else:
            failures.append(f"without sound ({script.strip()[:40]}): no table saved")
    print(f"without sound: {len(LINES)} cases, the line shown, table and download there")


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            # Room for the Messplatz beside the main window: every control of both in view.
            viewport(driver, 2800, 760, 1)
            check_requests(driver, page, failures)
            check_newest_wins(driver, page, failures)
            check_sound(driver, page, failures)
            check_without_sound(driver, page, work, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"Messplatz station test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
