"""What the browser tests of the page share: waiting for the page, the viewport, and touches and
clicks sent through the DevTools protocol."""

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""


def viewport(driver, width, height, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": ratio,
                            "mobile": False})


def load(driver, page):
    driver.get("file://" + page)
    driver.execute_async_script(WAIT_READY)


def touch(driver, kind, x=None, y=None):
    points = [] if x is None else [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def centre(driver, selector):
    return driver.execute_script("""
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", selector)


def click(driver, x, y, button="left"):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                            "button": button, "clickCount": 1})
