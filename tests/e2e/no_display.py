#!/usr/bin/env python3
"""End-to-end: velmora's command line is answered before any window system is
opened, and a start with no display says so in one line.

With no display at all (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM):
a plain start ends with status 1 and one line; an unknown option, a stray word
and a --replay file that is not there end with status 2 and their line; X and
Wayland displays that cannot be opened are named, and so is an X server that
turns the player away (access control: a cookie the player does not have).
Never an abort (134). The same bad command lines in a private X server end
with status 2 too, before any window shows."""

import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import TestFailure, check, wait_until  # noqa: E402


def bare_environment(runtime):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET")}
    env["XDG_RUNTIME_DIR"] = runtime
    env["LANGUAGE"] = "en"
    env["LC_ALL"] = "C.UTF-8"
    return env


def run(velmora, args, env):
    return subprocess.run([velmora, *args], env=env, cwd="/", capture_output=True, text=True, timeout=30)


def stderr_lines(result):
    return [line for line in result.stderr.splitlines() if line.strip()]


# (what, arguments, exit status, words the first line holds)
BAD_COMMAND_LINES = [
    ("an unknown option", ["--bogus"], 2, ["velmora:", "bogus"]),
    # A word alone names a level set (velmora FILE.lev): one that is not there.
    ("a stray word", ["stray"], 2, ["velmora:", "stray cannot be read"]),
    ("a recording that is not there", ["--replay", "/nowhere/game.vorec"], 2,
     ["velmora:", "/nowhere/game.vorec", "No such file or directory"]),
    ("a bad option after Qt's own", ["-platform", "xcb", "--zoom", "9"], 2, ["velmora:", "--zoom", "'9'"]),
    ("a level set that is not there", ["--levels", "/nowhere/caves.lev"], 2,
     ["velmora:", "The level set /nowhere/caves.lev cannot be read", "No such file or directory"]),
]


def turned_away(test, velmora, env, runtime):
    """An X server whose access control lets in only the holders of a cookie:
    the player's empty authority file holds none. The server is there (its
    socket answers), so only Qt's connection finds out."""
    if shutil.which("xauth") is None or shutil.which("Xvfb") is None:
        print("skipped the X server that turns the player away: no xauth or Xvfb")
        return
    n = random.Random(os.getpid()).randrange(100, 900)
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
        n += 1
    server_auth = os.path.join(runtime, "server.auth")
    player_auth = os.path.join(runtime, "player.auth")
    subprocess.run(["xauth", "-f", server_auth, "add", f":{n}", ".", "0123456789abcdef" * 2],
                   check=True, capture_output=True)
    open(player_auth, "w").close()
    xvfb = test.program(["Xvfb", f":{n}", "-screen", "0", "640x480x24", "-nolisten", "tcp",
                         "-auth", server_auth], env)
    try:
        try:
            wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{n}"), 10, "Xvfb's socket")
        except TestFailure:
            pass  # the game's start below says what it finds
        result = run(velmora, [], dict(env, DISPLAY=f":{n}", XAUTHORITY=player_auth))
        check("an X server that turns the player away: exit 1, not an abort", result.returncode == 1,
              f"exit {result.returncode}: {result.stderr}")
        lines = stderr_lines(result)
        check("an X server that turns the player away: the game's line names it",
              bool(lines) and lines[-1] == f"velmora: No display to show the game on: the X display :{n} "
                                           "cannot be opened.", result.stderr)
    finally:
        xvfb.stop(10)


def scenario(args, test):
    velmora = os.path.join(args.game_dir, "velmora")
    runtime = test.folder("velmora-nodisplay-")
    os.chmod(runtime, 0o700)
    env = bare_environment(runtime)
    for what, options, status, words in BAD_COMMAND_LINES:
        result = run(velmora, options, env)
        check(f"no display, {what}: exit {status}", result.returncode == status,
              f"exit {result.returncode}: {result.stderr}")
        first = stderr_lines(result)[0] if stderr_lines(result) else ""
        check(f"no display, {what}: said on standard error", all(w in first for w in words), result.stderr)

    result = run(velmora, [], env)
    check("no display: exit 1, not an abort", result.returncode == 1, f"exit {result.returncode}: {result.stderr}")
    check("no display: one line that says so",
          stderr_lines(result) == ["velmora: No display to show the game on: "
                                   "neither DISPLAY nor WAYLAND_DISPLAY is set."], result.stderr)

    gone = dict(env, DISPLAY=":93", WAYLAND_DISPLAY="wayland-93")
    result = run(velmora, ["--mute"], gone)
    check("displays that cannot be opened: exit 1", result.returncode == 1, f"exit {result.returncode}")
    lines = stderr_lines(result)
    check("displays that cannot be opened: one line naming both",
          len(lines) == 1 and ":93" in lines[0] and "wayland-93" in lines[0], result.stderr)

    turned_away(test, velmora, env, runtime)

    result = run(velmora, ["--help"], env)
    check("--help needs no display", result.returncode == 0 and "--replay" in result.stdout, result.stderr)

    # With a display the same command lines end the same way, before a window.
    if shutil.which("Xvfb") is None:
        print("skipped the cases with a display: no Xvfb")
        return
    try:
        x = test.x_server()
    except (TestFailure, OSError) as e:  # no X server here: the cases above stand alone
        print(f"skipped the cases with a display: {e}")
        return
    env = dict(bare_environment(runtime), DISPLAY=x.env["DISPLAY"])
    for what, options, status, words in BAD_COMMAND_LINES:
        result = run(velmora, options, env)
        check(f"with a display, {what}: exit {status}", result.returncode == status,
              f"exit {result.returncode}: {result.stderr}")
        check(f"with a display, {what}: no window", not x.find_window("Velmora"))


if __name__ == "__main__":
    sys.exit(harness.main(scenario, tools=(), need_levels=False))
