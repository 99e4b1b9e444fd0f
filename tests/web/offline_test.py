"""The page installable and offline where it is served: headless Chromium (Debian's chromium and
chromium-driver, through Selenium) visits a copy of the page's folder served by
scripts/web-serve.py (what `scripts/web.sh --serve` runs) on 127.0.0.1, one profile kept
between the visits as a browser keeps it:
- Chromium's installability check (DevTools Page.getInstallabilityErrors) finds nothing, and
  sees a fault where the manifest has no icons; the manifest's names, icons (PNGs of their
  sizes) and colours (the title bar's and the page's), the tablet's home screen icon and tags;
- the server stopped, a reload (and the folder's own address) paints the same diagram, pixel
  for pixel;
- a new version of a file on the server (its folder made anew as the build makes it) is shown
  within two visits, and the old copy is gone;
- opened from disk the page has no worker and no manifest.

    python3 tests/web/offline_test.py PAGE
"""

import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

from selenium.common.exceptions import WebDriverException

from picture_test import browser

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVE = os.path.join(ROOT, "scripts", "web-serve.py")
MAKE_WORKER = os.path.join(ROOT, "web", "edition", "make_worker.py")
WORKER_SOURCE = os.path.join(ROOT, "web", "page", "offline-worker.js")

# Waits until the page is ready (at most 30 s); true if it is.
WAIT_READY = """
const done = arguments[0];
const until = Date.now() + 30000;
(function wait() { if (window.kvantolab && window.kvantolab.ready) done(true);
                   else if (Date.now() > until) done(false); else setTimeout(wait, 20); })();"""

# Waits until a worker controls the page (at most 30 s); true if one does.
WAIT_CONTROLLED = """
const done = arguments[0];
const until = Date.now() + 30000;
(function wait() { if (navigator.serviceWorker.controller) done(true);
                   else if (Date.now() > until) done(false); else setTimeout(wait, 50); })();"""

# Waits until the copies kept are exactly the one named (at most 30 s); returns the names.
WAIT_CACHES = """
const [name, done] = arguments;
const until = Date.now() + 30000;
(async function wait() {
  const names = await caches.keys();
  if ((names.length === 1 && names[0] === name) || Date.now() > until) done(names);
  else setTimeout(wait, 50);
})();"""

DIAGRAM = "return document.getElementById('diagram').toDataURL('image/png');"
# The canvas's pixels that are not white, of the first 820 x 595.
PAINTED = """
const c = document.getElementById('diagram');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let n = 0;
for (let i = 0; i < d.length; i += 4) if (d[i] !== 255 || d[i + 1] !== 255 || d[i + 2] !== 255) ++n;
return n;"""
TAGS = """
const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content ?? null;
const link = (rel) => document.querySelector(`link[rel="${rel}"]`);
return {manifest: link('manifest')?.getAttribute('href') ?? null,
        touchIcon: link('apple-touch-icon')?.getAttribute('href') ?? null,
        touchIconSizes: link('apple-touch-icon')?.getAttribute('sizes') ?? null,
        capable: meta('apple-mobile-web-app-capable'),
        appTitle: meta('apple-mobile-web-app-title'),
        theme: meta('theme-color'),
        titleBar: getComputedStyle(document.getElementById('kv-titlebar')).backgroundColor,
        body: getComputedStyle(document.body).backgroundColor};"""
NEW_MARK = '<meta name="kvantolab-build" content="neu">'
HAS_NEW_MARK = "return document.querySelector('meta[name=\"kvantolab-build\"]') !== null;"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def serve(folder, port):
    """scripts/web-serve.py for FOLDER on 127.0.0.1:PORT, once it listens."""
    process = subprocess.Popen(["/usr/bin/python3", SERVE, "--dir", folder, "--port", str(port)],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for line in process.stdout:
        if line.startswith("Ctrl+C"):
            return process
    process.wait()
    raise RuntimeError(f"web-serve.py did not start on port {port}")


def stop(process):
    process.terminate()
    process.wait(timeout=10)


def reachable(port):
    try:
        urllib.request.urlopen(f"http://127.0.0.1:{port}/index.html", timeout=2).close()
        return True
    except OSError:
        return False


def png_size(path):
    with open(path, "rb") as data:
        head = data.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def colour(css):
    """'#000080', 'rgb(0, 0, 128)' or 'rgba(0,0,128,1)' -> (0, 0, 128)."""
    if css.startswith("#") and len(css) == 7:
        return tuple(int(css[i:i + 2], 16) for i in (1, 3, 5))
    return tuple(int(float(v)) for v in re.findall(r"[\d.]+", css)[:3])


def kept(folder):
    """The PRECACHE line of the folder's sw.js: {version, files}."""
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as worker:
        line = next(line for line in worker if line.startswith("const PRECACHE = "))
    return json.loads(line[len("const PRECACHE = "):].rstrip().rstrip(";"))


def rebuild_worker(folder, files):
    subprocess.run([sys.executable, MAKE_WORKER, WORKER_SOURCE, folder,
                    os.path.join(folder, "sw.js"), *files], check=True)


def visit(driver, url):
    """Opens url; true once the page is ready."""
    try:
        driver.get(url)
    except WebDriverException:
        return False
    return driver.execute_async_script(WAIT_READY)


def check_installable(driver, site, failures):
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    if errors:
        failures.append(f"installability: {errors}")
    print(f"installability check: {len(errors)} errors {errors}")
    answer = driver.execute_cdp_cmd("Page.getAppManifest", {})
    if answer.get("errors"):
        failures.append(f"the manifest's errors: {answer['errors']}")
    manifest = json.load(open(os.path.join(site, "kvantolab.webmanifest"), encoding="utf-8"))
    tags = driver.execute_script(TAGS)
    expected = {"name": "KVANTOLAB", "display": "standalone", "start_url": "./index.html",
                "lang": "de", "theme_color": tags["titleBar"], "background_color": tags["body"]}
    for key, value in expected.items():
        got = manifest.get(key)
        same = got is not None and (colour(got) == colour(value) if key.endswith("_color")
                                    else got == value)
        if not same:
            failures.append(f"the manifest's {key} is {got!r}, not {value!r}")
    if not manifest.get("description", "").startswith("Zeigt, was ein Analog-Digital-Wandler"):
        failures.append(f"the manifest's description: {manifest.get('description')!r}")
    sizes = {icon["sizes"]: icon["src"] for icon in manifest.get("icons", [])}
    for size in (192, 512):
        src = sizes.get(f"{size}x{size}")
        if src is None or png_size(os.path.join(site, src)) != (size, size):
            failures.append(f"no PNG of {size} x {size} pixels among the icons: {sizes}")
    wanted = {"manifest": "kvantolab.webmanifest", "touchIcon": "apple-touch-icon.png",
              "touchIconSizes": "180x180", "capable": "yes", "appTitle": "KVANTOLAB"}
    for key, value in wanted.items():
        if tags[key] != value:
            failures.append(f"the page's {key} is {tags[key]!r}, not {value!r}")
    if tags["theme"] is None or colour(tags["theme"]) != colour(tags["titleBar"]):
        failures.append(f"theme-color {tags['theme']} is not the title bar's {tags['titleBar']}")
    if png_size(os.path.join(site, "apple-touch-icon.png")) != (180, 180):
        failures.append("apple-touch-icon.png is no PNG of 180 x 180 pixels")


def check_fault_seen(driver, page_folder, work, failures):
    """The check sees a fault: the same page whose manifest has no icons, on another port."""
    site = os.path.join(work, "no-icons")
    shutil.copytree(page_folder, site)
    path = os.path.join(site, "kvantolab.webmanifest")
    manifest = json.load(open(path, encoding="utf-8"))
    manifest["icons"] = []
    json.dump(manifest, open(path, "w", encoding="utf-8"))
    port = free_port()
    server = serve(site, port)
    try:
        if not visit(driver, f"http://127.0.0.1:{port}/index.html"):
            failures.append("the page without icons is not ready")
        errors = []
        for _ in range(50):
            errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors",
                                            {})["installabilityErrors"]
            if errors:
                break
            time.sleep(0.1)
        if not errors:
            failures.append("the installability check sees no fault in a manifest without icons")
        print(f"installability check of a manifest without icons: "
              f"{[error.get('errorId') for error in errors]}")
    finally:
        stop(server)


def main():
    page = os.path.abspath(sys.argv[1])
    page_folder = os.path.dirname(page)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        site = os.path.join(work, "site")
        shutil.copytree(page_folder, site)
        old = kept(site)
        port = free_port()
        url = f"http://127.0.0.1:{port}/index.html"
        driver = browser(os.path.join(work, "profile"))
        server = None
        try:
            driver.set_script_timeout(60)
            server = serve(site, port)
            if not visit(driver, url):
                failures.append("served: the page is not ready at the first visit")
            if not driver.execute_async_script(WAIT_CONTROLLED):
                failures.append("served: no service worker controls the page")
            names = driver.execute_async_script(WAIT_CACHES, "kvantolab-" + old["version"])
            if names != ["kvantolab-" + old["version"]]:
                failures.append(f"the copies kept after the first visit: {names}")
            check_installable(driver, site, failures)
            picture = driver.execute_script(DIAGRAM)
            if driver.execute_script(PAINTED) < 10000:
                failures.append("the diagram is not painted at the first visit")

            # Without the server.
            stop(server)
            server = None
            if reachable(port):
                failures.append("the server still answers after it was stopped")
            driver.refresh()
            if not driver.execute_async_script(WAIT_READY):
                failures.append("offline, the reload does not start the page")
            elif driver.execute_script(DIAGRAM) != picture:
                failures.append("offline, the reload paints another diagram")
            else:
                print(f"offline reload: {driver.execute_script(PAINTED)} painted pixels, the "
                      "same diagram")
            # The folder's own address, as a bookmark or the server's start page has it.
            if not visit(driver, f"http://127.0.0.1:{port}/") or \
               driver.execute_script(DIAGRAM) != picture:
                failures.append("offline, the folder's address paints another diagram")

            # A new version on the server: index.html changed, the worker made anew.
            with open(os.path.join(site, "index.html"), encoding="utf-8") as source:
                html = source.read()
            html = html.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n' + NEW_MARK, 1)
            with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as target:
                target.write(html)
            rebuild_worker(site, old["files"])
            new = kept(site)
            if new["version"] == old["version"]:
                failures.append("a changed index.html gives the worker the same version")
            server = serve(site, port)
            shown_at = None
            for number in (1, 2):
                if not visit(driver, url):
                    failures.append(f"the page is not ready at visit {number} after the change")
                if driver.execute_script(HAS_NEW_MARK):
                    shown_at = number
                    break
                driver.execute_async_script(WAIT_CACHES, "kvantolab-" + new["version"])
            if shown_at is None:
                failures.append("the new version is not shown within two visits")
            names = driver.execute_async_script(WAIT_CACHES, "kvantolab-" + new["version"])
            if names != ["kvantolab-" + new["version"]]:
                failures.append(f"the copies kept after the new version: {names}")
            print(f"the new version shown at visit {shown_at}; copies kept: {names}")
            stop(server)
            server = None

            check_fault_seen(driver, page_folder, work, failures)

            # From disk: neither a worker nor a manifest.
            if not visit(driver, "file://" + page):
                failures.append("from disk the page is not ready")
            disk = driver.execute_script(
                "return {worker: !!(navigator.serviceWorker && navigator.serviceWorker.controller),"
                " manifest: document.querySelector('link[rel=manifest]') !== null};")
            if disk != {"worker": False, "manifest": False}:
                failures.append(f"from disk: {disk}")
        finally:
            if server is not None:
                stop(server)
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"offline test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
