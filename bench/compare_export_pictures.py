"""The pictures of two builds of kvantolab-export compared byte for byte, over random parameter
sets: a change meant to make the painting cheaper must leave every picture as it was.

For each of COUNT seeded random sets (offset, amplitude, frequency, phase and U max as typed
texts with three decimals, every t max, every resolution, both polarities, a random choice of
views, each grid on or off) both programs write the PNG picture at scale 1 (the canvas writes
the image's pixels itself), at a random scale 2 ... 4 (QPainter paints them) and the SVG
picture; the files, the exit codes and the messages must be the same.

    python3 bench/compare_export_pictures.py BEFORE AFTER [--count 300] [--seed 1]

Prints the number of sets, how many were overdriven (|Uo| + |Us| > U max), and the differing
bytes; exits with status 1 when anything differs.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

TMAX = ["0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]
BITS = ["2", "3", "4", "5", "6", "7", "8", "10", "12", "16", "20", "24"]
VIEWS = ["U", "U2", "U1", "U3", "Uq", "U4"]


def random_set(rng):
    number = lambda low, high: f"{rng.uniform(low, high):.3f}"  # noqa: E731
    uo, us, umax = number(-10, 10), number(0.1, 10), number(0.1, 15)
    args = ["--uo", uo, "--us", us, "--f", number(0.1, 4), "--phi", number(-180, 180),
            "--tmax", rng.choice(TMAX), "--umax", umax, "--bits", rng.choice(BITS)]
    if rng.random() < 0.3:
        args.append("--unipolar")
    views = [v for v in VIEWS if rng.random() < 0.6]
    args += ["--views", ",".join(views) if views else "none"]
    if rng.random() < 0.2:
        args.append("--no-level-grid")
    if rng.random() < 0.2:
        args.append("--no-sample-grid")
    overdriven = abs(float(uo)) + float(us) > float(umax)
    return args, overdriven, str(rng.randint(2, 4))


def run(program, args, scale, folder):
    one, more, svg = (os.path.join(folder, name) for name in ("1.png", "n.png", "p.svg"))
    files = []
    outputs = b""
    codes = []
    for extra, path in ((["--scale", "1", "--png", one, "--svg", svg], (one, svg)),
                        (["--scale", scale, "--png", more], (more,))):
        for p in path:
            if os.path.exists(p):
                os.remove(p)
        done = subprocess.run([program] + args + extra, capture_output=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        codes.append(done.returncode)
        outputs += done.stdout + done.stderr
        for p in path:
            with open(p, "rb") if os.path.exists(p) else open(os.devnull, "rb") as f:
                files.append(f.read())
    return codes, outputs, files


def differing_bytes(a, b):
    return sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    differing, overdriven, written, failures = 0, 0, 0, []
    with tempfile.TemporaryDirectory() as one, tempfile.TemporaryDirectory() as two:
        for n in range(args.count):
            options, over, scale = random_set(rng)
            overdriven += over
            code_a, text_a, files_a = run(args.before, options, scale, one)
            code_b, text_b, files_b = run(args.after, options, scale, two)
            written += sum(len(f) > 0 for f in files_a)
            options = options + ["--scale", scale]
            d = sum(differing_bytes(a, b) for a, b in zip(files_a, files_b))
            if code_a != code_b or text_a != text_b or d:
                failures.append((n, options, code_a, code_b, d))
            differing += d
    print(f"{args.count} parameter sets, {overdriven} overdriven ({written} pictures written:"
          f" PNG at scale 1 and 2 ... 4, SVG): {differing} differing bytes, "
          f"{len(failures)} differing sets")
    for n, options, code_a, code_b, d in failures[:10]:
        print(f"  set {n}: {' '.join(options)}: exit {code_a} / {code_b}, {d} bytes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
