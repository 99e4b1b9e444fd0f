"""Selenium's WebDriver interface on Firefox's WebDriver BiDi (bidi.py): the WebDriver
commands that the page's tests send (open a page, run a script, find elements, click them, type,
send actions, tabs, computed roles and names) carried out as BiDi commands by bidi_commands.py,
so that find_element, ActionChains, ActionBuilder, Select and the rest of Selenium work
unchanged; and what the tests do through Chromium's DevTools protocol (the viewport, clicks and
touches at a point, screenshots, scripts before the page's own, downloads) as methods of their
own.

A browser test runs in Firefox as well when it
- starts its browser with picture_test.browser(profile): Chromium, or this driver where the
  environment has KVANTOLAB_BROWSER=firefox (picture_test.browser_name() names it);
- does what Chromium's DevTools protocol does only through page_input.py (viewport, click,
  touch, touch_screen, screenshot, preload, download_to, downloaded, allow_clipboard for
  Browser.grantPermissions of the clipboard), never execute_cdp_cmd itself: each helper has a
  branch for both browsers (a new one: a method here beside click_at, set_viewport, ..., and
  its branch in page_input.py); Selenium's own calls (find_element, ActionChains, Select,
  switch_to.new_window, save_screenshot, ...) need nothing;
- and scripts/web-picture-test.sh runs it once more under `in_firefox` (a test that plays
  sound: through tests/messplatz/with_null_sink.sh, Firefox has no silent output of its own).
Firefox's own ways: navigator.clipboard.readText() answers a script without asking; a change of
the address's fragment by driver.get is no new load, as in Chromium.
"""

from selenium.webdriver.remote.webdriver import WebDriver

from bidi import Firefox
from bidi_commands import WINDOW_CHROME_HEIGHT, BidiCommands


class FirefoxDriver(WebDriver):
    """A Selenium WebDriver for headless firefox-esr over WebDriver BiDi (no geckodriver)."""

    browser_name = "Firefox"

    def __init__(self, profile, preferences=None):
        self.firefox = Firefox(profile, preferences)
        self.bidi = BidiCommands(self.firefox)
        super().__init__(command_executor=self.bidi)
        self.preloads = []
        self.finished_downloads = None
        self.bidi.set_viewport(1000, 800 - WINDOW_CHROME_HEIGHT, 1)

    def set_viewport(self, width, height, ratio):
        self.bidi.set_viewport(width, height, ratio)

    def click_at(self, x, y, button="left"):
        self.bidi.pointer_click(x, y, {"left": 0, "middle": 1, "right": 2}[button])

    def touch_at(self, kind, x=None, y=None):
        self.bidi.touch(kind, x, y)

    def screenshot_base64(self):
        return self.bidi.do_screenshot({})

    def set_preload_scripts(self, scripts):
        """Runs the scripts in every page opened from now on before its own (instead of those
        set before)."""
        for script in self.preloads:
            self.firefox.command("script.removePreloadScript", {"script": script})
        self.preloads = [self.firefox.command("script.addPreloadScript", {
            "functionDeclaration": f"() => {{\n{source}\n}}"})["script"] for source in scripts]

    def download_to(self, folder):
        self.firefox.command("browser.setDownloadBehavior", {
            "downloadBehavior": {"type": "allowed", "destinationFolder": folder}})
        if self.finished_downloads is None:
            self.firefox.command("session.subscribe",
                                 {"events": ["browsingContext.downloadEnd"]})
            self.finished_downloads = set()

    def download_finished(self, path):
        """Whether the download to `path` has ended whole (Firefox makes the file empty first
        and fills it at the end); each ending is told once."""
        self.firefox.poll(0.01)
        for event in self.firefox.take_events("browsingContext.downloadEnd"):
            if event["params"].get("status") == "complete":
                self.finished_downloads.add(event["params"].get("filepath"))
        if path in self.finished_downloads:
            self.finished_downloads.discard(path)
            return True
        return False
