#!/usr/bin/env python3
"""End-to-end: what the player reads when the game's files cannot be written,
in a private X server, with the game folder on a real file system that is
read-only or full (a small tmpfs the test mounts; without the right to mount,
those cases are skipped and say why).

--case read-only: the game folder is read-only. The boxes name the score file
  and the recordings folder with "Read-only file system", on standard error
  too. A second start finds the running game (no lock file can be made beside
  the score file) and ends with status 0 and no second window; a start whose
  runtime folder is read-only too refuses with a box that says why (status 1).
--case no-permission: the game folder may not be written by the player (run
  as a user without root's rights when the test runs as root): the boxes say
  "Permission denied", and a second start finds the running game.
--case full: the game folder is full. The box names the score file with "No
  space left on device"; a second start finds the running game; the score
  file is byte for byte as it was, or holds the new name.
--case recordings-removed: the recordings folder is removed between two level
  changes: the recording is made again, whole, and velmora-sim replays it to
  its end. Where the folder cannot be made again, the player is told once."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import RECORD_SIZE, Skip, check, replay_in_copy, the_recording, wait_until  # noqa: E402
from xserver import GameWindow  # noqa: E402

MAIN = "Velmora Ostrany [0-9]"
BOX = r"^Velmora Ostrany$"


class Mounts:
    """Small tmpfs folders mounted for the test, taken down at the end."""

    def __init__(self):
        self.points = []

    def mount(self, where, options):
        os.makedirs(where, exist_ok=True)
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", where],
                                capture_output=True, text=True)
        if result.returncode != 0:
            return result.stderr.strip() or "mount failed"
        self.points.append(where)
        return None

    @staticmethod
    def read_only(where):
        subprocess.run(["mount", "-o", "remount,ro", where], check=True)

    def clear(self):
        for where in reversed(self.points):
            subprocess.run(["umount", "-l", where], capture_output=True)


class Game(GameWindow):
    """The window program on a folder, its standard error kept in a file of
    its own (the boxes' lines are counted there), stopped with the test."""

    def __init__(self, test, x, folder, env, err, args=(), user=()):  # noqa: super().__init__ starts another way
        self.x = x
        self.err_path = err
        self.err = open(err, "wb")
        test.later(self.err.close)
        self.proc = subprocess.Popen([*user, os.path.join(folder, "velmora"), *args], env=env, cwd="/",
                                     stdout=subprocess.DEVNULL, stderr=self.err)
        test.later(harness.stop_process, self.proc)
        self.window = wait_until(lambda: self.x.find_window(MAIN, self.proc.pid), 15, "the main window")[0]
        gx, gy, _, _ = self.x.geometry(self.window)
        self.origin = (gx, gy)
        # The start-up runs once the window is active.
        self.x.xdotool("windowfocus", self.window)

    def stderr(self):
        self.err.flush()
        return open(self.err_path, encoding="utf-8", errors="replace").read()

    def settle(self, name=None, quiet_for=1.5, within=30):
        """Closes every box the game shows and answers its name question,
        until nothing has come for `quiet_for` seconds. Returns how many boxes
        were closed."""
        boxes = 0
        last = time.monotonic()
        deadline = last + within
        while time.monotonic() < deadline and time.monotonic() - last < quiet_for:
            box = self.x.find_window(BOX, self.proc.pid)
            if box:
                self.x.xdotool("windowfocus", "--sync", box[0])
                self.x.xdotool("key", "Return")
                wait_until(lambda: box[0] not in self.x.find_window(BOX, self.proc.pid), 10, "the box to close")
                boxes += 1
                last = time.monotonic()
                continue
            if self.x.find_window("^Name$", self.proc.pid):
                self.answer_name(name or "")
                last = time.monotonic()
                continue
            time.sleep(0.1)
        return boxes


def show(err):
    for line in box_lines(err):
        print("      said: " + line)


def box_lines(text):
    """The lines of standard error that stand for boxes: not the notes on
    sound and gamepads that a machine without them gets."""
    return [line for line in text.splitlines()
            if line.strip() and not line.startswith(("velmora: no sound", "velmora: no gamepads"))]


def one_line_with(text, *words):
    return any(all(w in line for w in words) for line in text.splitlines())


def environment(x, root, runtime):
    env = dict(x.env, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(root, "config"),
               XDG_DATA_HOME=os.path.join(root, "data"), LANGUAGE="en", LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    return env


def copy_programs(game_dir, into, levels=None):
    shutil.copy2(os.path.join(game_dir, "velmora"), into)
    if levels is None:
        shutil.copy2(os.path.join(game_dir, "VO.lev"), into)
    else:
        with open(os.path.join(into, "VO.lev"), "wb") as f:
            f.write(levels)


def second_start(g, x, folder, env, user=()):
    """A second start on the same score file: the first is found."""
    result = subprocess.run([*user, os.path.join(folder, "velmora")], env=env, cwd="/", capture_output=True,
                            text=True, timeout=60)
    check("a second start ends with status 0", result.returncode == 0, f"{result.returncode}: {result.stderr}")
    check("no second window", len(x.find_window(MAIN)) == 1)
    check("the first game plays on", g.proc.poll() is None)


def read_only_case(test, x, game_dir, root, mounts):
    folder, runtime, closed = (os.path.join(root, n) for n in ("game", "runtime", "closed-runtime"))
    why = mounts.mount(folder, "size=64m") or mounts.mount(runtime, "size=1m,mode=0700") or \
        mounts.mount(closed, "size=1m,mode=0700")
    if why:
        return why
    copy_programs(game_dir, folder)
    mounts.read_only(folder)
    mounts.read_only(closed)
    env = environment(x, root, runtime)
    g = Game(test, x, folder, env, os.path.join(root, "first.err"))
    boxes = g.settle("Ann")
    err = g.stderr()
    show(err)
    score = os.path.join(folder, "score.vo2")
    check("the score file's box names it and the reason",
          one_line_with(err, "File access denied.", score, "Read-only file system"), err)
    check("the recordings' box names the folder and the reason",
          one_line_with(err, "cannot be recorded", os.path.join(folder, "replays") + "/", "Read-only file system"),
          err)
    check("each box was also a line on standard error", boxes == len(box_lines(err)), f"{boxes} boxes:\n{err}")

    second_start(g, x, folder, env)

    refused = subprocess.Popen([os.path.join(folder, "velmora")], env=dict(env, XDG_RUNTIME_DIR=closed), cwd="/",
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    box = wait_until(lambda: x.find_window(BOX, refused.pid), 15, "the refusal's box")[0]
    x.xdotool("windowfocus", "--sync", box)
    x.xdotool("key", "Return")
    _, said = refused.communicate(timeout=15)
    check("a start that cannot make sure it plays alone ends with status 1", refused.returncode == 1,
          f"{refused.returncode}: {said}")
    check("it says why, naming the score file",
          one_line_with(said, "cannot be kept for this game alone", score, "Read-only file system"), said)
    check("no second window", len(x.find_window(MAIN)) == 1)

    code = g.close()
    check("the first window closes", code == 0, f"exit {code}")
    check("nothing was written", sorted(os.listdir(folder)) == ["VO.lev", "velmora"], str(os.listdir(folder)))
    return None


def no_permission_case(test, x, game_dir, root):
    """A folder the player may not write: as a user without root's rights
    (root writes everywhere), or as the player when not root."""
    user = ()
    nobody = 65534
    if os.geteuid() == 0:
        if not shutil.which("setpriv"):
            return "setpriv is not installed, and root writes into every folder"
        user = ("setpriv", f"--reuid={nobody}", f"--regid={nobody}", "--clear-groups")
    os.chmod(root, 0o755)
    folder, runtime = os.path.join(root, "game"), os.path.join(root, "runtime")
    os.makedirs(folder)
    os.makedirs(runtime, 0o700)
    copy_programs(game_dir, folder)
    if user:
        os.chown(runtime, nobody, nobody)
    else:
        os.chmod(folder, 0o555)
    env = dict(environment(x, root, runtime), HOME=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
               XDG_DATA_HOME=os.path.join(runtime, "data"))
    g = Game(test, x, folder, env, os.path.join(root, "first.err"), user=user)
    boxes = g.settle("Ann")
    err = g.stderr()
    show(err)
    score = os.path.join(folder, "score.vo2")
    check("the score file's box names it and the reason",
          one_line_with(err, "File access denied.", score, "Permission denied"), err)
    check("the recordings' box names the folder and the reason",
          one_line_with(err, "cannot be recorded", os.path.join(folder, "replays") + "/", "Permission denied"), err)
    check("each box was also a line on standard error", boxes == len(box_lines(err)), f"{boxes} boxes:\n{err}")
    second_start(g, x, folder, env, user)
    code = g.close()
    check("the first window closes", code == 0, f"exit {code}")
    check("nothing was written", sorted(os.listdir(folder)) == ["VO.lev", "velmora"], str(os.listdir(folder)))
    return None


def made_score_file(game_dir, root):
    """A score file of a game played by velmora-sim, to start from."""
    seed = os.path.join(root, "seed")
    os.makedirs(seed)
    shutil.copy2(os.path.join(game_dir, "VO.lev"), seed)
    subprocess.run([os.path.join(game_dir, "velmora-sim"), "--dir", seed, "--name", "Bea", "--steps", "1"],
                   check=True, capture_output=True, timeout=60)
    return open(os.path.join(seed, "score.vo2"), "rb").read()


def fill(folder):
    """Fills the folder's file system to its last byte."""
    fd = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        for size in (65536, 4096, 512, 64, 1):
            try:
                while os.write(fd, b"\0" * size) > 0:
                    pass
            except OSError:
                pass
    finally:
        os.close(fd)


def full_case(test, x, game_dir, root, mounts):
    folder, runtime = os.path.join(root, "game"), os.path.join(root, "runtime")
    why = mounts.mount(folder, "size=40m") or mounts.mount(runtime, "size=1m,mode=0700")
    if why:
        return why
    copy_programs(game_dir, folder)
    score = os.path.join(folder, "score.vo2")
    before = made_score_file(game_dir, root)
    with open(score, "wb") as f:
        f.write(before)
    fill(folder)
    env = environment(x, root, runtime)
    g = Game(test, x, folder, env, os.path.join(root, "first.err"))
    boxes = g.settle("Kim")
    err = g.stderr()
    show(err)
    check("a box names the score file and the reason",
          one_line_with(err, "Disk full.", score, "No space left on device"), err)
    check("each box was also a line on standard error", boxes == len(box_lines(err)), f"{boxes} boxes:\n{err}")

    second_start(g, x, folder, env)
    code = g.close()
    check("the first window closes", code == 0, f"exit {code}")
    now = open(score, "rb").read()
    check("the score file is as it was, or holds the new name",
          now == before or (now.startswith(b"Kim ") and len(now) == len(before)), repr(now[:60]))
    check("no temporary file is left", not [n for n in os.listdir(folder) if ".tmp" in n], str(os.listdir(folder)))
    return None


def recordings_removed_case(test, x, game_dir, root):
    # Levels without bricks: each left click clears a level, so the level changes.
    played, before = os.path.join(root, "played"), os.path.join(root, "before")
    os.makedirs(played)
    copy_programs(game_dir, played, bytes(RECORD_SIZE * 100))
    shutil.copytree(played, before)
    env = environment(x, root, tempfile.mkdtemp(dir=root))
    replays = os.path.join(played, "replays")

    g = Game(test, x, played, env, os.path.join(root, "removed.err"))
    g.settle()
    g.click_mode(0)
    g.click_playfield(1, 100)
    time.sleep(0.8)
    check("the first level change is recorded", os.path.isdir(replays) and len(os.listdir(replays)) == 1)
    shutil.rmtree(replays)
    for px in (300, 500):
        g.click_playfield(1, px)
        time.sleep(0.8)
    check("no box: the recording was made again", g.settle() == 0, g.stderr())
    code = g.close()
    check("the window closes", code == 0, f"exit {code}")
    recording = the_recording(played)
    check("the recording starts at its first line", open(recording, "rb").read().startswith(b"# "))
    end = replay_in_copy(os.path.join(game_dir, "velmora-sim"), recording, before, played)
    check("the replay has every level change", end["level"] >= 3, str(end))

    # A folder that cannot be made again: told once, and the game goes on.
    shutil.rmtree(replays)
    os.remove(os.path.join(played, "score.vo2"))
    g = Game(test, x, played, env, os.path.join(root, "blocked.err"))
    g.settle()
    g.click_mode(0)
    g.click_playfield(1, 100)
    time.sleep(0.8)
    shutil.rmtree(replays)
    with open(replays, "w") as f:
        f.write("not a folder")
    told = 0
    for px in (300, 500, 200):
        g.click_playfield(1, px)
        time.sleep(0.8)
        told += g.settle(quiet_for=1.0)
    err = g.stderr()
    check("the player is told once", told == 1, f"{told} boxes:\n{err}")
    check("the box names the folder and the reason",
          one_line_with(err, "cannot be recorded", replays + "/", "Not a directory"), err)
    code = g.close()
    check("the window closes", code == 0, f"exit {code}")
    return None


CASES = {"read-only": True, "no-permission": False, "full": True, "recordings-removed": False}


def options(parser):
    parser.add_argument("--case", required=True, choices=list(CASES))


def scenario(args, test):
    root = test.folder("velmora-e2e-trouble-")
    mounts = Mounts()
    test.later(mounts.clear)
    x = test.x_server()
    if args.case == "read-only":
        skipped = read_only_case(test, x, args.game_dir, root, mounts)
    elif args.case == "no-permission":
        skipped = no_permission_case(test, x, args.game_dir, root)
        if skipped:
            raise Skip(skipped)
    elif args.case == "full":
        skipped = full_case(test, x, args.game_dir, root, mounts)
    else:
        skipped = recordings_removed_case(test, x, args.game_dir, root)
    if skipped:
        raise Skip(f"a tmpfs cannot be mounted here ({skipped}); the {args.case} case needs one")


if __name__ == "__main__":
    sys.exit(harness.main(scenario, need_levels=False, options=options))
