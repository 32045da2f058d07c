#!/usr/bin/env python3
"""End-to-end: a game played in the real window is recorded, and velmora-sim
replays the recording to the same end and the same score file.

Two runs in a private X server, each in a fresh copy of the game folder kept
as it was before the window started:
- the game's own levels: the name question, Championship, pointer moves, a
  left click, a right click and a left click again, the focus taken away,
  Demo mode, Free Level, then the ball left to fall until "GAME OVER";
- levels without bricks: each left click clears a level, so the level changes.
Each recording is replayed by `velmora-sim --replay` in the untouched copy; the
replay must end where the recording's end line says and write the same
score.vo2 byte for byte. Then `velmora --replay` shows a recording (caption,
no score file written, nothing recorded) and refuses a damaged one."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import RECORD_SIZE, check, copy_game, replay_in_copy, the_recording, wait_until  # noqa: E402
from xserver import GameWindow  # noqa: E402

PLAYFIELD = (2, 2)  # the playfield's top-left pixel in the window


def play_to_game_over(test, x, folder):
    w = GameWindow(test, x, folder)
    x.xdotool("windowfocus", w.window)
    w.answer_name("Ada Lovelace")
    w.click_mode(0)  # Championship
    w.move(200)
    w.click_playfield(1, 250)
    for px in range(250, 500, 25):
        w.move(px)
        time.sleep(0.08)
    w.click_playfield(3, 480)  # pause
    time.sleep(0.5)
    w.move(320)
    w.click_playfield(1, 320)  # and on
    time.sleep(0.6)
    x.focus_elsewhere()  # the focus taken away pauses
    time.sleep(0.5)
    x.xdotool("windowfocus", w.window)
    time.sleep(0.3)
    w.click_mode(2)  # Demo: the game under way is abandoned after the question
    w.answer_abandon()
    time.sleep(2.0)
    w.click_mode(1)  # Free Level
    # The paddle far from the ball: every ball falls, each left click plays on,
    # until the game is over and its box is closed.
    end = time.monotonic() + 120
    over = False
    while time.monotonic() < end and not over:
        w.click_playfield(1, 620)
        for _ in range(10):
            time.sleep(0.15)
            if len(w.windows()) > 1:
                over = True
                break
    check("the game ends with a box", over)
    time.sleep(0.3)
    x.xdotool("key", "Return")
    wait_until(lambda: len(w.windows()) == 1, 10, "the box to close")
    time.sleep(0.3)
    # Play is over: the pointer goes where the player moves it, to the side panel.
    w.move(300)
    x.xdotool("mousemove_relative", "--", 400, 0)
    time.sleep(0.2)
    px, _ = x.pointer()
    check("after GAME OVER the pointer is free", px >= w.at(PLAYFIELD[0] + 630, 0)[0],
          f"pointer at {px - w.origin[0]}")
    code = w.close()
    check("the window closes", code == 0, f"exit {code}")


def play_level_changes(test, x, folder):
    w = GameWindow(test, x, folder)
    x.xdotool("windowfocus", w.window)
    w.answer_name("")
    w.click_mode(0)
    for px in (100, 300, 500):
        w.click_playfield(1, px)
        time.sleep(0.8)
    code = w.close()
    check("the window closes", code == 0, f"exit {code}")


def scenario(args, test):
    x = test.x_server()
    game_dir, root = args.game_dir, test.folder("velmora-e2e-rec-")
    sim = os.path.join(game_dir, "velmora-sim")
    # 1. The game's own levels, to a game over.
    played, before = os.path.join(root, "played"), os.path.join(root, "before")
    copy_game(game_dir, played)
    copy_game(game_dir, before)
    play_to_game_over(test, x, played)
    recording = the_recording(played)
    text = open(recording, encoding="latin-1").read()
    for event in ("championship", "demo", "free", "left", "right", "mouse"):
        check(f"the recording holds '{event}'", f" {event}" in text)
    check("the recording holds the name", '# name "Ada Lovelace"' in text)
    end = replay_in_copy(sim, recording, before, played)
    check("the game was over", end["lives"] == 0, str(end))

    # 2. Levels without bricks: level changes.
    played2, before2 = os.path.join(root, "played2"), os.path.join(root, "before2")
    copy_game(game_dir, played2)
    for folder in (played2,):
        with open(os.path.join(folder, "VO.lev"), "wb") as f:
            f.write(bytes(RECORD_SIZE * 100))
    shutil.copytree(played2, before2)
    play_level_changes(test, x, played2)
    recording2 = the_recording(played2)
    end2 = replay_in_copy(sim, recording2, before2, played2)
    check("levels changed", end2["level"] >= 3, str(end2))

    # 3. The window shows a recording: caption, no score file, nothing recorded.
    score_before = open(os.path.join(played2, "score.vo2"), "rb").read()
    w = GameWindow(test, x, played2, ["--replay", recording2])
    x.xdotool("windowfocus", w.window)
    name = x.xdotool("getwindowname", w.window)
    check("the caption says it is a replay", "replay" in name, name)
    wait_until(lambda: "ended" in x.xdotool("getwindowname", w.window), 60, "the replay to end")
    code = w.close()
    check("closing the window ends the replay", code == 0, f"exit {code}")
    check("a replay writes no score file", open(os.path.join(played2, "score.vo2"), "rb").read() == score_before)
    check("a replay records nothing", len(os.listdir(os.path.join(played2, "replays"))) == 1)

    # 4. A damaged recording: an error box, exit 2.
    bad = os.path.join(root, "bad.vorec")
    with open(bad, "w") as f:
        f.write(text.replace("# seed", "# seed x", 1))
    proc = test.velmora(played2, x.env, ["--replay", bad]).proc
    boxes = wait_until(lambda: x.find_window("Velmora Ostrany", proc.pid), 15, "the error box")
    x.xdotool("windowfocus", "--sync", boxes[0])
    x.xdotool("key", "Return")
    check("a damaged recording ends with status 2", proc.wait(10) == 2)


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
