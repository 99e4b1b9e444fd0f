"""What the browser tests of the page share: waiting for the page, the viewport, touches and
clicks at a point, screenshots, scripts run before the page's own and the download folder;
in Chromium through its DevTools protocol, in Firefox through WebDriver BiDi (bidi_driver.py)."""

import os

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""


def is_firefox(driver):
    return hasattr(driver, "bidi")


def viewport(driver, width, height, ratio):
    if is_firefox(driver):
        driver.set_viewport(width, height, ratio)
        return
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": ratio,
                            "mobile": False})


def load(driver, page):
    driver.get("file://" + page)
    driver.execute_async_script(WAIT_READY)


def touch(driver, kind, x=None, y=None):
    """A finger: kind "touchStart" at (x, y), "touchMove" to it, "touchEnd"."""
    if is_firefox(driver):
        driver.touch_at(kind, x, y)
        return
    points = [] if x is None else [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def touch_screen(driver, enabled):
    """A touch screen for the page (Chromium's emulation; Firefox takes touches as they come)."""
    if not is_firefox(driver):
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": enabled, "maxTouchPoints": 5} if enabled
                               else {"enabled": False})


def centre(driver, selector):
    return driver.execute_script("""
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", selector)


def click(driver, x, y, button="left"):
    if is_firefox(driver):
        driver.click_at(x, y, button)
        return
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                            "button": button, "clickCount": 1})


def screenshot(driver):
    """The viewport as a PNG, base64."""
    if is_firefox(driver):
        return driver.screenshot_base64()
    return driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]


def download_to(driver, folder):
    if is_firefox(driver):
        driver.download_to(folder)
        return
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": folder})


def downloaded(driver, path):
    """Whether a download has arrived whole: in Chromium no .crdownload beside it any more, in
    Firefox its end told by WebDriver BiDi."""
    if is_firefox(driver):
        return driver.download_finished(path)
    return os.path.exists(path) and not os.path.exists(path + ".crdownload")


def preload(driver, scripts):
    """Runs the scripts in every page opened from now on, before its own, instead of those set
    before."""
    if is_firefox(driver):
        driver.set_preload_scripts(scripts)
        return
    for identifier in getattr(driver, "kv_scripts", []):
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                               {"identifier": identifier})
    driver.kv_scripts = [
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": script})["identifier"]
        for script in scripts]


def allow_clipboard(driver):
    """Lets the page's scripts read and write the clipboard (Firefox lets them as it is)."""
    if not is_firefox(driver):
        driver.execute_cdp_cmd("Browser.grantPermissions",
                               {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
