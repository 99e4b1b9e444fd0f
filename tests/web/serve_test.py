"""The browser edition served over HTTP: `scripts/web.sh --serve` (and `--serve --lan`) on a
free port, reached only through 127.0.0.1. The page's files come byte for byte with their types;
a path above the folder, a file beside it and a listing are refused; Ctrl+C ends the server
with status 0; a port that is taken ends it at once with a message and status 1.

    python3 tests/web/serve_test.py
"""

import http.client
import os
import signal
import socket
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDER = os.path.join(ROOT, "build", "web")

# path, status, Content-Type, file served (relative to build/web/)
REQUESTS = [
    ("/", 200, "text/html; charset=utf-8", "index.html"),
    ("/index.html", 200, "text/html; charset=utf-8", "index.html"),
    ("/kvantolab.js", 200, "text/javascript", "kvantolab.js"),
    ("/tahoma.LICENSE.txt", 200, "text/plain; charset=utf-8", "tahoma.LICENSE.txt"),
    ("/index.html?v=2", 200, "text/html; charset=utf-8", "index.html"),
    ("/sw.js", 200, "text/javascript", "sw.js"),
    ("/kvantolab.webmanifest", 200, "application/manifest+json", "kvantolab.webmanifest"),
    ("/icon-192.png", 200, "image/png", "icon-192.png"),
    ("/icon-512.png", 200, "image/png", "icon-512.png"),
    ("/apple-touch-icon.png", 200, "image/png", "apple-touch-icon.png"),
]
# Paths that lead above the folder or to nothing in it: refused, and never a byte of the file.
REFUSED = [
    "/../README.md",
    "/../../README.md",
    "/%2e%2e/README.md",
    "/..%2fREADME.md",
    "/..%2f..%2fREADME.md",
    "/../build/web/../../README.md",
    "//etc/passwd",
    "/../../../../../../etc/passwd",
    "/%2F..%2F..%2FREADME.md",
    "/README.md",
    "/missing.js",
]
SECRETS = [open(os.path.join(ROOT, "README.md"), "rb").read()[:40], b"root:x:0:0"]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start(arguments):
    """Starts `scripts/web.sh ARGUMENTS` and returns the process and the lines it printed up to
    and including the one that says how to end it."""
    process = subprocess.Popen(["bash", os.path.join(ROOT, "scripts", "web.sh"), *arguments],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    for line in process.stdout:
        lines.append(line.rstrip("\n"))
        if line.startswith("Ctrl+C"):
            break
    return process, lines


def stop(process):
    """Ctrl+C as a terminal sends it; returns the status and the rest of the output."""
    process.send_signal(signal.SIGINT)
    try:
        rest = process.stdout.read()
        return process.wait(timeout=10), rest
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None, ""


def fetch(port, path):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    try:
        connection.request("GET", path)  # sent as written: http.client does not tidy the path
        response = connection.getresponse()
        return response.status, response.getheader("Content-Type"), response.read()
    finally:
        connection.close()


def check_files(port, failures):
    for path, status, kind, name in REQUESTS:
        got_status, got_kind, body = fetch(port, path)
        expected = open(os.path.join(FOLDER, name), "rb").read()
        if (got_status, got_kind) != (status, kind) or body != expected:
            failures.append(f"GET {path}: {got_status} {got_kind}, {len(body)} bytes; "
                            f"expected {status} {kind}, {len(expected)} bytes of {name}")
    for path in REFUSED:
        got_status, got_kind, body = fetch(port, path)
        if got_status != 404 or any(secret in body for secret in SECRETS):
            failures.append(f"GET {path}: {got_status}, not refused")


def main():
    failures = []

    # Served on this machine only.
    port = free_port()
    process, lines = start(["--serve", "--port", str(port)])
    try:
        if f"  on this machine: http://127.0.0.1:{port}/" not in lines:
            failures.append(f"--serve printed no address: {lines}")
        if any("network" in line for line in lines):
            failures.append(f"--serve without --lan speaks of the network: {lines}")
        check_files(port, failures)
        # The same port a second time: a message and status 1, at once.
        second = subprocess.run(["bash", os.path.join(ROOT, "scripts", "web.sh"), "--serve",
                                 "--port", str(port)], capture_output=True, text=True, timeout=60)
        if second.returncode != 1 or f"port {port} is already in use" not in second.stderr:
            failures.append(f"port taken: status {second.returncode}, {second.stderr!r}")
    finally:
        status, rest = stop(process)
    if status != 0 or "Stopped." not in rest or "Traceback" in rest:
        failures.append(f"Ctrl+C: status {status}, {rest!r}")

    # Served on the network as well: the warning, and still reached through 127.0.0.1.
    port = free_port()
    process, lines = start(["--serve", "--lan", "--port", str(port)])
    try:
        if f"  on this machine: http://127.0.0.1:{port}/" not in lines:
            failures.append(f"--serve --lan printed no local address: {lines}")
        if not any(line.startswith("  on the network:") for line in lines):
            failures.append(f"--serve --lan printed no network line: {lines}")
        if not any("visible to the WHOLE network" in line for line in lines):
            failures.append(f"--serve --lan does not say the folder is visible: {lines}")
        check_files(port, failures)
    finally:
        status, rest = stop(process)
    if status != 0:
        failures.append(f"Ctrl+C after --lan: status {status}, {rest!r}")

    for failure in failures:
        print(failure)
    print(f"{len(REQUESTS)} files and {len(REFUSED)} refused paths checked twice, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
