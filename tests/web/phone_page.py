"""The page on a phone in headless Chromium, driven as a person drives it: the screen (DevTools
device metrics and touch emulation), taps and long presses (DevTools touch events), keys, and
what the page shows (its controls' places, texts, focus, message box, Messplatz)."""

import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_input import WAIT_READY

# Device pixels per CSS pixel of the phones.
RATIO = 3

# The controls to tap: entry fields, lists, check boxes, the radio group's items, the button.
TAPPED = """
const rows = kvantolab.layout.filter(r => ['entry', 'list', 'check', 'button'].includes(r.kind));
const elements = rows.map(r => [r.name, document.getElementById(r.name)]);
document.querySelectorAll('#RG_unibip label').forEach((item, i) =>
  elements.push(['RG_unibip_item' + i, item]));
return elements;"""

GEOMETRY = """
const root = document.documentElement;
const shown = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
const out = {scale: kvantolab.scale(), width: root.clientWidth, scrollWidth: root.scrollWidth,
             bodyScrollWidth: document.body.scrollWidth, scrollHeight: root.scrollHeight,
             controls: {}};
for (const row of kvantolab.layout.concat([{name: 'diagram'}])) {
  const e = document.getElementById(row.name);
  if (!shown(e) || (row.kind === 'group') || (row.group === null)) continue;
  const r = e.getBoundingClientRect();
  out.controls[row.name] = {left: r.left, right: r.right, top: r.top + scrollY,
                            bottom: r.bottom + scrollY, height: r.height, width: r.width};
}
return out;"""

# Scrolls a control into the middle of the screen; its centre and whether a tap there reaches it.
AIM = """
const e = arguments[0];
e.scrollIntoView({block: 'center', inline: 'nearest'});
const r = e.getBoundingClientRect();
const x = r.left + r.width / 2, y = r.top + r.height / 2;
const hit = document.elementFromPoint(x, y);
return [x, y, hit !== null && (e.contains(hit) || hit.contains(e) && hit.tagName === 'LABEL')];"""

# Every control's texts and names, by id; not those of the frames, which hold other controls.
TEXTS = """
const out = {};
const controls = kvantolab.layout.filter(row => row.group !== null)
  .map(row => document.getElementById(row.name));
for (const e of controls.concat([document.getElementById('kv-titlebar')])) {
  out[e.id] = [e.textContent, e.value ?? null, e.getAttribute('aria-label'),
               Array.from(e.querySelectorAll('input')).map(i => i.getAttribute('aria-label'))];
}
out.title = document.title;
return out;"""

STATE = """
const a = document.activeElement;
const owner = a.type === 'radio' ? 'RG_unibip_item' + a.value
                                 : (a.id || (a.closest('[id]') ? a.closest('[id]').id : ''));
const dialog = document.getElementById('kv-message');
return {focus: owner, open: dialog.open,
        title: document.getElementById('kv-message-title').textContent,
        text: document.getElementById('kv-message-text').textContent,
        value: a.value ?? null,
        wholeSelected: a.selectionStart === 0 && a.selectionEnd === (a.value || '').length,
        checked: Array.from(document.querySelectorAll('#window input'))
                      .filter(i => i.type !== 'text')
                      .map(i => i.closest('[id]').id + (i.type === 'radio' ? i.value : '') +
                                '=' + i.checked).sort().join(),
        closed: document.getElementById('window').hidden,
        picture: document.getElementById('diagram').toDataURL()};"""

# The message box: whole on the screen, nothing in it to scroll across, "OK" high enough.
BOX = """
const dialog = document.getElementById('kv-message');
const r = dialog.getBoundingClientRect();
const ok = dialog.querySelector('button').getBoundingClientRect();
const root = document.documentElement;
return {whole: r.left >= 0 && r.top >= 0 && r.right <= root.clientWidth &&
               r.bottom <= root.clientHeight,
        across: dialog.scrollWidth <= dialog.clientWidth, ok: ok.height >= 44};
"""

# The whole window: its markup, the stage's scale and every control's place.
WHOLE = """
const stage = document.getElementById('kv-stage');
const rects = {};
for (const e of document.querySelectorAll('#window [id]')) {
  const r = e.getBoundingClientRect();
  rects[e.id] = [r.left, r.top, r.width, r.height].map(v => Math.round(v * 100) / 100);
}
return {html: document.getElementById('window').outerHTML,
        title: document.getElementById('kv-titlebar').outerHTML,
        transform: stage.style.transform, scale: kvantolab.scale(), rects: rects,
        root: document.documentElement.outerHTML.length};"""


# The Messplatz's window and the viewport.
MESSPLATZ = """
const element = document.getElementById('kv-messplatz');
const r = element.getBoundingClientRect();
return {open: !element.hidden, fill: element.classList.contains('kv-mp-fill'),
        box: [r.left, r.top, r.width, r.height],
        view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        column: kvantolab.scale().column};"""


class Phone:
    """The page opened from disk on a screen of the driver's browser."""

    def __init__(self, driver, page):
        self.driver = driver
        self.page = page

    def screen(self, width, height, ratio, touch=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height,
                                     "deviceScaleFactor": ratio, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5})

    def load(self):
        self.driver.get("file://" + self.page)
        self.driver.execute_async_script(WAIT_READY)

    def turn(self, width, height, column):
        """A new screen size on the same page; waits until the layout follows."""
        self.screen(width, height, RATIO)
        for _ in range(50):
            if self.driver.execute_script("return kvantolab.scale().column") == column:
                break
            time.sleep(0.05)
        time.sleep(0.2)

    def element(self, name):
        if name.startswith("RG_unibip_item"):
            return self.driver.execute_script(
                "return document.querySelectorAll('#RG_unibip label')[arguments[0]]",
                int(name[-1]))
        return self.driver.execute_script("return document.getElementById(arguments[0])", name)

    def press(self, element, hold=0.0):
        """A finger on the element's centre, scrolled into view, lifted after `hold` seconds."""
        x, y, _ = self.driver.execute_script(AIM, element)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if hold:
            time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        time.sleep(0.15)

    def tap(self, name):
        self.press(self.element(name))

    def tap_ok(self):
        self.press(self.driver.execute_script(
            "return document.querySelector('#kv-message button')"))

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
        time.sleep(0.1)

    def state(self):
        return self.driver.execute_script(STATE)

    def ring(self):
        """The controls Tab goes to from the first, twice round."""
        stops = [self.state()["focus"]]
        for _ in range(40):
            self.keys(Keys.TAB)
            stops.append(self.state()["focus"])
        return stops
