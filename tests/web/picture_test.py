"""The picture test of the browser edition: headless Chromium (Debian's chromium and
chromium-driver, through Selenium), or Firefox (KVANTOLAB_BROWSER=firefox, bidi_driver.py),
opens build/web/index.html from disk at a device pixel ratio of 1; for random parameter sets
(all views, grids, polarities, resolutions, time ranges) the canvas's 820 x 595 pixels must
equal those of `kvantolab-export --png FILE --scale 1` with the same settings everywhere outside
the t min / t max panels (controls in the page).

    python3 tests/web/picture_test.py EXPORT_TOOL PAGE [SETS [SEED]]
"""

import base64
import os
import random
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

RESOLUTION_BITS = [2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24]
TIME_ITEMS = ["0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]
VIEW_NAMES = ["U", "U2", "U1", "U3", "Uq", "U4"]  # bits 1, 2, 4, 8, 16, 32
PANELS = [(30, 543, 100, 18), (720, 543, 100, 18)]  # t min, t max: controls in the page

# Compares the canvas with a PNG (base64) outside the panels; returns the differing pixels'
# count and the first few of them.
COMPARE = """
const [png, panels, done] = arguments;
const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                  {colorSpaceConversion: 'none', premultiplyAlpha: 'none'}).then(bitmap => {
  const off = new OffscreenCanvas(bitmap.width, bitmap.height);
  const octx = off.getContext('2d');
  octx.drawImage(bitmap, 0, 0);
  const canvas = document.getElementById('diagram');
  const w = canvas.width, h = canvas.height;
  const page = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  const tool = octx.getImageData(0, 0, w, h).data;
  let count = 0; const first = [];
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      if (panels.some(p => x >= p[0] && x < p[0] + p[2] && y >= p[1] && y < p[1] + p[3]))
        continue;
      const i = 4 * (y * w + x);
      if (page[i] !== tool[i] || page[i + 1] !== tool[i + 1] || page[i + 2] !== tool[i + 2]) {
        if (first.length < 5)
          first.push([x, y, [page[i], page[i + 1], page[i + 2]], [tool[i], tool[i + 1], tool[i + 2]]]);
        ++count;
      }
    }
  done({count: count, first: first, width: bitmap.width, height: bitmap.height,
        devicePixelRatio: window.devicePixelRatio});
}).catch(e => done({error: String(e)}));
"""


def number_text(rng, low, high, decimals):
    scale = 10 ** decimals
    value = rng.randint(int(low * scale), int(high * scale)) / scale
    return f"{value:.{decimals}f}"


def random_set(rng, index):
    selection = rng.randint(0, 63) if index % 8 else [0, 63, 1, 2, 4, 8, 16, 32][index // 8 % 8]
    return {
        "u0": number_text(rng, -10, 10, rng.randint(0, 3)),
        "us": number_text(rng, 0.1, 10, rng.randint(1, 3)),
        "f": number_text(rng, 0.1, 4, rng.randint(1, 3)),
        "phi": number_text(rng, -180, 180, rng.randint(0, 3)),
        "umax": number_text(rng, 0.1, 15, rng.randint(1, 3)),
        "resolution": rng.randint(0, len(RESOLUTION_BITS) - 1),
        "bipolar": rng.random() < 0.5,
        "tmax": rng.randint(0, len(TIME_ITEMS) - 1),
        "selection": selection,
        "levelGrid": rng.random() < 0.5,
        "sampleGrid": rng.random() < 0.5,
    }


def export(tool, settings, outputs):
    """Runs kvantolab-export with the settings of a page and the given outputs."""
    views = [name for bit, name in enumerate(VIEW_NAMES) if settings["selection"] & (1 << bit)]
    command = [tool, *outputs,
               "--uo", settings["u0"], "--us", settings["us"], "--f", settings["f"],
               "--phi", settings["phi"], "--umax", settings["umax"],
               "--bits", str(RESOLUTION_BITS[settings["resolution"]]),
               "--tmax", TIME_ITEMS[settings["tmax"]],
               "--views", ",".join(views) if views else "none"]
    if not settings["bipolar"]:
        command.append("--unipolar")
    if not settings["levelGrid"]:
        command.append("--no-level-grid")
    if not settings["sampleGrid"]:
        command.append("--no-sample-grid")
    subprocess.run(command, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def export_png(tool, settings, path):
    export(tool, settings, ["--png", path, "--scale", "1"])


def browser_name():
    """The browser of the page's tests: Chromium, or Firefox where KVANTOLAB_BROWSER=firefox."""
    return "Firefox" if os.environ.get("KVANTOLAB_BROWSER", "").lower() == "firefox" \
        else "Chromium"


def browser(profile, performance_log=False):
    """Headless Chromium; with performance_log, the DevTools events (Network.*) can be read
    with get_log("performance"). Headless Firefox over WebDriver BiDi where KVANTOLAB_BROWSER
    is firefox (bidi_driver.py: the same Selenium interface; page_input.py for what Chromium's
    DevTools protocol does)."""
    if browser_name() == "Firefox":
        if performance_log:
            raise ValueError("the DevTools events are Chromium's")
        from bidi_driver import FirefoxDriver
        return FirefoxDriver(profile)
    options = webdriver.ChromeOptions()
    if performance_log:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--force-device-scale-factor=1",
                     "--window-size=1000,800", "--user-data-dir=" + profile]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def main():
    tool, page = sys.argv[1], os.path.abspath(sys.argv[2])
    sets = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 20261216)
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            driver.get("file://" + page)
            driver.execute_async_script("""
                const done = arguments[0];
                (function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                                   else setTimeout(wait, 20); })();""")
            png = os.path.join(work, "diagram.png")
            # The comparison sees a difference: the page with every view against the tool's
            # picture without any.
            shown = dict(random_set(rng, 0), selection=63)
            driver.execute_script("kvantolab.apply(arguments[0])", shown)
            export_png(tool, dict(shown, selection=0), png)
            encoded = base64.b64encode(open(png, "rb").read()).decode()
            check = driver.execute_async_script(COMPARE, encoded, PANELS)
            if check.get("count", 0) < 1000 or check.get("width") != 820:
                print("the comparison does not see the views:", check)
                return 1
            for index in range(sets):
                settings = random_set(rng, index)
                driver.execute_script("kvantolab.apply(arguments[0])", settings)
                export_png(tool, settings, png)
                encoded = base64.b64encode(open(png, "rb").read()).decode()
                result = driver.execute_async_script(COMPARE, encoded, PANELS)
                if "error" in result or result["count"] or result["devicePixelRatio"] != 1:
                    failures += 1
                    if failures <= 10:
                        print("set", index, settings, "->", result)
        finally:
            driver.quit()
    print(f"{sets} parameter sets compared in {browser_name()}, {failures} differ from "
          "kvantolab-export --png --scale 1")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
