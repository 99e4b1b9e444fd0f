"""The page's downloads in headless Chromium (Debian's chromium and chromium-driver, through
Selenium; and Firefox), opened from disk: "Diagramm speichern" against kvantolab-export --png
--scale 2 pixel for pixel (its texts too, drawn at twice the size), "Werte speichern" against
--tabelle byte for byte and against --csv (every line the same but for the last bit of values
that a sine reaches, where glibc's sinl and the page's correctly rounded sine may differ).

    python3 tests/web/download_test.py EXPORT_TOOL PAGE
"""

import os
import random
import sys
import tempfile
import time
from decimal import Decimal

from page_input import centre, click, download_to, downloaded, load, viewport
from picture_test import browser, export, random_set
from png_pixels import read_png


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
        if downloaded(driver, path):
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
    download_to(driver, folder)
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
            check_downloads(driver, tool, page, work, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"download test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
