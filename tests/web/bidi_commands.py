"""The WebDriver commands of Selenium's interface carried out over WebDriver BiDi (bidi.py) in
Firefox: Selenium's command executor for bidi_driver.FirefoxDriver. Elements are BiDi's shared
node ids; clicks, keys and actions go through input.performActions, scripts through
script.callFunction in the page's own realm; an element's computed role and name are those
Firefox's accessibility tree confirms."""

from selenium.common.exceptions import (ElementClickInterceptedException,
                                        ElementNotInteractableException, JavascriptException,
                                        NoSuchElementException, TimeoutException,
                                        WebDriverException)

from bidi import ELEMENT, BidiError, from_remote, to_local
from bidi_scripts import ASYNC_WRAPPER, CLICK_POINT, ELEMENT_STATE, FIND, FOCUS_FOR_KEYS

# Headless Chromium's viewport is its window less 143 pixels of height; the same here.
WINDOW_CHROME_HEIGHT = 143
MODIFIERS = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}


class BidiCommands:
    """Selenium's command executor: execute(command, params) -> {"value": ...}."""

    def __init__(self, firefox):
        self.firefox = firefox
        # A tab of its own: the first one opens with the focus in the address bar, so that its
        # page would never have the keyboard's focus (no button pressed by Enter).
        first = firefox.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = firefox.command("browsingContext.create", {"type": "tab"})["context"]
        firefox.command("browsingContext.close", {"context": first})
        self.script_timeout = 30.0
        self.viewport = None

    def execute(self, command, params):
        params = {k: v for k, v in (params or {}).items() if k != "sessionId"}
        handler = getattr(self, "do_" + command, None)
        if handler is None:
            raise WebDriverException(f"the Firefox harness has no WebDriver command {command}")
        try:
            return {"value": handler(params)}
        except BidiError as error:
            if error.error == "no such node":
                raise NoSuchElementException(str(error)) from None
            raise WebDriverException(str(error)) from None

    # Scripts.
    def call(self, declaration, args, timeout=None):
        reply = self.firefox.command("script.callFunction", {
            "functionDeclaration": declaration, "awaitPromise": True,
            "target": {"context": self.context}, "arguments": [to_local(a) for a in args],
            "resultOwnership": "none"})
        if reply["type"] == "exception":
            details = reply["exceptionDetails"]
            text = details.get("text", "")
            if "kv-script-timeout" in text:
                raise TimeoutException(f"the script took longer than {timeout} s")
            raise JavascriptException(f"{text} (line {details.get('lineNumber')})")
        return from_remote(reply["result"])

    def do_w3cExecuteScript(self, params):
        return self.call(f"function() {{\n{params['script']}\n}}", params.get("args", []))

    def do_w3cExecuteScriptAsync(self, params):
        declaration = ASYNC_WRAPPER.replace("/*KV-BODY*/", params["script"])
        return self.call(declaration, [self.script_timeout * 1000, *params.get("args", [])],
                         self.script_timeout)

    def do_setTimeouts(self, params):
        if "script" in params:
            self.script_timeout = params["script"] / 1000

    # Session, pages and tabs.
    def do_newSession(self, params):
        return {"sessionId": "firefox-bidi", "capabilities": self.firefox.capabilities}

    def do_quit(self, params):
        self.firefox.close()

    def close(self):
        """Selenium's end of the connection: the browser has ended with quit."""

    def do_get(self, params):
        self.firefox.command("browsingContext.navigate",
                             {"context": self.context, "url": params["url"], "wait": "complete"})

    def do_refresh(self, params):
        self.firefox.command("browsingContext.reload", {"context": self.context,
                                                        "wait": "complete"})

    def do_getCurrentUrl(self, params):
        return self.call("function() { return location.href; }", [])

    def do_getTitle(self, params):
        return self.call("function() { return document.title; }", [])

    def do_w3cGetCurrentWindowHandle(self, params):
        return self.context

    def do_w3cGetWindowHandles(self, params):
        tree = self.firefox.command("browsingContext.getTree", {"maxDepth": 0})
        return [c["context"] for c in tree["contexts"]]

    def do_newWindow(self, params):
        kind = "window" if params.get("type") == "window" else "tab"
        made = self.firefox.command("browsingContext.create", {"type": kind})
        return {"handle": made["context"], "type": kind}

    def do_switchToWindow(self, params):
        self.context = params["handle"]
        self.firefox.command("browsingContext.activate", {"context": self.context})
        if self.viewport:
            self.set_viewport(*self.viewport)

    def do_close(self, params):
        self.firefox.command("browsingContext.close", {"context": self.context})

    def do_setWindowRect(self, params):
        if params.get("width") and params.get("height"):
            self.set_viewport(params["width"], params["height"] - WINDOW_CHROME_HEIGHT, 1)
        return self.do_getWindowRect(params)

    def do_getWindowRect(self, params):
        return self.call("function() { return {x: screenX, y: screenY, width: outerWidth,"
                         " height: outerHeight}; }", [])

    def do_screenshot(self, params):
        return self.firefox.command("browsingContext.captureScreenshot",
                                    {"context": self.context})["data"]

    def set_viewport(self, width, height, ratio):
        self.viewport = (width, height, ratio)
        self.firefox.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": ratio})

    # Elements.
    def find(self, params, root=None, single=True):
        using = {"tag name": "css selector"}.get(params["using"], params["using"])
        if using not in ("css selector", "xpath"):
            raise WebDriverException(f"no locator {params['using']}")
        found = self.call(FIND, [root, using, params["value"]])
        if single:
            if not found:
                raise NoSuchElementException(f"no element {params['value']}")
            return found[0]
        return found

    def do_findElement(self, params):
        return self.find(params)

    def do_findElements(self, params):
        return self.find(params, single=False)

    def do_findChildElement(self, params):
        return self.find(params, {ELEMENT: params["id"]})

    def do_findChildElements(self, params):
        return self.find(params, {ELEMENT: params["id"]}, single=False)

    def element_state(self, params, what):
        return self.call(ELEMENT_STATE, [{ELEMENT: params["id"]}, what, params.get("name")])

    def do_getElementTagName(self, params):
        return self.element_state(params, "tag")

    def do_isElementSelected(self, params):
        return self.element_state(params, "selected")

    def do_isElementEnabled(self, params):
        return self.element_state(params, "enabled")

    def do_getElementAttribute(self, params):
        return self.element_state(params, "attribute")

    def do_getElementProperty(self, params):
        return self.element_state(params, "property")

    def do_getElementText(self, params):
        return self.element_state(params, "text")

    def do_getElementRect(self, params):
        return self.element_state(params, "rect")

    def do_getElementValueOfCssProperty(self, params):
        params = dict(params, name=params["propertyName"])
        return self.element_state(params, "css")

    def do_getElementAriaRole(self, params):
        return self.accessible(params["id"])[0]

    def do_getElementAriaLabel(self, params):
        return self.accessible(params["id"])[1]

    def accessible(self, element):
        """The computed role and name of an element from Firefox's accessibility tree: its
        candidates (the role and the texts that can name it, bidi_scripts.ELEMENT_STATE) are
        each asked of the accessibility locator, which answers only for a true match."""
        candidates = self.element_state({"id": element}, "accessible")
        parent = {"sharedId": candidates["parent"][ELEMENT]}
        found = {"role": "", "name": ""}
        for kind, values in (("role", candidates["roles"]), ("name", candidates["names"])):
            for value in values:
                nodes = self.firefox.command("browsingContext.locateNodes", {
                    "context": self.context, "startNodes": [parent],
                    "locator": {"type": "accessibility", "value": {kind: value}}})["nodes"]
                if any(n.get("sharedId") == element for n in nodes):
                    found[kind] = value
                    break
        return found["role"], found["name"]

    def do_clickElement(self, params):
        place = self.call(CLICK_POINT, [{ELEMENT: params["id"]}])
        if place.get("option"):
            return None  # an option of a list: chosen as WebDriver chooses it
        if place.get("shown") is False:
            raise ElementNotInteractableException("the element has no box on the page")
        if place.get("hidden"):
            raise ElementClickInterceptedException(f"the click at {place} would not reach it")
        self.pointer_click(place["x"], place["y"], 0)

    def do_clearElement(self, params):
        self.call("function(e) { e.focus(); e.value = ''; e.dispatchEvent(new Event('input',"
                  " {bubbles: true})); e.dispatchEvent(new Event('change', {bubbles: true}));"
                  " }", [{ELEMENT: params["id"]}])

    def do_sendKeysToElement(self, params):
        self.call(FOCUS_FOR_KEYS, [{ELEMENT: params["id"]}])
        held, actions = [], []
        for key in params["text"]:
            if key in MODIFIERS and key in held:
                held.remove(key)
                actions.append({"type": "keyUp", "value": key})
            elif key in MODIFIERS:
                held.append(key)
                actions.append({"type": "keyDown", "value": key})
            elif key == "\ue000":
                actions += [{"type": "keyUp", "value": k} for k in held]
                held = []
            else:
                actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    # Input.
    def perform(self, sources):
        self.firefox.command("input.performActions", {"context": self.context,
                                                      "actions": sources})

    def do_actions(self, params):
        sources = []
        for source in params["actions"]:
            actions = []
            for action in source["actions"]:
                action = dict(action)
                origin = action.get("origin")
                if isinstance(origin, dict) and ELEMENT in origin:
                    action["origin"] = {"type": "element",
                                        "element": {"sharedId": origin[ELEMENT]}}
                actions.append(action)
            sources.append(dict(source, actions=actions))
        self.perform(sources)

    def do_clearActionState(self, params):
        self.firefox.command("input.releaseActions", {"context": self.context})

    def pointer_click(self, x, y, button):
        self.perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": x, "y": y, "duration": 0},
                                   {"type": "pointerDown", "button": button},
                                   {"type": "pointerUp", "button": button}]}])

    def touch(self, kind, x=None, y=None):
        """One step of a finger: "touchStart" at a point, "touchMove" to one, "touchEnd"."""
        steps = {"touchStart": [{"type": "pointerMove", "x": x, "y": y, "duration": 0},
                                {"type": "pointerDown", "button": 0}],
                 "touchMove": [{"type": "pointerMove", "x": x, "y": y, "duration": 0}],
                 "touchEnd": [{"type": "pointerUp", "button": 0}]}[kind]
        self.perform([{"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
                       "actions": steps}])
