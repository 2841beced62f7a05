"""Reads the running game as a screen reader does, through AT-SPI.

Plays a whole run by keys (xdotool) on the test die and, on every screen
and dialog it passes, checks that each control a player can reach has a
name; in the battle, that the fight's status is a text to read and that
each new log line is told with its text as it arrives. Prints what it finds; exits 1 on
any failure.

Usage: screen_reader_check.py  (the game already running, alone on the bus)
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST, pyatspi.ROLE_DIALOG,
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


def check_focus(app, where, in_dialog):
    """The focus rests on one named thing in sight: in a dialog while one is open."""
    focused = [n for n in walk(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if not focused:
        fail(f"{where}: nothing in sight holds the focus")
        return
    node = focused[-1]
    if not (node.name or "").strip():
        fail(f"{where}: the focus is on an unnamed {node.getRoleName()}")
    inside = False
    while node is not None:
        inside = inside or node.getRole() == pyatspi.ROLE_DIALOG
        node = node.parent
    if inside != in_dialog:
        fail(f"{where}: the focus is {'not ' if in_dialog else ''}in a dialog")


def check_named(app, where, in_dialog=False):
    """Every showing control in the game has a name; the focus rests in sight."""
    check_focus(app, where, in_dialog)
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


def title(app):
    """The title of the screen on top: the title bar's label."""
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_LABEL and (node.name or "").strip():
            return node.name
    return ""


def roll_control(app):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "ROLL":
            return node
    return None


def number_after(text, marker):
    match = re.search(re.escape(marker) + r"\s*(\d+)", text)
    return int(match.group(1)) if match else None


def check_battle(app, where):
    """The fight's status on ROLL, and a new log line told as it arrives."""
    status = roll_control(app).description
    if not ("HP" in status and "Bank" in status):
        fail(f"{where}: ROLL does not tell the hit points and the bank ({status!r})")
    inserted.clear()
    press("space", wait=0)
    pump(2.0)
    if not inserted:
        fail(f"{where}: a ROLL told no new log line")
        return
    log = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST]
    newest = log[0].getChildAtIndex(0).name if log and log[0].childCount else None
    if newest is None or newest not in inserted[0]:
        fail(f"{where}: the log's newest line {newest!r} is not the one told {inserted[0]!r}")


def fight(app, where):
    """ROLLs until the bank kills the enemy, then STOPs (the test die never busts)."""
    for _ in range(60):
        roll = roll_control(app)
        if roll is None:
            return
        status = roll.description
        bank = number_after(status, "Bank:")
        enemy = number_after(status, "HP")
        if bank is not None and enemy is not None and bank >= enemy:
            press("Return", wait=0.5)
        else:
            press("space", wait=0.3)
    fail(f"{where}: the fight never ended")


# What moves each screen between battles on, by a word of its title.
ONWARD = [("報酬", "1"), ("ショップ", "l"), ("イベント", "1"), ("ボス", "1")]


def main():
    app = game()
    time.sleep(1.5)
    check_named(app, "preset screen")
    press("o")
    check_named(app, "settings dialog", in_dialog=True)
    press("Escape")
    check_focus(app, "preset screen after the settings", in_dialog=False)
    press("Tab")
    check_focus(app, "preset screen after Tab", in_dialog=False)
    press("h")
    check_named(app, "records screen")
    press("Escape")
    # The test preset: every face a 6, so the run is won by keys alone.
    press("5")
    press("1")
    check_named(app, "skill selection")
    press("Return", wait=2.0)
    pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
    pump(1.0)
    seen = set()
    for _ in range(40):
        where = title(app)
        if roll_control(app) is not None:
            if "battle" not in seen:
                seen.add("battle")
                check_named(app, "battle")
                check_battle(app, "battle")
                for key, dialog in (("i", "item dialog"), ("s", "skill dialog"), ("d", "dice dialog")):
                    press(key)
                    check_named(app, dialog, in_dialog=True)
                    press("Escape")
                    check_focus(app, f"battle after the {dialog}", in_dialog=False)
            fight(app, where)
            continue
        if where not in seen:
            seen.add(where)
            check_named(app, where)
        key = next((key for word, key in ONWARD if word in where), None)
        if key is None:
            break
        press(key, wait=1.5)
    print("screens seen:", ", ".join(sorted(seen)), flush=True)
    if not any("結果" in where for where in seen):
        fail(f"the run never reached its end (last screen {title(app)!r})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
