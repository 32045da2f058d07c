#!/usr/bin/env python3
"""End-to-end: the side panel's menu takes a player to the level sets, the
recordings and the level editor, in the real velmora under Xvfb, through the
menu as a player opens it (a right click on the side panel, then the keys).

The player's data folder (XDG_DATA_HOME) holds castles.lev, a copy of the
game's levels.

1. A game on the game's own levels plays Demo mode a moment; "Recordings..."
   lists its recording, and Return on it shows it in a replay window.
2. "Level set" > castles starts the game on castles (its caption names it,
   its score file is score-castles-<16 hex digits>.vo2) and the first window ends; the choice
   is in settings.ini, and a plain `velmora` starts on castles again.
3. "Level set" > the game's own levels goes back: the settings lose the set.
4. "Make levels..." starts velmora-editor, found beside the game."""

import glob
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Skip, check, wait_until  # noqa: E402

SIDE = (634, 2)  # sidePanel's inside corner (its children's origin + 1)
MENU_AT = (20, 300)  # a free place of the side panel, in its coordinates
# The settings menu from the top, by the keys: Sound, Volume, Zoom, Full
# screen, Keys and gamepad..., Level set, Recordings..., Make levels...
# (separators skipped).
LEVEL_SET, RECORDINGS, MAKE_LEVELS = 6, 7, 8


class Scene:
    def __init__(self, test, game_dir):
        self.test = test
        self.x = test.x_server()
        self.root = test.folder("velmora-e2e-reach-")
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)
        self.data = os.path.join(self.root, "data")
        os.makedirs(os.path.join(self.data, "velmora"))
        self.env = dict(self.x.env, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=self.data,
                        XDG_CONFIG_HOME=os.path.join(self.root, "config"))
        self.folder = os.path.join(self.root, "game")
        os.mkdir(self.folder)
        for f in ("velmora", "velmora-editor", "VO.lev", "Welcome.jpg", "PixBack", "translations"):
            src = os.path.join(game_dir, f)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(self.folder, f))
            elif os.path.exists(src):
                shutil.copy2(src, self.folder)
        self.castles = os.path.join(self.data, "velmora", "castles.lev")
        shutil.copy2(os.path.join(game_dir, "VO.lev"), self.castles)

    def start(self, *args):
        return self.test.velmora(self.folder, self.env, args).proc

    def main_window(self, caption, pid=None, timeout=20):
        return wait_until(lambda: self.x.find_window(caption, pid), timeout, f"a window named {caption!r}")[0]

    def answer_name(self, window):
        # The start-up runs at the window's first activation, as a window manager gives it.
        self.x.xdotool("windowfocus", window)
        dialogs = wait_until(lambda: self.x.find_window("^Name$"), 15, "the name question")
        self.x.xdotool("windowfocus", "--sync", dialogs[0])
        self.x.xdotool("key", "Return")
        wait_until(lambda: not self.x.find_window("^Name$"), 10, "the name question to close")
        time.sleep(0.3)

    def menu(self, window, down, then=("Return",)):
        """Opens the side panel's menu with a right click and picks an entry by the keys."""
        self.x.xdotool("windowfocus", "--sync", window)
        ox, oy = self.x.client_origin(window)
        self.x.xdotool("mousemove", ox + SIDE[0] - 1 + MENU_AT[0], oy + SIDE[1] - 1 + MENU_AT[1])
        self.x.xdotool("click", 3)
        time.sleep(0.5)
        for _ in range(down):
            self.x.xdotool("key", "Down")
        for key in then:
            self.x.xdotool("key", key)
            time.sleep(0.3)

    def settings(self):
        path = os.path.join(self.folder, "settings.ini")
        return open(path, encoding="utf-8").read() if os.path.exists(path) else ""



def own_levels_and_recordings(s):
    first = s.start()
    window = s.main_window(r"Velmora Ostrany .*levels\) - \S+$", first.pid)
    s.answer_name(window)
    ox, oy = s.x.client_origin(window)
    s.x.xdotool("mousemove", ox + SIDE[0] - 1 + 8 + 70, oy + SIDE[1] - 1 + 224 + 14)  # Demo mode
    s.x.xdotool("click", 1)
    time.sleep(2)
    s.menu(window, RECORDINGS)
    dialog = s.main_window("^Recordings - ", first.pid, 10)
    s.x.xdotool("windowfocus", "--sync", dialog)
    s.x.xdotool("key", "Return")  # watch the newest: this run's own
    replay = s.main_window("replay of", None, 20)
    check("Recordings... lists the run's recording and shows it in a replay window", True)
    s.x.close_window(replay)
    wait_until(lambda: not s.x.find_window("replay of"), 20, "the replay window to close")
    if s.x.find_window("^Recordings - ", first.pid):
        s.x.xdotool("windowfocus", "--sync", dialog)
        s.x.xdotool("key", "Escape")
    wait_until(lambda: not s.x.find_window("^Recordings - ", first.pid), 10, "the list to close")
    return first, window


def ended(pid):
    """Whether the process has ended (gone, or a zombie its parent has not
    waited for)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(") ", 1)[-1].startswith("Z")
    except OSError:
        return True


def switch_sets(s, first, window):
    s.menu(window, LEVEL_SET, ("Right", "Down", "Return"))
    castles = s.main_window(r"Velmora Ostrany .* - castles$")
    check("the first window ends once the set's game runs", first.wait(20) == 0)
    check("the choice is kept in the settings", f"levels = {s.castles}" in s.settings(), s.settings())
    s.answer_name(castles)
    check("the set keeps its own score file", len(glob.glob(os.path.join(s.folder, "score-castles-*.vo2"))) == 1,
          str(os.listdir(s.folder)))
    # The set's game was started by the first one: its process is found by
    # its window. Its window goes a moment before the process ends and lets
    # go of the set's score lock; a start before that is a second start.
    pid = int(s.x.xdotool("getwindowpid", castles))
    s.x.close_window(castles)
    wait_until(lambda: ended(pid), 20, "the set's game to end")

    again = s.start()
    castles = s.main_window(r"Velmora Ostrany .* - castles$", again.pid)
    check("a plain start plays the chosen set", True)
    s.answer_name(castles)
    s.menu(castles, LEVEL_SET, ("Right", "Return"))  # the game's own levels, the first entry
    own = s.main_window(r"Velmora Ostrany .*levels\) - \S+$")
    check("the game's own levels again", again.wait(20) == 0 and "levels =" not in s.settings(), s.settings())
    return own


def make_levels(s, own):
    s.answer_name(own)
    s.menu(own, MAKE_LEVELS)
    editor = wait_until(lambda: s.x.find_window("Velmora Level Editor"), 20, "the level editor")
    check("Make levels... starts the level editor", bool(editor))
    for w in editor:
        s.x.close_window(w)


def scenario(args, test):
    if not os.path.exists(os.path.join(args.game_dir, "velmora-editor")):
        raise Skip("no velmora-editor in the game folder")
    scene = Scene(test, args.game_dir)
    first, window = own_levels_and_recordings(scene)
    own = switch_sets(scene, first, window)
    make_levels(scene, own)


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
