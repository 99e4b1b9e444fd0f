"""Speed of the browser edition in headless Chromium (Debian's chromium and chromium-driver,
through Selenium), against its budgets:

  first paint   index.html opened from disk (file://) in a fresh browser with a fresh profile,
                from the start of the navigation to the end of the first frame after the page
                has painted the diagram (window.kvantolab.ready set, then the next animation
                frame, then a task after it); also Chromium's first-contentful-paint.
                Median and max over LOADS loads; budget 1 s.
  entry         E_f typed into as a person types (text, then Enter) with all six views on,
                f = 4 kHz and t max = 10 ms, the values alternating: from the Enter keydown
                (the event's time stamp) to the end of the next frame after the handlers have
                judged, recomputed and painted. Median, p95 and max over ENTRIES entries;
                budget 16 ms. The time the handlers take alone is reported beside it.
  size          all files of the folder together; budget 3 MB.
  Messplatz     the entry with the Messplatz open, a change shown by it, a click on a play
                button to its clip's first sample (bench/messplatz_web_bench.py).

With --throttle R Chromium's CPU runs R times slower (Emulation.setCPUThrottlingRate), about a
low-cost Chromebook or an older classroom laptop at 4: both measurements run throttled, and the
entry's budgets are those of the slow device (median 16 ms, p95 25 ms at 4 and more); unthrottled
the entry's median has a budget of 6 ms, the first paint's 1 s at every rate.

    python3 bench/web_bench.py [FOLDER] [--loads N] [--entries N] [--changes N] [--throttle R]
                               [--json FILE]

Exits with status 1 when a median (the size: the total) is over its budget.
"""

import argparse
import json
import os
import statistics
import sys
import tempfile
import time

import messplatz_web_bench as messplatz
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

BUDGET_FIRST_PAINT_MS = 1000
# The entry's median and p95 by the CPU's throttle: at full speed, and on a slow device.
BUDGET_ENTRY_MS = {1: (6, None), 4: (16, 25)}
BUDGET_SIZE_BYTES = 3 * 1024 * 1024
ENTRY_VALUES = ["4", "3,9"]  # kHz; accepted texts, each one a new picture
TMAX_ALL = 10  # the item of t max = 10 ms

# Injected before the page's own scripts: notes the moment the page sets
# window.kvantolab.ready, the next animation frame and a task after that frame.
FIRST_PAINT_HOOK = """
(() => {
  const bench = window.__kvBench = {};
  let api;
  Object.defineProperty(window, 'kvantolab', {configurable: true, enumerable: true,
    get() { return api; },
    set(value) {
      api = value;
      let ready = value.ready;
      Object.defineProperty(value, 'ready', {configurable: true, enumerable: true,
        get() { return ready; },
        set(now) {
          ready = now;
          if (!now || bench.ready !== undefined) return;
          bench.ready = performance.now();
          requestAnimationFrame(() => {
            bench.frame = performance.now();
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { bench.afterFrame = performance.now(); };
            channel.port2.postMessage(0);
          });
        }});
    }});
})();
"""

# Listens around the page's own handler of E_f: the keydown's time stamp, the end of every
# handler of the event (a listener on the window in the bubbling phase runs last), the next
# animation frame and a task after it.
ENTRY_HOOK = """
const bench = window.__kvEntry = {times: []};
let pending = null;
window.addEventListener('keydown', event => {
  if (event.key !== 'Enter' || event.target.id !== 'E_f') return;
  pending = {stamp: event.timeStamp, start: performance.now()};
  const entry = pending;
  requestAnimationFrame(() => {
    entry.frame = performance.now();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      entry.afterFrame = performance.now();
      entry.value = document.getElementById('E_f').value;
      entry.refused = document.getElementById('kv-message').open;
      bench.times.push(entry);
    };
    channel.port2.postMessage(0);
  });
}, true);
window.addEventListener('keydown', event => {
  if (pending && event.key === 'Enter' && event.target.id === 'E_f') {
    pending.handled = performance.now();
    pending = null;
  }
}, false);
"""

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 10); })();
"""


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--force-device-scale-factor=1",
                     "--window-size=1200,900", "--user-data-dir=" + profile]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_for(driver, script, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value is not None:
            return value
        time.sleep(0.01)
    raise RuntimeError("timed out: " + script)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(fraction * len(ordered) + 0.5) - 1))]


def summary(values):
    return {"median": statistics.median(values), "p95": percentile(values, 0.95),
            "max": max(values), "min": min(values), "count": len(values)}


def throttle(driver, rate):
    if rate != 1:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})


def entry_budget(rate):
    """The entry's budgets (median, p95) at a throttle: those of the nearest rate below."""
    return BUDGET_ENTRY_MS[max(r for r in BUDGET_ENTRY_MS if r <= max(rate, 1))]


def first_paint(page, loads, rate):
    ready, frame, after, contentful, version = [], [], [], [], ""
    for _ in range(loads):
        with tempfile.TemporaryDirectory() as work:
            driver = browser(os.path.join(work, "profile"))
            try:
                version = driver.capabilities.get("browserVersion", "")
                throttle(driver, rate)
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": FIRST_PAINT_HOOK})
                driver.get("file://" + page)
                bench = wait_for(driver, "const b = window.__kvBench;"
                                 "return b && b.afterFrame !== undefined ? b : null;")
                fcp = driver.execute_script(
                    "const e = performance.getEntriesByName('first-contentful-paint');"
                    "return e.length ? e[0].startTime : null;")
            finally:
                driver.quit()
        ready.append(bench["ready"])
        frame.append(bench["frame"])
        after.append(bench["afterFrame"])
        if fcp is not None:
            contentful.append(fcp)
    return version, {"ready": summary(ready), "frame": summary(frame),
                     "after_frame": summary(after),
                     "first_contentful_paint": summary(contentful) if contentful else None}


def set_up_heaviest(driver):
    """All six views, t max = 10 ms, f = 4 kHz, through the page's controls."""
    for name in driver.execute_script(
            "return kvantolab.layout.filter(row => row.viewBit > 0).map(row => row.name);"):
        box = driver.find_element(By.CSS_SELECTOR, "#" + name + " input")
        if not box.is_selected():
            box.click()
    Select(driver.find_element(By.ID, "CB_tmax")).select_by_index(TMAX_ALL)
    field = driver.find_element(By.ID, "E_f")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(ENTRY_VALUES[0] + Keys.ENTER)
    state = driver.execute_script("""
        return {views: kvantolab.layout.filter(row => row.viewBit > 0 &&
                    document.querySelector('#' + row.name + ' input').checked).length,
                tmax: document.getElementById('CB_tmax').selectedIndex,
                f: document.getElementById('E_f').value,
                refused: document.getElementById('kv-message').open};""")
    if state["views"] != 6 or state["tmax"] != TMAX_ALL or state["refused"]:
        raise RuntimeError(f"the heaviest state was not reached: {state}")
    return state


def entries(page, count, rate, with_messplatz=False, changes=0):
    """The entries' times; with the Messplatz open, also the changes it shows and the clicks on
    a play button."""
    measured = {}
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(30)
            driver.get("file://" + page)
            driver.execute_async_script(WAIT_READY)
            state = set_up_heaviest(driver)
            throttle(driver, rate)
            if with_messplatz:
                messplatz.open_messplatz(driver, wait_for)
            driver.execute_script(ENTRY_HOOK)
            field = driver.find_element(By.ID, "E_f")
            for index in range(count):
                field.send_keys(Keys.CONTROL, "a")
                field.send_keys(ENTRY_VALUES[(index + 1) % 2] + Keys.ENTER)
                wait_for(driver, f"return window.__kvEntry.times.length > {index} || null;")
            times = driver.execute_script("return window.__kvEntry.times;")
            if with_messplatz and changes:
                measured["changes"] = messplatz.changes(driver, changes, ENTRY_VALUES, wait_for)
                measured["plays"] = messplatz.plays(driver, changes, wait_for)
        finally:
            driver.quit()
    if with_messplatz:
        return state, entry_summary(times), measured
    return state, entry_summary(times)


def entry_summary(times):
    refused = [t for t in times if t["refused"]]
    values = {t["value"] for t in times}
    if refused or len(values) != 2:
        raise RuntimeError(f"entries not accepted as expected: {len(refused)} refused, {values}")
    return {
        "to_frame_end": summary([t["afterFrame"] - t["stamp"] for t in times]),
        "to_frame": summary([t["frame"] - t["stamp"] for t in times]),
        "handlers": summary([t["handled"] - t["start"] for t in times]),
        "dispatch": summary([t["start"] - t["stamp"] for t in times]),
    }


def folder_size(folder):
    files = sorted(os.listdir(folder))
    return files, sum(os.path.getsize(os.path.join(folder, name)) for name in files)


def line(label, figures, budget, p95_budget=None):
    good = figures["median"] <= budget and (p95_budget is None or figures["p95"] <= p95_budget)
    verdict = "ok" if good else "OVER"
    p95_text = f", p95 {p95_budget} ms" if p95_budget is not None else ""
    print(f"  {label:44} median {figures['median']:7.1f} ms  p95 {figures['p95']:7.1f}  "
          f"max {figures['max']:7.1f}  budget {budget} ms{p95_text}  {verdict}")
    return good


def plain(label, figures):
    print(f"  {label:44} median {figures['median']:7.1f} ms  p95 {figures['p95']:7.1f}  "
          f"max {figures['max']:7.1f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default="build/web")
    parser.add_argument("--loads", type=int, default=10)
    parser.add_argument("--entries", type=int, default=100, help="0: the first paint only")
    parser.add_argument("--changes", type=int, default=20,
                        help="changes shown by the Messplatz and clicks on a play button "
                             "(0: the entry without the Messplatz only)")
    parser.add_argument("--throttle", type=float, default=1,
                        help="Chromium's CPU throttling rate (1: none)")
    parser.add_argument("--json")
    options = parser.parse_args()
    rate = options.throttle
    folder = os.path.abspath(options.folder)
    page = os.path.join(folder, "index.html")

    version, paint = first_paint(page, options.loads, rate)
    state, entry = entries(page, options.entries, rate) if options.entries > 0 else (None, None)
    open_entry = measured = None
    if options.entries > 0 and options.changes > 0:
        _, open_entry, measured = entries(page, options.entries, rate, True, options.changes)
    files, size = folder_size(folder)

    print(f"Chromium {version}, headless; {os.cpu_count()} cores, load average "
          f"{' '.join(open('/proc/loadavg').read().split()[:3])}; CPU throttled {rate:g}x")
    print(f"first paint from disk, {options.loads} fresh browsers (from navigation start):")
    good = line("end of the first frame after the diagram", paint["after_frame"],
                BUDGET_FIRST_PAINT_MS)
    plain("page ready (controls built, diagram painted)", paint["ready"])
    if paint["first_contentful_paint"]:
        plain("Chromium's first-contentful-paint", paint["first_contentful_paint"])
    if entry is not None:
        print(f"entry in E_f, Enter, {options.entries} entries alternating {ENTRY_VALUES} "
              f"(all six views, t max item {state['tmax']}, f = {state['f'].strip()} kHz):")
        good &= line("keydown to the end of the next frame", entry["to_frame_end"],
                     *entry_budget(rate))
        plain("keydown to the next animation frame", entry["to_frame"])
        plain("handlers alone (judge, recompute, paint)", entry["handlers"])
    if open_entry is not None:
        print("with the Messplatz open (each entry asks its station):")
        good &= line("keydown to the end of the next frame", open_entry["to_frame_end"],
                     messplatz.BUDGET_ENTRY_OPEN_MS)
        plain("handlers alone (judge, recompute, paint)", open_entry["handlers"])
        shown = measured["changes"]
        print(f"a change of f shown by the Messplatz ({len(shown)} changes):")
        good &= line("Enter to the frame after table, plots, clips",
                     summary([t["total"] for t in shown]), messplatz.change_budget(rate))
        plain("the station's update in its worker", summary([t["worker"] for t in shown]))
        plain("taken over by the page (plots painted)", summary([t["shown"] for t in shown]))
        print(f"a click on a play button ({len(measured['plays'])} clicks, the first "
              f"{measured['plays'][0]:.1f} ms with the AudioContext's start):")
        good &= line("click to the clip handed to Web Audio", summary(measured["plays"]),
                     messplatz.BUDGET_PLAY_MS)
    verdict = "ok" if size <= BUDGET_SIZE_BYTES else "OVER"
    good &= verdict == "ok"
    print(f"size of build/web/ ({', '.join(files)}):")
    print(f"  {'all files':44} {size} bytes ({size / 1048576:.2f} MB)  budget 3 MB  {verdict}")
    if options.json:
        with open(options.json, "w", encoding="utf-8") as out:
            json.dump({"chromium": version, "throttle": rate, "first_paint_ms": paint,
                       "entry_ms": entry, "entry_messplatz_open_ms": open_entry,
                       "messplatz_ms": measured,
                       "files": files, "size_bytes": size}, out, indent=1)
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
