#!/usr/bin/python3
# screen_reader.py NUBO: a turn played hearing only the accessibility bus. Starts the game on the
# display it is given, walks its accessible tree, and plays by keys as a blind player would: closes
# the about box, draws (the computer's turn is then announced), moves the cursor, picks a tile and
# lays it on the table, reading the focused cell's name and the announcements after each key, then
# lays a tile where it does not fit and hears the refusal.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_S = 20  # the longest any step may take before the test gives up on it

failures = []
heard = []  # (event, role, name, the words the event carried) as the bus gave them


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def listen(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name, str(event.any_data)))
    except Exception:  # an object gone before it was read
        pass


def pump(seconds):
    end = time.time() + seconds
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)


def until(test):
    end = time.time() + WAIT_S
    while time.time() < end:
        pump(0.1)
        if test():
            return True
    return False


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Nubo":
            return app
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(0.3)


def main():
    for kind in ("object:state-changed:focused", "object:state-changed:showing",
                 "object:property-change:accessible-name", "object:text-changed:insert"):
        pyatspi.Registry.registerEventListener(listen, kind)
    game = subprocess.Popen([sys.argv[1]])
    try:
        play()
    finally:
        game.terminate()
        game.wait()
    print("%d failures" % len(failures))
    return 1 if failures else 0


def play():
    if not until(lambda: application() is not None):
        check(False, "the game shows on the accessibility bus")
        return
    app = application()
    frame = app.getChildAtIndex(0)
    board = frame.getChildAtIndex(0)
    part = lambda i: board.getChildAtIndex(i)
    CURSOR, STATUS, CLOCK, ANNOUNCE, HOURGLASS, DRAW = 0, 1, 2, 3, 4, 5
    check(board.childCount == 11, "the board holds the cursor, status, clock, announcement and seven buttons")
    buttons = [part(i) for i in range(HOURGLASS, board.childCount)]
    check([b.getRoleName() for b in buttons] == ["push button"] * 7, "the board's buttons are buttons")
    check([b.name for b in buttons] == ["Hourglass: end the turn", "Draw a tile", "Sort by numbers", "Sort by colour",
                                        "Played tiles", "Check the table", "Broom: tidy the table"], "the buttons' names")
    menu_names = []
    walk = [frame.getChildAtIndex(1)]
    while walk:
        o = walk.pop()
        if o.getRoleName() == "menu item":
            menu_names.append(o.name)
        walk.extend(o.getChildAtIndex(i) for i in range(o.childCount))
    check("Pause" in menu_names and not any("\t" in n for n in menu_names), "menu entries named without their shortcut")
    # The about box shows first: its words are text, and Return closes it.
    check(until(lambda: any(h[2] == "OK" for h in heard)), "the about box's OK has the focus")
    key("Return")
    # Without a window manager nobody gives the main window the focus back: the test does.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Nubo$", "windowfocus"], check=True)
    key("Right")
    check(until(lambda: part(CURSOR).name.startswith("Your rack, place 1: ")), "a key starts the game on the rack")
    check(part(CURSOR).getState().contains(pyatspi.STATE_FOCUSED), "the cursor's cell has the focus")
    check(until(lambda: part(STATUS).name.strip() == "Your turn."), "the status line says whose turn it is")
    check(part(DRAW).getState().contains(pyatspi.STATE_SENSITIVE), "the draw icon can be pressed")
    key("v")
    check(until(lambda: part(ANNOUNCE).name.startswith("It is ")), "V says whose turn it is: " + part(ANNOUNCE).name)
    key("d")  # draws and ends the turn: the computer plays and its turn is announced
    check(until(lambda: any(h[1] == "notification" and h[2].startswith("Nubo") for h in heard)),
          "the computer's turn is announced")
    said = [h[2] for h in heard if h[1] == "notification" and h[2].startswith("Nubo")]
    print("heard:", said[-1] if said else "nothing")
    check(until(lambda: part(STATUS).name.strip() == "Your turn."), "the turn comes back")
    key("Home")
    key("Right")
    check(until(lambda: part(CURSOR).name.startswith("Your rack, place 2: ")), "Right moves the cursor along the rack")
    focused = [h[2] for h in heard if h[0].startswith("object:state-changed:focused") and h[1] == "table cell"]
    check(bool(focused) and focused[-1].startswith("Your rack, place 2: "), "the moved cursor's cell takes the focus")
    tile = part(CURSOR).name.split(": ", 1)[1]
    key("space")
    check(until(lambda: part(CURSOR).name.endswith(", picked")), "Space picks the tile up: " + part(CURSOR).name)
    key("Up")
    check(until(lambda: part(CURSOR).name.startswith("Empty square, table row 8 column ")), "Up leads onto the table")
    key("space")
    laid = tile[0].upper() + tile[1:] + ", table row 8 column "
    check(until(lambda: part(CURSOR).name.startswith(laid)), "the laid tile is named on the table: " + part(CURSOR).name)
    check(any(h[2].startswith(laid) for h in heard), "the lay is heard as the cell's new name")
    print("cursor:", part(CURSOR).name)
    refuse(part)


def shown(words):
    """Whether a notification showed saying `words`, and the words reached the bus with the text."""
    said = any(h[0].startswith("object:state-changed:showing") and h[1] == "notification" and words in h[2]
               for h in heard)
    carried = any(h[0].startswith("object:text-changed:insert") and h[1] == "notification" and words in h[3]
                  for h in heard)
    return said and carried


def refuse(part):
    """Picks a rack tile that cannot stand beside the tile just laid and lays it there: refused, and heard."""
    CURSOR, STATUS = 0, 1
    laid = part(CURSOR).name
    column = int(laid.split(", table row 8 column ")[1].split(",")[0])
    number = int(laid.split(",")[0].split()[-1])
    key("Down")
    key("Home")
    check(until(lambda: part(CURSOR).name.startswith("Your rack, place 1: ")), "Down and Home lead to the rack's start")
    for place in range(1, 20):
        name = part(CURSOR).name
        tile = name.split(": ", 1)[1] if ": " in name else ""
        words = tile.split()
        if len(words) == 2 and words[1].isdigit() and abs(int(words[1]) - number) > 1:
            break
        key("Right")
    else:
        check(False, "the rack holds a tile that cannot stand beside the one laid")
        return
    key("space")
    key("Up")
    target = "table row 8 column %d" % (column + 1)
    for _ in range(20):
        name = part(CURSOR).name
        if target in name:
            break
        here = int(name.split("table row 8 column ")[1].split(",")[0]) if "table row 8 column " in name else 0
        key("Right" if here < column + 1 else "Left")
    check(part(CURSOR).name.startswith("Empty square, " + target), "the square beside the laid tile is empty")
    key("space")
    refusal = "The tile does not fit there."
    check(until(lambda: part(STATUS).name.strip() == refusal), "the status line reads the refusal: " + part(STATUS).name)
    check(until(lambda: shown(refusal)), "the refusal is said")
    print("refusal:", [h[2] for h in heard if h[1] == "notification" and refusal in h[2]][-1:])


if __name__ == "__main__":
    sys.exit(main())
