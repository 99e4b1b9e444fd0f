"""Settings as a link, in headless Chromium: a table of links (valid, refused, unknown, hostile:
markup, very long, percent-coded) opened in a fresh page each; the controls show what
kvantolab.apply shows for the accepted parts (the fields the number texts of their values), the
diagram equals `kvantolab-export --png FILE --scale 1` with the same options pixel for pixel,
the message box holds the tool's own message for each refused part (the one it prints for
`--name=value` alone), nothing of the link reaches the page's markup or scripts, and the
address holds what `kvantolab-export --link` prints. Then "Link kopieren" (real clicks) puts
the page's address on the clipboard, and the copied link opened in a new page gives the same
picture; "QR-Code zeigen" shows the link as a QR code that zbarimg (zbar-tools) reads back as
the link, closed by Escape and by a click with the focus back where it was; the QR code of
`kvantolab-export --qr` reads back as its `--link-base` with its `--link`. An example chosen
under "Beispiele" and a fragment typed into the address open as links do. A link's dither is
the Messplatz's: its switch shows it and the station is asked for it when the Messplatz opens
later, and while it is open; a real click on the switch writes it into the address.

    python3 tests/web/link_test.py EXPORT_TOOL PAGE
"""

import base64
import os
import subprocess
import sys
import tempfile
import time
from urllib.parse import unquote_to_bytes

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import page_input
from messplatz_page import click_id, open_by_key, show_tab, state, wait_shown
from picture_test import COMPARE, PANELS, RESOLUTION_BITS, TIME_ITEMS, VIEW_NAMES, browser

LONG = "7" * 5000
# Name, fragment (without its '#').
LINKS = [
    ("empty", ""),
    ("lesson", "bits=3&unipolar&views=U,U3&f=0,5&tmax=10"),
    ("start values named", "uo=0&us=10,000&bits=4&views=none"),
    ("every setting", "uo=-2.5&us=1,25&f=4&phi=-179.5&umax=15&tmax=0.5&levels=256&views=all&"
                      "no-level-grid&no-sample-grid"),
    ("refused values", "uo=11&bits=9&tmax=3&views=U2,U7&phi=1e5000"),
    ("unknown and tool outputs", "farbe=rot&png=bild.png&f=2&wav-boost=20"),
    ("dither", "dither=tri&bits=3"),
    ("refused dither", "dither=xyz&bits=5&dither=Rect"),
    ("markup", "views=<img src=x onerror=window.kvInjected=1>&"
               "<script>window.kvInjected=2</script>&phi=45&us=<b>5</b>"),
    ("percent-coded", "%75o=%2D2%2E5&views=U%2CUq&f=%C3%A4&umax=5%25"),
    ("very long", "f=" + LONG + "&us=5&" + "&".join(["x"] * 300)),
    ("switch with a value, value missing", "unipolar=1&bits&umax=5&no-level-grid"),
]
# Options of the tool that a link does not carry, and the message a link gets for them.
NOT_IN_LINKS = {"--png", "--wav-boost"}
NOT_IN_LINK = ("Die Option {} gehört nicht in einen Link: er trägt nur die Einstellungen des "
               "Diagramms und den Dither des Messplatzes.")
ENTRY_PATTERNS = {"uo": ("E_u0", 6), "us": ("E_us", 6), "f": ("E_f", 6), "phi": ("E_phi", 7)}

WAIT_READY = """
const done = arguments[0];
(function wait() { if (window.kvantolab && window.kvantolab.ready) done();
                   else setTimeout(wait, 20); })();"""

# What the window's controls show, by name: texts, visibility, colours, items and ticks.
SHOWN = """
const shown = {};
for (const row of kvantolab.layout) {
  const e = document.getElementById(row.name);
  if (!e) continue;
  const s = {text: e.tagName === 'INPUT' ? e.value : e.textContent,
             visibility: e.style.visibility, colour: e.style.backgroundColor};
  if (e.tagName === 'SELECT') s.item = e.selectedIndex;
  s.ticks = [...e.querySelectorAll('input')].map(i => i.checked);
  shown[row.name] = s;
}
return shown;
"""

PAGE_STATE = """
const box = document.getElementById('kv-message');
return {hash: location.hash, href: location.href, open: box.open,
        title: document.getElementById('kv-message-title').textContent,
        text: document.getElementById('kv-message-text').textContent,
        textElements: document.getElementById('kv-message-text').children.length,
        injected: window.kvInjected === undefined ? null : window.kvInjected,
        images: document.querySelectorAll('img').length,
        scripts: document.scripts.length};
"""

CANVAS = "return document.getElementById('diagram').toDataURL('image/png');"


def run_tool(tool, args):
    result = subprocess.run([tool, *args], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                            capture_output=True)
    return result.returncode, result.stdout, result.stderr


def parts_of(fragment):
    """The link's parts as the tool's arguments: "--name=value" or "--name", decoded."""
    parts = []
    for part in fragment.split("&"):
        if not part:
            continue
        name, equals, value = part.partition("=")
        arg = b"--" + unquote_to_bytes(name)
        if equals:
            arg += b"=" + unquote_to_bytes(value)
        parts.append((arg.split(b"=")[0].decode("utf-8", "replace"), arg))
    return parts


def expected(tool, fragment):
    """The accepted arguments and the messages of the refused parts, from the tool itself."""
    accepted, messages = [], []
    for name, arg in parts_of(fragment):
        if name in NOT_IN_LINKS:
            message = NOT_IN_LINK.format(name)
        else:
            code, _, err = run_tool(tool, ["--link", arg])
            if code == 0:
                accepted.append(arg)
                continue
            message = err.decode("utf-8", "replace").rstrip("\n")
        if message not in messages:
            messages.append(message)
    return accepted, messages


def apply_settings(accepted):
    """kvantolab.apply's settings for the accepted arguments (texts as typed)."""
    settings = {}
    for arg in accepted:
        name, _, value = arg.decode("utf-8").partition("=")
        name = name[2:]
        if name in ("uo", "us", "f", "phi", "umax"):
            settings["u0" if name == "uo" else name] = value
        elif name == "bits":
            settings["resolution"] = RESOLUTION_BITS.index(int(value))
        elif name == "levels":
            settings["resolution"] = [2 ** b for b in RESOLUTION_BITS].index(int(value))
        elif name == "tmax":
            settings["tmax"] = TIME_ITEMS.index(value.replace(",", "."))
        elif name == "unipolar":
            settings["bipolar"] = False
        elif name == "views":
            words = value.strip().lower()
            bits = 63 if words == "all" else 0 if words == "none" else sum(
                1 << [v.lower() for v in VIEW_NAMES].index(w.strip()) for w in words.split(","))
            settings["selection"] = bits
        elif name == "no-level-grid":
            settings["levelGrid"] = False
        elif name == "no-sample-grid":
            settings["sampleGrid"] = False
    return settings


def field_texts(accepted, start):
    """The entry fields' texts for the accepted numbers: in the field's pattern, as an accepted
    entry shows it; the start text for the start value."""
    texts = {}
    for arg in accepted:
        name, _, value = arg.decode("utf-8").partition("=")
        if name[2:] in ENTRY_PATTERNS:
            field, width = ENTRY_PATTERNS[name[2:]]
            number = float(value.replace(",", "."))
            texts[field] = (start[field]["text"] if number == float(start[field]["text"])
                            else f"{number:{width}.3f}")
    return texts


def load(driver, url):
    driver.get("about:blank")
    driver.get(url)
    driver.execute_async_script(WAIT_READY)


def compare_with_tool(driver, tool, args, work):
    png = os.path.join(work, "diagram.png")
    code, _, err = run_tool(tool, [*args, "--png", png, "--scale", "1"])
    if code != 0:
        return {"error": err.decode("utf-8", "replace")}
    encoded = base64.b64encode(open(png, "rb").read()).decode()
    return driver.execute_async_script(COMPARE, encoded, PANELS)


def check_links(driver, tool, page_url, work, failures):
    # The comparison sees a difference: a link with every view against the tool without any.
    load(driver, page_url + "#views=all")
    seen = compare_with_tool(driver, tool, [], work)
    if seen.get("count", 0) < 1000:
        failures.append(f"the comparison does not see the views: {seen}")
    for name, fragment in LINKS:
        accepted, messages = expected(tool, fragment)
        load(driver, page_url + "#" + fragment)
        state = driver.execute_script(PAGE_STATE)
        shown = driver.execute_script(SHOWN)
        picture = compare_with_tool(driver, tool, accepted, work)
        _, link, _ = run_tool(tool, [*accepted, "--link"])
        link = link.decode().strip()
        if state["hash"] != ("" if link == "#" else link):
            failures.append(f"{name}: the address holds {state['hash']!r}, the tool's --link "
                            f"{link!r}")
        if messages:
            if not state["open"] or state["text"] != "\n\n".join(messages):
                failures.append(f"{name}: the message box (open {state['open']}) holds "
                                f"{state['text'][:300]!r}, the tool's messages "
                                f"{messages!r}"[:800])
            if state["title"] != "Fehler":
                failures.append(f"{name}: the message's title {state['title']!r}")
        elif state["open"]:
            failures.append(f"{name}: a message without a refused part: {state['text']!r}")
        if (state["injected"] is not None or state["images"] or state["textElements"] or
                state["scripts"] != 1):
            failures.append(f"{name}: the link reached the page's markup: {state}")
        if "error" in picture or picture["count"]:
            failures.append(f"{name}: the diagram differs from kvantolab-export's: {picture}")
        # The controls against the same settings applied as a whole in a fresh page.
        driver.execute_script("document.getElementById('kv-message').close()")
        load(driver, page_url)
        start = driver.execute_script(SHOWN)
        driver.execute_script("kvantolab.apply(arguments[0])", apply_settings(accepted))
        applied = driver.execute_script(SHOWN)
        for field, text in field_texts(accepted, start).items():
            applied[field]["text"] = text
        for control, value in applied.items():
            if shown.get(control) != value:
                failures.append(f"{name}: {control} shows {shown.get(control)}, applied {value}")
    print(f"{len(LINKS)} links opened")


def menu_click(driver, text):
    """A right-click on the diagram, then a click on the menu's entry."""
    diagram = driver.find_element(By.ID, "diagram")
    ActionChains(driver).context_click(diagram).perform()
    entries = driver.find_elements(By.CSS_SELECTOR, "#kv-diagram-menu [role=menuitem]")
    items = [item for item in entries if item.get_attribute("textContent") == text]
    if not items:
        raise AssertionError(f"no menu entry {text!r} among "
                             f"{[item.get_attribute('textContent') for item in entries]}")
    ActionChains(driver).move_to_element(items[0]).click().perform()


def zbar(path):
    result = subprocess.run(["zbarimg", "--quiet", "--raw", path], capture_output=True)
    return result.stdout.decode().strip()


def check_copy_and_qr(driver, tool, page_url, work, failures):
    page_input.allow_clipboard(driver)
    load(driver, page_url + "#bits=3&views=U,U3")
    # Two changes by a user: the time range and the sample grid's box.
    Select(driver.find_element(By.ID, "CB_tmax")).select_by_index(2)
    ActionChains(driver).click(driver.find_element(By.CSS_SELECTOR, "#CB_tabt input")).perform()
    href = driver.execute_script("return location.href")
    if not href.endswith("#tmax=2&bits=3&views=U,U3&no-sample-grid"):
        failures.append(f"the address after the changes: {href}")
    history = driver.execute_script("return history.length")
    menu_click(driver, "Link kopieren")
    note = ""
    for _ in range(100):
        note = driver.execute_script(
            "const n = document.getElementById('kv-link-note'); return n && !n.hidden ? "
            "n.textContent : ''")
        if note:
            break
        time.sleep(0.02)
    if note != "Link kopiert: " + href:
        failures.append(f"the note after Link kopieren: {note!r}")
    copied = driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('! ' + e))")
    if copied != href:
        failures.append(f"the clipboard holds {copied!r}, the address {href!r}")
    if driver.execute_script("return history.length") != history:
        failures.append("the changes added history entries")
    first = driver.execute_script(CANVAS)
    original = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.get(copied)
    driver.execute_async_script(WAIT_READY)
    if driver.execute_script(CANVAS) != first:
        failures.append("the copied link opened in a new page gives another picture")
    picture = compare_with_tool(driver, tool, ["--bits", "3", "--views", "U,U3", "--tmax", "2",
                                               "--no-sample-grid"], work)
    if "error" in picture or picture["count"]:
        failures.append(f"the copied link's diagram differs from kvantolab-export's: {picture}")
    driver.close()
    driver.switch_to.window(original)

    # The QR code over the window, from E_phi; read back from a screenshot.
    ActionChains(driver).click(driver.find_element(By.ID, "E_phi")).perform()
    for close in ("Escape", "click"):
        menu_click(driver, "QR-Code zeigen")
        shown = driver.execute_script("""
            const o = document.getElementById('kv-qr'); const c = o.querySelector('canvas');
            const r = c.getBoundingClientRect();
            return {hidden: o.hidden, link: document.getElementById('kv-qr-link').textContent,
                    side: r.width, view: Math.min(innerWidth, innerHeight),
                    focus: document.activeElement.id};""")
        screenshot = os.path.join(work, "qr.png")
        driver.save_screenshot(screenshot)
        read = zbar(screenshot)
        if shown["hidden"] or shown["link"] != href or shown["focus"] != "kv-qr":
            failures.append(f"the QR code shown: {shown}")
        if shown["side"] < 0.6 * shown["view"]:
            failures.append(f"the QR code is small: {shown}")
        if read != href:
            failures.append(f"zbarimg reads {read!r} from the QR code, the link is {href!r}")
        if close == "Escape":
            ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        else:
            ActionChains(driver).click(driver.find_element(By.ID, "kv-qr")).perform()
        after = driver.execute_script(
            "return {hidden: document.getElementById('kv-qr').hidden, "
            "focus: document.activeElement.id, message: document.getElementById('kv-message').open}")
        if after != {"hidden": True, "focus": "E_phi", "message": False}:
            failures.append(f"the QR code closed by {close}: {after}")

    # The tool's QR code: its --link-base with its --link.
    base = "https://schule.example/kvantolab/index.html"
    args = ["--bits", "3", "--unipolar", "--views", "U,U3", "--f", "0,5", "--tmax", "10"]
    qr = os.path.join(work, "tool-qr.png")
    code, out, err = run_tool(tool, [*args, "--link-base", base, "--qr", qr, "--link"])
    if code != 0 or zbar(qr) != out.decode().strip() or \
            out.decode().strip() != base + "#f=0.5&tmax=10&bits=3&unipolar&views=U,U3":
        failures.append(f"kvantolab-export --qr: {code} {out!r} {err!r}, zbarimg {zbar(qr)!r}")
    print("Link kopieren, the copied link in a new page and both QR codes checked")


def check_examples_and_typed_links(driver, tool, page_url, work, failures):
    """An example chosen in the menu, then a fragment typed into the address (no reload)."""
    load(driver, page_url)
    driver.execute_script("window.kvSamePage = true;")
    examples = driver.execute_script("""
        kvantolab.openMenu(100, 100);
        [...document.querySelectorAll('#kv-diagram-menu [role=menuitem]')]
            .find(i => i.textContent === 'Beispiele').click();
        return [...document.querySelectorAll('#kv-diagram-menu .kv-menu-title')]
            .map(i => i.textContent);""")
    if len(examples) != 6 or "Quantisierungsfehler bei 3 Bit" not in examples:
        failures.append(f"the examples offered: {examples}")
    item = [i for i in driver.find_elements(By.CSS_SELECTOR, "#kv-diagram-menu .kv-menu-title")
            if i.get_attribute("textContent") == "Quantisierungsfehler bei 3 Bit"]
    if not item:
        return
    ActionChains(driver).click(item[0]).perform()
    hash_ = driver.execute_script("return location.hash")
    picture = compare_with_tool(driver, tool, ["--bits", "3", "--views", "U2,Uq"], work)
    if hash_ != "#bits=3&views=U2,Uq" or "error" in picture or picture["count"]:
        failures.append(f"the example opened: {hash_} {picture}")
    driver.get(page_url + "#bits=5&views=U")
    time.sleep(0.2)
    typed = driver.execute_script("return {same: window.kvSamePage === true, "
                                  "item: document.getElementById('CB_nbit').selectedIndex}")
    picture = compare_with_tool(driver, tool, ["--bits", "5", "--views", "U"], work)
    if typed != {"same": True, "item": 3} or "error" in picture or picture["count"]:
        failures.append(f"a fragment typed into the address: {typed} {picture}")
    print("an example and a typed fragment opened")


DITHER_TICKS = """
return [0, 1, 2].map(i => document.getElementById('RB_dither' + i).checked);"""
DITHERS = ["none", "rect", "tri"]


def tool_link(tool, args):
    _, out, _ = run_tool(tool, [*args, "--link"])
    link = out.decode().strip()
    return "" if link == "#" else link


def check_dither(driver, tool, page_url, failures):
    """A link's dither in the Messplatz's switch and in what its station is asked for; the
    switch clicked writes the address."""
    load(driver, page_url + "#dither=tri&bits=3")
    if driver.execute_script(DITHER_TICKS) != [False, False, True]:
        failures.append("dither=tri: the closed Messplatz's switch "
                        f"{driver.execute_script(DITHER_TICKS)}")
    open_by_key(driver)
    now = wait_shown(driver)
    if not now["sent"].endswith(" dither=tri boost=0") or " bits=3 " not in now["sent"]:
        failures.append(f"dither=tri: the Messplatz opened later asked for {now['sent']!r}")
    history = driver.execute_script("return history.length")
    show_tab(driver, 2)
    for item in (1, 0, 2):
        click_id(driver, f"RB_dither{item}")
        now = wait_shown(driver)
        hash_ = driver.execute_script("return location.hash")
        wanted = tool_link(tool, ["--bits", "3", "--dither", DITHERS[item]])
        if hash_ != wanted:
            failures.append(f"the dither {DITHERS[item]} clicked: the address holds {hash_!r}, "
                            f"the tool's --link {wanted!r}")
        if not now["sent"].endswith(f" dither={DITHERS[item]} boost=0"):
            failures.append(f"the dither {DITHERS[item]} clicked: asked for {now['sent']!r}")
    if driver.execute_script("return history.length") != history:
        failures.append("the dither's clicks added history entries")
    # A fragment typed into the address while the Messplatz is open.
    driver.get(page_url + "#dither=rect&bits=6")
    time.sleep(0.2)
    now = wait_shown(driver)
    ticks = driver.execute_script(DITHER_TICKS)
    if ticks != [False, True, False] or not now["sent"].endswith(" dither=rect boost=0") or \
            " bits=6 " not in now["sent"]:
        failures.append(f"dither=rect typed with the Messplatz open: {ticks} {now['sent']!r}")
    # A refused dither keeps the start value.
    load(driver, page_url + "#dither=xyz")
    if driver.execute_script(DITHER_TICKS) != [True, False, False]:
        failures.append(f"dither=xyz: the switch {driver.execute_script(DITHER_TICKS)}")
    print("the dither of links in the Messplatz checked")


def main():
    tool, page = sys.argv[1], os.path.abspath(sys.argv[2])
    page_url = "file://" + page
    failures = []
    with tempfile.TemporaryDirectory() as work:
        driver = browser(os.path.join(work, "profile"))
        try:
            driver.set_window_size(1200, 900)
            driver.set_script_timeout(60)
            check_links(driver, tool, page_url, work, failures)
            check_copy_and_qr(driver, tool, page_url, work, failures)
            check_examples_and_typed_links(driver, tool, page_url, work, failures)
            check_dither(driver, tool, page_url, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
