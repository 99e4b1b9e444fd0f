"""The page on every device, in headless Chromium (Debian's chromium and chromium-driver,
through Selenium), opened from disk:
- the scale: at 1280 x 800 the window is shown at 1 device pixel per window pixel, at
  2200 x 1500 at 2, at a device pixel ratio of 2 at 2 and 4; on the screen (a screenshot) every
  pixel of the diagram not under a control is a k x k block of the diagram's own pixel; a change
  of the viewport chooses the scale again; in a viewport 768 pixels wide (at 1 and 2 device
  pixels per pixel) the window is scaled down as a whole to the viewport's width, nothing to
  scroll;
- touch: a tap (DevTools touch events) toggles a check box; a long press on the diagram opens
  its menu after 500 ms, not before; a right-click opens it too; the keyboards the entry fields
  ask for (inputmode);
- the downloads: "Diagramm speichern" against kvantolab-export --png --scale 2 pixel for pixel
  (its texts too, drawn at twice the size), "Werte speichern" against --tabelle byte for byte and against
  --csv (every line the same but for the last bit of values that a sine reaches, where glibc's
  sinl and the page's correctly rounded sine may differ).

    python3 tests/web/device_test.py EXPORT_TOOL PAGE
"""

import os
import random
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

from picture_test import RESOLUTION_BITS, TIME_ITEMS, VIEW_NAMES, browser, random_set
from png_pixels import read_png

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""

# The screenshot (base64 PNG) against the diagram's own pixels: each pixel not under another
# control of the window must be a k x k block of device pixels of the same colour.
CRISP = """
const [shot, done] = arguments;
const bytes = Uint8Array.from(atob(shot), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                  {colorSpaceConversion: 'none', premultiplyAlpha: 'none'}).then(bitmap => {
  const off = new OffscreenCanvas(bitmap.width, bitmap.height);
  const octx = off.getContext('2d');
  octx.drawImage(bitmap, 0, 0);
  const canvas = document.getElementById('diagram');
  const w = canvas.width, h = canvas.height, ratio = devicePixelRatio;
  const own = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  const box = canvas.getBoundingClientRect();
  const k = box.width * ratio / w;
  const x0 = box.left * ratio, y0 = box.top * ratio;
  if (k !== Math.round(k) || x0 !== Math.round(x0) || y0 !== Math.round(y0)) {
    done({k: k, x0: x0, y0: y0, error: 'not on whole device pixels'});
    return;
  }
  // The window's controls that lie over the diagram, in diagram pixels.
  const covers = [];
  document.querySelectorAll('#window *').forEach(element => {
    if (element === canvas || getComputedStyle(element).visibility === 'hidden') return;
    const r = element.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) return;
    covers.push([(r.left - box.left) / box.width * w, (r.top - box.top) / box.height * h,
                 (r.right - box.left) / box.width * w, (r.bottom - box.top) / box.height * h]);
  });
  const seen = octx.getImageData(x0, y0, w * k, h * k).data;
  let compared = 0, differ = 0;
  const first = [];
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      if (covers.some(c => x + 1 > c[0] && x < c[2] && y + 1 > c[1] && y < c[3])) continue;
      ++compared;
      const j = 4 * (y * w + x);
      let same = true;
      for (let dy = 0; dy < k; ++dy)
        for (let dx = 0; dx < k; ++dx) {
          const i = 4 * ((y * k + dy) * w * k + x * k + dx);
          if (seen[i] !== own[j] || seen[i + 1] !== own[j + 1] || seen[i + 2] !== own[j + 2])
            same = false;
        }
      if (!same) { ++differ; if (first.length < 5) first.push([x, y]); }
    }
  done({k: k, compared: compared, differ: differ, first: first});
}).catch(e => done({error: String(e)}));
"""

FITS = """
const stage = document.getElementById('kv-stage').getBoundingClientRect();
const root = document.documentElement;
return {shown: kvantolabScale.shown(), left: stage.left, top: stage.top, right: stage.right,
        bottom: stage.bottom, viewWidth: root.clientWidth, viewHeight: root.clientHeight,
        scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight};
"""


def viewport(driver, width, height, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": ratio,
                            "mobile": False})


def load(driver, page):
    driver.get("file://" + page)
    driver.execute_async_script(WAIT_READY)


def check_scales(driver, page, failures):
    # (viewport width, height, device pixel ratio) -> device pixels per window pixel
    for width, height, ratio, k in [(1280, 800, 1, 1), (2200, 1500, 1, 2), (1280, 800, 2, 2),
                                    (2200, 1500, 2, 4)]:
        viewport(driver, width, height, ratio)
        load(driver, page)
        fits = driver.execute_script(FITS)
        if fits["shown"]["k"] != k or not fits["shown"]["crisp"]:
            failures.append(f"{width}x{height} at {ratio}: shown {fits['shown']}, not k={k}")
        if fits["right"] > fits["viewWidth"] or fits["bottom"] > fits["viewHeight"]:
            failures.append(f"{width}x{height} at {ratio}: the window does not fit: {fits}")
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        crisp = driver.execute_async_script(CRISP, shot)
        if crisp.get("error") or crisp["k"] != k or crisp["differ"] or crisp["compared"] < 400000:
            failures.append(f"{width}x{height} at {ratio}: diagram on the screen: {crisp}")
        print(f"{width}x{height} at device pixel ratio {ratio}: {crisp.get('k')} device pixels "
              f"per window pixel, {crisp.get('compared')} diagram pixels compared, "
              f"{crisp.get('differ')} not a {k}x{k} block of their own colour")

    # A change of the viewport chooses again, without a reload.
    viewport(driver, 1280, 800, 1)
    load(driver, page)
    viewport(driver, 2200, 1500, 1)
    time.sleep(0.3)
    again = driver.execute_script(FITS)["shown"]
    if again["k"] != 2:
        failures.append(f"after the viewport grew: {again}")

    # Too small for the window at its normal size (a tablet 768 pixels wide, also one with 2
    # device pixels per pixel): scaled down as a whole to the viewport's width, nothing to
    # scroll.
    for ratio in (1, 2):
        viewport(driver, 768, 1024, ratio)
        load(driver, page)
        fits = driver.execute_script(FITS)
        if (fits["shown"]["crisp"] or abs(fits["right"] - fits["left"] - 768) > 1 or
                fits["bottom"] > fits["viewHeight"] or fits["scrollWidth"] > fits["viewWidth"] or
                fits["scrollHeight"] > fits["viewHeight"]):
            failures.append(f"768x1024 at {ratio}: {fits}")


def touch(driver, kind, x=None, y=None):
    points = [] if x is None else [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def centre(driver, selector):
    return driver.execute_script("""
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", selector)


def menu_state(driver):
    return driver.execute_script("""
        const menu = document.getElementById('kv-diagram-menu');
        return {open: !menu.hidden, items: [...menu.querySelectorAll('[role=menuitem]')]
                .map(item => item.textContent)};""")


def check_touch(driver, page, failures):
    viewport(driver, 1280, 800, 1)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})
    load(driver, page)
    modes = driver.execute_script("""
        return Object.fromEntries(['E_u0', 'E_us', 'E_f', 'E_phi', 'E_umax'].map(
            id => [id, document.getElementById(id).getAttribute('inputmode')]));""")
    if modes != {"E_u0": "text", "E_us": "decimal", "E_f": "decimal", "E_phi": "text",
                 "E_umax": "decimal"}:
        failures.append(f"inputmode: {modes}")
    action = driver.execute_script("return getComputedStyle(document.documentElement).touchAction")
    if action != "manipulation":
        failures.append(f"touch-action: {action}")

    box = "#CB_tabt input"
    ticked = driver.execute_script(f"return document.querySelector('{box}').checked")
    for expected in (not ticked, ticked):
        x, y = centre(driver, box)
        touch(driver, "touchStart", x, y)
        touch(driver, "touchEnd")
        time.sleep(0.1)
        if driver.execute_script(f"return document.querySelector('{box}').checked") != expected:
            failures.append(f"a tap on {box} did not make it {expected}")

    x, y = centre(driver, "#diagram")
    y -= 100
    touch(driver, "touchStart", x, y)
    time.sleep(0.3)
    early = menu_state(driver)["open"]
    time.sleep(0.4)
    late = menu_state(driver)
    touch(driver, "touchEnd")
    if early or late != {"open": True, "items": ["Diagramm speichern", "Werte speichern"]}:
        failures.append(f"long press: at 300 ms open={early}, at 700 ms {late}")
    driver.execute_script("document.activeElement.dispatchEvent(new KeyboardEvent('keydown', "
                          "{key: 'Escape', bubbles: true}))")
    if menu_state(driver)["open"]:
        failures.append("Escape did not close the menu")

    # A touch that moves (a swipe) opens nothing.
    touch(driver, "touchStart", x, y)
    time.sleep(0.1)
    touch(driver, "touchMove", x + 40, y)
    time.sleep(0.6)
    touch(driver, "touchEnd")
    if menu_state(driver)["open"]:
        failures.append("a moving touch opened the menu")

    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                                        "button": "right", "clickCount": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y,
                                                        "button": "right", "clickCount": 1})
    if not menu_state(driver)["open"]:
        failures.append("a right-click did not open the menu")

    # While the menu is open it has the keys: Enter in a field with a refused text judges
    # nothing (no message box), and closes the menu.
    keys = driver.execute_script("""
        kvantolabDownloads.open(100, 100);
        const field = document.getElementById('E_u0');
        field.focus(); field.value = '12';
        field.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true,
                                                          cancelable: true}));
        const shown = {message: document.getElementById('kv-message').open, value: field.value,
                       menu: !document.getElementById('kv-diagram-menu').hidden};
        field.value = ' 0.000';
        return shown;""")
    if keys != {"message": False, "value": "12", "menu": False}:
        failures.append(f"Enter while the menu is open: {keys}")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def export(tool, settings, outputs):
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


def click(driver, x, y, button="left"):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                            "button": button, "clickCount": 1})


def download(driver, folder, name, items):
    """Opens the diagram's menu with a right-click, clicks the items by their texts and waits
    for the file."""
    path = os.path.join(folder, name)
    if os.path.exists(path):
        os.remove(path)
    x, y = centre(driver, "#diagram")
    click(driver, x, y - 100, "right")
    for text in items:
        place = driver.execute_script("""
            const item = [...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
                .find(item => item.textContent === arguments[0]);
            if (!item) return null;
            const r = item.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", text)
        if place is None:
            raise RuntimeError(f"the menu has no item {text!r}")
        click(driver, *place)
    for _ in range(200):
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            return open(path, "rb").read()
        time.sleep(0.05)
    raise RuntimeError(f"{name} was not downloaded")


def differing_pixels(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def cell_difference(a, b, table_scale):
    """How two exact cells of the CSV differ: "last bit" when their values lie within one unit
    in the last place (64-bit significand) of the largest magnitude in their table (a sine term's
    last bit, also after Uo is added to it); "carried" when within 2^-40 of it (such a last bit
    carried through a difference of nearly equal values into a small quantisation error, and on
    into Uq eff and S / N); None otherwise or when the texts differ in form (length, sign,
    exponent)."""
    if len(a) != len(b) or a[:1] != b[:1] or a[-4:] != b[-4:]:
        return None
    try:
        gap = abs(Decimal(a) - Decimal(b))
    except ArithmeticError:
        return None
    if gap <= table_scale * Decimal(2) ** -62:
        return "last bit"
    if gap <= table_scale * Decimal(2) ** -40:
        return "carried"
    return None


def table_scale(table, row):
    """The largest magnitude of the numbers in the table that holds `row` (the rows between two
    blank lines)."""
    start = row
    while start > 0 and table[start - 1] != [b""]:
        start -= 1
    end = row
    while end + 1 < len(table) and table[end + 1] != [b""]:
        end += 1
    scale = Decimal(0)
    for cells in table[start:end + 1]:
        for cell in cells:
            try:
                value = Decimal(cell.decode())
            except (ArithmeticError, UnicodeDecodeError):
                continue
            if value.is_finite():
                scale = max(scale, abs(value))
    return scale


def compare_csv(page_csv, tool_csv):
    """The counts of cells that differ in the last bit and by a carried last bit; None when
    anything else differs."""
    page_lines, tool_lines = page_csv.split(b"\n"), tool_csv.split(b"\n")
    if len(page_lines) != len(tool_lines):
        return None
    table = [line.split(b",") for line in tool_lines]
    counts = {"last bit": 0, "carried": 0}
    for row, (mine, theirs) in enumerate(zip(page_lines, tool_lines)):
        if mine == theirs:
            continue
        cells, tool_cells = mine.split(b","), theirs.split(b",")
        if len(cells) != len(tool_cells):
            return None
        scale = table_scale(table, row)
        for a, b in zip(cells, tool_cells):
            if a == b:
                continue
            kind = cell_difference(a.decode(), b.decode(), scale)
            if kind is None:
                return None
            counts[kind] += 1
    return counts


def check_downloads(driver, tool, page, folder, failures):
    viewport(driver, 1280, 800, 1)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": folder})
    rng = random.Random(20261217)
    picture_sets, table_sets = 12, 24
    picture_pixels = 0
    csv_last_bits = csv_carried = 0
    for index in range(table_sets):
        settings = random_set(rng, index)
        if index == 0:
            settings["selection"] = 63  # the figure strip under the error staircase
        # A fresh page for each set: Chromium asks before the many downloads of one page.
        load(driver, page)
        driver.execute_script("kvantolab.apply(arguments[0])", settings)
        tool_files = {name: os.path.join(folder, "tool-" + name)
                      for name in ("csv", "tabelle", "png2")}
        outputs = ["--csv", tool_files["csv"], "--tabelle", tool_files["tabelle"]]
        if index < picture_sets:
            outputs += ["--png", tool_files["png2"], "--scale", "2"]
        export(tool, settings, outputs)

        spreadsheet = download(driver, folder, "kvantolab-tabelle.csv",
                               ["Werte speichern", "Tabelle für Excel und LibreOffice"])
        if spreadsheet != open(tool_files["tabelle"], "rb").read():
            failures.append(f"set {index}: kvantolab-tabelle.csv differs from --tabelle")
        exact = download(driver, folder, "kvantolab.csv",
                         ["Werte speichern", "CSV-Tabelle (21 Stellen)"])
        counts = compare_csv(exact, open(tool_files["csv"], "rb").read())
        if counts is None:
            failures.append(f"set {index}: kvantolab.csv differs from --csv: {settings}")
        else:
            csv_last_bits += counts["last bit"]
            csv_carried += counts["carried"]

        if index < picture_sets:
            png = download(driver, folder, "kvantolab.png", ["Diagramm speichern"])
            width, height, pixels, chunks = read_png(os.path.join(folder, "kvantolab.png"))
            w2, h2, two, tool_chunks = read_png(tool_files["png2"])
            if (width, height) != (w2, h2):
                failures.append(f"set {index}: picture {width}x{height}, the tool's {w2}x{h2}")
                continue
            if chunks.get(b"pHYs") != tool_chunks.get(b"pHYs"):
                failures.append(f"set {index}: pixel density {chunks.get(b'pHYs')}")
            differing = differing_pixels(pixels, two)
            picture_pixels += width * height
            if differing:
                failures.append(f"set {index}: {differing} pixels differ from the tool's "
                                f"--scale 2: {settings}")
            if png[:8] != b"\x89PNG\r\n\x1a\n":
                failures.append(f"set {index}: kvantolab.png is no PNG")
    print(f"downloads: {table_sets} sets of tables: --tabelle byte for byte; --csv line for "
          f"line, {csv_last_bits} exact cells differ in the last bit, {csv_carried} by such a "
          f"bit carried on, every other cell byte for byte. {picture_sets} pictures: "
          f"{picture_pixels} pixels compared with --scale 2")


def main():
    tool, page = sys.argv[1], os.path.abspath(sys.argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(120)
            check_scales(driver, page, failures)
            check_touch(driver, page, failures)
            check_downloads(driver, tool, page, work, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"device test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
