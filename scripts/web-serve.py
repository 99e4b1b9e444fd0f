#!/usr/bin/python3
"""Serves the browser edition's folder (build/web/) over HTTP with Python's standard library.

    python3 scripts/web-serve.py [--dir FOLDER] [--port N] [--lan]

Without --lan only this machine reaches it (127.0.0.1). With --lan it listens on every network
address of the machine, so the tablets of a class reach it, and so does everyone else on that
network. Only the files of FOLDER are served: no listing, nothing above the folder. Ctrl+C ends
it. A port that is taken ends it at once with a message and status 1.
"""

import argparse
import errno
import functools
import http.server
import os
import signal
import socket
import subprocess
import sys

DEFAULT_PORT = 8080

# The types the page needs; the rest as http.server guesses them.
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".csv": "text/csv; charset=utf-8",
}


class FolderHandler(http.server.SimpleHTTPRequestHandler):
    """The files of one folder: a path never leaves it (http.server drops '..' and any
    component with a drive or a separator), a folder without index.html is not listed."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def end_headers(self):
        # The page changes with every build: a tablet asks again instead of keeping an old one.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.address_string(), format % args))


def lan_addresses():
    """The machine's IPv4 addresses outside the loopback network, as far as they can be found."""
    found = []
    try:
        words = subprocess.run(["hostname", "-I"], capture_output=True, text=True,
                               timeout=5).stdout.split()
        found += [w for w in words if "." in w and not w.startswith("127.")]
    except (OSError, subprocess.SubprocessError):
        pass
    if not found:
        # The address of the default route; connecting a UDP socket sends nothing.
        try:
            with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
                probe.connect(("192.0.2.1", 9))
                address = probe.getsockname()[0]
                if not address.startswith("127.") and address != "0.0.0.0":
                    found.append(address)
        except OSError:
            pass
    return list(dict.fromkeys(found))


def stop(signum, frame):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description="Serves the browser edition's folder.")
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..",
                                                      "build", "web"))
    parser.add_argument("--port", type=int, default=DEFAULT_PORT)
    parser.add_argument("--lan", action="store_true",
                        help="listen on the network addresses too (visible to the whole network)")
    options = parser.parse_args()
    folder = os.path.realpath(options.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"web-serve: {folder}/index.html is missing: build it with bash scripts/web.sh",
              file=sys.stderr)
        return 1
    if not 0 < options.port < 65536:
        print(f"web-serve: {options.port} is not a port number (1 ... 65535)", file=sys.stderr)
        return 1

    host = "0.0.0.0" if options.lan else "127.0.0.1"
    handler = functools.partial(FolderHandler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer((host, options.port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"web-serve: port {options.port} is already in use on this machine (another "
                  f"server?): stop that one, or choose another port with --port N",
                  file=sys.stderr)
        elif error.errno == errno.EACCES:
            print(f"web-serve: port {options.port} needs root; choose one above 1023 with "
                  f"--port N", file=sys.stderr)
        else:
            print(f"web-serve: cannot listen on {host}:{options.port}: {error.strerror}",
                  file=sys.stderr)
        return 1
    server.daemon_threads = True

    # Ctrl+C and a plain kill end it the same way, even when started with SIGINT ignored.
    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)

    print(f"Serving {folder}")
    print(f"  on this machine: http://127.0.0.1:{options.port}/")
    if options.lan:
        addresses = lan_addresses()
        for address in addresses:
            print(f"  on the network:  http://{address}:{options.port}/")
        if not addresses:
            print("  on the network:  no network address found; this machine's address, "
                  f"port {options.port}")
        print("The folder is visible to the WHOLE network this machine is on, not only to the "
              "class's devices.")
    print("Ctrl+C ends it.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    print("Stopped.", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
