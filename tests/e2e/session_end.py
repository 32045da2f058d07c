#!/usr/bin/env python3
"""End-to-end: a session that ends under the game loses nothing.

Cases (--case), each in a private X server and a fresh copy of the game folder
kept as it was before the window started:
- signals-play: SIGTERM, SIGHUP and SIGINT while Demo mode plays close the
  game as a window close does: status 0, the recording ends with its end
  line, and velmora-sim --replay replays it to that end and the same
  score.vo2, byte for byte;
- signals-name: the same signals while the name question is open (a modal
  dialog inside the start-up): the question is closed as its Cancel closes it,
  then the window; status 0, the recording replays;
- kill: SIGKILL at random moments of a Demo game: each recording, cut short
  or not, is replayed by velmora-sim to its last whole line, and it holds all
  but the last few seconds of the game;
- display-lost: the X server killed under a game in Demo mode: the game ends
  with status 1 and one line on standard error (never an abort), and its
  recording is written whole, replayed to its end by velmora-sim."""

import json
import os
import random
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, copy_game, wait_until  # noqa: E402

SIDE = (634, 2)
STEP_MS = 15  # a step of Demo mode
MOST_LOST_MS = 5000  # what a kill may lose at most


def signals_at_default():
    for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(s, signal.SIG_DFL)


class Game:
    def __init__(self, x, folder):
        self.x = x
        self.errors_path = os.path.join(folder, "..", os.path.basename(folder) + "-stderr.txt")
        self.errors_file = open(self.errors_path, "wb")
        self.proc = subprocess.Popen([os.path.join(folder, "velmora")], env=x.env, cwd="/",
                                     stdout=subprocess.DEVNULL, stderr=self.errors_file,
                                     preexec_fn=signals_at_default)

    def errors(self):
        with open(self.errors_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def name_question(self):
        # The start-up, and with it the question, comes at the window's first activation.
        self.window = wait_until(lambda: self.x.find_window("Velmora Ostrany", self.proc.pid), 15,
                                 "the main window")[0]
        self.x.xdotool("windowfocus", self.window)
        return wait_until(lambda: self.x.find_window("^Name$", self.proc.pid), 15, "the name question")[0]

    def answer_name(self, text):
        dialog = self.name_question()
        self.x.xdotool("windowfocus", "--sync", dialog)
        self.x.xdotool("key", "--clearmodifiers", "ctrl+a")
        self.x.xdotool("type", "--delay", "20", text)
        self.x.xdotool("key", "Return")
        wait_until(lambda: not self.x.find_window("^Name$", self.proc.pid), 10, "the name question to close")
        time.sleep(0.3)

    def demo(self):
        gx, gy, _, _ = self.x.geometry(self.window)
        self.x.xdotool("mousemove", gx + SIDE[0] - 1 + 8 + 70, gy + SIDE[1] - 1 + 168 + 28 * 2 + 14)
        self.x.xdotool("click", 1)
        return time.monotonic()

    def wait(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait(5)
            return None
        finally:
            self.errors_file.close()


def the_recording(folder):
    replays = os.path.join(folder, "replays")
    names = sorted(os.listdir(replays)) if os.path.isdir(replays) else []
    check("one recording in replays/", len(names) == 1, str(names))
    return os.path.join(replays, names[0])


def last_line(recording):
    with open(recording, "rb") as f:
        text = f.read().decode("latin-1")
    return text, text.splitlines()[-1] if text else ""


def replay(game_dir, recording, before, played=None):
    """velmora-sim --replay in the copy as it was before the window started."""
    out = subprocess.run([os.path.join(game_dir, "velmora-sim"), "--replay", recording, "--dir", before,
                          "--trace", "-"], capture_output=True, text=True, timeout=300)
    check("velmora-sim --replay runs", out.returncode == 0, out.stderr)
    check("the replay ends as the recording says", "ends otherwise" not in out.stderr, out.stderr)
    end = json.loads(out.stdout.strip().splitlines()[-1])
    if played is not None:
        with open(os.path.join(before, "score.vo2"), "rb") as a, \
                open(os.path.join(played, "score.vo2"), "rb") as b:
            check("the replay writes the same score.vo2 byte for byte", a.read() == b.read())
    return end, out.stderr


def fresh_pair(game_dir, root, name):
    played, before = os.path.join(root, name), os.path.join(root, name + "-before")
    copy_game(game_dir, played)
    copy_game(game_dir, before)
    return played, before


def whole_recording_replays(game_dir, played, before):
    recording = the_recording(played)
    text, last = last_line(recording)
    check("the recording ends with its end line", text.endswith("\n") and last.startswith("# end "), last)
    recorded = json.loads(last[6:])
    end, said = replay(game_dir, recording, before, played)
    check("the replay stops at the recorded step", end["step"] == recorded["step"],
          f"{end['step']} vs {recorded['step']}")
    check("the recording was whole", "cut short" not in said, said)
    return recorded


def signals_play(x, game_dir, root):
    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        print(f"--    {sig.name} in Demo mode")
        played, before = fresh_pair(game_dir, root, "play-" + sig.name)
        game = Game(x, played)
        game.answer_name("Signal")
        game.demo()
        time.sleep(3.0)
        game.proc.send_signal(sig)
        code = game.wait()
        check(f"{sig.name} ends the game with status 0", code == 0, f"exit {code}; {game.errors()}")
        recorded = whole_recording_replays(game_dir, played, before)
        check("the recording holds the Demo game", recorded["step"] >= 2500 // STEP_MS, str(recorded))


def signals_name(x, game_dir, root):
    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        print(f"--    {sig.name} during the name question")
        played, before = fresh_pair(game_dir, root, "name-" + sig.name)
        game = Game(x, played)
        game.name_question()
        time.sleep(0.3)
        game.proc.send_signal(sig)
        code = game.wait()
        check(f"{sig.name} ends the game with status 0", code == 0, f"exit {code}; {game.errors()}")
        check("no window is left", not x.find_window(".", game.proc.pid))
        whole_recording_replays(game_dir, played, before)
        text, _ = last_line(the_recording(played))
        check("the name offered is the answer, as at Cancel", '# name ""' in text, text[:200])


def kill(x, game_dir, root):
    rng = random.Random(int(os.environ.get("VELMORA_E2E_SEED", time.time_ns())))
    for k in range(4):
        delay = rng.uniform(1.0, 9.0)
        print(f"--    SIGKILL {delay:.2f} s into Demo mode")
        played, before = fresh_pair(game_dir, root, f"kill-{k}")
        game = Game(x, played)
        game.answer_name("Killed")
        started = game.demo()
        time.sleep(delay)
        game.proc.kill()
        played_ms = (time.monotonic() - started) * 1000
        game.wait()
        recording = the_recording(played)
        text, last = last_line(recording)
        end, said = replay(game_dir, recording, before)
        cut = not (text.endswith("\n") and last.startswith("# end "))
        check("a recording cut short says so", ("cut short at line" in said) == cut, said)
        ends = [json.loads(line[6:]) for line in text.splitlines(keepends=True)
                if line.startswith("# end ") and line.endswith("\n")]
        check("the recording holds an end line written while playing", bool(ends), text[:300])
        check("the replay reaches the last end line written", end["step"] >= ends[-1]["step"],
              f"{end['step']} vs {ends[-1]['step']}")
        check(f"at most {MOST_LOST_MS // 1000} s lost", end["step"] * STEP_MS >= played_ms - MOST_LOST_MS,
              f"step {end['step']} after {played_ms:.0f} ms")


def display_lost(x, game_dir, root):
    played, before = fresh_pair(game_dir, root, "display")
    game = Game(x, played)
    game.answer_name("Display")
    game.demo()
    time.sleep(3.0)
    x.kill_server()
    code = game.wait()
    errors = game.errors()
    lines = [line for line in errors.splitlines() if "display" in line.lower() or "X11" in line]
    check("the game ends with status 1, not an abort", code == 1, f"exit {code}; {errors}")
    check("one line says the display is lost", len(lines) == 1 and "lost" in lines[0], errors)
    check("the line names the recording", "replays/" in lines[0], errors)
    recorded = whole_recording_replays(game_dir, played, before)
    check("the recording holds the Demo game", recorded["step"] >= 2500 // STEP_MS, str(recorded))


CASES = {"signals-play": signals_play, "signals-name": signals_name, "kill": kill, "display-lost": display_lost}


def options(parser):
    parser.add_argument("--case", required=True, choices=sorted(CASES))


def scenario(args, test):
    CASES[args.case](test.x_server(), args.game_dir, test.folder("velmora-e2e-end-"))


if __name__ == "__main__":
    sys.exit(harness.main(scenario, options=options))
