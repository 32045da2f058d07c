#!/usr/bin/env python3
"""End-to-end: `velmora --screenshot FILE` in a private X server writes the
window's client area, 792 x 532, as drawn after the start-up."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import TestFailure  # noqa: E402
from pngread import read_png  # noqa: E402


def scenario(args, test):
    folder = test.folder("velmora-shot-")
    for name in ("velmora", "VO.lev", "Welcome.jpg", "PixBack"):
        src = os.path.join(args.game_dir, name)
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(folder, name))
        elif os.path.exists(src):
            shutil.copy2(src, folder)
    x = test.x_server()
    out = os.path.join(folder, "window.png")
    result = subprocess.run([os.path.join(folder, "velmora"), "--screenshot", out],
                            env=x.env, timeout=60, capture_output=True, text=True)
    if result.returncode != 0:
        raise TestFailure(f"velmora exited with {result.returncode}: {result.stderr}")
    width, height, rows = read_png(out)
    if args.keep:
        shutil.copy2(out, args.keep)
    failures = []

    def expect(what, got, want):
        print(("ok    " if got == want else "FAIL  ") + f"{what}: {got}" +
              ("" if got == want else f", expected {want}"))
        if got != want:
            failures.append(what)

    expect("size", (width, height), (792, 532))
    # sidePanel's gradient: StartColor at its left edge, EndColor in its middle.
    expect("gradient left edge", rows[296][634], (0, 36, 130))
    expect("gradient middle", rows[296][634 + 78], (102, 145, 255))
    # levelDisplay shows a lit 1 in its third cell (its right bar at cell column 12).
    expect("level 1 lit", rows[1 + 12 + 4 + 5][633 + 68 + 5 + 30 + 12], (0, 255, 255))
    # The free-level light is on, the championship light off.
    light_on = rows[1 + 196 + 14][633 + 8 + 20:633 + 8 + 120]
    expect("a lit mode light", (0, 255, 255) in light_on, True)
    # After the start-up the playfield shows level 1, not an empty black field.
    expect("playfield drawn", any(px != (0, 0, 0) for px in rows[200][2:632]), True)
    if "error:" in result.stderr:
        failures.append("error box")
        print("FAIL  the start-up reported: " + result.stderr.strip())
    return failures


def options(parser):
    parser.add_argument("--keep", help="also copy the screenshot here")


if __name__ == "__main__":
    sys.exit(harness.main(scenario, tools=("Xvfb",), need_levels=False, options=options))
