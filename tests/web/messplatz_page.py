"""What the browser tests of the page's Messplatz share: the recorder put into the page before its
own scripts (the station worker's requests, the clips handed to Web Audio), opening it by the
key F9, waiting for its measurement, a download by its button, the plots' pixels against a
PNG, WAV samples and the export's options of a parameter set."""

import base64
import math
import os
import struct
import subprocess
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_input import WAIT_READY, centre, click, downloaded, preload

# Before the page's scripts: counts the workers made and the requests posted to them, and keeps
# the samples of every AudioBufferSourceNode started, with the moment of its start.
RECORDER = """
(() => {
  const record = {workers: 0, requests: [], started: []};
  Object.defineProperty(window, '__kvRecord', {value: record});
  const Original = window.Worker;
  window.Worker = class extends Original {
    constructor(...args) { super(...args); record.workers++; }
  };
  const post = Original.prototype.postMessage;
  Original.prototype.postMessage = function (message, ...rest) {
    if (message && message.type === 'request') record.requests.push(message.parameters);
    return post.call(this, message, ...rest);
  };
  if (window.AudioBufferSourceNode) {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      record.started.push({at: performance.now(), when: args[0] ?? 0, now: this.context.currentTime,
                           loop: this.loop, samples: this.buffer.getChannelData(0).slice()});
      return start.apply(this, args);
    };
  }
})();
"""

# Web Audio that cannot start: the constructor of AudioContext throws, as without a device.
NO_AUDIO = """
window.AudioContext = class { constructor() { throw new Error('no audio device'); } };
window.webkitAudioContext = undefined;
"""

# No Web Audio at all, as in an old browser.
NO_WEB_AUDIO = "window.AudioContext = undefined; window.webkitAudioContext = undefined;"

# A browser that keeps the page silent: the context stays suspended, its start refused.
SILENT = """
window.AudioContext = class extends window.AudioContext {
  get state() { return 'suspended'; }
  resume() { return Promise.reject(new DOMException('not allowed', 'NotAllowedError')); }
};
"""

# The samples of a started clip as base64 of their float32 bytes.
STARTED_SAMPLES = """
const clip = window.__kvRecord.started[arguments[0]];
const bytes = new Uint8Array(clip.samples.buffer);
let text = '';
for (let i = 0; i < bytes.length; i += 32768)
  text += String.fromCharCode(...bytes.subarray(i, i + 32768));
return btoa(text);
"""

# A canvas's pixels against a PNG (base64): the count of differing pixels and the first few.
COMPARE_CANVAS = """
const [id, png, done] = arguments;
const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                  {colorSpaceConversion: 'none', premultiplyAlpha: 'none'}).then(bitmap => {
  const canvas = document.getElementById(id);
  const off = new OffscreenCanvas(bitmap.width, bitmap.height);
  const octx = off.getContext('2d');
  octx.drawImage(bitmap, 0, 0);
  const w = canvas.width, h = canvas.height;
  if (w !== bitmap.width || h !== bitmap.height) {
    done({error: `canvas ${w}x${h}, picture ${bitmap.width}x${bitmap.height}`});
    return;
  }
  const page = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  const tool = octx.getImageData(0, 0, w, h).data;
  let count = 0; const first = [];
  for (let i = 0; i < page.length; i += 4)
    if (page[i] !== tool[i] || page[i + 1] !== tool[i + 1] || page[i + 2] !== tool[i + 2]) {
      if (first.length < 5) first.push([(i / 4) % w, Math.floor(i / 4 / w)]);
      ++count;
    }
  done({count: count, first: first, pixels: w * h});
}).catch(e => done({error: String(e)}));
"""

STATE = "return kvantolab.messplatz.state();"


def load_recorded(driver, page, *scripts):
    """Opens the page with the recorder (and further scripts) run before its own, instead of the
    scripts of the page loaded before."""
    preload(driver, [RECORDER, *scripts])
    driver.get("file://" + page)
    driver.execute_async_script(WAIT_READY)


def record(driver, name):
    return driver.execute_script(f"return window.__kvRecord.{name};")


def press(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()


def open_by_key(driver):
    press(driver, Keys.F9)


def state(driver):
    return driver.execute_script(STATE)


def wait_shown(driver, parameters=None, seconds=30):
    """Waits until the Messplatz shows the measurement of its last request (or of `parameters`)
    and its station is idle; returns its state."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        now = state(driver)
        wanted = parameters if parameters is not None else now["sent"]
        if now["shown"] is not None and now["shown"] == wanted and not now["busy"]:
            return now
        time.sleep(0.02)
    raise RuntimeError(f"the Messplatz shows no measurement: {state(driver)}")


def click_id(driver, element_id):
    x, y = centre(driver, "#" + element_id)
    click(driver, x, y)


def download(driver, folder, button, name):
    """The bytes saved by a press on the button `button` as the file `name` in `folder` (the
    browser's download folder, page_input.download_to)."""
    path = os.path.join(folder, name)
    if os.path.exists(path):
        os.remove(path)
    click_id(driver, button)
    for _ in range(400):
        if downloaded(driver, path):
            time.sleep(0.05)
            return open(path, "rb").read()
        time.sleep(0.025)
    raise RuntimeError(f"{name} was not saved")


def show_tab(driver, index):
    click_id(driver, f"kv-mp-tab{index}")


def compare_canvas(driver, canvas_id, png_path):
    encoded = base64.b64encode(open(png_path, "rb").read()).decode()
    return driver.execute_async_script(COMPARE_CANVAS, canvas_id, encoded)


def started_samples(driver, index):
    data = base64.b64decode(driver.execute_script(STARTED_SAMPLES, index))
    return struct.unpack(f"<{len(data) // 4}f", data)


def wav_samples(data):
    """The float samples of a WAVE file of kvantolab-export's form."""
    at = 12
    while data[at:at + 4] != b"data":
        at += 8 + struct.unpack("<I", data[at + 4:at + 8])[0]
    length = struct.unpack("<I", data[at + 4:at + 8])[0]
    return struct.unpack(f"<{length // 4}f", data[at + 8:at + 8 + length])


def clip_match(page, desktop):
    """The correlation and the level difference (dB) of two clips of the same length."""
    if len(page) != len(desktop):
        return {"correlation": 0, "level_db": float("inf"), "lengths": (len(page), len(desktop))}
    pp = sum(a * a for a in page)
    dd = sum(b * b for b in desktop)
    pd = sum(a * b for a, b in zip(page, desktop))
    if pp == 0 and dd == 0:
        return {"correlation": 1, "level_db": 0}
    if pp == 0 or dd == 0:
        return {"correlation": 0, "level_db": float("inf")}
    return {"correlation": pd / math.sqrt(pp * dd), "level_db": 10 * math.log10(pp / dd)}


DITHERS = ["none", "rect", "tri"]
SOURCES = ["signal", "quantised", "error"]


def export_station(tool, settings, dither, boost, outputs):
    """kvantolab-export with a page's settings (picture_test.random_set's form), the Messplatz's
    dither and boost, and the given outputs."""
    from picture_test import RESOLUTION_BITS
    command = [tool, *outputs, "--uo", settings["u0"], "--us", settings["us"],
               "--f", settings["f"], "--phi", settings["phi"], "--umax", settings["umax"],
               "--bits", str(RESOLUTION_BITS[settings["resolution"]]),
               "--dither", dither, "--wav-boost", str(boost)]
    if not settings["bipolar"]:
        command.append("--unipolar")
    subprocess.run(command, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
