#!/usr/bin/python3
"""Reads KVANTOLAB's Messplatz through AT-SPI, as a screen reader on Linux does, and checks it.

Opens the Messplatz with F9 (a key press sent through AT-SPI to the main window, which is given
the keyboard as a window manager would), then for each
of its four tabs: every control that takes the focus has a German name and a role a screen
reader announces, the expected controls are there, and the keyboard reaches each of them (Tab,
and the arrow keys within a set of radio buttons), seen in the focus events the program sends.
Prints the tree of each tab (role, name) and exits 1 on the first failed check.
"""
import ctypes
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KEY_F9 = 0xffc6
KEY_TAB = 0xff09
KEY_RIGHT = 0xff53

TABS = {
    "Hören": {
        "Signal abspielen", "Quantisiertes Signal abspielen", "Quantisierungsfehler abspielen",
        "Wiederholen in einer Schleife", "Fehler um 0 dB verstärken",
        "Fehler um 20 dB verstärken", "Fehler um 40 dB verstärken",
    },
    "S/N über N": {
        "Tabelle S/N über N", "Tabelle S/N über N kopieren", "Diagramm S/N über N kopieren",
    },
    "Spektrum": {
        "Kein Dither", "Rechteckiger Dither", "Dreieckiger Dither", "Diagramm Spektrum kopieren",
    },
    "Abtastung": {
        "Signalfrequenz f in kHz", "Abtastfrequenz f_abt in kHz", "Zeitbereich t max in ms",
        "Anti-Aliasing-Filter vor dem Abtaster", "Abtastwerte mit N Bit des Wandlers quantisieren",
        "Original abspielen", "Abgetastetes Signal abspielen", "Wiederholen in einer Schleife",
        "Tabelle der Codewörter kopieren", "Diagramm Abtastung kopieren",
        "Spektrum der Abtastwerte kopieren",
    },
}
# Roles a screen reader announces as a control.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
}
ENGLISH_WORDS = {"play", "stop", "copy", "table", "button", "loop", "none", "window"}


def fail(message):
    print("AT-SPI check of the Messplatz failed: " + message)
    sys.exit(1)


def pump(seconds):
    """Lets the events of the accessibility bus arrive for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    fail("no application named %r on the accessibility bus" % name)


def find_messplatz(app, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and "Messplatz" in window.name:
                return window
        time.sleep(0.3)
    return None


def walk(node, depth=0):
    yield node, depth
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
        return  # its cells, or the items of its list, are not controls of their own
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def spoken_name(node):
    """The name a screen reader says: Qt names a list by its selected item, so a list's name is
    that of the label it is labelled by."""
    if node.getRole() != pyatspi.ROLE_COMBO_BOX:
        return node.name
    labels = labelled_by(node)
    if len(labels) != 1:
        fail("list %r is labelled by %r" % (node.name, labels))
    return labels[0]


def shown(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def hands_focus_on(node):
    """True for the frame of the tabs: it passes the focus on to its list of tabs."""
    return node.getRole() == pyatspi.ROLE_FILLER and any(
        child is not None and child.getRole() == pyatspi.ROLE_PAGE_TAB_LIST for child in node)


def focus_stops(window):
    """The controls of the shown tab that take the focus, with their depth, named or not."""
    stops = []
    for node, depth in walk(window):
        state = node.getState()
        if shown(node) and state.contains(pyatspi.STATE_FOCUSABLE) and \
                state.contains(pyatspi.STATE_ENABLED) and not hands_focus_on(node):
            stops.append((node, depth))
    return stops


def give_keyboard_to(title):
    """Gives the X keyboard focus to the top-level window whose title holds `title`, as a window
    manager would when it is clicked (there is none on the virtual display)."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True,
                          text=True).stdout
    found = None
    for line in tree.splitlines():
        match = re.match(r'\s*(0x[0-9a-f]+) "([^"]*)"', line)
        if match and title in match.group(2):
            found = match
            break
    if found is None:
        fail("no X window with %r in its title" % title)
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(None))
    revert_to_parent = 2
    xlib.XSetInputFocus(display, ctypes.c_ulong(int(found.group(1), 16)), revert_to_parent, 0)
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)
    pump(0.5)


def choose_tab(tab):
    """Shows the page of a tab through its AT-SPI action, as a screen reader's user does."""
    action = tab.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def main():
    app = find_application("kvantolab", 20)
    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append((spoken_name(event.source), event.source.getRole()))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    main_window = next(w for w in app if w is not None and "Messplatz" not in w.name)
    give_keyboard_to(main_window.name)
    window = None
    for _ in range(5):  # the main window may not have the keyboard yet
        press(KEY_F9)
        window = find_messplatz(app, 4)
        if window is not None:
            break
    if window is None:
        fail("F9 opened no window named Messplatz")
    give_keyboard_to(window.name)
    print("frame %r" % window.name)
    # The window's own tabs; a tab has a list of views of its own too.
    tab_list = next((n for n, _ in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and
                     any(c is not None and c.name.replace("&", "") == "Hören" for c in n)), None)
    if tab_list is None:
        fail("no list of tabs")
    tabs = [tab_list.getChildAtIndex(i) for i in range(tab_list.childCount)]
    tabs = [t for t in tabs if t.getRole() == pyatspi.ROLE_PAGE_TAB]  # not the scroll arrows
    names = [t.name.replace("&", "") for t in tabs]
    if names != list(TABS):
        fail("the tabs are %r" % names)
    for index, (title, expected) in enumerate(TABS.items()):
        choose_tab(tabs[index])
        pump(0.5)
        print("tab %r" % title)
        stops = focus_stops(window)
        named = set()
        for node, depth in stops:
            role = node.getRole()
            name = spoken_name(node)
            print("%s%s %r" % ("  " * depth, node.getRoleName(), name))
            if not name.strip():
                fail("a focusable %s on tab %r has no name" % (node.getRoleName(), title))
            if role not in CONTROL_ROLES:
                fail("%r has the role %s" % (name, node.getRoleName()))
            if set(name.lower().split()) & ENGLISH_WORDS:
                fail("%r is not German" % name)
            named.add(name)
        missing = expected - named
        if missing:
            fail("on tab %r no control named %s" % (title, ", ".join(sorted(missing))))
        # The keyboard: from the tab's title round the tab once, arrows within radio buttons.
        del focused[:]
        tab_list.queryComponent().grabFocus()
        pump(0.3)
        for _ in range(len(stops) + 2):
            press(KEY_TAB)
            pump(0.25)
            if focused and focused[-1][1] == pyatspi.ROLE_RADIO_BUTTON:
                for _ in range(3):
                    press(KEY_RIGHT)
                    pump(0.25)
        reached = {name for name, _ in focused}
        unreached = expected - reached
        if unreached:
            fail("on tab %r the keyboard does not reach %s" % (title, ", ".join(sorted(unreached))))
    print("AT-SPI check of the Messplatz passed: %d tabs, %d named controls" %
          (len(TABS), sum(len(v) for v in TABS.values())))


main()
