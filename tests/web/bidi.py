"""A small WebDriver BiDi client for Debian's firefox-esr: starts it headless with a fresh
profile and its built-in remote agent (--remote-debugging-port), speaks BiDi over its websocket
(Debian's python3-websocket) and turns JavaScript values into Python ones and back. No driver
program: Firefox itself is the remote end. bidi_driver.py puts Selenium's WebDriver interface on
top of it, so that a test drives Firefox as it drives Chromium.
"""

import atexit
import json
import os
import re
import subprocess
import threading

import websocket

# The profile's settings: no colour management, so that a screenshot holds the canvas's own
# values (the canvas itself is the same with it), sound allowed from a click, no caret blinking
# into a screenshot, downloads without asking, nothing fetched from the network on its own.
PREFERENCES = {
    "gfx.color_management.mode": 0,
    "media.autoplay.default": 0,
    "media.autoplay.block-webaudio": False,
    "ui.caretBlinkTime": -1,
    "browser.download.folderList": 2,
    "browser.download.useDownloadDir": True,
    "browser.download.always_ask_before_handling_new_types": False,
    "browser.download.alwaysOpenPanel": False,
    "browser.download.start_downloads_in_tmp_dir": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.normandy.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "services.settings.server": "data:,",
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "extensions.update.enabled": False,
    "app.update.disabledForTesting": True,
}


# How long a command may take before the browser counts as hung (a script's own time is kept by
# the page: bidi_scripts.ASYNC_WRAPPER).
REPLY_TIMEOUT = 300


class BidiError(Exception):
    def __init__(self, reply):
        super().__init__(f"{reply.get('error')}: {reply.get('message')}")
        self.error = reply.get("error")


class Firefox:
    """One headless Firefox and its BiDi session. `command` sends a command and returns its
    result; events of subscribed modules are kept in `events` until taken."""

    def __init__(self, profile, preferences=None):
        os.makedirs(profile, exist_ok=True)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in {**PREFERENCES, **(preferences or {})}.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile,
             "--remote-debugging-port=0"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"), start_new_session=True)
        address, self.log = self._listening(), []
        threading.Thread(target=self._drain, daemon=True).start()
        self.socket = websocket.create_connection(address + "/session", suppress_origin=True,
                                                  timeout=REPLY_TIMEOUT)
        self.next_id, self.events = 0, []
        atexit.register(self._end)
        self.capabilities = self.command("session.new", {"capabilities": {}})["capabilities"]

    def _listening(self):
        for line in self.process.stderr:
            found = re.search(rb"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                return found.group(1).decode()
        raise RuntimeError("firefox-esr ended without its remote agent")

    def _drain(self):
        for line in self.process.stderr:
            self.log.append(line)
            del self.log[:-200]

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("type") == "event":
                self.events.append(reply)
            elif reply.get("id") == self.next_id:
                if reply.get("type") == "error":
                    raise BidiError(reply)
                return reply["result"]

    def take_events(self, method):
        taken = [e for e in self.events if e["method"] == method]
        self.events = [e for e in self.events if e["method"] != method]
        return taken

    def poll(self, timeout):
        """Keeps the events that arrive within `timeout` seconds."""
        self.socket.settimeout(timeout)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(REPLY_TIMEOUT)

    def _end(self):
        """A test that ended without closing its browser ends it here."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def close(self):
        try:
            self.command("browser.close", {})
        except (BidiError, websocket.WebSocketException, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def to_local(value):
    """A Python value (a WebDriver element reference among them) as a BiDi LocalValue."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        if value != value or value in (float("inf"), float("-inf")):
            return {"type": "number", "value": {float("inf"): "Infinity",
                                                float("-inf"): "-Infinity"}.get(value, "NaN")}
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [to_local(v) for v in value]}
    if isinstance(value, dict):
        if ELEMENT in value:
            return {"sharedId": value[ELEMENT]}
        return {"type": "object", "value": [[str(k), to_local(v)] for k, v in value.items()]}
    raise TypeError(f"no JavaScript value for {value!r}")


def from_remote(remote):
    """A BiDi RemoteValue as WebDriver's JSON clone of it: nodes as element references,
    collections as lists, objects as dicts."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                "-Infinity": float("-inf")}.get(value, value) if isinstance(value, str) \
            else value
    if kind in ("string", "boolean"):
        return value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "nodelist", "htmlcollection", "set"):
        return [from_remote(v) for v in value or []]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else str(from_remote(k))): from_remote(v)
                for k, v in value or []}
    if kind == "node":
        return {ELEMENT: remote["sharedId"]}
    if kind == "date":
        return value
    if kind in ("regexp", "typedarray", "arraybuffer", "error", "promise", "proxy", "weakmap",
                "weakset", "generator", "window"):
        return {}  # an object whose contents BiDi does not carry
    raise TypeError(f"no Python value for a JavaScript {kind}")
