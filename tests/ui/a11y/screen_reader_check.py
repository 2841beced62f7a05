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
    """Every showing node under `node`, itself first; a node that goes while
    it is read (the screens change under the reader) is passed over."""
    try:
        if not showing(node) and node.getRole() != pyatspi.ROLE_APPLICATION:
            return
        children = [node.getChildAtIndex(index) for index in range(node.childCount)]
    except Exception:
        return
    yield node
    for child in children:
        if child is not None:
            yield from walk(child)


def pump(seconds):
    """Lets AT-SPI events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def until(condition, timeout=20.0):
    """Asks `condition` until it holds or `timeout` seconds pass, and gives its
    last answer: the game answers keys at its own pace on a loaded machine."""
    end = time.time() + timeout
    while True:
        try:
            answer = condition()
        except Exception:
            answer = None
        if answer or time.time() >= end:
            return answer
        pump(0.1)


def press(key):
    subprocess.run(["xdotool", "key", key], check=True)


def title(app):
    """The title of the screen on top: the title bar's label."""
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_LABEL and (node.name or "").strip():
            return node.name
    return ""


def dialog_open(app):
    return any(node.getRole() == pyatspi.ROLE_DIALOG for node in walk(app))


def press_and_wait(app, key, changed):
    """Presses `key` and waits until `changed()` holds; fails if it never does."""
    press(key)
    if not until(changed):
        fail(f"after {key} on {title(app)!r} the game did not answer")


def focus_problem(app, in_dialog):
    """What is wrong with where the focus rests, or None: it should rest on
    one named thing in sight, in a dialog while one is open."""
    focused = [n for n in walk(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if not focused:
        return "nothing in sight holds the focus"
    node = focused[-1]
    if not (node.name or "").strip():
        return f"the focus is on an unnamed {node.getRoleName()}"
    inside = False
    while node is not None:
        inside = inside or node.getRole() == pyatspi.ROLE_DIALOG
        node = node.parent
    if inside != in_dialog:
        return f"the focus is {'not ' if in_dialog else ''}in a dialog"
    return None


def check_focus(app, where, in_dialog):
    if not until(lambda: focus_problem(app, in_dialog) is None):
        fail(f"{where}: {focus_problem(app, in_dialog)}")


def unnamed(app):
    """The showing controls without a name, and how many controls show."""
    controls = [n for n in walk(app) if n.getRole() in INTERACTIVE]
    return [n for n in controls if not (n.name or "").strip()], len(controls)


def check_named(app, where, in_dialog=False):
    """Every showing control in the game has a name; the focus rests in sight."""
    check_focus(app, where, in_dialog)
    until(lambda: not unnamed(app)[0], timeout=5.0)
    missing, controls = unnamed(app)
    for node in missing:
        fail(f"{where}: an unnamed {node.getRoleName()} (description {node.description!r})")
    print(f"{where}: {controls} controls, all checked", flush=True)


def on_text_inserted(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LIST:
        inserted.append(str(event.any_data))


def roll_control(app):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "ROLL":
            return node
    return None


def roll_status(app):
    """ROLL's description, or None without a ROLL in sight."""
    roll = roll_control(app)
    return roll.description if roll is not None else None


def number_after(text, marker):
    match = re.search(re.escape(marker) + r"\s*(\d+)", text)
    return int(match.group(1)) if match else None


def check_battle(app, where):
    """The fight's status on ROLL, and a new log line told as it arrives."""
    status = roll_status(app) or ""
    if not ("HP" in status and "Bank" in status):
        fail(f"{where}: ROLL does not tell the hit points and the bank ({status!r})")
    inserted.clear()
    press("space")
    if not until(lambda: inserted):
        fail(f"{where}: a ROLL told no new log line")
        return
    log = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST]
    newest = log[0].getChildAtIndex(0).name if log and log[0].childCount else None
    if newest is None or newest not in inserted[0]:
        fail(f"{where}: the log's newest line {newest!r} is not the one told {inserted[0]!r}")


def fight(app, where):
    """ROLLs until the bank kills the enemy, then STOPs (the test die never busts)."""
    for _ in range(60):
        status = roll_status(app)
        if status is None:
            return
        bank = number_after(status, "Bank:")
        enemy = number_after(status, "HP")
        key = "Return" if bank is not None and enemy is not None and bank >= enemy else "space"
        press_and_wait(app, key, lambda: roll_status(app) != status)
    fail(f"{where}: the fight never ended")


# What moves each screen between battles on, by a word of its title.
ONWARD = [("報酬", "1"), ("ショップ", "l"), ("イベント", "1"), ("ボス", "1")]


def check_dialog(app, key, where, back_on):
    """The dialog `key` opens, named and holding the focus; closed, the focus back."""
    press_and_wait(app, key, lambda: dialog_open(app))
    check_named(app, where, in_dialog=True)
    press_and_wait(app, "Escape", lambda: not dialog_open(app))
    check_focus(app, f"{back_on} after the {where}", in_dialog=False)


def main():
    app = game()
    until(lambda: title(app))
    check_named(app, "preset screen")
    check_dialog(app, "o", "settings dialog", "preset screen")
    press("Tab")
    check_focus(app, "preset screen after Tab", in_dialog=False)
    presets = title(app)
    press_and_wait(app, "h", lambda: title(app) != presets)
    check_named(app, "records screen")
    press_and_wait(app, "Escape", lambda: title(app) == presets)
    press_and_wait(app, "a", lambda: title(app) != presets)
    check_named(app, "achievements screen")
    press_and_wait(app, "Escape", lambda: title(app) == presets)
    press_and_wait(app, "z", lambda: title(app) != presets)
    check_named(app, "compendium screen")
    press_and_wait(app, "Escape", lambda: title(app) == presets)
    check_dialog(app, "F1", "how to play", "preset screen")
    # The test preset: every face a 6, so the run is won by keys alone.
    press_and_wait(app, "5", lambda: title(app) != presets)
    press("1")
    check_named(app, "skill selection")
    pyatspi.Registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
    press_and_wait(app, "Return", lambda: roll_control(app) is not None)
    seen = set()
    for _ in range(40):
        where = title(app)
        if roll_control(app) is not None:
            if "battle" not in seen:
                seen.add("battle")
                check_named(app, "battle")
                check_battle(app, "battle")
                for key, dialog in (("i", "item dialog"), ("s", "skill dialog"), ("d", "dice dialog")):
                    check_dialog(app, key, dialog, "battle")
            fight(app, where)
            until(lambda: roll_control(app) is None and title(app))
            continue
        if where not in seen:
            seen.add(where)
            check_named(app, where)
        key = next((key for word, key in ONWARD if word in where), None)
        if key is None:
            break
        press_and_wait(app, key, lambda: title(app) != where)
    print("screens seen:", ", ".join(sorted(seen)), flush=True)
    if not any("結果" in where for where in seen):
        fail(f"the run never reached its end (last screen {title(app)!r})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
