"""The heaviest diagram of bench_redraw drawn by matplotlib, side by side with the program's own
redraw: the ratio of the two times says how much faster the program draws the same picture.

The diagram is that of "Redraw/all_views+grids+overdrive" in bench/redraw_bench.cpp: the
default parameters with Uo = 5 V (15 V > U max = 12 V, so the upper band is hatched), all six
views, both grids, 4 bits (so the level grid is drawn). Its numbers are read once from
`kvantolab-export --uo 5 --views all --csv -`, so matplotlib draws the same data: the plot
columns (U, U2, Uq, U4 at k = 0 ... 700) and the samples (U1, U3, Uq at i = 0 ... M).

matplotlib is Debian's python3-matplotlib with the Agg backend, the figure 820 x 595 pixels
(8.2 x 5.95 inches at 100 dots per inch) rendered into its RGBA buffer. Drawn, in the program's
order and colours and in the same pixel geometry (the plot area from column 60 to 760 and from
row 35 to 535, lines 1 and 3 pixels wide, not antialiased like the program's):
  - the level grid (silver lines at U min + k dU) and the sample grid (silver lines at i T_abt),
  - the hatched orange band above U max, from the U max row to the top of the picture,
  - the axes as lines with their arrow heads, the ticks, the t max line and the scale texts
    (U min, U max, 0 with three decimals, "Zeit"),
  - the views: U(t) as a 3-pixel lime line; the thin silver copy of U(t) under U2, U1 and U3;
    U2(t) as a blue staircase; U1 as red double bars from the zero row with filled squares;
    U3 as green double bars with open circles; Uq(t) as a fuchsia staircase and U4(t) as a
    maroon line, both starting from the zero row.
The axes are drawn as plain lines and texts, not through matplotlib's tick machinery, which
would cost it more: the comparison is meant to favour matplotlib where there is a choice.

What one redraw is, on both sides: the whole picture drawn again. For matplotlib that is
clearing the figure (`fig.clear()`), adding its axes and every artist again and rendering with
`canvas.draw()`; the figure itself is made once, as the program keeps its window. Also measured,
as the stricter comparison ("axes kept"): the axes made once too and only cleared with
`ax.clear()`, which saves matplotlib the making of the axes. The data are not read again,
whereas the program's Redraw also recomputes the model: bench_redraw's
`Redraw/all_views+grids+overdrive` is Recompute (converter values and the computation) and the
painting into an 820 x 595 RGB32 image through the window's canvas.

The two run alternately in ROUNDS rounds, pinned to one processor with --cpu: in each round
matplotlib redraws REDRAWS times in each way (after WARMUP redraws), then bench_redraw runs with
`--benchmark_repetitions=REPETITIONS`. Each round prints the medians and the ratios; at the end
come the median of the rounds' ratios and their range, with the load average.

    python3 bench/matplotlib_redraw.py --export build/bench/export/kvantolab-export \\
        --bench build/bench/bench/bench_redraw [--rounds 3] [--redraws 100] [--cpu 2] \\
        [--json FILE] [--png FILE]

--png writes matplotlib's picture, to look at beside `kvantolab-export --scale 1 --png`.
"""

import argparse
import csv
import io
import json
import os
import re
import statistics
import subprocess
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.patches import Rectangle  # noqa: E402

WIDTH, HEIGHT, DPI = 820, 595, 100
LEFT_X, RIGHT_X, TOP_Y, BASE_Y = 60, 760, 35, 535
BENCHMARK = "Redraw/all_views+grids+overdrive"
EXPORT_ARGS = ["--uo", "5", "--views", "all", "--csv", "-"]

SILVER, ORANGE, BLACK = "#c0c0c0", "#ff7800", "#000000"
LIME, BLUE, RED, GREEN, FUCHSIA, MAROON = (
    "#00ff00", "#0000ff", "#ff0000", "#008000", "#ff00ff", "#800000")


def points(pixels):
    """A length in pixels as matplotlib's points at DPI."""
    return pixels * 72.0 / DPI


def read_diagram(export):
    """The numbers behind the diagram, from kvantolab-export's table."""
    text = subprocess.run([export] + EXPORT_ARGS, check=True, capture_output=True,
                          text=True).stdout
    rows = list(csv.reader(io.StringIO(text)))
    values = {}
    columns, samples = [], []
    section = None
    for row in rows:
        if not row:
            section = None
            continue
        if row[0] == "k":
            section = columns
            continue
        if row[0] == "i":
            section = samples
            continue
        if section is not None:
            section.append([float(v) for v in row[1:]])
        elif len(row) >= 2:
            values[row[0]] = row[1]
    number = lambda name: float(values[name])  # noqa: E731
    data = {
        "tmax": number("t max") * 1e3,  # ms, as the table's time columns
        "tabt": number("T_abt") * 1e3,
        "umax": number("U max"),
        "umin": number("U min"),
        "du": number("dU"),
        "bits": int(values["N"]),
        "levels": int(values["n"]),
        "bipolar": values["Wandler"] == "bipolar",
        "sigmax": number("Uo") + abs(number("Us")),
        "sigmin": number("Uo") - abs(number("Us")),
        "t": [c[0] for c in columns],
        "u": [c[1] for c in columns],
        "u2": [c[2] for c in columns],
        "uq": [c[3] for c in columns],
        "u4": [c[4] for c in columns],
        "ti": [s[0] for s in samples],
        "u1": [s[1] for s in samples],
        "u3": [s[2] for s in samples],
        "uqi": [s[3] for s in samples],
    }
    assert len(data["t"]) == 701 and len(data["ti"]) >= 2, "unexpected table"
    return data


class Diagram:
    """The figure, made once; draw() clears it (the whole figure, or only its axes) and draws
    the whole diagram again."""

    def __init__(self, data, clear_figure):
        self.d = data
        self.clear_figure = clear_figure
        self.fig = plt.figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI, facecolor="white")
        self.ax = self.add_axes()
        d = data
        self.dx = d["tmax"] / (RIGHT_X - LEFT_X)  # one column in ms
        self.dy = (d["umax"] - d["umin"]) / (BASE_Y - TOP_Y)  # one row in V

    def add_axes(self):
        """The axes over the plot area; everything outside it is drawn unclipped."""
        return self.fig.add_axes([LEFT_X / WIDTH, (HEIGHT - BASE_Y) / HEIGHT,
                                  (RIGHT_X - LEFT_X) / WIDTH, (BASE_Y - TOP_Y) / HEIGHT])

    def x(self, column):
        return (column - LEFT_X) * self.dx

    def y(self, row):
        return self.d["umin"] + (BASE_Y - row) * self.dy

    def line(self, xs, ys, colour, width=1, **kw):
        self.ax.plot(xs, ys, color=colour, linewidth=points(width), antialiased=False,
                     clip_on=False, solid_capstyle="projecting", **kw)

    def draw(self):
        if self.clear_figure:
            self.fig.clear()
            self.ax = self.add_axes()
        else:
            self.ax.clear()
        d, ax = self.d, self.ax
        ax.set_axis_off()
        ax.set_xlim(0, d["tmax"])
        ax.set_ylim(d["umin"], d["umax"])
        zero = 0.0
        x0, x1 = 0.0, d["tmax"]
        # The level grid (up to 6 bits) and the sample grid.
        if d["bits"] <= 6:
            if d["bipolar"]:
                levels = [d["umin"] + k * d["du"] for k in range(d["levels"])]
            else:
                levels = [k * d["du"] for k in range(1, d["levels"])]
            ax.hlines(levels, x0, x1, colors=SILVER, linewidth=points(1), antialiased=False)
        ax.vlines(d["ti"], d["umin"], d["umax"], colors=SILVER, linewidth=points(1),
                  antialiased=False)
        # The overdrive band, hatched.
        if d["sigmax"] > d["umax"]:
            ax.add_patch(Rectangle((x0, d["umax"]), x1 - x0, self.y(0) - d["umax"],
                                   facecolor="none", edgecolor=ORANGE, hatch="xx",
                                   linewidth=points(1), antialiased=False, clip_on=False))
        if d["sigmin"] < d["umin"]:
            ax.add_patch(Rectangle((x0, self.y(BASE_Y + 40)), x1 - x0, self.y(BASE_Y) -
                                   self.y(BASE_Y + 40), facecolor="none", edgecolor=ORANGE,
                                   hatch="xx", linewidth=points(1), antialiased=False,
                                   clip_on=False))
        # The axes, their ticks and arrow heads, the scale texts and the t max line.
        text = dict(fontsize=8, va="center", ha="left", clip_on=False)
        self.line([self.x(50), self.x(70)], [d["umin"]] * 2, BLACK)
        ax.text(self.x(10), d["umin"], f"{d['umin']:.3f}", **text)
        self.line([self.x(50), self.x(70)], [d["umax"]] * 2, BLACK)
        ax.text(self.x(10), d["umax"], f"{d['umax']:.3f}", **text)
        self.line([self.x(50), self.x(780)], [zero] * 2, BLACK)
        ax.text(self.x(10), zero, f"{0:.3f}", **text)
        self.line([self.x(774), self.x(780), self.x(774)], [zero + 6 * self.dy, zero,
                                                            zero - 6 * self.dy], BLACK)
        ax.text(self.x(790), zero, "Zeit", **text)
        self.line([x0, x0], [self.y(BASE_Y + 10), self.y(5)], BLACK)
        self.line([self.x(54), x0, self.x(66)], [self.y(11), self.y(5), self.y(11)], BLACK)
        self.line([x1, x1], [self.y(25), self.y(BASE_Y + 15)], BLACK)
        # The views, in the order of their bits.
        t, ti = d["t"], d["ti"]
        self.line(t, d["u"], LIME, 3)
        self.line(t, d["u"], SILVER)
        self.line(ti + [x1], d["u3"] + [d["u3"][-1]], BLUE, 3, drawstyle="steps-post")
        for values, offset, colour, marker, fill in ((d["u1"], 1, RED, "s", RED),
                                                     (d["u3"], 2, GREEN, "o", "none")):
            self.line(t, d["u"], SILVER)
            bars = [x + s * offset * self.dx for x in ti for s in (-1, 1)]
            tops = [v for v in values for _ in (0, 1)]
            ax.vlines(bars, zero, tops, colors=colour, linewidth=points(1), antialiased=False)
            size = 5 if marker == "s" else 7
            ax.plot(ti, values, linestyle="none", marker=marker, markersize=points(size),
                    markeredgewidth=points(1), markeredgecolor=colour, markerfacecolor=fill,
                    antialiased=False, clip_on=False)
        self.line([x0] + ti + [x1], [zero] + d["uqi"] + [d["uqi"][-1]], FUCHSIA, 3,
                  drawstyle="steps-post")
        self.line([x0] + t, [zero] + d["u4"], MAROON, 3)
        self.fig.canvas.draw()
        return self.fig.canvas.buffer_rgba()


def time_matplotlib(diagram, redraws, warmup):
    for _ in range(warmup):
        diagram.draw()
    times = []
    for _ in range(redraws):
        start = time.perf_counter()
        diagram.draw()
        times.append(time.perf_counter() - start)
    return statistics.median(times) * 1e6, min(times) * 1e6


def time_program(bench, repetitions):
    out = subprocess.run(
        [bench, f"--benchmark_filter=^{re.escape(BENCHMARK)}$", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True,
        env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
            return b["real_time"] * scale, b["cpu_time"] * scale
    raise RuntimeError("bench_redraw printed no median")


def load():
    return " ".join(open("/proc/loadavg").read().split()[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--export", required=True, help="kvantolab-export")
    parser.add_argument("--bench", required=True, help="bench_redraw")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--redraws", type=int, default=100)
    parser.add_argument("--warmup", type=int, default=10)
    parser.add_argument("--repetitions", type=int, default=10)
    parser.add_argument("--cpu", type=int, help="pin both to this processor")
    parser.add_argument("--json", help="write the figures to this file")
    parser.add_argument("--png", help="write matplotlib's picture to this file")
    args = parser.parse_args()
    if args.cpu is not None:
        os.sched_setaffinity(0, {args.cpu})  # inherited by bench_redraw

    data = read_diagram(args.export)
    whole, kept = Diagram(data, clear_figure=True), Diagram(data, clear_figure=False)
    if args.png:
        whole.draw()
        whole.fig.savefig(args.png, dpi=DPI)
    print(f"matplotlib {matplotlib.__version__} ({matplotlib.get_backend()}), "
          f"{WIDTH} x {HEIGHT} RGBA; load average {load()}"
          + (f"; pinned to processor {args.cpu}" if args.cpu is not None else ""))
    rounds = []
    for r in range(args.rounds):
        figure_us, figure_min_us = time_matplotlib(whole, args.redraws, args.warmup)
        axes_us, axes_min_us = time_matplotlib(kept, args.redraws, args.warmup)
        real, cpu = time_program(args.bench, args.repetitions)
        rounds.append({"matplotlib_us": figure_us, "matplotlib_min_us": figure_min_us,
                       "matplotlib_axes_kept_us": axes_us,
                       "matplotlib_axes_kept_min_us": axes_min_us,
                       "redraw_us": real, "redraw_cpu_us": cpu, "ratio": figure_us / real,
                       "ratio_axes_kept": axes_us / real, "load": load()})
        print(f"  round {r + 1}: matplotlib {figure_us / 1e3:6.2f} ms (axes kept "
              f"{axes_us / 1e3:5.2f} ms)   {BENCHMARK} {real:6.1f} us (cpu {cpu:.1f})"
              f"   ratio {figure_us / real:5.1f} (axes kept {axes_us / real:5.1f})"
              f"   load {load()}")
    summary = {"benchmark": BENCHMARK, "matplotlib": matplotlib.__version__,
               "rounds": rounds, "load_end": load()}
    for key, label in (("ratio", "ratio matplotlib / program"),
                       ("ratio_axes_kept", "   with the axes kept")):
        ratios = [r[key] for r in rounds]
        summary[key + "_median"] = statistics.median(ratios)
        print(f"{label}: median {statistics.median(ratios):.1f} "
              f"(rounds {min(ratios):.1f} ... {max(ratios):.1f})")
    print(f"load average {load()}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(summary, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
