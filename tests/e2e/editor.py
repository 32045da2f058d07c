#!/usr/bin/env python3
"""End-to-end: the level editor in a private X server, driven with xdotool.

The editor opens a copy of the game's level sources. Its grid on the screen
shows the pixels velmora-sim shows for level 1. Three clicks paint three
bricks, Ctrl+S saves: the sources and VO.lev hold exactly those bricks and
nothing else changed. A click right after a change, while the checks of the
changed level start, is on the screen at once, and the checks' figures
appear beside the grid. (A playtest of one level takes a fraction of a
second here; clicks during a long one are measured by the editor's
benchmark, bench/EditorBench.cpp.)
F5 hands the level to the game (through a stand-in that writes down its
arguments and runs the real game, which draws its window as it starts):
the game shows the painted bricks, and the editor answers again once it has
closed. Undo gives the level back.
A damaged source is refused with its file and line, and nothing is written.
Killed (SIGKILL) with a change unsaved, the editor has kept it in its
recovery copy within 10 seconds; started again it offers the change, which
comes back with Restore and is saved. Ended with SIGTERM right after a
change, it writes the copy at once and ends with status 0; Throw away at the
next start leaves the set as saved."""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402
from pngread import read_png  # noqa: E402
from xserver import XServer  # noqa: E402

CAPTION = "Velmora Level Editor"
CELL = 15
RECORD = 4132
BRICK_MAP = 100  # the brick map's offset in a level record
# Three empty cells of level 1, low on the grid.
PAINTED = [(5, 28), (6, 28), (20, 29)]


def rgb(data):
    """BGRX screen bytes as RGB bytes."""
    out = bytearray(len(data) // 4 * 3)
    out[0::3], out[1::3], out[2::3] = data[2::4], data[1::4], data[0::4]
    return bytes(out)


class WideScreen(XServer):
    """The editor's window wants a wider screen than the game's."""
    WIDTH, HEIGHT = 1600, 900


class Editor:
    def __init__(self, test, game_dir, sources):
        self.test = test
        self.game_dir = game_dir
        self.x = test.x_server(WideScreen)
        self.root = test.folder("velmora-editor-")
        self.set = os.path.join(self.root, "set")
        shutil.copytree(sources, self.set, ignore=shutil.ignore_patterns("*.cmake", "*.md", "*.png"))
        self.args_file = os.path.join(self.root, "game-args.txt")
        self.game_shot = os.path.join(self.root, "game-shot.png")
        # Writes down what the editor hands the game, then runs the real game
        # with it, which draws its window as it starts and ends.
        stand_in = os.path.join(self.root, "game.sh")
        with open(stand_in, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" > {self.args_file}\n"
                    f"exec {self.program('velmora')} \"$@\" --screenshot {self.game_shot}\n")
        os.chmod(stand_in, 0o755)
        self.env = dict(self.x.env, XDG_DATA_HOME=os.path.join(self.root, "data"),
                        VELMORA_EDITOR_GAME=stand_in)
        self.proc = None

    def program(self, name):
        return os.path.join(self.game_dir, name)

    def start(self, folder):
        self.running = self.test.program([self.program("velmora-editor"), folder], self.env)
        self.proc = self.running.proc
        return wait_until(lambda: self.x.find_window(CAPTION, self.proc.pid), 20, "the editor's window")[0]

    def sim_frame(self):
        """Level 1 as velmora-sim shows it when a Championship starts: RGB rows."""
        game = os.path.join(self.root, "game")
        os.mkdir(game)
        shutil.copy2(os.path.join(self.game_dir, "VO.lev"), game)
        os.symlink(os.path.join(self.game_dir, "PixBack"), os.path.join(game, "PixBack"))
        script = os.path.join(game, "input.txt")
        with open(script, "w") as f:
            f.write("1 championship\n")
        png = os.path.join(game, "frame.png")
        subprocess.run([self.program("velmora-sim"), "--dir", game, "--steps", "1", "--input", script,
                        "--frame", f"1:{png}"], check=True, stdout=subprocess.DEVNULL, timeout=60)
        width, _, rows = read_png(png)
        return [bytes(v for px in row for v in px) for row in rows], width

    def find_grid(self, window, frame, width):
        """The grid's top left on the screen: where the window shows the
        playfield's first rows (the background above level 1's bricks)."""
        wx, wy, ww, wh = self.x.geometry(window)
        screen = rgb(self.x.grab(wx, wy, ww, wh))
        for y in range(wh - 40):
            row = screen[y * ww * 3:(y + 1) * ww * 3]
            at = row.find(frame[0])
            while at >= 0 and at % 3:
                at = row.find(frame[0], at + 1)
            if at < 0:
                continue
            x = at // 3
            if all(screen[(y + k) * ww * 3 + x * 3:(y + k) * ww * 3 + (x + width) * 3] == frame[k]
                   for k in range(1, 40)):
                return wx + x, wy + y
        return None

    def click(self, x, y, button=1):
        self.x.xdotool("mousemove", "--sync", x, y)
        self.x.xdotool("click", button)

    def key(self, window, *keys):
        self.x.xdotool("windowfocus", "--sync", window)
        self.x.xdotool("key", "--clearmodifiers", *keys)


def bricks_of(level_file, level):
    with open(level_file, "rb") as f:
        data = f.read()
    record = data[(level - 1) * RECORD:level * RECORD]
    return record[BRICK_MAP:BRICK_MAP + 1344]


def build(editor, folder):
    out = os.path.join(editor.root, "built.lev")
    subprocess.run([editor.program("velmora-levels"), "build", folder, "-o", out], check=True,
                   stdout=subprocess.DEVNULL, timeout=60)
    with open(out, "rb") as f:
        return f.read()


def run(editor):
    original = {name: open(os.path.join(editor.set, name), "rb").read()
                for name in os.listdir(editor.set)}
    with open(os.path.join(editor.game_dir, "VO.lev"), "rb") as f:
        game_levels = f.read()
    start_bricks = bricks_of(os.path.join(editor.game_dir, "VO.lev"), 1)
    for column, row in PAINTED:
        check(f"cell {column},{row} of level 1 is empty to begin with", start_bricks[row * 42 + column] == 0)

    window = editor.start(editor.set)
    frame, width = editor.sim_frame()
    editor.sim_frame_cached = (frame, width)
    grid = wait_until(lambda: editor.find_grid(window, frame, width), 15, "the grid on the screen")
    check("the grid shows velmora-sim's pixels for level 1", grid is not None)
    gx, gy = grid

    def centre(cell):
        return gx + cell[0] * CELL + CELL // 2, gy + cell[1] * CELL + CELL // 2

    for cell in PAINTED:
        editor.click(*centre(cell))
    # Level 1 is flagged in the list and the title once it is changed.
    wait_until(lambda: editor.x.find_window(r"^\*", editor.proc.pid), 10, "the title to say the set has changes")
    editor.key(window, "ctrl+s")
    wait_until(lambda: os.path.exists(os.path.join(editor.set, "VO.lev")), 10, "VO.lev to be built")
    wait_until(lambda: not editor.x.find_window(r"^\*", editor.proc.pid), 10, "the title to say all is saved")

    saved = bricks_of(os.path.join(editor.set, "VO.lev"), 1)
    expected = bytearray(start_bricks)
    for column, row in PAINTED:
        expected[row * 42 + column] = 1
    check("VO.lev's level 1 holds exactly the painted bricks", saved == bytes(expected))
    with open(os.path.join(editor.set, "VO.lev"), "rb") as f:
        built = f.read()
    check("VO.lev's other levels are the game's", built[RECORD:] == game_levels[RECORD:])
    check("the sources build the same VO.lev", build(editor, editor.set) == built)
    unchanged = [n for n, data in original.items()
                 if n != "level001.txt" and open(os.path.join(editor.set, n), "rb").read() == data]
    check("only level001.txt was rewritten", len(unchanged) == len(original) - 1,
          f"{len(original) - 1 - len(unchanged)} other files changed")

    # Right after a change, while its checks start, a click shows at once.
    probe = (30, 29)
    px, py = centre(probe)
    before = editor.x.pixel(px, py)
    editor.click(gx + 2 * CELL + 7, gy + 29 * CELL + 7)  # a change: a new playtest starts
    time.sleep(0.35)  # past the pause after a change: the checks have started
    panel = (gx + 630 + 30, gy, 250, 400)
    clicked = time.monotonic()
    editor.click(px, py)
    wait_until(lambda: editor.x.pixel(px, py) != before, 2, "the clicked brick on the screen")
    answer = time.monotonic() - clicked
    check("a click while the checks run is on the screen within 0.5 s", answer < 0.5, f"{answer:.3f} s")
    shown = editor.x.grab(*panel)
    wait_until(lambda: editor.x.grab(*panel) != shown, 30, "the playtest's figures beside the grid")
    check("the playtest's figures appear beside the grid", True)

    # F5: the game gets level 1 of the set as it stands, and comes back.
    editor.key(window, "F5")
    # The stand-in makes its file before it has written the arguments into it.
    wait_until(lambda: os.path.exists(editor.args_file) and open(editor.args_file).read().count("\n") >= 4, 10,
               "the game to start")
    args = open(editor.args_file).read().split("\n")
    check("the game starts on level 1 of a level file", args[0] == "--levels" and args[2:4] == ["--try-level", "1"],
          repr(args))
    def drawn():
        try:
            return read_png(editor.game_shot)[2]
        except (OSError, ValueError, zlib.error, struct.error):  # not there, or still being written
            return None

    shot = wait_until(drawn, 20, "the game's window drawn")
    # The playfield lies 2 pixels into the game's window: the painted bricks
    # are there, where the game's own level 1 has none.
    check("the game plays the level as edited: the painted bricks are on its playfield",
          all(shot[2 + cell[1] * CELL + CELL // 2][2 + cell[0] * CELL + CELL // 2] !=
              tuple(frame[cell[1] * CELL + CELL // 2][3 * (cell[0] * CELL + CELL // 2):
                                                      3 * (cell[0] * CELL + CELL // 2) + 3])
              for cell in PAINTED))
    time.sleep(1.5)
    cell = (33, 29)
    before = editor.x.pixel(*centre(cell))
    editor.click(*centre(cell))
    wait_until(lambda: editor.x.pixel(*centre(cell)) != before, 5, "the editor to answer after the game")

    # Undo every change, save: the level is the game's again.
    for _ in range(len(PAINTED) + 3):
        editor.key(window, "ctrl+z")
    editor.key(window, "ctrl+s")
    wait_until(lambda: bricks_of(os.path.join(editor.set, "VO.lev"), 1) == start_bricks, 10,
               "the saved level 1 to be the game's again")
    check("undo restores level 1 in VO.lev", True)
    with open(os.path.join(editor.set, "VO.lev"), "rb") as f:
        check("and the whole set is the game's again", f.read() == game_levels)
    editor.x.close_window(window)
    editor.proc.wait(10)
    check("the editor closes with nothing unsaved", editor.proc.returncode == 0)

    # A damaged source: the error names its file and line; nothing is written.
    damaged = os.path.join(editor.root, "damaged")
    shutil.copytree(editor.set, damaged)
    os.remove(os.path.join(damaged, "VO.lev"))
    path = os.path.join(damaged, "level007.txt")
    lines = open(path).read().split("\n")
    at = lines.index("bricks") + 1
    lines[at] = "?" + lines[at][1:]
    with open(path, "w") as f:
        f.write("\n".join(lines))
    kept = open(path, "rb").read()
    box = editor.start(damaged)
    editor.key(box, "Return")
    editor.proc.wait(10)
    error = editor.running.output()
    check("a damaged source is refused", editor.proc.returncode == 1)
    check("its error names the file and the line", f"level007.txt:{at + 1}:" in error, error.strip())
    check("nothing is written", open(path, "rb").read() == kept and not os.path.exists(
        os.path.join(damaged, "VO.lev")))


def recovery(editor):
    """The editor killed with a change unsaved, then started again."""
    copy = os.path.join(editor.set, "VO.recovery")
    saved = bricks_of(os.path.join(editor.set, "VO.lev"), 1)
    frame, width = editor.sim_frame_cached

    def editor_window():
        return wait_until(lambda: editor.x.find_window(r" - level [0-9]+ - " + CAPTION, editor.proc.pid), 20,
                          "the editor's window")[0]

    def grid_of(window):
        return wait_until(lambda: editor.find_grid(window, frame, width), 15, "the grid on the screen")

    def offered():
        """The question about the recovery copy, a box of its own."""
        return wait_until(lambda: editor.x.find_window("^" + re.escape(CAPTION) + "$", editor.proc.pid), 20,
                          "the question about the recovery copy")[0]

    window = editor.start(editor.set)
    window = editor_window()
    gx, gy = grid_of(window)
    cell = (12, 27)
    at = (gx + cell[0] * CELL + CELL // 2, gy + cell[1] * CELL + CELL // 2)
    before = editor.x.pixel(*at)
    editor.click(*at)
    wait_until(lambda: editor.x.pixel(*at) != before, 5, "the painted brick on the screen")
    painted = time.monotonic()
    wait_until(lambda: os.path.exists(copy), 12, "the recovery copy")
    check("the recovery copy is written within 10 s of a change", time.monotonic() - painted <= 10.0)
    editor.proc.send_signal(signal.SIGKILL)
    editor.proc.wait(10)
    check("a killed editor leaves its recovery copy", os.path.exists(copy))

    editor.start(editor.set)
    box = offered()
    editor.key(box, "alt+r")  # Restore
    window = editor_window()
    gx, gy = grid_of(window)
    at = (gx + cell[0] * CELL + CELL // 2, gy + cell[1] * CELL + CELL // 2)
    wait_until(lambda: editor.x.pixel(*at) != before, 10, "the restored brick on the grid")
    check("restored: the brick painted before the kill is back", True)
    check("and it is unsaved", bool(editor.x.find_window(r"^\*", editor.proc.pid)))
    editor.key(window, "ctrl+s")
    wait_until(lambda: not os.path.exists(copy), 10, "the recovery copy to go with the save")
    expected = bytearray(saved)
    expected[cell[1] * 42 + cell[0]] = 1
    check("the saved set holds the restored brick", bricks_of(os.path.join(editor.set, "VO.lev"), 1) == bytes(expected))
    saved = bytes(expected)

    # SIGTERM right after a change: the copy is written at once, status 0.
    gx, gy = grid_of(window)  # where the grid is once the save's message shows
    other = (14, 27)
    at = (gx + other[0] * CELL + CELL // 2, gy + other[1] * CELL + CELL // 2)
    before = editor.x.pixel(*at)
    editor.click(*at)
    wait_until(lambda: editor.x.pixel(*at) != before, 5, "the second brick on the screen")
    editor.proc.send_signal(signal.SIGTERM)
    editor.proc.wait(10)
    check("SIGTERM ends the editor with status 0", editor.proc.returncode == 0, str(editor.proc.returncode))
    check("SIGTERM writes the recovery copy at once", os.path.exists(copy))

    editor.start(editor.set)
    box = offered()
    editor.key(box, "alt+t")  # Throw away
    window = editor_window()
    gx, gy = grid_of(window)
    at = (gx + other[0] * CELL + CELL // 2, gy + other[1] * CELL + CELL // 2)
    time.sleep(0.5)
    check("thrown away: the grid shows the set as saved", editor.x.pixel(*at) == before,
          f"{editor.x.pixel(*at)} != {before}")
    check("and the recovery copy is gone", not os.path.exists(copy))
    check("and the saved set is as it was", bricks_of(os.path.join(editor.set, "VO.lev"), 1) == saved)
    editor.x.close_window(window)
    editor.proc.wait(10)
    check("the editor closes with nothing unsaved", editor.proc.returncode == 0)


def options(parser):
    parser.add_argument("--sources", required=True)


def scenario(args, test):
    editor = Editor(test, args.game_dir, os.path.abspath(args.sources))
    run(editor)
    recovery(editor)


if __name__ == "__main__":
    sys.exit(harness.main(scenario, need_levels=False, options=options))
