"""Where the time of the page's heaviest entry goes, in headless Chromium: the entries of
web_bench.py (all six views, f = 4 kHz, t max = 10 ms, E_f typed into and Enter) under the CPU
profiler of Chromium's DevTools (Profiler.start / Profiler.stop) and, in a second browser, under
its trace (the main thread's events of the devtools timeline: the keydown's handlers, the
animation frame, style, layout, paint, commit).

The profile's self times are given per function, per entry; the WebAssembly functions have their
names in a build linked with --profiling-funcs (a configuration of its own, for instance
    emcmake cmake -S . -B build/web-prof-wasm ... -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
                  -DKVANTOLAB_PAGE_DIR=$PWD/build/web-prof
with the other options of scripts/web.sh), elsewhere as wasm-function[N].
The trace gives, per entry, the main thread's time in each kind of event that lies between the
Enter keydown and the end of the next frame.

    python3 bench/web_profile.py [FOLDER] [--entries N] [--throttle R] [--top N] [--json FILE]
"""

import argparse
import bisect
import collections
import json
import os
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_bench  # noqa: E402  (the same browser, the same heaviest state and entries)

TRACE_CATEGORIES = ("devtools.timeline,disabled-by-default-devtools.timeline,v8,blink,"
                    "blink.user_timing,cc,gpu,viz")
# Entries traced (chromedriver's trace buffer holds some 30).
TRACED_ENTRIES = 25
# The entry guard's function that judges a field: the CPU profile is aligned by its samples.
JUDGE = "judge"
# A user-timing mark at each Enter in E_f (before the page's handlers): the trace is aligned by
# them.
MARK_HOOK = """
window.__kvMarks = [];
window.addEventListener('keydown', event => {
  if (event.key !== 'Enter' || event.target.id !== 'E_f') return;
  window.__kvMarks.push(performance.mark('kv-enter').startTime);
}, true);
"""


def browser(profile, trace):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--force-device-scale-factor=1",
                     "--window-size=1200,900", "--user-data-dir=" + profile]:
        options.add_argument(argument)
    if trace:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        options.add_experimental_option("perfLoggingPrefs", {
            "enableNetwork": False, "enablePage": False, "traceCategories": TRACE_CATEGORIES})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def type_entries(driver, count):
    driver.execute_script(web_bench.ENTRY_HOOK)
    field = driver.find_element(By.ID, "E_f")
    for index in range(count):
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(web_bench.ENTRY_VALUES[(index + 1) % 2] + Keys.ENTER)
        web_bench.wait_for(driver, f"return window.__kvEntry.times.length > {index} || null;")
    return driver.execute_script("return window.__kvEntry.times;")


def prepared(driver, page, rate):
    driver.set_script_timeout(30)
    driver.get("file://" + page)
    driver.execute_async_script(web_bench.WAIT_READY)
    web_bench.set_up_heaviest(driver)
    web_bench.throttle(driver, rate)


def name_of(node):
    frame = node["callFrame"]
    name = frame["functionName"] or "(anonymous)"
    url = frame.get("url", "")
    if url and not name.startswith("("):
        name += " [" + os.path.basename(url).split("#")[0][:30] + "]"
    return name


def summarise_profile(page, count, rate):
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"), trace=False)
        try:
            prepared(driver, page, rate)
            driver.execute_cdp_cmd("Profiler.enable", {})
            driver.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 50})
            driver.execute_cdp_cmd("Profiler.start", {})
            times = type_entries(driver, count)
            profile = driver.execute_cdp_cmd("Profiler.stop", {})["profile"]
        finally:
            driver.quit()
    nodes = {node["id"]: node for node in profile["nodes"]}
    parents = {}
    for node in profile["nodes"]:
        for child in node.get("children", []):
            parents[child] = node["id"]

    def stack(node_id):
        while node_id is not None:
            yield nodes[node_id]
            node_id = parents.get(node_id)

    clocks = []
    clock = profile["startTime"]
    for node_id, delta in zip(profile["samples"], profile["timeDeltas"]):
        clock += delta
        clocks.append((clock, node_id))
    # The profile's clock (µs) against performance.now() (ms): the first sample in the entry
    # guard's judge() after each Enter lies just after the handler's start.
    judged = [c for c, n in clocks if any(f["callFrame"]["functionName"] == JUDGE
                                           for f in stack(n))]
    offset = calibrate(judged, [t["start"] * 1000 for t in times])
    windows = sorted((t["stamp"] * 1000 + offset, t["afterFrame"] * 1000 + offset) for t in times)
    self_us = collections.Counter()
    inclusive_us = collections.Counter()
    previous = profile["startTime"]
    w = 0
    inside_us = 0
    for clock, node_id in clocks:
        span = clock - previous
        previous = clock
        while w < len(windows) and windows[w][1] < clock:
            w += 1
        if w >= len(windows) or clock < windows[w][0]:
            continue
        inside_us += span
        self_us[name_of(nodes[node_id])] += span
        seen = set()
        for frame in stack(node_id):
            name = name_of(frame)
            if name not in seen:
                inclusive_us[name] += span
                seen.add(name)
    return times, inside_us, self_us, inclusive_us


def calibrate(marks, starts):
    """The offset of the profile's clock against performance.now() (both in µs), from marks of
    the profile's clock that lie a little after each start: of the offsets that put a mark
    within 1 ms after the first start, the one that does so for the most starts, made exact as
    the least distance from a start to its next mark."""
    marks = sorted(marks)

    def next_mark(moment):
        i = bisect.bisect_left(marks, moment)
        return marks[i] if i < len(marks) else None

    best = None
    for mark in marks:
        if mark - marks[0] > 1000:
            break
        offset = mark - starts[0]
        hits = sum(1 for start in starts
                   if (m := next_mark(start + offset - 1000)) is not None
                   and m - (start + offset) <= 1000)
        if best is None or hits > best[0]:
            best = (hits, offset)
    if best is None:
        raise RuntimeError("no sample in judge(): the profile cannot be aligned with the entries")
    distances = [m - start for start in starts
                 if (m := next_mark(start + best[1] - 1000)) is not None
                 and abs(m - (start + best[1])) <= 1000]
    return min(distances)


def trace_breakdown(page, count, rate):
    """Main-thread time per kind of trace event within the entries' windows (ms per entry)."""
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"), trace=True)
        try:
            prepared(driver, page, rate)
            driver.execute_script(MARK_HOOK)
            times = type_entries(driver, count)
            marks = driver.execute_script("return window.__kvMarks;")
            logs = driver.get_log("performance")
        finally:
            driver.quit()
    events = []
    for entry in logs:
        message = json.loads(entry["message"])["message"]
        # chromedriver hands out each trace event as a message of its own.
        if message.get("method") == "Tracing.dataCollected":
            events.append(message["params"])
    traced = sorted(event["ts"] for event in events if event.get("name") == "kv-enter")
    main = next(((event["pid"], event["tid"]) for event in events
                 if event.get("name") == "kv-enter"), None)
    if main is None or not traced:
        return times, collections.Counter(), 0
    # The trace's clock against performance.now(): the marks made at each Enter.
    offset = statistics.median(t - m * 1000 for t, m in zip(traced, sorted(marks)))
    windows = sorted((t["stamp"] * 1000 + offset, t["afterFrame"] * 1000 + offset) for t in times)
    totals = collections.Counter()
    # chromedriver's trace buffer may fill up: only the windows that hold the keydown's
    # dispatch count.
    covered = set()
    for event in events:
        if (event["pid"], event["tid"]) != main or event.get("ph") != "X" or "dur" not in event:
            continue
        start = event["ts"]
        for index, (low, high) in enumerate(windows):
            if low <= start <= high:
                totals[event["name"]] += min(event["dur"], high - start)
                if event["name"] == "EventDispatch":
                    covered.add(index)
                break
    return times, totals, len(covered)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default="build/web-prof")
    parser.add_argument("--entries", type=int, default=60)
    parser.add_argument("--throttle", type=float, default=1)
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--json")
    options = parser.parse_args()
    page = os.path.join(os.path.abspath(options.folder), "index.html")
    count = options.entries

    times, inside_us, self_us, inclusive_us = summarise_profile(page, count, options.throttle)
    frame_end = statistics.median(t["afterFrame"] - t["stamp"] for t in times)
    handlers = statistics.median(t["handled"] - t["start"] for t in times)
    print(f"CPU throttled {options.throttle:g}x, load average "
          f"{' '.join(open('/proc/loadavg').read().split()[:3])}; {count} entries, "
          f"median keydown to frame end {frame_end:.2f} ms, handlers {handlers:.2f} ms")
    print(f"CPU profile: {inside_us / 1000 / count:.3f} ms sampled per entry; self time per "
          "entry (ms):")
    for name, us in self_us.most_common(options.top):
        print(f"  {us / 1000 / count:8.3f}  {name}")
    print("inclusive time per entry (ms):")
    for name, us in inclusive_us.most_common(options.top):
        print(f"  {us / 1000 / count:8.3f}  {name}")

    traced_times, totals, windows = trace_breakdown(page, min(count, TRACED_ENTRIES),
                                                    options.throttle)
    print(f"trace: main-thread events inside the {windows} entries (ms per entry, nested "
          "events counted in each; median keydown to frame end "
          f"{statistics.median(t['afterFrame'] - t['stamp'] for t in traced_times):.2f} ms, "
          f"handlers {statistics.median(t['handled'] - t['start'] for t in traced_times):.2f}"
          " ms):")
    for name, us in totals.most_common(options.top):
        print(f"  {us / 1000 / max(windows, 1):8.3f}  {name}")
    if options.json:
        with open(options.json, "w", encoding="utf-8") as out:
            json.dump({"throttle": options.throttle, "entries": count,
                       "self_ms": {k: v / 1000 / count for k, v in self_us.items()},
                       "inclusive_ms": {k: v / 1000 / count for k, v in inclusive_us.items()},
                       "trace_ms": {k: v / 1000 / max(windows, 1) for k, v in totals.items()}},
                      out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
