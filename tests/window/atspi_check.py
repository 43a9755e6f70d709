#!/usr/bin/env python3
"""Reads the real window through AT-SPI, as a screen reader does, and checks what it hears:
the window's role, the captions that label the lists, the rows with their persons, the
footer's links without their separators, the status bar and its changes, the saved page's path, and one focused row at a time.
Needs an X server and a D-Bus session bus of its own, which the test starts:
    dbus-run-session -- xvfb-run -a python3 atspi_check.py PROGRAM VERBLIST
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

CAPTIONS = ["Simple Past", "Past Imperfect", "Reported Past", "Reported Past Imperfect",
            "Pluperfect", "Reported Pluperfect", "Past Subjunctive", "Past Progressive",
            "Present-Future", "Present Progressive", "Present Subjunctive", "Simple Present",
            "Simple Future", "Future Subjunctive"]
faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
    return condition


def pump(seconds=0.0):
    """Delivers pending AT-SPI events, for at least the given time."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find_all(root, role, name=None):
    return [n for n in walk(root) if n.getRole() == role and (name is None or n.name == name)]


def find(root, role, name=None):
    found = find_all(root, role, name)
    return found[0] if found else None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Morvelka" and app.childCount > 0:
            return app
    return None


def main():
    program, verblist = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="morvelka-atspi-")
    shutil.copy(program, os.path.join(folder, "morvelka"))
    shutil.copy(verblist, os.path.join(folder, "verblist.csv"))
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=runtime)
    # In the sanitizer build, libxkbcommon-x11 reads past the end of a string it is handed
    # (strndup of an unterminated keymap name) while Qt connects to the X server: not our
    # code, so strict string checks are off for this one process.
    if env.get("ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    process = subprocess.Popen([os.path.join(folder, "morvelka")], cwd=folder, env=env)
    names = []  # the status bar's names, as its change events tell them
    try:
        app = wait_for(application)
        if not check(app is not None, "the program never showed up on the AT-SPI bus"):
            return
        frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Morvelka (MRK)"))
        if not check(frame is not None, "no frame named \"Morvelka (MRK)\": "
                     + ", ".join(f"{c.getRoleName()} {c.name!r}" for c in app)):
            return

        # Every tense caption is the label of its list.
        for caption in CAPTIONS:
            label = find(frame, pyatspi.ROLE_LABEL, caption)
            lists = find_all(frame, pyatspi.ROLE_LIST, caption)
            if not check(label is not None and len(lists) == 1, f"{caption}: no label or list"):
                continue
            targets = [r.getTarget(i) for r in label.getRelationSet()
                       if r.getRelationType() == pyatspi.RELATION_LABEL_FOR
                       for i in range(r.getNTargets())]
            check(lists[0] in targets, f"{caption}: the caption does not label its list")

        persons = find(frame, pyatspi.ROLE_LIST, "Persons")
        check([persons[i].name for i in range(persons.childCount)]
              == ["man", "to", "u", "mâ", "šomâ", "išân"],
              "the pronouns are read with their leading space")

        # The footer: three links, read by their captions, and no " | " between them.
        links = [n.name for n in find_all(frame, pyatspi.ROLE_LINK)]
        check(links == ["the Morvelka team", "Help", "Transliteration Key"],
              f"the footer's links read as {links!r}")
        separators = [f"{n.getRoleName()} {n.name!r}" for n in walk(frame) if n.name.strip() == "|"]
        check(not separators, f"the footer's separators are read: {separators}")

        status = find(frame, pyatspi.ROLE_STATUS_BAR)
        if not check(status is not None, "no status bar"):
            return

        def heard(event):
            if event.source == status:
                names.append(event.source.name)
        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

        box = find(frame, pyatspi.ROLE_TEXT, "Verb in infinitive:")
        box.queryEditableText().setTextContents("dust dâštan")
        find(frame, pyatspi.ROLE_PUSH_BUTTON, "Conjugate").queryAction().doAction(0)
        simple_past = find(frame, pyatspi.ROLE_LIST, "Simple Past")
        if not check(wait_for(lambda: simple_past.childCount == 6), "Conjugate filled nothing"):
            return
        check(simple_past[0].name == "man: dust dâštam",
              f"the first row reads {simple_past[0].name!r}")
        check(simple_past[5].name == "išân: dust dâštand",
              f"the last row reads {simple_past[5].name!r}")
        check(wait_for(lambda: "Conjugating finished! " in names),
              f"the status bar's change was not told: {names!r}")
        check(wait_for(lambda: "" in names[names.index("Conjugating finished! "):]
                       if "Conjugating finished! " in names else False, 5),
              f"the status bar's clearing was not told: {names!r}")

        find(frame, pyatspi.ROLE_PUSH_BUTTON, "Save Conjugation").queryAction().doAction(0)
        page = os.path.join(folder, "dust dâštan.htm")
        check(wait_for(lambda: status.description == "Saved as " + page),
              f"the status bar does not tell where the page went: {status.description!r}")
        check(os.path.isfile(page), "no page saved")

        # One round of Tab, as a keyboard user goes through the window: at every step at
        # most one row says it is focused, and only in the list that has the focus. The
        # keys go through the X server (XTEST), to the window given the input focus.
        subprocess.run(["xdotool", "search", "--name", r"^Morvelka \(MRK\)$",
                        "windowfocus", "--sync"], check=True, timeout=20)
        box.queryComponent().grabFocus()
        lists = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_LIST]
        check(len(lists) == 18, f"{len(lists)} lists, not 18")
        visited = set()
        for step in range(23):  # the 23 controls that take the focus
            subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=20)
            pump(0.1)
            focused = [l for l in lists if l.getState().contains(pyatspi.STATE_FOCUSED)]
            rows = [(l.name, i) for l in lists for i in range(l.childCount)
                    if l[i].getState().contains(pyatspi.STATE_FOCUSED)]
            if focused:
                visited.add(id(focused[0]))
                check(rows == [(focused[0].name, 0)],
                      f"Tab {step + 1}, {focused[0].name} focused: focused rows {rows}")
            else:
                check(rows == [], f"Tab {step + 1}, no list focused: focused rows {rows}")
        check(len(visited) == 18, f"one round of Tab reached {len(visited)} lists, not 18")
        check(box.getState().contains(pyatspi.STATE_FOCUSED),
              "one round of Tab did not lead back to the input box")

        # A key in a list moves the focused row and selects it, and the screen reader hears
        # of both. Six Tabs lead from the input box, past the four buttons and the persons,
        # to the Simple Past.
        row_events = []

        def row_changed(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
                row_events.append((str(event.type), event.source.name, event.detail1))
        pyatspi.Registry.registerEventListener(row_changed, "object:state-changed:focused",
                                               "object:state-changed:selected")
        for _ in range(6):
            subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=20)
        if check(wait_for(lambda: simple_past.getState().contains(pyatspi.STATE_FOCUSED), 5),
                 "six Tabs from the input box did not reach the Simple Past"):
            subprocess.run(["xdotool", "key", "Down"], check=True, timeout=20)
            second = "to: dust d\u00e2\u0161ti"
            for change in ("focused", "selected"):
                check(wait_for(lambda: ("object:state-changed:" + change, second, 1) in row_events, 5),
                      f"Down: no {change} event for the second row: {row_events!r}")
            states = simple_past[1].getState()
            check(states.contains(pyatspi.STATE_FOCUSED) and states.contains(pyatspi.STATE_SELECTED),
                  "Down: the second row is not focused and selected")
            first = simple_past[0].getState()
            check(not first.contains(pyatspi.STATE_FOCUSED) and not first.contains(pyatspi.STATE_SELECTED),
                  "Down: the first row is still focused or selected")
    finally:
        process.terminate()
        process.wait(10)
        shutil.rmtree(folder, ignore_errors=True)


main()
for fault in faults:
    print("FAIL:", fault)
print("AT-SPI check:", "failed" if faults else "passed")
sys.exit(1 if faults else 0)
