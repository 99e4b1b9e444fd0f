"""The Messplatz's tab "Abtastung" in the page against kvantolab-export, in headless Chromium
(Debian's chromium and chromium-driver, through Selenium; and Firefox) opened from disk, the
main window's settings applied as a whole and the tab's own controls worked by real clicks and
keys, for a table of cases (the aliasing of 7 kHz at 10 kHz, f = f_abt / 2, f = f_abt, the
filter taking the sine away, quantisation, every list) and random ones:
- its plots' canvases (one pixel per plot pixel) equal to --sampling-plot and
  --sampling-spectrum-plot --scale 1 in every pixel;
- the clips handed to Web Audio (AudioBufferSourceNode.start) by "Original" and "Abgetastet"
  the samples of --sampling-wav with --sampling-source signal and sampled ("Original" the same
  floats, "Abgetastet", resampled by another build of libsoxr, within a correlation of 0.999
  and 0.1 dB of level, as the Messplatz's clips);
- its four figures the numbers of --sampling-table in the window's patterns, the theorem's word
  the same; the code words' table the rows of --codes: i, q and the word the same, t, U1 and U3
  within half a unit of the shown last digit;
- the downloads: "Kennwerte speichern" the bytes of --sampling-table, "Tabelle speichern" the
  lines of --codes but for the last bit of U1, a sine's value (as download_test.py allows), "Diagramm speichern" and "Spektrum speichern" the pixels of --scale 2,
  "Ton speichern" the WAV file of --sampling-wav (the clip played last), its samples as the
  clip's;
- the field "f =": it shows the main window's f until a value is typed; a value out of
  0.1 ... 20 kHz or no number, left by Enter, by Tab or by a press on another control of the tab,
  shows the window's message with this field's bounds in the modal box, keeps the text, the
  focus and the whole text selected, and the pressed control does nothing; a press on another
  tab of the Messplatz judges nothing; an accepted one is shown in the field's pattern and
  computed with;
- nothing is computed while the Messplatz is closed, and only a change of the tab's settings or
  of the window's signal, converter or t max asks again;
- the sound: "Wiederholen" loops the clip, the tab's newer result takes over at the end of a
  pass (a newer measurement of the station does not), "Stopp" only while something plays,
  Escape stops at once and, with nothing playing, closes the Messplatz.
Saves a screenshot of the tab (docs/images/abtastung-page.png) when asked to.

    python3 tests/web/messplatz_sampling_test.py EXPORT_TOOL PAGE [SETS [SEED [SCREENSHOT]]]
"""

import os
import random
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from download_test import compare_csv
from guard_page import BOX
from messplatz_page import (click_id, clip_match, compare_canvas, download, load_recorded,
                            open_by_key, press, record, show_tab, started_samples, state,
                            wait_shown, wav_samples)
from page_input import download_to, viewport
from picture_test import RESOLUTION_BITS, TIME_ITEMS, browser, random_set
from png_pixels import read_png

RATES = ["1", "2", "4", "5", "8", "10", "11.025", "16", "20", "22.05", "32", "44.1", "48"]
SAMPLING_TMAX = ["0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]
TAB = 3
# The resampled clip goes through libsoxr in both front ends, but its WebAssembly build rounds
# its single-precision sums otherwise than Debian's SIMD build: it is held to what the
# Messplatz's clips are held to against the desktop's, a correlation of 0.999 and 0.1 dB of
# level (the largest sample difference is reported).
def resampled_clip_off(page, tool):
    if len(page) != len(tool):
        return True
    match = clip_match(page, tool)
    return match["correlation"] < 0.999 or abs(match["level_db"]) > 0.1


# The tab's own settings: f typed (None: the window's f), the f_abt and t max items, the filter
# and quantisation switches.
# The first follows the window's f: no f typed before it.
CASES = [
    {"f": None, "rate": 6, "range": 4, "filter": False, "quant": False},
    {"f": "7", "rate": 5, "range": 1, "filter": False, "quant": False},   # 3 kHz alias
    {"f": "5", "rate": 5, "range": 2, "filter": False, "quant": False},   # f = f_abt / 2
    {"f": "10", "rate": 5, "range": 0, "filter": False, "quant": True},   # f = f_abt
    {"f": "7,5", "rate": 5, "range": 1, "filter": True, "quant": False},  # taken away
    {"f": "0,2", "rate": 0, "range": 10, "filter": True, "quant": True},  # kept by the filter
    {"f": "19.999", "rate": 12, "range": 3, "filter": False, "quant": True},
    {"f": "11.025", "rate": 9, "range": 5, "filter": False, "quant": False},
]
FIGURES = ["L_alias", "L_theorem", "L_datenrate", "L_datenmenge"]
FILES = {"codes": ("B_codes", "kvantolab-codewoerter.csv"),
         "table": ("B_abtkennwerte", "kvantolab-abtastung.csv"),
         "plot": ("B_abtdiagramm", "kvantolab-abtastung.png"),
         "spectrum": ("B_abtspektrum", "kvantolab-abtastspektrum.png")}
SOUND_FILES = ["kvantolab-original.wav", "kvantolab-abgetastet.wav"]
QUOTE = "Ihre Eingabe   "
RANGE = "   liegt ausserhalb des zulässigen Wertebereiches!"
BOUNDS = " " * 23 + " 0.100 <= Zahl <= 20.000"

SAMPLING_STATE = "return kvantolab.messplatz.state().sampling;"
TEXTS = """
const table = document.getElementById('T_codes');
const text = (id) => document.getElementById(id).textContent;
return {figures: arguments[0].map(text), field: document.getElementById('E_abtf').value,
        header: [...table.tHead.rows[0].cells].map(c => c.textContent),
        rows: [...table.tBodies[0].rows].map(r => [...r.cells].map(c => c.textContent))};
"""
FIELD = """
const f = document.getElementById('E_abtf');
return {value: f.value, focus: document.activeElement.id,
        selection: [f.selectionStart, f.selectionEnd]};
"""


def wait_sampling(driver, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        now = driver.execute_script(SAMPLING_STATE)
        if now["shown"] is not None and now["shown"] == now["sent"] and not now["busy"]:
            return now
        time.sleep(0.02)
    raise RuntimeError(f"the tab Abtastung shows no result: {driver.execute_script(SAMPLING_STATE)}")


def type_field(driver, text, leave=Keys.ENTER):
    click_id(driver, "E_abtf")
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
    ActionChains(driver).send_keys(text).perform()
    if leave:
        press(driver, leave)


def set_tab(driver, case):
    show_tab(driver, TAB)
    if case["f"] is not None:
        type_field(driver, case["f"])
    for control, item in (("CB_fabt", case["rate"]), ("CB_abttmax", case["range"])):
        chosen = Select(driver.find_element(By.ID, control))
        if chosen.first_selected_option.get_attribute("value") != str(item):
            chosen.select_by_index(item)
    for box, on in (("CB_filter", case["filter"]), ("CB_quantisierung", case["quant"])):
        if driver.find_element(By.ID, box).is_selected() != on:
            click_id(driver, box)


def export_sampling(tool, settings, case, outputs):
    command = [tool, *outputs, "--uo", settings["u0"], "--us", settings["us"],
               "--f", settings["f"], "--phi", settings["phi"], "--umax", settings["umax"],
               "--bits", str(RESOLUTION_BITS[settings["resolution"]]),
               "--tmax", TIME_ITEMS[settings["tmax"]],
               "--fabt", RATES[case["rate"]], "--sampling-tmax", SAMPLING_TMAX[case["range"]]]
    if case["f"] is not None:
        command += ["--sampling-f", case["f"].replace(",", ".")]
    if not settings["bipolar"]:
        command.append("--unipolar")
    if case["filter"]:
        command.append("--antialias")
    if case["quant"]:
        command.append("--sampling-quantised")
    subprocess.run(command, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def csv_rows(data):
    lines = data.decode().strip().split("\n")
    return lines[0].split(","), [line.split(",") for line in lines[1:]]


def shown_number(text, digits):
    return round(float(text), digits)


def check_texts(texts, table_csv, codes_csv, failures, case_name):
    """The figures against --sampling-table, the code words against --codes."""
    _, [row] = csv_rows(table_csv)
    f_a, word, rate, amount = float(row[3]), row[4], float(row[5]), float(row[6])
    figures = texts["figures"]
    expected = [("Alias-Frequenz f_a = ", " kHz", f_a, 3), ("Abtasttheorem f_abt > 2·f: ", "", None, 0),
                ("Datenrate f_abt · N = ", " kbit/s", rate, 3),
                ("Datenmenge je Minute = ", " kB", amount, 3)]
    for shown, (prefix, suffix, value, digits) in zip(figures, expected):
        if not shown.startswith(prefix) or not shown.endswith(suffix):
            failures.append(f"{case_name}: figure {shown!r}")
            continue
        inner = shown[len(prefix):len(shown) - len(suffix)]
        if value is None:
            if inner != word:
                failures.append(f"{case_name}: theorem {inner!r}, the tool's {word!r}")
        elif abs(float(inner) - value) > 0.5 * 10 ** -digits * (1 + 1e-12):
            failures.append(f"{case_name}: {shown!r} against {value}")
    header, rows = csv_rows(codes_csv)
    if texts["header"] != header:
        failures.append(f"{case_name}: code table header {texts['header']}, not {header}")
    if len(texts["rows"]) != len(rows):
        failures.append(f"{case_name}: {len(texts['rows'])} code rows, not {len(rows)}")
        return 0
    for shown, tool in zip(texts["rows"], rows):
        same = shown[0] == tool[0] and shown[3] == tool[3] and shown[4] == tool[4]
        for column, digits in ((1, 3), (2, 4), (5, 4)):
            same = same and abs(float(shown[column]) - float(tool[column])) <= \
                0.5 * 10 ** -digits * (1 + 1e-9)
        if not same:
            failures.append(f"{case_name}: code row {shown}, the tool's {tool}")
            break
    return len(rows)


def check_case(driver, tool, work, name, settings, case, failures, totals):
    driver.execute_script("kvantolab.apply(arguments[0])", settings)
    set_tab(driver, case)
    wait_sampling(driver)
    files = {key: os.path.join(work, f"tool-{key}") for key in
             ("plot.png", "spectrum.png", "plot2.png", "spectrum2.png", "table.csv", "codes.csv",
              "signal.wav", "sampled.wav")}
    export_sampling(tool, settings, case,
                    ["--sampling-plot", files["plot.png"], "--sampling-spectrum-plot",
                     files["spectrum.png"], "--scale", "1", "--sampling-table",
                     files["table.csv"], "--codes", files["codes.csv"]])
    export_sampling(tool, settings, case,
                    ["--sampling-plot", files["plot2.png"], "--sampling-spectrum-plot",
                     files["spectrum2.png"], "--scale", "2"])
    for source in ("signal", "sampled"):
        export_sampling(tool, settings, case, ["--sampling-wav", files[f"{source}.wav"],
                                               "--sampling-source", source])

    # The plots, canvas pixel for pixel, each on its view.
    for view, (canvas, png) in enumerate((("D_abtastung", "plot.png"),
                                          ("D_abtspektrum", "spectrum.png"))):
        click_id(driver, f"kv-mp-view{view}")
        result = compare_canvas(driver, canvas, files[png])
        if result.get("error") or result["count"]:
            failures.append(f"{name}: {canvas} against the tool: {result}")
        totals["pixels"] += result.get("pixels", 0)

    click_id(driver, "kv-mp-view2")
    texts = driver.execute_script(TEXTS, FIGURES)
    totals["codes"] += check_texts(texts, open(files["table.csv"], "rb").read(),
                                   open(files["codes.csv"], "rb").read(), failures, name)

    # The clips played, sample for sample: "Original" the same floats; "Abgetastet" through the
    # Messplatz's resampler, whose WebAssembly build rounds its floats otherwise than the
    # native one: as resampled_clip_off says.
    tool_clips = [wav_samples(open(files[f"{s}.wav"], "rb").read()) for s in ("signal", "sampled")]
    for source, button in enumerate(("B_original", "B_abgetastet")):
        before = len(record(driver, "started"))
        click_id(driver, button)
        for _ in range(400):
            if len(record(driver, "started")) > before:
                break
            time.sleep(0.01)
        else:
            failures.append(f"{name}: {button} handed nothing to Web Audio")
            continue
        played = started_samples(driver, before)
        tool_clip = tool_clips[source]
        differ = sum(1 for a, b in zip(played, tool_clip) if a != b)
        worst = max((abs(a - b) for a, b in zip(played, tool_clip)), default=0)
        if (len(played) != len(tool_clip) or worst > 0) if source == 0 else \
                resampled_clip_off(played, tool_clip):
            failures.append(f"{name}: {button}'s clip: {len(played)} samples, "
                            f"{differ} differ from --sampling-wav (at most {worst})")
        totals["samples"] += len(tool_clip)
        totals["same" if source == 0 else "resampled"].append((differ, worst))
    # "Ton speichern" saves the clip played last.
    saved_source = totals["cases"] % 2
    click_id(driver, ("B_original", "B_abgetastet")[saved_source])
    click_id(driver, "B_abtstopp")

    # The downloads.
    saved = {key: download(driver, work, *FILES[key]) for key in FILES}
    if saved["table"] != open(files["table.csv"], "rb").read():
        failures.append(f"{name}: {FILES['table'][1]} is not the tool's table.csv")
    # U1 = Samples[i] is a sine's value: the page's correctly rounded sine and glibc's sinl may
    # differ in its last bit (download_test.py); everything else the same.
    counts = compare_csv(saved["codes"], open(files["codes.csv"], "rb").read())
    if counts is None or counts["carried"]:
        failures.append(f"{name}: {FILES['codes'][1]} differs from the tool's codes.csv: {counts}")
    else:
        totals["last bits"] += counts["last bit"]
    for key, tool_file in (("plot", "plot2.png"), ("spectrum", "spectrum2.png")):
        w, h, pixels, _ = read_png(os.path.join(work, FILES[key][1]))
        w2, h2, tool_pixels, _ = read_png(files[tool_file])
        differ = sum(1 for i in range(0, min(len(pixels), len(tool_pixels)), 3)
                     if pixels[i:i + 3] != tool_pixels[i:i + 3])
        if (w, h) != (w2, h2) or differ:
            failures.append(f"{name}: {FILES[key][1]} against --scale 2: {w}x{h}, {differ} differ")
        totals["pixels2"] += w * h
    sound = download(driver, work, "B_abtton", SOUND_FILES[saved_source])
    tool_sound = open(files[("signal.wav", "sampled.wav")[saved_source]], "rb").read()
    gap = max((abs(a - b) for a, b in zip(wav_samples(sound), wav_samples(tool_sound))),
              default=0)
    if len(sound) != len(tool_sound) or sound[:44] != tool_sound[:44] or \
            (gap > 0 if saved_source == 0 else
             resampled_clip_off(wav_samples(sound), wav_samples(tool_sound))):
        failures.append(f"{name}: {SOUND_FILES[saved_source]} against the tool's WAV file: "
                        f"{len(sound)} bytes, samples within {gap}")
    totals["cases"] += 1


def random_case(rng):
    # Typed: once typed, the field no longer follows the window's f.
    return {"f": f"{rng.uniform(0.1, 20):.3f}".replace(".", "," if rng.random() < 0.5 else "."),
            "rate": rng.randrange(len(RATES)), "range": rng.randrange(len(SAMPLING_TMAX)),
            "filter": rng.random() < 0.3, "quant": rng.random() < 0.5}


def check_field(driver, page, failures):
    """The field's entry rules, by real keys and clicks."""
    load_recorded(driver, page)
    driver.execute_script("kvantolab.apply({f: '0,5'})")
    open_by_key(driver)
    show_tab(driver, TAB)
    wait_sampling(driver)
    if driver.execute_script(FIELD)["value"] != " 0.500":
        failures.append(f"the field does not show the window's f: {driver.execute_script(FIELD)}")
    driver.execute_script("kvantolab.apply({f: '1.25'})")
    wait_sampling(driver)
    if driver.execute_script(FIELD)["value"] != " 1.250":
        failures.append(f"the field does not follow the window's f: {driver.execute_script(FIELD)}")
    refused = [("25", Keys.ENTER, [QUOTE + "25" + RANGE, BOUNDS]),
               ("0,05", Keys.TAB, [QUOTE + "0.05" + RANGE, BOUNDS]),
               ("7 kHz", "press", [QUOTE + "7 kHz", "enthält unzulässige Zeichen!"]),
               ("1e5000", Keys.ENTER, [QUOTE + "1e5000", "ist keine zulässige Zahl!"])]
    for typed, leave, lines in refused:
        asked = len(driver.execute_script(SAMPLING_STATE)["sent"] or "")
        before = driver.execute_script(SAMPLING_STATE)["sent"]
        type_field(driver, typed, None if leave == "press" else leave)
        if leave == "press":
            click_id(driver, "CB_filter")
        time.sleep(0.2)
        box = driver.execute_script(BOX)
        case = f"{typed!r} left by {'a press' if leave == 'press' else repr(leave)}"
        if not box["open"] or box["text"] != "\n".join(lines) or box["title"] != "Fehler" or \
                box["icon"] != "kv-icon-error":
            failures.append(f"{case}: box {box}")
        press(driver, Keys.ENTER)  # OK
        time.sleep(0.1)
        field = driver.execute_script(FIELD)
        if field != {"value": typed, "focus": "E_abtf", "selection": [0, len(typed)]}:
            failures.append(f"{case}: afterwards {field}")
        if driver.find_element(By.ID, "CB_filter").is_selected():
            failures.append(f"{case}: the pressed filter switch acted")
        if driver.execute_script(SAMPLING_STATE)["sent"] != before or asked == 0:
            failures.append(f"{case}: a refused text was asked for")
    # A press on the Messplatz's own tabs judges nothing: the field is hidden, as on the desktop.
    type_field(driver, "99", None)
    show_tab(driver, 0)
    time.sleep(0.2)
    if driver.execute_script(BOX)["open"] or state(driver)["tab"] != 0:
        failures.append("a press on another tab judged the field")
        press(driver, Keys.ENTER)
    show_tab(driver, TAB)
    if driver.execute_script(FIELD)["value"] != "99":
        failures.append(f"the field's text after another tab: {driver.execute_script(FIELD)}")
    # Accepted: shown in the field's pattern, computed with, no longer following the window.
    type_field(driver, "7,25")
    shown = wait_sampling(driver)
    field = driver.execute_script(FIELD)
    if field["value"] != " 7.250" or field["focus"] != "E_abtf" or \
            field["selection"] != [0, 6] or "abtf=#" not in shown["shown"]:
        failures.append(f"accepted 7,25: {field}, asked {shown['shown']}")
    driver.execute_script("kvantolab.apply({f: '2'})")
    wait_sampling(driver)
    if driver.execute_script(FIELD)["value"] != " 7.250":
        failures.append("a typed f follows the window's f")
    # Accepted and left by Tab: the focus moves on to f_abt.
    type_field(driver, "3", Keys.TAB)
    time.sleep(0.1)
    field = driver.execute_script(FIELD)
    if field["value"] != " 3.000" or field["focus"] != "CB_fabt":
        failures.append(f"accepted 3 left by Tab: {field}")
    print(f"the field: {len(refused)} refused texts and 3 accepted ones as the window's fields")


def check_requests(driver, page, failures):
    """Nothing while closed; only a change asks."""
    load_recorded(driver, page)
    driver.execute_script("kvantolab.apply({f: '3'})")
    if driver.execute_script(SAMPLING_STATE)["sent"] is not None or record(driver, "workers"):
        failures.append("asked while the Messplatz was closed")
    open_by_key(driver)
    first = wait_sampling(driver)
    wait_shown(driver)
    # A redraw that changes nothing the tab computes from: a view of the main window.
    driver.execute_script("kvantolab.apply({selection: 5, levelGrid: false})")
    time.sleep(0.3)
    if driver.execute_script(SAMPLING_STATE)["started"] != first["started"]:
        failures.append("a redraw without a change asked the tab again")
    # The window's t max changes the code words: one request.
    driver.execute_script("kvantolab.apply({tmax: 9})")
    after = wait_sampling(driver)
    if after["started"] != first["started"] + 1 or "tmax=#" not in after["shown"]:
        failures.append(f"the window's t max: {first['started']} then {after['started']}")
    press(driver, Keys.ESCAPE)
    driver.execute_script("kvantolab.apply({f: '1'})")
    time.sleep(0.3)
    if driver.execute_script(SAMPLING_STATE)["started"] != after["started"]:
        failures.append("asked while closed again")
    if record(driver, "workers") != 1:
        failures.append(f"{record(driver, 'workers')} workers, not the station's one")
    print("requests: none while closed, one per change, one worker")


def wait_started(driver, count, seconds=5):
    """Waits until `count` clips have been handed to Web Audio since the page was loaded."""
    deadline = time.monotonic() + seconds
    while len(record(driver, "started")) < count and time.monotonic() < deadline:
        time.sleep(0.02)
    time.sleep(0.1)


def check_sound(driver, page, failures):
    """Loop, take-over by the tab's newer result at the end of a pass (not by the station's),
    Stopp only while playing, Escape stopping, then closing."""
    load_recorded(driver, page)
    open_by_key(driver)
    show_tab(driver, TAB)
    wait_sampling(driver)
    stop = driver.find_element(By.ID, "B_abtstopp")
    if stop.is_enabled():
        failures.append("Stopp is enabled with nothing playing")
    click_id(driver, "CB_abtschleife")
    click_id(driver, "B_abgetastet")
    # Firefox makes the page's first AudioContext of a load in its own time.
    wait_started(driver, 1)
    started = "return window.__kvRecord.started.map(s => ({loop: s.loop, when: s.when, " \
              "now: s.now, length: s.samples.length, first: Array.from(s.samples.slice(0, 4800))}));"
    first = driver.execute_script(started)
    if len(first) != 1 or not first[0]["loop"] or not stop.is_enabled():
        failures.append(f"looping: {len(first)} clips, Stopp enabled {stop.is_enabled()}")
        return
    # A newer measurement of the station (the boost of "Hören") does not take over.
    show_tab(driver, 0)
    click_id(driver, "RB_boost20")
    wait_shown(driver)
    show_tab(driver, TAB)
    # The tab's newer result takes over at the end of the pass.
    type_field(driver, "3")
    wait_sampling(driver)
    wait_started(driver, 2)
    clips = driver.execute_script(started)
    start = max(first[0]["when"], first[0]["now"])
    ok = len(clips) == 2 and clips[1]["loop"] and clips[1]["length"] == 72000 and \
        clips[1]["when"] > clips[1]["now"] and clips[1]["first"] != first[0]["first"]
    if ok:
        passes = (clips[1]["when"] - start) / 1.5
        ok = abs(passes - round(passes)) < 1e-6
    if not ok:
        failures.append(f"the take-over: {[(c['loop'], c['when'], c['now'], c['length']) for c in clips]}")
    press(driver, Keys.ESCAPE)
    if not state(driver)["open"] or stop.is_enabled():
        failures.append(f"Escape while playing: open {state(driver)['open']}, Stopp enabled "
                        f"{stop.is_enabled()}")
    press(driver, Keys.ESCAPE)
    if state(driver)["open"]:
        failures.append("Escape with nothing playing left the Messplatz open")
    print("sound: loop, the tab's take-over at the pass's end (the station's none), Escape and "
          "Stopp checked")


def screenshot(driver, page, path):
    load_recorded(driver, page)
    viewport(driver, 1280, 800, 1)
    driver.execute_script("kvantolab.apply({u0: '0', us: '10', f: '1', umax: '12', resolution: 2, "
                          "bipolar: true})")
    open_by_key(driver)
    set_tab(driver, {"f": "7", "rate": 5, "range": 1, "filter": False, "quant": False})
    wait_sampling(driver)
    click_id(driver, "kv-mp-view0")
    time.sleep(0.3)
    frame = driver.find_element(By.CSS_SELECTOR, "#kv-messplatz .kv-mp-frame")
    frame.screenshot(path)
    print(f"screenshot: {path}")


def main():
    tool, page = sys.argv[1], os.path.abspath(sys.argv[2])
    sets = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 20270104)
    shot = sys.argv[5] if len(sys.argv) > 5 else None
    failures = []
    totals = {"cases": 0, "pixels": 0, "pixels2": 0, "samples": 0, "codes": 0, "same": [],
              "resampled": [], "last bits": 0}
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            viewport(driver, 1280, 800, 1)
            download_to(driver, work)
            check_requests(driver, page, failures)
            check_field(driver, page, failures)
            check_sound(driver, page, failures)
            load_recorded(driver, page)
            open_by_key(driver)
            wait_shown(driver)
            cases = CASES + [random_case(rng) for _ in range(sets)]
            for index, case in enumerate(cases):
                settings = random_set(rng, index)
                settings["resolution"] = (index * 5) % len(RESOLUTION_BITS)
                check_case(driver, tool, work, f"case {index} {case}", settings, case, failures,
                           totals)
            if shot:
                screenshot(driver, page, shot)
        finally:
            driver.quit()
    print(f"{totals['cases']} cases: {totals['pixels']} plot pixels at scale 1 and "
          f"{totals['pixels2']} at scale 2, {totals['samples']} clip samples and "
          f"{totals['codes']} code words compared with kvantolab-export; in the code words' CSV "
          f"{totals['last bits']} values of U1 differ in the last bit")
    same, resampled = totals["same"], totals["resampled"]
    if same and resampled:
        print(f"clips: Original {sum(d for d, _ in same)} samples differ; Abgetastet "
              f"{sum(d for d, _ in resampled)} of {len(resampled) * 72000} differ, by at most "
              f"{max(w for _, w in resampled):.3g}")
    for failure in failures:
        print(failure)
    print(f"Messplatz sampling test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
