#!/usr/bin/env python3
"""End-to-end: one running game for each score file, in a private X server.

Two game folders A and B. A window plays on A. velmora-sim on A is refused,
names the running window and touches no file. A window on B starts beside it
(another score file). A second start on A brings A's window to the front and
ends with status 0, with no second window and no name question. A's window is
killed with SIGKILL; the next start on A is a normal start, and velmora-sim on
A then names that new window."""

import os
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, wait_until  # noqa: E402

CAPTION = "Velmora Ostrany 1.02"


class Folder:
    """A game folder of its own: the programs and the level file."""

    def __init__(self, game_dir, root, name):
        self.path = os.path.join(root, name)
        os.mkdir(self.path)
        for f in ("velmora", "velmora-sim", "VO.lev"):
            shutil.copy2(os.path.join(game_dir, f), self.path)
        self.score = os.path.join(self.path, "score.vo2")

    def program(self, name):
        return os.path.join(self.path, name)


class Games:
    def __init__(self, test):
        self.test = test
        self.x = test.x_server()
        self.root = test.folder("velmora-one-")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = dict(self.x.env, XDG_RUNTIME_DIR=self.runtime)
        self.a = Folder(test.args.game_dir, self.root, "a")
        self.b = Folder(test.args.game_dir, self.root, "b")

    def start(self, folder, name):
        """Starts a window on the folder and answers its name question."""
        proc = self.test.velmora(folder.path, self.env).proc
        window = wait_until(lambda: self.x.find_window(CAPTION, proc.pid), 15, "a main window")[0]
        self.x.xdotool("windowfocus", window)
        dialog = wait_until(lambda: self.x.find_window("^Name$", proc.pid), 15, "the name question")[0]
        self.x.xdotool("windowfocus", "--sync", dialog)
        self.x.xdotool("key", "--clearmodifiers", "ctrl+a")
        self.x.xdotool("type", "--delay", "20", name)
        self.x.xdotool("key", "Return")
        wait_until(lambda: not self.x.find_window("^Name$", proc.pid), 10, "the name question to close")
        wait_until(lambda: os.path.exists(folder.score) and open(folder.score, "rb").read().startswith(
            name.encode()), 10, "the name in score.vo2")
        return proc, window

    def sim(self, folder):
        trace = os.path.join(folder.path, "trace.jsonl")
        result = subprocess.run([folder.program("velmora-sim"), "--steps", "20", "--name", "Sim",
                                 "--trace", trace], env=self.env, capture_output=True, text=True,
                                timeout=30)
        return result, trace

    def focused(self):
        out = self.x.xdotool("getwindowfocus")
        return int(out) if out.isdigit() else None


def snapshot(folder):
    """Every file of the folder and its subfolders (the recordings in replays/
    among them) with its bytes and its time of change."""
    files = {}
    for top, _, names in os.walk(folder.path):
        for name in sorted(names):
            p = os.path.join(top, name)
            with open(p, "rb") as f:
                files[os.path.relpath(p, folder.path)] = (f.read(), os.stat(p).st_mtime_ns)
    return files


def untouched(before, after):
    """What differs between two snapshots, leaving out what the running window
    itself may write meanwhile: its recording in replays/ grows by appending
    (the level's set-up is written a moment after the name question closes)."""
    changed = []
    for name in sorted(set(before) | set(after)):
        if name not in before or name not in after:
            changed.append(name)
        elif before[name] != after[name]:
            grown = name.startswith("replays" + os.sep) and after[name][0].startswith(before[name][0])
            if not grown:
                changed.append(name)
    return changed


def scenario(args, test):
    g = Games(test)
    a1, a1_window = g.start(g.a, "Ada")
    wait_until(lambda: [n for n in snapshot(g.a) if n.startswith("replays" + os.sep)], 10,
               "the window's recording")

    # The simulator against the running window.
    before = snapshot(g.a)
    result, trace = g.sim(g.a)
    check("velmora-sim on a running game's folder fails", result.returncode != 0,
          f"exit {result.returncode}")
    check("it names the running game", f"velmora (process {a1.pid})" in result.stderr,
          result.stderr.strip())
    changed = untouched(before, snapshot(g.a))
    check("it touches no file", not changed and not os.path.exists(trace), ", ".join(changed))

    # Another score file is another game: both windows run.
    b1, b1_window = g.start(g.b, "Bea")
    check("a game on another folder opens its own window",
          len(g.x.find_window(CAPTION)) == 2)
    g.x.xdotool("windowfocus", "--sync", b1_window)
    wait_until(lambda: g.focused() == b1_window, 5, "the focus on B's window")

    # A second start on A: the running window comes to the front.
    second = subprocess.run([g.a.program("velmora")], env=g.env, cwd="/", capture_output=True,
                            timeout=30)
    check("a second start on one score file ends with status 0", second.returncode == 0,
          f"exit {second.returncode}: {second.stderr.decode(errors='replace')}")
    check("no second window and no name question",
          len(g.x.find_window(CAPTION)) == 2 and not g.x.find_window("^Name$"))
    wait_until(lambda: g.focused() == a1_window, 5, "the focus on the running window of A")
    print("ok    the running window comes to the front")
    check("the running game plays on", a1.poll() is None)

    # A crash leaves no blocking lock: the next start is a normal start.
    a1.send_signal(signal.SIGKILL)
    a1.wait(5)
    check("the killed game left its lock file", os.path.exists(g.a.score + ".lock"))
    a2, _ = g.start(g.a, "Cid")
    print("ok    after kill -9 the next start opens a window and asks the name")
    result, _ = g.sim(g.a)
    check("the new window holds the score file", f"velmora (process {a2.pid})" in result.stderr,
          result.stderr.strip())

    # Closing the windows lets go: the simulator then plays on A.
    for window in g.x.find_window(CAPTION):
        g.x.close_window(window)
    check("closing ends the games", a2.wait(10) == 0 and b1.wait(10) == 0)
    check("closing removes the lock file", not os.path.exists(g.a.score + ".lock"))
    result, _ = g.sim(g.a)
    check("velmora-sim plays once the window is closed", result.returncode == 0, result.stderr)


if __name__ == "__main__":
    sys.exit(harness.main(scenario, need_levels=False))
