#!/usr/bin/env python3
"""End-to-end: a game played with the keys alone, in the real window.

The name question is answered with Return, Championship is chosen with F2,
the paddle is moved with Right, A and Left held down, the level is started
with Space, paused with P and Escape and started again with Return. The
fixture's levels hold no brick, so each start clears a level. The recording
of the run, replayed by `velmora-sim --replay` in a copy of the folder as it
was before, reaches the same end and writes the same score file, and it
holds the keys' pointer moves as mouse moves: a recording never learns which
device played."""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import RECORD_SIZE, check, copy_game, replay_in_copy, the_recording  # noqa: E402
from xserver import GameWindow  # noqa: E402


def hold(x, key, seconds):
    x.xdotool("keydown", key)
    time.sleep(seconds)
    x.xdotool("keyup", key)


def scenario(args, test):
    x = test.x_server()
    game_dir, root = args.game_dir, test.folder("velmora-e2e-keys-")
    played, before = os.path.join(root, "played"), os.path.join(root, "before")
    copy_game(game_dir, played)
    with open(os.path.join(played, "VO.lev"), "wb") as f:
        f.write(bytes(RECORD_SIZE * 100))
    shutil.copytree(played, before)

    w = GameWindow(test, x, played)
    x.xdotool("windowfocus", w.window)
    w.answer_name("")
    x.xdotool("windowfocus", "--sync", w.window)
    x.xdotool("key", "F2")  # Championship
    time.sleep(0.2)
    x.xdotool("key", "space")  # the empty level 1 is cleared at once
    time.sleep(0.8)
    x.xdotool("key", "Return")  # level 2
    time.sleep(0.2)
    hold(x, "Right", 0.4)
    hold(x, "a", 0.3)
    x.xdotool("key", "p")
    time.sleep(0.3)
    x.xdotool("key", "Return")  # level 3
    time.sleep(0.8)
    hold(x, "Left", 0.3)
    x.xdotool("key", "Escape")
    time.sleep(0.3)
    code = w.close()
    check("the window closes", code == 0, f"exit {code}")

    recording = the_recording(played)
    text = open(recording, encoding="latin-1").read()
    check("the recording holds the keys' clicks as left clicks", text.count(" left\n") >= 3)
    check("and the keys' pointer as mouse moves", text.count(" mouse ") >= 5)
    check("and the pause as a right click", " right\n" in text)
    end = replay_in_copy(os.path.join(game_dir, "velmora-sim"), recording, before, played)
    check("levels were cleared with the keys", end["level"] >= 3, str(end))


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
