#!/usr/bin/env python3
"""End-to-end: the real velmora in a private X server, driven with xdotool.

Starts in a fresh copy of the game folder without a score file; checks that the
name question appears and a typed name reaches score.vo2 as the file can keep
it (Latin letters for the others, 16 characters); that a left click
plays (the picture moves) and a right click pauses (it stands still); that a mode
button asks before it abandons the game under way; that Demo mode runs by
itself; that Championship starts paused; that the spinner cannot
go above the best level; and that closing the window ends the program."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import TestFailure, check, wait_until  # noqa: E402

PLAYFIELD = (2, 2, 630, 528)   # inside the window: windowFrame and playfieldFrame edges
SIDE = (634, 2)                # sidePanel's inside corner (its children's origin + 1)


class Run:
    """The game's window in a private X server, in a fresh copy of the game
    folder, both ended and removed with the test."""

    def __init__(self, test):
        self.test = test
        self.x = test.x_server()
        self.folder = test.game_folder()
        self.proc = None
        self.window = None
        self.origin = None

    # -- helpers ----------------------------------------------------------
    def start(self):
        self.game = self.test.velmora(self.folder, self.x.env)
        self.proc = self.game.proc
        windows = wait_until(lambda: self.x.find_window("Velmora Ostrany", self.proc.pid), 15,
                             "the main window")
        self.window = windows[0]
        x, y, w, h = self.x.geometry(self.window)
        if (w, h) != (792, 532):
            raise TestFailure(f"window is {w} x {h}, not 792 x 532")
        self.origin = (x, y)

    def at(self, dx, dy):
        return self.origin[0] + dx, self.origin[1] + dy

    def playfield_shot(self):
        x, y = self.at(PLAYFIELD[0], PLAYFIELD[1])
        return self.x.grab(x, y, PLAYFIELD[2], PLAYFIELD[3])

    def click(self, dx, dy, button=1):
        x, y = self.at(dx, dy)
        self.x.xdotool("mousemove", x, y)
        self.x.xdotool("click", button)
        time.sleep(0.15)

    def click_side(self, px, py):
        """Clicks a point given in sidePanel's coordinates."""
        self.click(SIDE[0] - 1 + px, SIDE[1] - 1 + py)

    def moving(self, within=0.6):
        first = self.playfield_shot()
        end = time.monotonic() + within
        while time.monotonic() < end:
            time.sleep(0.1)
            if self.playfield_shot() != first:
                return True
        return False


def answer_abandon(run, key):
    """Answers "Abandon the game in progress?" by its button's key (y or n),
    as a player would."""
    boxes = wait_until(lambda: [w for w in run.x.find_window(".", run.proc.pid) if w != run.window], 10,
                       "the question before a game is abandoned")
    run.x.xdotool("windowfocus", "--sync", boxes[0])
    run.x.xdotool("key", key)
    wait_until(lambda: run.x.find_window(".", run.proc.pid) == [run.window], 10, "the question to close")
    time.sleep(0.2)


def scenario(args, test):
    run = Run(test)
    # The letters outside Latin-1 that the name below is typed with, in the
    # keyboard's map before the game reads it.
    run.x.keep_letters(("lstroke", "Lstroke"), ("ccaron", "Ccaron"))
    run.start()
    # The window takes the focus as a window manager would give it.
    run.x.xdotool("windowfocus", run.window)
    dialogs = wait_until(lambda: run.x.find_window("^Name$", run.proc.pid), 15,
                         "the name question")
    check("the name question appears", len(dialogs) == 1)
    run.x.xdotool("windowfocus", "--sync", dialogs[0])
    run.x.xdotool("key", "--clearmodifiers", "ctrl+a")
    # Letters outside Latin-1 and more than the 16 characters the score file
    # keeps: the field shows, and the file keeps, the closest Latin letters.
    run.x.xdotool("type", "--delay", "20", "Łukasz Čech-Kowalski")
    run.x.xdotool("key", "Return")
    score = os.path.join(run.folder, "score.vo2")
    wait_until(lambda: not run.x.find_window("^Name$", run.proc.pid), 10, "the dialog to close")
    content = wait_until(lambda: open(score, "rb").read() if os.path.exists(score) else b"", 10,
                         "score.vo2")
    check("the typed name is written to score.vo2 as it can be kept", content.startswith(b"Lukasz Cech-Kowa"),
          repr(content[:24]))
    time.sleep(0.3)

    check("paused at first: nothing moves", not run.moving(0.4))
    check("the arrow shows over the playfield while paused", run.x.cursor_visible())
    run.click(300, 300, 1)
    check("a left click starts play: the ball moves", run.moving())
    check("the pointer is hidden while playing", not run.x.cursor_visible())
    # The pointer is kept over the playfield: pushed right and up, it stops
    # short of the side panel and below the top of the playfield.
    for _ in range(8):
        run.x.xdotool("mousemove_relative", "--", 60, -60)
    px, py = run.x.pointer()
    left, top = run.at(PLAYFIELD[0], PLAYFIELD[1])
    check("the pointer stays over the playfield while playing",
          (px, py) == (left + 619, top + 25), f"pointer at {px - left}, {py - top}")
    run.click(300, 300, 3)
    time.sleep(0.1)
    check("a right click pauses: nothing moves", not run.moving())
    check("the arrow shows again", run.x.cursor_visible())
    run.x.xdotool("mousemove_relative", "--", 400, 0)
    check("the pointer goes free", run.x.pointer()[0] > left + 630)

    # Leaving the window while playing pauses the game and frees the pointer.
    run.click(300, 300, 1)
    check("playing again after a left click", run.moving())
    run.x.focus_elsewhere()
    time.sleep(0.3)
    check("leaving the window pauses: nothing moves", not run.moving())
    run.x.xdotool("mousemove_relative", "--", 400, 0)
    check("leaving the window frees the pointer", run.x.pointer()[0] > left + 630)
    run.x.xdotool("windowfocus", run.window)
    time.sleep(0.2)

    # The game was under way: a mode button asks first. No keeps it, paused.
    run.click_side(8 + 70, 224 + 14)  # Demo mode
    answer_abandon(run, "n")
    check("No keeps the game paused", not run.moving(0.4))
    run.click_side(8 + 70, 224 + 14)
    answer_abandon(run, "y")
    check("Demo mode runs by itself", run.moving())
    run.click_side(8 + 70, 168 + 14)  # Championship
    time.sleep(0.2)
    check("Championship starts level 1 paused", not run.moving())

    run.click_side(8 + 70, 196 + 14)  # Free Level: the spinner shows again
    time.sleep(0.2)
    lx, ly = run.at(SIDE[0] - 1 + 68, SIDE[1] - 1 + 12)
    level_before = run.x.grab(lx, ly, 53, 33)
    run.click_side(125 + 9, 8 + 8)  # spinner up: the best level of a new file is 1
    time.sleep(0.2)
    check("the spinner cannot pass the best level", run.x.grab(lx, ly, 53, 33) == level_before)

    run.x.close_window(run.window)
    code = run.game.wait(10)
    check("closing the window ends the program", code == 0, f"exit code {code}")


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
