"""Nothing leaves the device: headless Chromium (Debian's chromium and chromium-driver, through
Selenium) opens the page from disk (file://) and from a local web server (python3 -m
http.server on 127.0.0.1), works it (settings, a redraw, the diagram's menu, a download; the
Messplatz opened, its station's worker measuring, a clip played, a table saved) and reads every
request from the DevTools network events: each must go to the page's own folder (file://) or to
the server's own address, or be a data: or blob: URL made in the page.

    python3 tests/web/network_test.py PAGE
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request
from urllib.parse import urlsplit

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_input import centre, click
from picture_test import browser

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""

# Settings, a redraw; the place where the diagram's menu is opened with a right-click.
WORK = """
kvantolab.apply({u0: '-2,5', us: '3', f: '1.5', phi: '-45', umax: '10', resolution: 3,
                 bipolar: false, tmax: 10, selection: 63, levelGrid: true, sampleGrid: true});
const box = document.getElementById('diagram').getBoundingClientRect();
return [box.left + 50, box.top + 50];
"""

# The download of the exact tables from the open menu.
DOWNLOAD = """
[...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
    .find(item => item.textContent === 'Werte speichern').click();
[...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
    .find(item => item.textContent === 'CSV-Tabelle (21 Stellen)').click();
"""


def requested_urls(driver):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
        elif message["method"] == "Network.webSocketCreated":
            urls.append(message["params"]["url"])
    return urls


def use_messplatz(driver, url, work, failures):
    """The Messplatz opened by F9, its measurement shown, a clip played and its table saved."""
    ActionChains(driver).send_keys(Keys.F9).perform()
    for _ in range(400):
        shown = driver.execute_script("const s = kvantolab.messplatz.state();"
                                      "return s.shown !== null && s.shown === s.sent;")
        if shown:
            break
        time.sleep(0.025)
    else:
        failures.append(f"{url}: the Messplatz shows no measurement")
    click(driver, *centre(driver, "#B_signal"))
    click(driver, *centre(driver, "#kv-mp-tab1"))
    click(driver, *centre(driver, "#B_tabelle"))
    for _ in range(100):
        if os.path.exists(os.path.join(work, "kvantolab-sn.csv")):
            return
        time.sleep(0.05)
    failures.append(f"{url}: the Messplatz's table was not saved")


def visit(url, folder, allowed, failures):
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"), performance_log=True)
        try:
            driver.set_script_timeout(60)
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": work})
            # The browser's own start page is no request of the page's: read past it.
            driver.get("about:blank")
            driver.get_log("performance")
            driver.get(url)
            driver.execute_async_script(WAIT_READY)
            menu_place = driver.execute_script(WORK)
            click(driver, *menu_place, "right")
            driver.execute_script(DOWNLOAD)
            for _ in range(100):
                if os.path.exists(os.path.join(work, "kvantolab.csv")):
                    break
                time.sleep(0.05)
            else:
                failures.append(f"{url}: the download did not arrive")
            use_messplatz(driver, url, work, failures)
            time.sleep(0.5)  # anything the page might still send
            urls = requested_urls(driver)
            # The log sees a request elsewhere: one made here on purpose, after the page's.
            driver.execute_script("fetch('http://kvantolab.invalid/probe').catch(() => {})")
            time.sleep(0.5)
            if "http://kvantolab.invalid/probe" not in requested_urls(driver):
                failures.append(f"{url}: the log does not show a request to another host")
        finally:
            driver.quit()
    own = [u for u in urls if allowed(u)]
    others = [u for u in urls if not allowed(u) and urlsplit(u).scheme not in ("data", "blob")]
    if not any(u.endswith("/index.html") for u in own) or \
       not any(u.endswith("/kvantolab.js") for u in own):
        failures.append(f"{url}: the log does not show the page's own files: {urls[:5]}")
    for other in others:
        failures.append(f"{url}: a request to {other}")
    print(f"{url}: {len(urls)} requests, {len(own)} to the page's own files, "
          f"{len(others)} elsewhere")


def main():
    page = os.path.abspath(sys.argv[1])
    folder = os.path.dirname(page)
    failures = []

    def from_folder(url):
        parts = urlsplit(url)
        return parts.scheme == "file" and not parts.netloc and \
            os.path.abspath(parts.path).startswith(folder + os.sep)
    visit("file://" + page, folder, from_folder, failures)

    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                               "--directory", folder],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        # "Serving HTTP on 127.0.0.1 port N (http://127.0.0.1:N/) ..."
        line = server.stdout.readline()
        port = int(line.split(" port ")[1].split()[0])
        base = f"http://127.0.0.1:{port}"
        for _ in range(100):
            try:
                urllib.request.urlopen(base + "/index.html", timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)

        def from_server(url):
            parts = urlsplit(url)
            return parts.scheme == "http" and parts.netloc == f"127.0.0.1:{port}"
        visit(base + "/index.html", folder, from_server, failures)
    finally:
        server.terminate()
        server.wait()

    for failure in failures:
        print(failure)
    print(f"network test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
