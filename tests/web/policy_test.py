"""The page's Content-Security-Policy in headless Chromium (Debian's chromium and chromium-driver,
through Selenium), the page opened from disk (file://) and served by scripts/web-serve.py on
127.0.0.1:
- the policy in the page allows nothing of another host: every source is 'none', 'self',
  'wasm-unsafe-eval', a style's hash, data: or blob:, and default-src is 'none';
- the page worked (settings, the diagram's menu, a download, a refused entry's message box, the
  Messplatz measuring, a clip played, a table saved) meets no refusal of its policy;
- requests to another host made from the page's console (DevTools Runtime.evaluate): fetch,
  XMLHttpRequest, a beacon, a WebSocket, an EventSource, a fetch in a worker, an image, a
  background picture, a script, a module, a style sheet, a font, a frame, a sound, a prefetch
  are refused by the policy (a refusal event for each) and that host receives none of them;
  eval and new Function are refused. The same requests from a page of that host without the
  policy all arrive there, so that each really is a request.

    python3 tests/web/policy_test.py PAGE
"""

import http.server
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

from guard_page import Page
from network_test import DOWNLOAD, WORK, use_messplatz
from page_input import click
from picture_test import browser

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVE = os.path.join(ROOT, "scripts", "web-serve.py")

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""

# Every refusal of the page's policy, from the document's start on.
LISTEN = """
window.__refusals = [];
document.addEventListener('securitypolicyviolation', (e) => window.__refusals.push(
  {directive: e.effectiveDirective, blocked: e.blockedURI, sample: e.sample}));"""
REFUSALS = "return window.__refusals;"

# Requests to another host, each to its own path under BASE (http://localhost:PORT); the
# directive of the policy that refuses it ('' where the request is refused by an exception).
PROBES = [
    ("fetch", "connect-src", "fetch(BASE + '/fetch').catch(() => {});"),
    ("xhr", "connect-src",
     "const x = new XMLHttpRequest(); x.open('GET', BASE + '/xhr'); x.send();"),
    ("beacon", "connect-src", "navigator.sendBeacon(BASE + '/beacon', 'x');"),
    ("socket", "connect-src", "new WebSocket(BASE.replace('http', 'ws') + '/socket');"),
    ("events", "connect-src", "new EventSource(BASE + '/events');"),
    ("worker-fetch", "connect-src",
     "new Worker(URL.createObjectURL(new Blob([`"
     "self.addEventListener('securitypolicyviolation', (e) => postMessage("
     "{directive: e.effectiveDirective, blocked: e.blockedURI, sample: ''}));"
     "fetch('${BASE}/worker-fetch').catch(() => {});`], {type: 'text/javascript'})))"
     ".onmessage = (m) => window.__refusals.push(m.data);"),
    ("image", "img-src", "new Image().src = BASE + '/image';"),
    ("background", "img-src",
     "const d = document.createElement('div'); d.style.width = d.style.height = '5px';"
     "d.style.backgroundImage = `url(${BASE}/background)`; document.body.append(d);"),
    ("script", "script-src-elem",
     "const s = document.createElement('script'); s.src = BASE + '/script';"
     "document.head.append(s);"),
    ("module", "script-src-elem", "import(BASE + '/module').catch(() => {});"),
    ("sheet", "style-src-elem",
     "const l = document.createElement('link'); l.rel = 'stylesheet';"
     "l.href = BASE + '/sheet'; document.head.append(l);"),
    ("font", "font-src", "new FontFace('probe', `url(${BASE}/font)`).load().catch(() => {});"),
    ("frame", "frame-src",
     "const f = document.createElement('iframe'); f.src = BASE + '/frame';"
     "document.body.append(f);"),
    ("sound", "media-src", "const a = new Audio(); a.src = BASE + '/sound'; a.load();"),
    ("prefetch", "default-src",
     "const p = document.createElement('link'); p.rel = 'prefetch';"
     "p.href = BASE + '/prefetch'; document.head.append(p);"),
]
# Code from text: refused (an EvalError) under the policy, run without it. Run by a timer, since
# the console lets its own code make code from text.
EVALS = ["eval('6 * 7')", "new Function('return 6 * 7')()"]
LATER = """new Promise((done) => setTimeout(() => {
  try { done(CODE); } catch (e) { done(e.name); } }, 0))"""

ALLOWED_SOURCE = re.compile(r"^('none'|'self'|'wasm-unsafe-eval'|'sha256-[A-Za-z0-9+/]+=*'|"
                            r"data:|blob:)$")


class Foreign:
    """A web server on localhost (another host than 127.0.0.1 and than the disk) that notes
    every path asked for; its page /control has no policy."""

    def __init__(self):
        self.paths = []
        foreign = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                foreign.paths.append(self.path)
                body = b"<!DOCTYPE html><title>control</title>" if self.path == "/control" else b""
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_POST(self):
                foreign.paths.append(self.path)
                self.rfile.read(int(self.headers.get("Content-Length", 0)))
                self.send_response(204)
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.base = f"http://localhost:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def console(driver, code):
    """Runs code as the page's console runs it; returns its value (promises awaited)."""
    answer = driver.execute_cdp_cmd("Runtime.evaluate", {"expression": code,
                                                         "awaitPromise": True,
                                                         "returnByValue": True})
    if "exceptionDetails" in answer:
        return ("exception", answer["exceptionDetails"].get("exception", {}).get("className"))
    return ("value", answer["result"].get("value"))


def run_probes(driver, base):
    for name, _, code in PROBES:
        console(driver, f"{{ const BASE = {base!r}; {code} }}")
    time.sleep(1.5)
    return [console(driver, LATER.replace("CODE", code))[1] for code in EVALS]


def place(url):
    """A URL without its scheme: a refusal names a WebSocket's by ws:."""
    return url.split(":", 1)[1]


def check_policy_text(driver, url, failures):
    policy = driver.execute_script(
        "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]')"
        "?.content ?? null;")
    if policy is None:
        failures.append(f"{url}: no Content-Security-Policy")
        return
    directives = {}
    for part in policy.split(";"):
        words = part.split()
        if words:
            directives[words[0]] = words[1:]
    if directives.get("default-src") != ["'none'"]:
        failures.append(f"{url}: default-src is {directives.get('default-src')}")
    for directive, sources in directives.items():
        for source in sources:
            if not ALLOWED_SOURCE.match(source):
                failures.append(f"{url}: {directive} allows {source}")
    print(f"{url}: the policy: {policy}")


def check_page(driver, url, foreign, failures):
    with tempfile.TemporaryDirectory() as work:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": work})
        driver.get(url)
        driver.execute_async_script(WAIT_READY)
        check_policy_text(driver, url, failures)
        menu_place = driver.execute_script(WORK)
        click(driver, *menu_place, "right")
        driver.execute_script(DOWNLOAD)
        for _ in range(100):
            if os.path.exists(os.path.join(work, "kvantolab.csv")):
                break
            time.sleep(0.05)
        else:
            failures.append(f"{url}: the download did not arrive")
        # A refused entry's message box, closed by its button (a form of method dialog).
        page = Page(driver)
        page.edit("E_u0", "abc")
        page.leave("tab")
        if not driver.execute_script("return document.getElementById('kv-message').open"):
            failures.append(f"{url}: no message box for a refused entry")
        page.close_box()
        if driver.execute_script("return document.getElementById('kv-message').open"):
            failures.append(f"{url}: the message box stays open after OK")
        use_messplatz(driver, url, work, failures)
        time.sleep(0.5)
    refusals = driver.execute_script(REFUSALS)
    for refusal in refusals:
        failures.append(f"{url}: the page's own work refused: {refusal}")

    before = len(foreign.paths)
    evals = run_probes(driver, foreign.base)
    arrived = foreign.paths[before:]
    refused = driver.execute_script(REFUSALS)[len(refusals):]
    for name, directive, _ in PROBES:
        path = "/" + name
        if path in arrived:
            failures.append(f"{url}: the {name} request reached the other host")
        # A frame's refusal names the other host only, not the path (as for every navigation).
        if not any(r["directive"] == directive and
                   (place(r["blocked"]).startswith(place(foreign.base + path)) or
                    directive == "frame-src" and place(r["blocked"]) == place(foreign.base))
                   for r in refused):
            failures.append(f"{url}: no refusal by {directive} of the {name} request: "
                            f"{[r for r in refused if path in r['blocked']]}")
    for code, result in zip(EVALS, evals):
        if result != "EvalError":
            failures.append(f"{url}: {code} gives {result}")
        if not any(r["directive"] == "script-src" and r["blocked"] == "eval" for r in refused):
            failures.append(f"{url}: no refusal of {code}")
    print(f"{url}: {len(refusals)} refusals of the page's own work; of {len(PROBES)} requests "
          f"to {foreign.base} {len(arrived)} arrived, {len(refused)} refusals")


def check_control(driver, foreign, failures):
    """The same requests from the other host's own page, without a policy, all arrive."""
    driver.get(foreign.base + "/control")
    before = len(foreign.paths)
    evals = run_probes(driver, foreign.base)
    arrived = foreign.paths[before:]
    for name, _, _ in PROBES:
        if "/" + name not in arrived:
            failures.append(f"without the policy the {name} request does not arrive")
    for code, result in zip(EVALS, evals):
        if result != 42:
            failures.append(f"without the policy {code} gives {result}")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    page = os.path.abspath(sys.argv[1])
    failures = []
    foreign = Foreign()
    port = free_port()
    server = subprocess.Popen(["/usr/bin/python3", SERVE, "--dir", os.path.dirname(page),
                               "--port", str(port)],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        for line in server.stdout:
            if line.startswith("Ctrl+C"):
                break
        with tempfile.TemporaryDirectory() as work:
            driver = browser(os.path.join(work, "profile"))
            try:
                driver.set_script_timeout(60)
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LISTEN})
                check_control(driver, foreign, failures)
                check_page(driver, "file://" + page, foreign, failures)
                check_page(driver, f"http://127.0.0.1:{port}/index.html", foreign, failures)
            finally:
                driver.quit()
    finally:
        server.terminate()
        server.wait()
        foreign.close()
    for failure in failures:
        print(failure)
    print(f"policy test: {len(PROBES)} requests and {len(EVALS)} texts as code from the console, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
