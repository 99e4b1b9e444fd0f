"""What the page's Messplatz shows, plays and saves, against kvantolab-export, in headless
Chromium (Debian's chromium and chromium-driver, through Selenium; and Firefox) opened from
disk, for random parameter sets (every resolution of the list, both polarities, each kind of
dither, each boost), the main window's settings applied as a whole and the Messplatz's switches
clicked:
- the table "S/N über N": every cell the text of --sn-table's value as the desktop shows it,
  the list's resolutions in bold;
- both plots' canvases (one pixel per plot pixel) equal to --sn-plot / --spectrum-plot --scale 1
  in every pixel, and on the screen at the largest whole number of device pixels per pixel that
  their area holds, every pixel a block of its own colour (1 at 1280 x 800 and on a tablet, 2
  with the Messplatz at twice the size);
- the clips handed to Web Audio (AudioBufferSourceNode.start) and the WAV files of "Ton
  speichern" against --wav within a correlation of 0.999 and 0.1 dB of level;
- the downloads: "Tabelle speichern" and "Spektrum speichern" against --sn-table / --spectrum
  (every value within 1e-9 relative, a level within 0.01 dB above -250 dB, below -240 dB beneath;
  the texts the same), "Tabelle für Excel und LibreOffice" the same cells with ten digits, a
  decimal comma, semicolons and a byte-order mark, "Diagramm speichern" against --scale 2 pixel
  for pixel with its pixel density.

    python3 tests/web/messplatz_measure_test.py EXPORT_TOOL PAGE [SETS [SEED]]
"""

import os
import random
import sys
import tempfile
import time

from messplatz_page import (DITHERS, SOURCES, click_id, clip_match, compare_canvas,
                            download, export_station, load_recorded, open_by_key, record, show_tab,
                            started_samples, state, wait_shown, wav_samples)
from page_input import download_to, screenshot, viewport
from picture_test import RESOLUTION_BITS, browser, random_set
from png_pixels import read_png
from shown_numbers import shown_rows
from station_files import compare_tables, level_gap, relative, spreadsheet_off

BOOSTS = [0, 20, 40]
WAV_FILES = {"signal": "kvantolab-signal.wav", "quantised": "kvantolab-quantisiert.wav",
             "error": "kvantolab-fehler.wav"}
PLOTS = [("D_sn", "--sn-plot", "kvantolab-sn.png", 1, "B_sndiagramm"),
         ("D_spektrum", "--spectrum-plot", "kvantolab-spektrum.png", 2, "B_spdiagramm")]

TABLE = """
const table = document.getElementById('T_sn');
return {header: [...table.tHead.rows[0].cells].map(c => c.textContent),
        rows: [...table.tBodies[0].rows].map(r => [...r.cells].map(c => c.textContent)),
        bold: [...table.tBodies[0].rows].map(r => getComputedStyle(r.cells[0]).fontWeight >= 700)};
"""

# A canvas on the screen (device pixel ratio 1): its size and place, and how many of its pixels
# are not a k x k block of their own colour in the screenshot.
ON_SCREEN = """
const [id, shot, k, done] = arguments;
const canvas = document.getElementById(id);
const box = canvas.getBoundingClientRect();
createImageBitmap(new Blob([Uint8Array.from(atob(shot), c => c.charCodeAt(0))],
                           {type: 'image/png'})).then(bitmap => {
  const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
  c.drawImage(bitmap, 0, 0);
  const w = canvas.width, h = canvas.height;
  const seen = c.getImageData(box.left, box.top, w * k, h * k).data;
  const own = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  let differ = 0;
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const j = 4 * (y * w + x);
      let same = true;
      for (let dy = 0; dy < k; ++dy)
        for (let dx = 0; dx < k; ++dx) {
          const i = 4 * ((y * k + dy) * w * k + x * k + dx);
          if (seen[i] !== own[j] || seen[i + 1] !== own[j + 1] || seen[i + 2] !== own[j + 2])
            same = false;
        }
      if (!same) ++differ;
    }
  done({width: box.width, height: box.height, left: box.left, top: box.top, differ});
});
"""


def check_set(driver, tool, work, index, settings, dither, boost, failures, totals):
    driver.execute_script("kvantolab.apply(arguments[0])", settings)
    show_tab(driver, 2)
    click_id(driver, f"RB_dither{DITHERS.index(dither)}")
    show_tab(driver, 0)
    click_id(driver, f"RB_boost{boost}")
    shown = wait_shown(driver)
    if not shown["shown"].endswith(f"dither={dither} boost={boost}"):
        failures.append(f"set {index}: the Messplatz shows {shown['shown']}")
    files = {name: os.path.join(work, f"tool-{name}") for name in
             ("sn.csv", "spectrum.csv", "sn.png", "spectrum.png", "sn2.png", "spectrum2.png")}
    export_station(tool, settings, dither, boost,
                   ["--sn-table", files["sn.csv"], "--spectrum", files["spectrum.csv"],
                    "--sn-plot", files["sn.png"], "--spectrum-plot", files["spectrum.png"],
                    "--scale", "1"])
    wavs = {}
    for source in SOURCES:
        wavs[source] = os.path.join(work, f"tool-{source}.wav")
        export_station(tool, settings, dither, boost,
                       ["--wav", wavs[source], "--wav-source", source])
    tool_sn = open(files["sn.csv"], "rb").read()

    # The table as the desktop shows it.
    table = driver.execute_script(TABLE)
    header, rows = shown_rows(tool_sn.decode())
    bold = [cells[9] == "ja" for cells in rows]
    if table["header"] != header or table["rows"] != rows or table["bold"] != bold:
        differ = [(r, a, b) for r, (a, b) in enumerate(zip(table["rows"], rows)) if a != b]
        failures.append(f"set {index}: the table differs: {differ[:2]} {table['header']}")
    totals["cells"] += sum(len(r) for r in rows)

    # The plots, canvas pixel for pixel.
    for canvas, option, _, tab, _ in PLOTS:
        path = files["sn.png" if option == "--sn-plot" else "spectrum.png"]
        result = compare_canvas(driver, canvas, path)
        if result.get("error") or result["count"]:
            failures.append(f"set {index}: {canvas} against {option}: {result}")
        totals["pixels"] += result.get("pixels", 0)

    # The clips played, each of its source.
    show_tab(driver, 0)
    for source_index, source in enumerate(SOURCES):
        before = len(record(driver, "started"))
        click_id(driver, ["B_signal", "B_quant", "B_fehler"][source_index])
        for _ in range(200):
            if len(record(driver, "started")) > before:
                break
            time.sleep(0.01)
        else:
            failures.append(f"set {index}: {source} was not handed to Web Audio")
            continue
        match = clip_match(started_samples(driver, before),
                           wav_samples(open(wavs[source], "rb").read()))
        totals["clips"].append(match)
        if match["correlation"] < 0.999 or abs(match["level_db"]) > 0.1:
            failures.append(f"set {index}: the {source} clip played: {match}")
    # "Ton speichern" saves the clip played last: each source in turn.
    saved_source = SOURCES[index % 3]
    click_id(driver, ["B_signal", "B_quant", "B_fehler"][index % 3])
    click_id(driver, "B_stopp")

    # The downloads: the table, the spreadsheet form, the spectrum, a plot, the sound.
    saved = {}
    _, _, plot_file, plot_tab, plot_button = PLOTS[index % 2]
    for tab, button, name in [(1, "B_tabelle", "kvantolab-sn.csv"),
                              (1, "B_tabelle_excel", "kvantolab-sn-tabelle.csv"),
                              (2, "B_spektrum", "kvantolab-spektrum.csv"),
                              (plot_tab, plot_button, plot_file),
                              (0, "B_ton", WAV_FILES[saved_source])]:
        show_tab(driver, tab)
        saved[name] = download(driver, work, button, name)
    worst = compare_tables(saved["kvantolab-sn.csv"], tool_sn, relative)
    if worst is None or worst > 1e-9:
        failures.append(f"set {index}: kvantolab-sn.csv against --sn-table: {worst}")
    gap = compare_tables(saved["kvantolab-spektrum.csv"], open(files["spectrum.csv"], "rb").read(),
                         level_gap)
    if gap is None or gap > 0:
        failures.append(f"set {index}: kvantolab-spektrum.csv against --spectrum: {gap}")
    off = spreadsheet_off(saved["kvantolab-sn-tabelle.csv"], tool_sn)
    if off:
        failures.append(f"set {index}: kvantolab-sn-tabelle.csv: {off}")
    match = clip_match(wav_samples(saved[WAV_FILES[saved_source]]),
                       wav_samples(open(wavs[saved_source], "rb").read()))
    if match["correlation"] < 0.999 or abs(match["level_db"]) > 0.1:
        failures.append(f"set {index}: {WAV_FILES[saved_source]} against --wav: {match}")
    canvas, option, name = PLOTS[index % 2][:3]
    two = files["sn2.png" if option == "--sn-plot" else "spectrum2.png"]
    export_station(tool, settings, dither, boost, [option, two, "--scale", "2"])
    w, h, pixels, chunks = read_png(os.path.join(work, name))
    w2, h2, tool_pixels, tool_chunks = read_png(two)
    differ = sum(1 for i in range(0, min(len(pixels), len(tool_pixels)), 3)
                 if pixels[i:i + 3] != tool_pixels[i:i + 3])
    if (w, h) != (w2, h2) or differ or chunks.get(b"pHYs") != tool_chunks.get(b"pHYs"):
        failures.append(f"set {index}: {name} against {option} --scale 2: {w}x{h}, {differ} "
                        f"pixels differ")
    totals["pixels2"] += w * h


def check_on_screen(driver, failures):
    """Where a plot's area holds it, its canvas shows at the largest whole number k of device
    pixels per pixel, each pixel a k x k block of its own colour: the spectrum at 1280 x 800
    (k = 1) and with the Messplatz at twice the size (k = 2), the S/N plot on a tablet."""
    for size, tab, canvas, k in [((1280, 800), 2, "D_spektrum", 1), ((768, 1024), 1, "D_sn", 1),
                                 ((2200, 1500), 2, "D_spektrum", 2)]:
        viewport(driver, *size, 1)
        time.sleep(0.3)
        show_tab(driver, tab)
        time.sleep(0.2)
        shot = screenshot(driver)
        seen = driver.execute_async_script(ON_SCREEN, canvas, shot, k)
        own = driver.execute_script(f"const c = document.getElementById('{canvas}');"
                                    "return [c.width * arguments[0], c.height * arguments[0]];", k)
        if [seen["width"], seen["height"]] != own or seen["differ"] or \
                seen["left"] != round(seen["left"]):
            failures.append(f"{size}: {canvas} on the screen: {seen}")
        print(f"{size[0]}x{size[1]}: {canvas} shown {seen['width']}x{seen['height']} at "
              f"({seen['left']}, {seen['top']}), {seen['differ']} pixels not its own")
    viewport(driver, 1280, 800, 1)


def main():
    tool, page = sys.argv[1], os.path.abspath(sys.argv[2])
    sets = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 20261218)
    failures = []
    totals = {"cells": 0, "pixels": 0, "pixels2": 0, "clips": []}
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_script_timeout(60)
            viewport(driver, 1280, 800, 1)
            download_to(driver, work)
            load_recorded(driver, page)
            open_by_key(driver)
            wait_shown(driver)
            for index in range(sets):
                settings = random_set(rng, index)
                # Every resolution of the list in turn.
                settings["resolution"] = (index * 5) % len(RESOLUTION_BITS)
                check_set(driver, tool, work, index, settings, DITHERS[index % 3],
                          BOOSTS[index // 3 % 3], failures, totals)
            check_on_screen(driver, failures)
            print(f"requests to the station: {len(record(driver, 'requests'))}, "
                  f"last shown {state(driver)['shown']}")
        finally:
            driver.quit()
    clips = totals["clips"]
    if clips:
        print(f"{sets} sets: {totals['cells']} table cells, {totals['pixels']} plot pixels at "
              f"scale 1 and {totals['pixels2']} at scale 2 compared; {len(clips)} clips played: "
              f"correlation >= {min(c['correlation'] for c in clips):.9f}, level within "
              f"{max(abs(c['level_db']) for c in clips):.2e} dB")
    for failure in failures:
        print(failure)
    print(f"Messplatz measurement test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
