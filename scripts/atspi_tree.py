#!/usr/bin/python3
"""Reads KVANTOLAB's window through AT-SPI, as a screen reader on Linux does, and checks it.

Every control that takes the focus must have a German name (its own, or that of the label it is
labelled by), the diagram ("Diagramm") must be described, and the description must follow a redraw:
ticking the box of U(t) through its AT-SPI action adds that view to the description.
Prints the tree (role, name, description) and exits 1 on the first failed check.
"""
import sys
import time

import pyatspi

EXPECTED = {
    "Uo in V", "Amplitude |Us| in V", "Frequenz f in kHz", "Phase phi in Grad", "t max in ms",
    "U max in V", "Auflösung N in Bit", "Anzahl n der Signalwerte", "Bipolares Signal",
    "Unipolares Signal", "Beenden",
    "Wertkontinuierliches, zeitkontinuierliches Signal U(t)",
    "Wertdiskretes, zeitkontinuierliches Signal U2(t)",
    "Wertkontinuierliches, zeitdiskretes Signal U1[n T_abt]",
    "Wertdiskretes, zeitdiskretes Signal U3[n T_abt]",
    "Fehler-Treppensignal Uq(t) durch Quantisierung",
    "Signal-Fehler U4(t) = U(t) - U2(t)",
    "Raster zur Zeit-Diskretisierung: Abtastzeitpunkte eintragen",
    "Raster der Signal-Quantisierung: Mögliche Signalwerte eintragen",
}


def fail(message):
    print("AT-SPI check failed: " + message)
    sys.exit(1)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    fail("no application named %r on the accessibility bus" % name)


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def in_list(node):
    parent = node.parent
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_COMBO_BOX:
            return True
        parent = parent.parent
    return False


def spoken_name(node):
    if node.name.strip():
        return node.name
    return ""


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def main():
    app = find_application("kvantolab", 20)
    named = set()
    for node, depth in walk(app):
        role = node.getRoleName()
        print("%s%s %r %r" % ("  " * depth, role, node.name, node.description))
        state = node.getState()
        inside_list = in_list(node)
        if (not state.contains(pyatspi.STATE_FOCUSABLE) or not state.contains(pyatspi.STATE_VISIBLE)
                or inside_list):
            continue
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            # Qt names a list by its selected item; its name is the label it is labelled by.
            labels = labelled_by(node)
            if len(labels) != 1:
                fail("list %r is labelled by %r" % (node.name, labels))
            named.add(labels[0])
        elif spoken_name(node):
            named.add(node.name)
        else:
            fail("a focusable %s has no name" % role)
    missing = EXPECTED - named
    if missing:
        fail("no control named " + ", ".join(sorted(missing)))
    diagram = next((n for n, _ in walk(app) if n.name == "Diagramm"), None)
    if diagram is None:
        fail("no node is named Diagramm")
    if "Zeitbereich 0 bis t max = 5.000 ms" not in diagram.description:
        fail("the diagram is not described: %r" % diagram.description)
    box = next(n for n, _ in walk(app)
               if n.name == "Wertkontinuierliches, zeitkontinuierliches Signal U(t)")
    action = box.queryAction()
    action.doAction(0)
    deadline = time.monotonic() + 10
    while "Eingeschaltet: Signal U(t)." not in diagram.description:
        if time.monotonic() > deadline:
            fail("the description did not follow the redraw: %r" % diagram.description)
        time.sleep(0.2)
    print("AT-SPI check passed: %d named controls, description %r" % (len(named),
                                                                      diagram.description))


main()
