#!/usr/bin/env python3
"""End-to-end: the game's sound as a player hears it.

A PulseAudio server of the test's own with a null sink, its monitor recorded
by parec (s16le, 48 kHz, stereo). The window (`velmora --replay`, under Xvfb)
plays a recording of Demo mode through it; `velmora-sim --replay --cues -` of
the same recording says which cues the game said at which step. The onsets
found in the recorded sound must match the cues: steps are the Demo timer's
15 ms apart, the stream's latency is taken once from the first cue, then
every burst of cues (steps with cues less than 100 ms apart, whose sounds
overlap) has an onset within 60 ms of its first step's time, and no onset
comes more than 60 ms from every step with cues. The loudest sample stays
under -1 dBFS, and the integrated loudness of what was heard lies between -24
and -18 LUFS (the checks are cues.py's).

Measured on a loaded 2-core machine: onsets within 15 ms of their cues, the
latency 0.6 to 0.9 s (the sound server's stream is buffered), now and then a
step of about 30 ms in it within a run; hence 60 ms. A cue that sounds over
the ring of a cue a few steps before it raises the energy too little to be
told apart, so only a burst's first step must have an onset of its own.

VELMORA_LISTEN_DETAIL=1 prints every step with cues and its nearest onset."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from cues import RATE, Capture, check_heard, expected_cues, write_recording  # noqa: E402
from harness import TestFailure, check, wait_until  # noqa: E402

SINK = "velmora_test"


class PulseServer:
    """pulseaudio with a null sink and a socket in a private runtime folder;
    stop() ends it."""

    def __init__(self, root):
        self.dir = os.path.join(root, "pulse")
        os.makedirs(self.dir)
        self.socket = os.path.join(self.dir, "native")
        self.env = {"HOME": self.dir, "XDG_RUNTIME_DIR": self.dir, "XDG_CONFIG_HOME": self.dir,
                    "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        self.log = open(os.path.join(self.dir, "pulseaudio.log"), "wb")
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             f"--load=module-null-sink sink_name={SINK} rate={RATE} channels=2",
             f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            wait_until(lambda: self.proc.poll() is not None or os.path.exists(self.socket), 10,
                       "the sound server's socket")
        except TestFailure:
            self.stop()
            raise
        if self.proc.poll() is not None:
            raise TestFailure("pulseaudio ended at once: " + self.log_text())

    def log_text(self):
        self.log.flush()
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return f.read()[-2000:]

    def client_env(self, base):
        return dict(base, PULSE_SERVER="unix:" + self.socket, XDG_RUNTIME_DIR=self.dir,
                    PULSE_RUNTIME_PATH=self.dir, HOME=self.dir)

    def stop(self):
        harness.stop_process(self.proc)
        self.log.close()


def copy_game(game_dir, into):
    """The game folder without the player's files: no score file, no
    settings (the sound must be on), no recordings."""
    os.makedirs(into)
    for name in ("velmora", "velmora-sim", "VO.lev", "Welcome.jpg", "PixBack"):
        src = os.path.join(game_dir, name)
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(into, name))
        elif os.path.exists(src):
            shutil.copy2(src, os.path.join(into, name))


def scenario(args, test):
    x = test.x_server()
    game_dir, root = args.game_dir, test.folder("velmora-e2e-listen-")
    folder = os.path.join(root, "game")
    copy_game(game_dir, folder)
    recording = os.path.join(root, "demo.vorec")
    write_recording(folder, recording)
    cues, groups = expected_cues(folder, recording)
    check("the Demo recording has many cues", len(groups) >= 20, f"{len(groups)} steps with cues")

    pulse = PulseServer(root)
    test.later(pulse.stop)
    capture = None
    try:
        capture = Capture(pulse.client_env(os.environ), SINK, os.path.join(root, "capture.raw"))
        test.later(capture.stop)
        env = pulse.client_env(x.env)
        env["SDL_AUDIODRIVER"] = "pulseaudio"
        game = test.velmora(folder, env, ["--replay", recording])
        proc = game.proc
        window = wait_until(lambda: x.find_window("Velmora Ostrany", proc.pid), 15, "the main window")[0]
        x.xdotool("windowfocus", window)  # the start-up runs when the window is first active
        wait_until(lambda: "ended" in x.xdotool("getwindowname", window), 60, "the replay to end")
        time.sleep(1.8)  # the last sounds, a jingle at most 1.5 s, played out
        capture.stop()
        x.close_window(window)
        code = game.wait(15)
        said = game.output()
        check("the window closes", code == 0, f"exit {code}")
        check("the window found the sound server", "no sound" not in said, said)
    finally:
        if capture:
            capture.stop()
        pulse.stop()

    check_heard(capture, cues, groups)
if __name__ == "__main__":
    sys.exit(harness.main(scenario, tools=("Xvfb", "xdotool", "pulseaudio", "parec")))
