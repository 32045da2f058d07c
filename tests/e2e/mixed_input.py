#!/usr/bin/env python3
"""End-to-end: the mouse and the keys mixed, in both orders, as a new player
plays in the real window (Xvfb, xdotool).

The mouse, then the keys: Championship clicked, Space starts play, Escape
pauses, Return goes on, P pauses. The keys, then the mouse: F2 (and Yes to
the question before the game under way is abandoned), Space, then a right
click pauses and a left click goes on. The recording holds each Space and
Return once as a left click and Championship once for each time it was
chosen: a clicked button never takes the keys that play."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, copy_game, the_recording  # noqa: E402
from xserver import GameWindow  # noqa: E402


def scenario(args, test):
    x = test.x_server()
    played = os.path.join(test.folder("velmora-e2e-mixed-"), "played")
    copy_game(args.game_dir, played)
    w = GameWindow(test, x, played)
    x.xdotool("windowfocus", w.window)
    w.answer_name("")
    x.xdotool("windowfocus", "--sync", w.window)

    # The mouse, then the keys.
    w.click_mode(0)  # Championship
    time.sleep(0.2)
    x.xdotool("key", "space")
    time.sleep(0.5)
    x.xdotool("key", "Escape")
    time.sleep(0.2)
    x.xdotool("key", "Return")
    time.sleep(0.3)
    x.xdotool("key", "p")
    time.sleep(0.2)
    # The keys, then the mouse.
    x.xdotool("key", "F2")
    w.answer_abandon("y")
    x.xdotool("windowfocus", "--sync", w.window)
    x.xdotool("key", "space")
    time.sleep(0.3)
    w.click_playfield(3)
    time.sleep(0.2)
    w.click_playfield(1)
    time.sleep(0.3)
    x.xdotool("key", "Escape")
    time.sleep(0.2)
    code = w.close()
    check("the window closes", code == 0, f"exit {code}")

    text = open(the_recording(played), encoding="latin-1").read()

    def events(name):  # event lines only: "# mode championship" is no choice
        return len(re.findall(rf"^\d+ {name}$", text, re.MULTILINE))
    check("Championship is recorded once for each time it was chosen (a click, F2)",
          events("championship") == 2, f"{events('championship')} times\n{text[-1500:]}")
    check("each Space, Return and left click is one left click",
          events("left") == 4, f"{events('left')} times\n{text[-1500:]}")
    check("each Escape, P and right click is one right click",
          events("right") == 4, f"{events('right')} times\n{text[-1500:]}")


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
