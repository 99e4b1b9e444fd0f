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
  ask for (inputmode).
The downloads are tested by download_test.py.

    python3 tests/web/device_test.py PAGE
"""

import os
import sys
import tempfile
import time

from page_input import centre, load, touch, viewport
from picture_test import browser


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
return {shown: kvantolab.scale(), left: stage.left, top: stage.top, right: stage.right,
        bottom: stage.bottom, viewWidth: root.clientWidth, viewHeight: root.clientHeight,
        scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight};
"""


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
    if early or late != {"open": True,
                         "items": ["Diagramm speichern", "Werte speichern", "Messplatz …"]}:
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
        kvantolab.openMenu(100, 100);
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


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(120)
            check_scales(driver, page, failures)
            check_touch(driver, page, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"device test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
