"""Reads the running game as a screen reader does, through AT-SPI.

Plays a short run by keys (xdotool) and, on every screen and dialog it
passes, checks that each control a player can reach has a name; in the
battle, that the fight's status is a text to read and that each new log
line is told with its text as it arrives. Prints what it finds; exits 1 on
any failure.

Usage: screen_reader_check.py  (the game already running, alone on the bus)
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST,
}

failures = []
inserted = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def game(timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "saikoro":
                return app
        time.sleep(0.2)
    sys.exit("FAIL: the game never showed on the accessibility bus")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node):
    """Every showing node under `node`, itself first."""
    if not showing(node) and node.getRole() != pyatspi.ROLE_APPLICATION:
        return
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def check_named(app, where):
    """Every showing control in the game has a name."""
    controls = 0
    for node in walk(app):
        if node.getRole() in INTERACTIVE:
            controls += 1
            if not (node.name or "").strip():
                fail(f"{where}: an unnamed {node.getRoleName()} "
                     f"(description {node.description!r})")
    print(f"{where}: {controls} controls, all checked", flush=True)
    return controls


def press(key, wait=1.0):
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(wait)


def pump(seconds):
    """Lets AT-SPI events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def on_text_inserted(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LIST:
        inserted.append(str(event.any_data))


def main():
    app = game()
    time.sleep(1.5)
    check_named(app, "preset screen")
    press("o")
    check_named(app, "settings dialog")
    press("Escape")
    press("1")
    press("1")
    check_named(app, "skill selection")
    press("Return", wait=2.0)
    check_named(app, "battle")

    roll = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "ROLL"]
    status = roll[0].description if roll else ""
    if not ("HP" in status and "Bank" in status):
        fail(f"battle: ROLL does not tell the hit points and the bank ({status!r})")
    else:
        print("battle status:", status.replace("\n", " / "), flush=True)

    pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
    pump(1.0)
    press("space", wait=0)
    pump(2.0)
    if not inserted:
        fail("battle: a ROLL told no new log line")
    else:
        print("told:", inserted[0].strip().replace("\n", " / "), flush=True)
        log = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST]
        lines = [log[0].getChildAtIndex(i).name for i in range(log[0].childCount)] if log else []
        if not lines or lines[0] not in inserted[0]:
            fail(f"battle: the log list's newest line {lines[:1]} is not the one told")
    press("i")
    check_named(app, "item dialog")
    press("Escape")
    press("s")
    check_named(app, "skill dialog")
    press("Escape")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
