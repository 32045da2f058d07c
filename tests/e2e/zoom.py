#!/usr/bin/env python3
"""End-to-end: the window zoomed and full screen in a private X server.

- `velmora --zoom K --screenshot` at 1x, 2x and 3x on a large screen: the
  playfield of the 2x and 3x windows is the 1x playfield with each pixel
  repeated K x K times, byte for byte, and the side panel is drawn K times
  larger (its gradient at the scaled place).
- Full screen on a 1920 x 1080 screen: the game at 2x, centred, black around.
- Playing full screen, the pointer is held in the scaled playfield rectangle
  (X11, absolute moves); Ctrl+1 brings the window back to its 1x size with the
  game going on."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import TestFailure, wait_until  # noqa: E402
from pngread import read_png  # noqa: E402
from xserver import XServer  # noqa: E402

PLAYFIELD = (2, 2, 630, 528)
FAILURES = []


def check(name, ok, detail=""):
    """Counts a failed check and goes on: each picture is checked whole."""
    print(("ok    " if ok else "FAIL  ") + name + (f": {detail}" if detail and not ok else ""))
    if not ok:
        FAILURES.append(name)


class BigScreen(XServer):
    WIDTH, HEIGHT = 2600, 1800


class FullHdScreen(XServer):
    WIDTH, HEIGHT = 1920, 1080


def screenshot(folder, x, name, *options):
    out = os.path.join(folder, name)
    result = subprocess.run([os.path.join(folder, "velmora"), *options, "--screenshot", out],
                            env=x.env, timeout=60, capture_output=True, text=True)
    if result.returncode != 0:
        raise TestFailure(f"velmora {' '.join(options)} exited with {result.returncode}: {result.stderr}")
    os.remove(os.path.join(folder, "score.vo2"))  # each shot starts as the first
    return read_png(out)


def playfield_mismatches(one, shot, k, origin=(0, 0)):
    """How many pixels of the zoomed shot's playfield differ from the 1x
    playfield with each pixel repeated k x k times."""
    _, _, rows1 = one
    _, _, rows = shot
    ox, oy = origin
    bad = 0
    for y in range(PLAYFIELD[1], PLAYFIELD[1] + PLAYFIELD[3]):
        src = rows1[y][PLAYFIELD[0]:PLAYFIELD[0] + PLAYFIELD[2]]
        want = [px for px in src for _ in range(k)]
        for dy in range(k):
            row = rows[oy + y * k + dy]
            got = row[ox + PLAYFIELD[0] * k:ox + (PLAYFIELD[0] + PLAYFIELD[2]) * k]
            bad += sum(1 for a, b in zip(got, want) if a != b)
    return bad


def settled(value, want, timeout=2):
    """value() once it equals want, or its last value after timeout s."""
    try:
        return wait_until(lambda: value() == want and want, timeout, f"{want}")
    except TestFailure:
        return value()


def shots(test):
    folder = test.game_folder()
    x = test.x_server(BigScreen)
    one = screenshot(folder, x, "zoom1.png")
    check("1x is 792 x 532", one[:2] == (792, 532), f"{one[:2]}")
    for k in (2, 3):
        shot = screenshot(folder, x, f"zoom{k}.png", "--zoom", str(k))
        check(f"{k}x is {792 * k} x {532 * k}", shot[:2] == (792 * k, 532 * k), f"{shot[:2]}")
        check(f"the {k}x playfield is the 1x one, each pixel {k} x {k}",
              playfield_mismatches(one, shot, k) == 0)
        # sidePanel's gradient: its left edge at 634 in 1x, row 296.
        check(f"the side panel is drawn {k} times larger",
              shot[2][296 * k][634 * k] == one[2][296][634], f"{shot[2][296 * k][634 * k]}")
    keep = os.environ.get("VELMORA_E2E_ARTEFACTS")
    if keep:
        os.makedirs(keep, exist_ok=True)
        for k in (1, 2, 3):
            shutil.copy2(os.path.join(folder, f"zoom{k}.png"), keep)
    return one


def full_screen(test, one):
    folder = test.game_folder()
    x = test.x_server(FullHdScreen)
    shot = screenshot(folder, x, "full.png", "--fullscreen")
    check("full screen fills the screen", shot[:2] == (1920, 1080), f"{shot[:2]}")
    ox, oy = (1920 - 2 * 792) // 2, (1080 - 2 * 532) // 2
    check("full screen shows the game at 2x, centred",
          playfield_mismatches(one, shot, 2, (ox, oy)) == 0)
    check("black around the game", shot[2][2][2] == (0, 0, 0) and shot[2][1079][1919] == (0, 0, 0),
          f"{shot[2][2][2]} {shot[2][1079][1919]}")

    # Play full screen: the pointer is held in the rectangle as large as shown.
    proc = test.velmora(folder, x.env, ["--fullscreen"]).proc
    window = wait_until(lambda: x.find_window("Velmora Ostrany", proc.pid), 15, "the main window")[0]
    x.xdotool("windowfocus", window)
    dialog = wait_until(lambda: x.find_window("^Name$", proc.pid), 15, "the name question")[0]
    x.xdotool("windowfocus", "--sync", dialog)
    x.xdotool("key", "Return")
    wait_until(lambda: not x.find_window("^Name$", proc.pid), 10, "the dialog to close")
    x.xdotool("windowfocus", "--sync", window)
    px0, py0 = ox + 2 * (PLAYFIELD[0] + 300), oy + 2 * (PLAYFIELD[1] + 300)
    x.xdotool("mousemove", px0, py0)
    x.xdotool("click", 1)
    left = ox + 2 * (PLAYFIELD[0] - 1)
    top = oy + 2 * (PLAYFIELD[1] + 25)
    # Once play has started the pointer is held: sent to the corner, it comes
    # back to the rectangle's corner.
    def sent_to_corner():
        x.xdotool("mousemove", 0, 0)
        return x.pointer()

    at = settled(sent_to_corner, (left, top), 5)
    check("the pointer is held at the scaled rectangle's top left", at == (left, top),
          f"at {at}, rectangle from {(left, top)}")
    right, bottom = left + 2 * 621 - 1, top + 2 * 492 - 1
    x.xdotool("mousemove", 1919, 1079)
    at = settled(x.pointer, (right, bottom))
    check("and at its bottom right", at == (right, bottom),
          f"at {at}, rectangle to {(right, bottom)}")
    # Back to a window: the game goes on where it was, no second name question.
    x.xdotool("key", "F11")
    size = settled(lambda: x.geometry(window)[2:], (792, 532), 5)
    check("F11 gives the window back at its size", size == (792, 532), f"{size[0]} x {size[1]}")
    check("no second name question", not x.find_window("^Name$", proc.pid))
    proc.terminate()
    proc.wait(10)


def scenario(args, test):
    one = shots(test)
    full_screen(test, one)
    return FAILURES


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
