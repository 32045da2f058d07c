#!/usr/bin/env python3
"""End-to-end: the mouse and the keys mixed, in both orders, as a new player
plays in the real window (Xvfb with a window manager, xdotool).

The mouse, then the keys: Championship clicked, Space starts play, Escape
pauses, Return goes on, P pauses. The keys, then the mouse: F2, Space,
then a right click pauses and a left click goes on. The recording holds
each Space and Return once as a left click and Championship once for each
time it was chosen: a clicked button never takes the keys that play."""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_recording import Window, check, copy_game, the_recording  # noqa: E402
from xserver import TestFailure, XServer, window_test_arguments  # noqa: E402


def scenario(x, game_dir, root):
    played = os.path.join(root, "played")
    copy_game(game_dir, played)
    w = Window(x, played)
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
    time.sleep(0.2)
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
    print(text[-1500:], flush=True)
    check("Championship is recorded once for each time it was chosen (a click, F2)",
          text.count(" championship\n") == 2, f"{text.count(' championship')} times")
    check("each Space, Return and left click is one left click",
          text.count(" left\n") == 4, f"{text.count(' left')} times")
    check("each Escape, P and right click is one right click",
          text.count(" right\n") == 4, f"{text.count(' right')} times")


def main():
    args, code = window_test_arguments()
    if code is not None:
        return code
    x = XServer()
    root = tempfile.mkdtemp(prefix="velmora-e2e-mixed-")
    try:
        scenario(x, args.game_dir, root)
    except (TestFailure, OSError, ValueError) as e:
        print(f"FAIL  {e}")
        return 1
    finally:
        x.stop()
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
