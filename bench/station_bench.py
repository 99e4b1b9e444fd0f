#!/usr/bin/env python3
"""The time of one whole update of the measuring station in its Web Worker, in headless Chromium
(Debian's chromium and chromium-driver through python3-selenium), from a page opened from disk:
the worker made from a blob: URL of station-worker.txt, as the page makes it
(web/station/station-client.js), six parameter sets, each asked for twice (the second without
any change of the worker's caches). Prints the worker's update, the round trip from request() to
the result on the page, and the worker's start.

    python3 bench/station_bench.py build/web-wasm/web/station/station-worker.txt
"""
import json
import os
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SETS = ["bits=4", "f=0.997 bits=20", "f=1.2345 bits=24", "bits=4 dither=tri boost=20",
        "f=0.9973 bits=16", "f=0.4321 bits=12 dither=rect umax=5 bipolar=0"]

ENTRY = """
import text from "kvantolab-station-worker";
import { startStation } from "./web/station/station-client.js";
window.bench = async (sets) => {
    const start = performance.now();
    const station = startStation(text);
    const ready = await station.ready;
    const runs = [];
    for (const parameters of sets.concat(sets)) {
        const asked = performance.now();
        const answer = await station.request(parameters);
        runs.push({ parameters, status: answer.status, worker: answer.result.milliseconds,
                    roundTrip: performance.now() - asked });
    }
    return { start: performance.now() - start, ready: ready.milliseconds, runs };
};
"""


def main():
    worker = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        entry = os.path.join(ROOT, ".station-bench-entry.js")
        with open(entry, "w", encoding="utf-8") as f:
            f.write(ENTRY)
        try:
            script = subprocess.run(
                [os.path.join(ROOT, "node_modules/.bin/esbuild"), entry, "--bundle",
                 "--format=iife", f"--alias:kvantolab-station-worker={worker}",
                 "--loader:.txt=text", "--log-level=warning"],
                check=True, capture_output=True, text=True, cwd=ROOT).stdout
        finally:
            os.remove(entry)
        page = os.path.join(work, "index.html")
        with open(page, "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html><meta charset='utf-8'><script>" +
                    script.replace("</script", "<\\/script") + "</script>")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={os.path.join(work, 'profile')}"]:
            options.add_argument(argument)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.set_script_timeout(120)
            driver.get("file://" + page)
            result = driver.execute_async_script(
                "window.bench(arguments[0]).then(arguments[1], (e) => arguments[1]({error: String(e)}))",
                SETS)
        finally:
            driver.quit()
    if "error" in result:
        print(result["error"])
        return 1
    print(f"worker ready after {result['ready']:.0f} ms of its script")
    for run in result["runs"]:
        print(f"  {run['parameters']:48} {run['status']:5} update {run['worker']:6.1f} ms, "
              f"round trip {run['roundTrip']:6.1f} ms")
    updates = sorted(run["worker"] for run in result["runs"])
    trips = sorted(run["roundTrip"] for run in result["runs"])
    print(json.dumps({"update_ms": [round(updates[0], 1), round(updates[-1], 1)],
                      "round_trip_ms": [round(trips[0], 1), round(trips[-1], 1)]}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
