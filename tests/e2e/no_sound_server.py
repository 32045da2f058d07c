#!/usr/bin/env python3
"""End-to-end: the game with no sound server to reach.

The window runs in a private X server with PULSE_SERVER naming a socket that
is not there, an empty runtime folder (no PipeWire or PulseAudio of the
session) and SDL left to choose its own way to sound; then again with nothing
at all pointing to sound. It must start, play
Demo mode for a few seconds, say exactly one line about sound on standard
error, show no error box, and end with status 0 when its window is closed."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import check, copy_game, wait_until  # noqa: E402

SIDE = (634, 2)
PLAYFIELD = (2, 2, 630, 528)
# What the game says when it plays on without sound.
NO_SOUND = re.compile(r"^velmora: no sound: .+; playing on silently$")
ABOUT_SOUND = re.compile(r"sound|audio|alsa|pulse|pipewire|sdl", re.IGNORECASE)


def one_start(test, x, game_dir, root, named_server):
    """named_server: PULSE_SERVER names a socket that is not there; else
    nothing at all points to sound."""
    folder = os.path.join(root, "game")
    copy_game(game_dir, folder)
    runtime = os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = dict(x.env, XDG_RUNTIME_DIR=runtime, PULSE_RUNTIME_PATH=runtime, PIPEWIRE_RUNTIME_DIR=runtime, HOME=root)
    for name in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "XDG_CONFIG_HOME", "ALSA_CONFIG_PATH",
                 "JACK_DEFAULT_SERVER", "AUDIODEVICE"):
        env.pop(name, None)
    if named_server:
        env["PULSE_SERVER"] = "unix:" + os.path.join(root, "no-such-socket")
    errors = open(os.path.join(root, "stderr.txt"), "w+")
    # Standard error on its own: the lines about sound are counted there.
    proc = subprocess.Popen([os.path.join(folder, "velmora")], env=env, cwd="/", stdout=subprocess.DEVNULL,
                            stderr=errors)
    test.later(harness.stop_process, proc)
    try:
        window = wait_until(lambda: x.find_window("Velmora Ostrany", proc.pid), 15, "the main window")[0]
        x.xdotool("windowfocus", window)
        # No score file: the game asks for the player's name first.
        dialog = wait_until(lambda: x.find_window("^Name$", proc.pid), 15, "the name question")[0]
        x.xdotool("windowfocus", "--sync", dialog)
        x.xdotool("key", "Return")
        wait_until(lambda: not x.find_window("^Name$", proc.pid), 10, "the name question to close")
        gx, gy, _, _ = x.geometry(window)
        x.xdotool("mousemove", gx + SIDE[0] - 1 + 8 + 70, gy + SIDE[1] - 1 + 168 + 28 * 2 + 14)
        x.xdotool("click", 1)  # Demo mode
        time.sleep(0.5)
        before = x.grab(gx + PLAYFIELD[0], gy + PLAYFIELD[1], PLAYFIELD[2], PLAYFIELD[3])
        time.sleep(3)
        after = x.grab(gx + PLAYFIELD[0], gy + PLAYFIELD[1], PLAYFIELD[2], PLAYFIELD[3])
        check("the game plays Demo mode", before != after)
        check("the game is still running", proc.poll() is None)
        others = [w for w in x.find_window(".", proc.pid) if w != window and
                  x.xdotool("getwindowname", w) not in ("velmora", "Qt Selection Owner for velmora")]
        check("no error box", not others, str([x.xdotool("getwindowname", w) for w in others]))
        x.close_window(window)
        code = proc.wait(15)
        check("the window closes with status 0", code == 0, f"exit {code}")
    finally:
        harness.stop_process(proc)
    errors.seek(0)
    said = errors.read()
    errors.close()
    lines = [line for line in said.splitlines() if ABOUT_SOUND.search(line)]
    check("exactly one line about sound on standard error", len(lines) == 1, said)
    check("it says the game plays on without sound", bool(NO_SOUND.match(lines[0])), lines[0])


def scenario(args, test):
    x = test.x_server()
    root = test.folder("velmora-e2e-nosound-")
    for named_server in (True, False):
        one_start(test, x, args.game_dir, os.path.join(root, "named" if named_server else "nothing"),
                  named_server)


if __name__ == "__main__":
    sys.exit(harness.main(scenario))
