"""The page's controls look like the desktop window's: the desktop window, rendered by
grab_window (Qt, offscreen, no control focused), and the page's window in headless Chromium at
one device pixel per pixel, in the same state (both grids on, as the window starts), are compared
control by control at the places of the layout table:
- the bevels of the group panels and panels, and the whole face of the captionless panels:
  every pixel equal;
- an entry field, a list and the push button: the straight parts of their frame equal, the
  corner pixels (3 x 3 each), where the frame's colour blends with what lies behind, within a
  rounding difference; the entry field's face equal, the shaded faces of the others within a
  small difference, the list's arrow close to the window's;
- a check box's box, checked and unchecked, and a radio button's circle and dot: the box's
  straight frame and the unchecked box's inside equal, its corner pixels close; what is
  antialiased (the check mark, the circle and the dot) within a difference, the check mark's ink
  box within 1 pixel of the window's;
- the texts (antialiased by either renderer in its own way, so their pixels cannot be equal):
  the ink box of every chosen caption within 1 pixel of the window's.
Prints the figures per control.

    python3 tests/web/look_test.py GRAB_WINDOW PAGE [FOLDER]

With a FOLDER, both pictures are kept there (window.png, page.png) to look at.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import png_pixels
from picture_test import browser

# Both show the client area of 1002 x 674 pixels; the controls reaching beyond it are cut off.
# The places of the table's controls, absolute, and the page's state made the window's start.
PREPARE = """
const rows = kvantolab.layout;
const absolute = {Form1: [0, 0]};
const places = {};
for (const row of rows) {
  const parent = absolute[row.parent] || [0, 0];
  absolute[row.name] = [parent[0] + row.x, parent[1] + row.y];
  const element = document.getElementById(row.name);
  const width = row.kind === 'label' ? element.getBoundingClientRect().width : row.width;
  places[row.name] = {kind: row.kind, parent: row.parent, x: absolute[row.name][0], y: absolute[row.name][1],
                      width: Math.round(width), height: row.height,
                      visible: getComputedStyle(element).visibility !== 'hidden'};
}
for (const name of arguments[0]) document.getElementById(name).style.visibility = 'hidden';
for (const name of ['CB_tabt', 'CB_udisk']) {
  const box = document.querySelector('#' + name + ' input');
  if (!box.checked) box.click();
}
document.activeElement.blur();
return places;
"""

# The panels of the time axis's ends, which the window moves to its own places, are left out of
# both pictures, and what lies beneath them is compared; each is compared on its own, the
# window's rendered alone, the page's at its place.
MOVED = ["P_tmin", "P_tmax"]

# Captions whose ink boxes are compared: labels on light panels that no control covers, and the
# texts of the controls.
LABELS = ["Label10", "Label20", "Label2", "Label3", "Label4", "Label12", "L_umin", "L_aufl",
          "Label14", "Label15", "L_stufe", "Label16", "L_duq", "Label22", "L_qrast"]

# The largest channel difference allowed where the renderers round or antialias differently:
# the corner pixels of the frames, blends of the frame's colour with what lies behind, drawn
# alike but rounded apart; shaded faces, whose gradients each renderer rounds its own way; the
# list's arrow; the radio button's circle and dot and the check mark, antialiased shapes.
DIFFERENCE = {"corner": 8, "face": 3, "arrow": 8, "radio": 64, "mark": 128}


def dark(pixel):
    return sum(pixel) < 300


def ink_box(image, x, y, width, height):
    points = [(px, py) for py in range(y, y + height) for px in range(x, x + width)
              if dark(image.pixel(px, py))]
    if not points:
        return None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


class Tally:
    def __init__(self, name):
        self.name, self.equal, self.total, self.worst, self.failures = name, {}, {}, {}, []

    def add(self, part, desk, page, limit=0):
        difference = max(abs(a - b) for a, b in zip(desk, page))
        self.total[part] = self.total.get(part, 0) + 1
        self.equal[part] = self.equal.get(part, 0) + (difference == 0)
        self.worst[part] = max(self.worst.get(part, 0), difference)
        if difference > limit:
            self.failures.append(f"{part} differs by more than {limit}")

    def line(self):
        parts = ", ".join(f"{part} {self.equal[part]}/{self.total[part]} equal"
                          f" (largest difference {self.worst[part]})" for part in self.total)
        return f"{self.name}: {parts}"


def compare_pixels(tally, desk, page, pixels, part, limit=0):
    for x, y in pixels:
        if 0 <= x < desk.width and 0 <= y < desk.height:
            tally.add(part, desk.pixel(x, y), page.pixel(x, y), limit)


def rings(x, y, width, height, count):
    """The pixels of the outermost `count` rings of a rectangle."""
    return [(px, py) for py in range(y, y + height) for px in range(x, x + width)
            if min(px - x, py - y, x + width - 1 - px, y + height - 1 - py) < count]


def rounded_frame(tally, desk, page, x, y, width, height, inner, shaded):
    """A frame of one pixel with rounded corners: its straight pixels equal, the 3 x 3 corners
    close; the face inside, `inner`, equal or, where shaded from light to dark (a gradient that
    each renderer rounds its own way), within a small difference."""
    frame, corners = [], []
    for px, py in rings(x, y, width, height, 2):
        near_x = min(px - x, x + width - 1 - px) < 3
        near_y = min(py - y, y + height - 1 - py) < 3
        if near_x and near_y:
            corners.append((px, py))
        elif min(px - x, py - y, x + width - 1 - px, y + height - 1 - py) == 0:
            frame.append((px, py))
    compare_pixels(tally, desk, page, frame, "frame")
    compare_pixels(tally, desk, page, corners, "corners", DIFFERENCE["corner"])
    compare_pixels(tally, desk, page, inner, "face", DIFFERENCE["face"] if shaded else 0)


def outside(box, px, py, margin=1):
    return box is None or not (box[0] - margin <= px <= box[2] + margin and
                               box[1] - margin <= py <= box[3] + margin)


def main():
    grab, page_path = sys.argv[1], os.path.abspath(sys.argv[2])
    tallies, texts = [], []
    with tempfile.TemporaryDirectory() as work:
        reference = os.path.join(work, "window.png")
        output = subprocess.run([grab, reference] + MOVED, check=True, stdout=subprocess.PIPE,
                                env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), text=True)
        desk = png_pixels.read(open(reference, "rb").read())
        moved = {name: png_pixels.read(open(os.path.join(work, name + ".png"), "rb").read())
                 for name in MOVED}
        print("the moved panels in the window (name x y width height):",
              ", ".join(line for line in output.stdout.splitlines() if line.startswith("P_")))
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            driver.get("file://" + page_path)
            driver.execute_async_script("""
                const done = arguments[0];
                (function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                                   else setTimeout(wait, 20); })();""")
            places = driver.execute_script(PREPARE, MOVED)
            shot = driver.find_element("id", "window").screenshot_as_png
            page = png_pixels.read(shot)
            if len(sys.argv) > 3:
                os.makedirs(sys.argv[3], exist_ok=True)
                shutil.copy(reference, os.path.join(sys.argv[3], "window.png"))
                open(os.path.join(sys.argv[3], "page.png"), "wb").write(shot)
            driver.execute_script("for (const name of arguments[0]) "
                                  "document.getElementById(name).style.visibility = '';", MOVED)
            moved_page = {name: png_pixels.read(driver.find_element("id", name).screenshot_as_png)
                          for name in MOVED}
        finally:
            driver.quit()

    def place(name):
        p = places[name]
        return p["x"], p["y"], p["width"], p["height"]

    # Bevels: two raised and two lowered rings of a group panel, one raised ring of a panel;
    # the captionless panels (the separators, the legends' backgrounds) whole. Compared is what
    # no other control covers (the push button lies over the top of the lowest group panel).
    covers = [place(name) for name, p in places.items()
              if p["kind"] not in ("group", "panel", "label") and p["visible"]]

    def uncovered(pixels):
        return [(px, py) for px, py in pixels
                if not any(x <= px < x + w and y <= py < y + h for x, y, w, h in covers)]

    for name, p in places.items():
        if p["kind"] not in ("group", "panel") or not p["visible"] or name in MOVED:
            continue
        tally = Tally(name)
        x, y, width, height = place(name)
        count = 4 if p["kind"] == "group" else 1
        compare_pixels(tally, desk, page, uncovered(rings(x, y, width, height, count)), "bevel")
        if p["kind"] == "panel" and not any(q["parent"] == name for q in places.values()):
            compare_pixels(tally, desk, page,
                           uncovered(rings(x, y, width, height, max(width, height))),
                           "bevel and face")
        tallies.append(tally)

    def text_box(name, x, y, width, height):
        a, b = ink_box(desk, x, y, width, height), ink_box(page, x, y, width, height)
        texts.append((name, a, b))
        return a, b

    for name in ["E_u0", "E_us", "E_f", "E_phi", "E_umax", "CB_tmax", "CB_nbit", "CB_n",
                 "B_ende"]:
        x, y, width, height = place(name)
        a, b = text_box(name, x + 2, y + 2, width - (20 if name.startswith("CB") else 4),
                        height - 4)
        face = [(px, py) for py in range(y + 1, y + height - 1)
                for px in range(x + 1, x + width - 1)
                if outside(a, px, py) and outside(b, px, py) and
                (min(px - x, x + width - 1 - px) >= 3 or min(py - y, y + height - 1 - py) >= 3)]
        tally = Tally(name)
        if name.startswith("CB"):
            arrow = [(px, py) for py in range(y + 7, y + 14) for px in range(x + width - 16,
                                                                                x + width - 6)]
            face = [p for p in face if p not in arrow]
            compare_pixels(tally, desk, page, arrow, "arrow", DIFFERENCE["arrow"])
        rounded_frame(tally, desk, page, x, y, width, height, face, not name.startswith("E_"))
        tallies.append(tally)

    # Check boxes: the 13-pixel box, centred in the control's height, at its left.
    for name in ["CB_1", "CB_2", "CB_3", "CB_4", "CB_5", "CB_6", "CB_tabt", "CB_udisk"]:
        if name not in places:
            continue
        x, y, width, height = place(name)
        top = y + (height - 13) // 2
        tally = Tally(name + (" (checked)" if name in ("CB_tabt", "CB_udisk") else ""))
        box = rings(x, top, 13, 13, 7)
        edge = [(px, py) for px, py in box if min(px - x, py - top, x + 12 - px, top + 12 - py) == 0]
        corners = [(px, py) for px, py in edge if (px - x) in (0, 12) and (py - top) in (0, 12)]
        inside = [p for p in box if p not in edge]
        compare_pixels(tally, desk, page, [p for p in edge if p not in corners], "frame")
        compare_pixels(tally, desk, page, corners, "corners", DIFFERENCE["corner"])
        checked = "checked" in tally.name
        compare_pixels(tally, desk, page, inside, "inside", DIFFERENCE["mark"] if checked else 0)
        if checked:
            text_box(name + " mark", x + 1, top + 1, 11, 11)
        text_box(name, x + 15, y, width - 15, height)
        tallies.append(tally)

    # Radio buttons: the items 8 pixels in, 5 below the frame's top, sharing the height.
    x, y, width, height = place("RG_unibip")
    row_height = (height - 8) // 2
    frame = Tally("RG_unibip")
    compare_pixels(frame, desk, page, rings(x, y, width, height, 1), "frame")
    tallies.append(frame)
    for item in range(2):
        left, top = x + 8, y + 5 + item * row_height
        tally = Tally(f"RG_unibip item {item}" + (" (selected)" if item == 0 else ""))
        compare_pixels(tally, desk, page, rings(left, top + 2, 13, 13, 7), "circle",
                       DIFFERENCE["radio"])
        text_box(f"RG_unibip item {item}", left + 15, top, width - 31, row_height)
        tallies.append(tally)

    # The moved panels on their own: bevel and face equal but for the caption, whose ink box lies
    # within 1 pixel of the window's.
    for name in MOVED:
        x, y, width, height = place(name)
        alone, shown = moved[name], moved_page[name]
        a, b = ink_box(alone, 0, 0, width, height), ink_box(shown, 0, 0, width, height)
        texts.append((name + " caption (in the panel)", a, b))
        tally = Tally(name + " (alone)")
        for px, py in rings(0, 0, width, height, max(width, height)):
            if outside(a, px, py) and outside(b, px, py):
                tally.add("bevel and face", alone.pixel(px, py), shown.pixel(px, py))
        tallies.append(tally)

    for name in LABELS:
        x, y, width, height = place(name)
        text_box(name, x - 1, y - 1, width + 3, 16)

    failures = []
    for tally in tallies:
        print(tally.line())
        failures += [f"{tally.name}: {f} in {tally.failures.count(f)} pixels"
                     for f in sorted(set(tally.failures))]
    within = 0
    for name, a, b in texts:
        if a is None or b is None or max(abs(p - q) for p, q in zip(a, b)) > 1:
            failures.append(f"{name}: text ink box {b} on the page, {a} in the window")
        else:
            within += 1
        exact = a == b
        print(f"{name} text: ink box {'equal' if exact else f'{b}, window {a}'}")
    print(f"{len(tallies)} controls compared, {within} of {len(texts)} ink boxes within 1 pixel")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
