#!/usr/bin/env python3
"""End-to-end: another level set played in the real velmora, and one level of
it tried as the level editor's "Play it" does.

The set is the game's own VO.lev with its levels in reverse order, kept outside
the game folder. The player's score.vo2 (best level 5) is there from the start.

1. `velmora --levels caves.lev` keeps its scores in score-caves-<16 hex digits
   of the set's full path>.vo2, the score-caves.vo2 an older game left carried
   over to it (best level 7): the spinner goes up to 7, not 5, and the name answered reaches that
   file; its lock is the set's own; the game is recorded, and the recording
   replays with the set named (velmora-sim and the window) and is refused
   without it; score.vo2 stays byte for byte as it was.
2. `--try-level 7` starts on level 7 in Free Level without the name question:
   its level display and bricks are those the spinner reached in 1; no score
   file is written, nothing is recorded, and its private folder goes with it.
3. A damaged set gives the errors a damaged VO.lev gives, and a tried level
   beyond the set's end shows one error box, not one for each arrow.
4. --try-level out of reach, or without --levels: exit status 2."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import RECORD_SIZE, check, wait_until  # noqa: E402

SIDE = (634, 2)                # sidePanel's inside corner (its children's origin + 1)
LEVEL_DISPLAY = (68, 12, 53, 33)  # in sidePanel's coordinates
BRICKS = (2, 2, 630, 400)      # the playfield above the paddle and the ball
TRIED = 7


def set_score_name(set_file):
    """The score file of a level set: its stem, then FNV-1a (64 bits) of its real path."""
    mark = 14695981039346656037
    for byte in os.path.realpath(set_file).encode():
        mark = ((mark ^ byte) * 1099511628211) % (1 << 64)
    stem = os.path.splitext(os.path.basename(set_file))[0]
    return f"score-{stem}-{mark:016x}.vo2"


def score_file(name, best_level, rows=()):
    """A score file's bytes: the player line, then ten rows."""
    lines = [name.ljust(16)[:16] + f"{best_level:08d}"]
    rows = list(rows) + ["................00000000"] * (10 - len(rows))
    return "".join(line + "\r\n" for line in lines + rows).encode("latin-1")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class Window:
    """velmora started in a folder with arguments, its main window found."""

    def __init__(self, test, x, folder, args, env):
        self.x = x
        self.game = test.velmora(folder, env, args)
        self.proc = self.game.proc
        self.window = None
        self.origin = None

    def shown(self):
        # The caption names the levels; the game's boxes are called by its name alone.
        windows = wait_until(lambda: self.x.find_window(r"Velmora Ostrany .*levels\)", self.proc.pid), 15,
                             "the main window")
        self.window = windows[0]
        self.origin = self.x.client_origin(self.window)
        # The window takes the focus as a window manager would give it: the
        # start-up runs at its first activation.
        self.x.xdotool("windowfocus", self.window)
        return self

    def at(self, dx, dy):
        return self.origin[0] + dx, self.origin[1] + dy

    def click_side(self, px, py):
        """Clicks a point given in sidePanel's coordinates."""
        x, y = self.at(SIDE[0] - 1 + px, SIDE[1] - 1 + py)
        self.x.xdotool("mousemove", x, y)
        self.x.xdotool("click", 1)
        time.sleep(0.15)

    def level_display(self):
        x, y = self.at(SIDE[0] - 1 + LEVEL_DISPLAY[0], SIDE[1] - 1 + LEVEL_DISPLAY[1])
        return self.x.grab(x, y, LEVEL_DISPLAY[2], LEVEL_DISPLAY[3])

    def bricks(self):
        x, y = self.at(BRICKS[0], BRICKS[1])
        return self.x.grab(x, y, BRICKS[2], BRICKS[3])

    def windows(self):
        return self.x.find_window("Velmora Ostrany", self.proc.pid)

    def close(self):
        self.x.close_window(self.window)
        code = self.game.wait(10)
        if code is None:
            self.game.stop()
        return code

    def output(self):
        return self.game.output()


class Scene:
    def __init__(self, test):
        game_dir = test.args.game_dir
        self.test = test
        self.x = test.x_server()
        self.root = test.folder("velmora-e2e-sets-")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = dict(self.x.env, XDG_RUNTIME_DIR=self.runtime)
        self.game_dir = game_dir
        self.folder = self.game_copy("game")
        self.sim = os.path.join(self.folder, "velmora-sim")
        levels = read(os.path.join(game_dir, "VO.lev"))
        check("the game's level file holds 100 records", len(levels) == RECORD_SIZE * 100, str(len(levels)))
        records = [levels[i * RECORD_SIZE:(i + 1) * RECORD_SIZE] for i in range(100)]
        os.mkdir(os.path.join(self.root, "sets"))
        self.set = os.path.join(self.root, "sets", "caves.lev")
        write(self.set, b"".join(reversed(records)))
        self.score = os.path.join(self.folder, "score.vo2")
        self.player_scores = score_file("Ada Lovelace", 5, ["Ada Lovelace    00012345"])
        write(self.score, self.player_scores)
        # An older game's score file of the set, named after the set alone:
        # the first start of the set carries it over to the set's own name.
        write(os.path.join(self.folder, "score-caves.vo2"), score_file("Set Player", TRIED))
        self.set_score = os.path.join(self.folder, set_score_name(self.set))
        self.windows = []

    def game_copy(self, name):
        folder = os.path.join(self.root, name)
        os.mkdir(folder)
        for f in ("velmora", "velmora-sim", "VO.lev", "Welcome.jpg", "PixBack"):
            src = os.path.join(self.game_dir, f)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(folder, f))
            elif os.path.exists(src):
                shutil.copy2(src, folder)
        return folder

    def start(self, folder, *args):
        w = Window(self.test, self.x, folder, list(args), self.env)
        self.windows.append(w)
        return w.shown()

    def recordings(self):
        replays = os.path.join(self.folder, "replays")
        return sorted(os.listdir(replays)) if os.path.isdir(replays) else []


def answer_name(scene, w):
    dialogs = wait_until(lambda: scene.x.find_window("^Name$", w.proc.pid), 15, "the name question")
    scene.x.xdotool("windowfocus", "--sync", dialogs[0])
    scene.x.xdotool("key", "Return")
    wait_until(lambda: not scene.x.find_window("^Name$", w.proc.pid), 10, "the name question to close")
    time.sleep(0.3)


def play_the_set(scene):
    """Part 1; returns the level display and the bricks at the tried level."""
    before = os.path.join(scene.root, "before")
    shutil.copytree(scene.folder, before)
    w = scene.start(scene.folder, "--levels", scene.set)
    answer_name(scene, w)
    check("the set's own score file holds the name",
          read(scene.set_score).startswith(b"Set Player      00000007"), repr(read(scene.set_score)[:24]))
    check("the set takes a lock of its own", os.path.exists(scene.set_score + ".lock"))
    refused = subprocess.run([scene.sim, "--dir", scene.folder, "--levels", scene.set, "--steps", "1"],
                             env=scene.env, capture_output=True, text=True, timeout=60)
    check("velmora-sim on the same set is refused while it plays", refused.returncode == 3,
          f"{refused.returncode}: {refused.stderr}")

    w.click_side(8 + 70, 196 + 14)  # Free Level
    shown = [w.level_display()]
    for _ in range(TRIED):  # one more than the set's best level allows
        w.click_side(125 + 9, 8 + 8)  # spinner up
        shown.append(w.level_display())
    check("the spinner goes up to the set's best level, not score.vo2's",
          len(set(shown[:TRIED])) == TRIED and shown[TRIED] == shown[TRIED - 1])
    reached = (shown[TRIED - 1], w.bricks())
    # A moment of play, so that the recording has ticks to show.
    x, y = w.at(300, 300)
    scene.x.xdotool("mousemove", x, y)
    scene.x.xdotool("click", 1)
    time.sleep(0.8)
    scene.x.xdotool("click", 3)
    time.sleep(0.2)
    code = w.close()
    check("closing the set's window ends the program", code == 0, f"exit {code}")
    check("score.vo2 is unchanged, byte for byte", read(scene.score) == scene.player_scores)
    check("the set's lock is gone", not os.path.exists(scene.set_score + ".lock"))

    recordings = scene.recordings()
    check("the set's game is recorded", len(recordings) == 1, str(recordings))
    recording = os.path.join(scene.folder, "replays", recordings[0])
    replayed = subprocess.run([scene.sim, "--replay", recording, "--dir", before, "--levels", scene.set],
                              env=scene.env, capture_output=True, text=True, timeout=120)
    check("velmora-sim replays it with the set named", replayed.returncode == 0 and not replayed.stderr,
          f"{replayed.returncode}: {replayed.stderr}")
    check("that replay ends with the set's score file as the window left it",
          read(os.path.join(before, os.path.basename(scene.set_score))) == read(scene.set_score))
    shutil.rmtree(before)
    shutil.copytree(scene.folder, before)
    os.remove(os.path.join(before, os.path.basename(scene.set_score)))
    refused = subprocess.run([scene.sim, "--replay", recording, "--dir", before],
                             env=scene.env, capture_output=True, text=True, timeout=60)
    check("without the set it is refused as other levels", refused.returncode == 2 and "level file" in refused.stderr,
          f"{refused.returncode}: {refused.stderr}")
    shutil.rmtree(before)

    score_before = read(scene.set_score)
    w = scene.start(scene.folder, "--replay", recording, "--levels", scene.set)
    caption = scene.x.xdotool("getwindowname", w.window)
    check("the window shows the set's recording", "replay" in caption, caption)
    wait_until(lambda: "ended" in scene.x.xdotool("getwindowname", w.window), 60, "the replay to end")
    code = w.close()
    check("the replay in the window ends with status 0", code == 0, f"exit {code}")
    check("the replay writes no score file", read(scene.set_score) == score_before)
    return reached


def try_a_level(scene, reached):
    scores_before = (read(scene.score), read(scene.set_score))
    recordings_before = scene.recordings()
    w = scene.start(scene.folder, "--levels", scene.set, "--try-level", str(TRIED))
    level, bricks = reached
    wait_until(lambda: w.level_display() == level, 15, f"the level display to show level {TRIED}")
    check(f"--try-level {TRIED} shows the bricks of level {TRIED} of the set", w.bricks() == bricks)
    check("no name question is asked", not scene.x.find_window("^Name$", w.proc.pid))
    check("its score table is in a private folder while it runs",
          any(n.startswith("velmora-try-") for n in os.listdir(scene.runtime)), str(os.listdir(scene.runtime)))
    code = w.close()
    check("closing the tried level ends the program with status 0", code == 0, f"exit {code}")
    check("trying a level writes no score file", (read(scene.score), read(scene.set_score)) == scores_before)
    check("trying a level records nothing", scene.recordings() == recordings_before)
    check("its private folder is gone", not any(n.startswith("velmora-try-") for n in os.listdir(scene.runtime)),
          str(os.listdir(scene.runtime)))


def screenshot_errors(scene, folder, *args):
    out = os.path.join(scene.root, "shot.png")
    result = subprocess.run([os.path.join(folder, "velmora"), *args, "--screenshot", out],
                            env=scene.env, capture_output=True, text=True, timeout=60)
    check(" ".join(["velmora", *args, "--screenshot"]) + " runs", result.returncode == 0, result.stderr)
    return [line for line in result.stderr.splitlines() if line.startswith("error:")]


def damaged_sets(scene):
    records = read(scene.set)
    short = os.path.join(scene.root, "sets", "short.lev")
    write(short, records[:RECORD_SIZE // 2])
    bad_game = scene.game_copy("bad-game")
    write(os.path.join(bad_game, "VO.lev"), records[:RECORD_SIZE // 2])
    from_set = screenshot_errors(scene, scene.folder, "--levels", short)
    from_game = screenshot_errors(scene, bad_game)
    check("a short set gives an error at start-up", len(from_set) == 1, str(from_set))
    check("the same error as a short VO.lev", from_set == from_game, f"{from_set} against {from_game}")
    # A set that is not there ends the start as a recording that is not
    # there does: one line, status 2, no window, no name question, no score
    # file of its own.
    none = os.path.join(scene.root, "sets", "none.lev")
    for extra in ([], ["--screenshot", os.path.join(scene.root, "shot.png")]):
        result = subprocess.run([os.path.join(scene.folder, "velmora"), "--levels", none, *extra],
                                env=scene.env, capture_output=True, text=True, timeout=60)
        lines = [line for line in result.stderr.splitlines() if line.strip()]
        check("a missing set ends with status 2 and one line" + (" (screenshot)" if extra else ""),
              result.returncode == 2 and lines == [f"velmora: The level set {none} cannot be read: "
                                                   "No such file or directory."],
              f"{result.returncode}: {result.stderr}")
    score_folder = os.path.dirname(scene.set_score)
    check("a missing set leaves no score file behind",
          not any(n.startswith("score-none") for n in os.listdir(score_folder)), str(os.listdir(score_folder)))
    check("score.vo2 is still unchanged", read(scene.score) == scene.player_scores)

    # Ten levels: trying level 50 stops at the first level that cannot be read.
    ten = os.path.join(scene.root, "sets", "ten.lev")
    write(ten, records[:RECORD_SIZE * 10])
    w = scene.start(scene.folder, "--levels", ten, "--try-level", "50")
    wait_until(lambda: len(w.windows()) >= 2, 15, "the error box")
    box = [win for win in w.windows() if win != w.window][0]
    scene.x.xdotool("windowfocus", "--sync", box)
    scene.x.xdotool("key", "Return")
    wait_until(lambda: len(w.windows()) == 1, 10, "the error box to close")
    time.sleep(1.0)
    check("one error box, not one for each arrow", len(w.windows()) == 1)
    code = w.close()
    check("the window closes with status 0 after the error", code == 0, f"exit {code}")


def refused_command_lines(scene):
    for args, what in ((["--try-level", "5"], "without --levels"),
                       (["--levels", scene.set, "--try-level", "101"], "beyond level 100"),
                       (["--levels", scene.set, "--try-level", "0"], "below level 1")):
        result = subprocess.run([os.path.join(scene.folder, "velmora"), *args], env=scene.env,
                                capture_output=True, text=True, timeout=60)
        check(f"--try-level {what} ends with status 2", result.returncode == 2, str(result.returncode))
        check(f"--try-level {what} says why on standard error", "--try-level" in result.stderr, result.stderr)


def scenario(args, test):
    scene = Scene(test)
    reached = play_the_set(scene)
    try_a_level(scene, reached)
    damaged_sets(scene)
    refused_command_lines(scene)


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
