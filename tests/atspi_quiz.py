#!/usr/bin/python3
"""A short quiz taken with real key presses, read back over the AT-SPI bus as a screen reader
reads it. Run by tests/atspi_quiz.sh inside its own X display and session bus.

usage: atspi_quiz.py PROGRAM FOLDER   (FOLDER holds pruebas.pal)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, FOLDER = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("FAIL  " + what + ": not found within %d s" % seconds)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "merlado":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def by_name(app, name):
    return next((n for n in walk(app) if n.name == name), None)


def by_name_start(app, start):
    return next((n for n in walk(app) if n.name.startswith(start)), None)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


described = []  # the names of the objects whose description changed, as events told


def on_description(event):
    described.append(event.source.name if event.source is not None else "")


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    # Let the bus deliver what the key changed.
    end = time.time() + 0.4
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)


def score(app):
    hits = by_name_start(app, "Aciertos: ").name
    misses = by_name_start(app, "Fallos: ").name
    return int(hits.split(": ")[1]), int(misses.split(": ")[1])


# The registry first, so that the program finds it when it connects.
pyatspi.Registry.getDesktop(0)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([PROGRAM], cwd=FOLDER, env=env)
try:
    app = wait_for(application, "merlado on the accessibility bus")
    test = wait_for(lambda: by_name(app, "Test"), "the TEST button")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    time.sleep(0.5)
    check(test.getState().contains(pyatspi.STATE_FOCUSED), "TEST has the focus at start")

    # A question, opened by Enter on TEST.
    key("Return")
    answers = wait_for(lambda: next((n for n in walk(app) if n.name == "Respuestas del test" and showing(n)), None),
                       "the answer list on show")
    question = answers.description
    check(question.startswith("¿QUE INTERSECCION DA UN PLANO ") and question.endswith(" ?"),
          "the answer list describes the question: " + question)
    check(answers.getState().contains(pyatspi.STATE_FOCUSED), "the answer list has the focus")
    check(by_name(app, "Recta intersección: ninguna") is not None, "the line's name is not told")
    check(by_name(app, "Definición: ninguna") is not None, "the line's definition is not told")
    plate = by_name(app, "Lámina")
    check(plate.description.startswith("Lámina de la pregunta"), "the plate tells the question only")

    # Moving along the list answers nothing; the digit answers once.
    key("Down")
    key("Down")
    check(score(app) == (0, 0), "the arrow keys score nothing")
    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    key("3")
    check("Test" in described, "the verdict is announced as TEST's new description")
    verdict = test.description
    check(verdict.startswith("Correcto: ") or verdict.startswith("Incorrecto: has elegido 3. VERTICAL"),
          "TEST says the verdict: " + verdict)
    check(sum(score(app)) == 1, "one answer scored: %s" % (score(app),))
    check(test.getState().contains(pyatspi.STATE_FOCUSED), "TEST has the focus after the answer")
    named = by_name_start(app, "Recta intersección: ").name
    check(named != "Recta intersección: ninguna", "the line is named after the answer: " + named)

    # Another question, left by Escape: nothing scored.
    key("Return")
    key("Escape")
    check(sum(score(app)) == 1, "Escape scores nothing")
    check(not answers.getState().contains(pyatspi.STATE_SHOWING), "Escape closes the question")

    # A new round.
    key("ctrl+r")
    check(score(app) == (0, 0), "Ctrl+R sets the score back to zero")

    # One step of the plate on show: the plate, focused from TEST, says the step.
    key("shift+Tab")
    check(plate.getState().contains(pyatspi.STATE_FOCUSED), "Shift+Tab from TEST focuses the plate")
    described.clear()
    key("Right")
    check("Lámina" in described, "the step is announced as the plate's new description")
    check(plate.description.startswith("Paso 1 de "), "the plate tells the step: " + plate.description)
finally:
    program.terminate()
    program.wait(10)

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks passed")
