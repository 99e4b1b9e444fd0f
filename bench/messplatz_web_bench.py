"""The Messplatz's part of bench/web_bench.py, in the same headless Chromium:

  entry, Messplatz open   the entry of web_bench.py (E_f, Enter, the heaviest case) with the
                          Messplatz open, so that each entry also asks its station, whose
                          results the page takes over meanwhile; budget median 16 ms.
  change shown            from an entry's Enter keydown to the end of the frame after the
                          Messplatz shows the new measurement: table, both plots painted, the
                          clips ready to play; budget median 500 ms (1 s at a throttle of 4 and
                          more). The worker's update and the page's taking over are reported.
  play                    from the click on "Signal" (its event's time stamp) to the clip's
                          first sample handed to Web Audio (AudioBufferSourceNode.start);
                          budget median 100 ms. The first click also starts the AudioContext.
"""

import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

BUDGET_ENTRY_OPEN_MS = 16
BUDGET_CHANGE_MS = {1: 500, 4: 1000}
BUDGET_PLAY_MS = 100

# Notes every measurement the Messplatz shows (its event) with the next frame's end after it,
# and every clip started with the moment.
SHOWN_HOOK = """
const bench = window.__kvMessplatz = {shown: [], started: [], clicks: []};
document.getElementById('kv-messplatz').addEventListener('kv-measurement-shown', event => {
  const entry = {at: performance.now(), ...event.detail};
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { entry.afterFrame = performance.now(); bench.shown.push(entry); };
    channel.port2.postMessage(0);
  });
});
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...args) {
  bench.started.push(performance.now());
  return start.apply(this, args);
};
document.getElementById('B_signal').addEventListener('click',
    event => bench.clicks.push(event.timeStamp), true);
"""


def change_budget(rate):
    return BUDGET_CHANGE_MS[max(r for r in BUDGET_CHANGE_MS if r <= max(rate, 1))]


def open_messplatz(driver, wait_for):
    ActionChains(driver).send_keys(Keys.F9).perform()
    wait_for(driver, "const s = kvantolab.messplatz.state();"
             "return s.shown !== null && s.shown === s.sent && !s.busy || null;")
    driver.execute_script(SHOWN_HOOK)


def changes(driver, count, values, wait_for):
    """Entries that each change f; the times to the Messplatz showing each."""
    field = driver.find_element(By.ID, "E_f")
    driver.execute_script("""
        window.__kvChange = [];
        window.addEventListener('keydown', event => {
          if (event.key === 'Enter' && event.target.id === 'E_f')
            window.__kvChange.push(event.timeStamp);
        }, true);""")
    times = []
    for index in range(count):
        shown_before = driver.execute_script("return window.__kvMessplatz.shown.length;")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(values[index % 2] + Keys.ENTER)
        wait_for(driver, f"""const s = kvantolab.messplatz.state();
            const b = window.__kvMessplatz.shown;
            return b.length > {shown_before} && s.shown === s.sent && !s.busy &&
                   b[b.length - 1].parameters === s.sent || null;""", 30)
        entry = driver.execute_script("const b = window.__kvMessplatz.shown;"
                                      "return b[b.length - 1];")
        stamp = driver.execute_script("return window.__kvChange[window.__kvChange.length - 1];")
        times.append({"total": entry["afterFrame"] - stamp, "worker": entry["worker"],
                      "shown": entry["shown"]})
    return times


def plays(driver, count, wait_for):
    """Clicks on "Signal", each after "Stopp": from the click to the clip's start."""
    for index in range(count):
        box = driver.execute_script("const r = document.getElementById('B_signal')"
                                    ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                    " r.top + r.height / 2];")
        for kind in ("mousePressed", "mouseReleased"):
            driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                   {"type": kind, "x": box[0], "y": box[1], "button": "left",
                                    "clickCount": 1})
        wait_for(driver, f"return window.__kvMessplatz.started.length > {index} || null;")
        driver.execute_script("document.getElementById('B_stopp').click();")
        time.sleep(0.05)
    bench = driver.execute_script("return window.__kvMessplatz;")
    return [start - click for start, click in zip(bench["started"], bench["clicks"])]
