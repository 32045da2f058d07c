"""What every window test shares: its command line, its start, stop and
clean-up, the game's copied folder, the game started with its output captured,
waiting for what the game shows or writes, and its result as ctest reads it
(0 passed, 1 failed, 77 skipped).

A test is a function given the parsed command line and a `Test`:

    def scenario(args, test):
        x = test.x_server()
        game = test.velmora(test.game_folder(), x.env)
        ...

    if __name__ == "__main__":
        sys.exit(harness.main(scenario, tools=("Xvfb", "xdotool")))

Everything a test starts through its `Test` (servers, programs, folders) is
stopped and removed when the test ends, whichever way it ends: a pass, a
failure, a skip, an exception no test expects, or ctest's SIGTERM at its
timeout. A program that does not end when asked is killed."""

import argparse
import contextlib
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

SKIP = 77
RECORD_SIZE = 4132          # one level in VO.lev


class TestFailure(Exception):
    pass


class Skip(Exception):
    """The test cannot run on this machine (a server or tool is missing or
    refuses to start here): ctest shows it as skipped, never as passed."""


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls predicate until it returns a true value; fails after timeout s."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise TestFailure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def check(name, ok, detail=""):
    """Prints one checked fact; a false one ends the test as failed."""
    print(("ok    " if ok else "FAIL  ") + name + (f": {detail}" if detail and not ok else ""),
          flush=True)
    if not ok:
        raise TestFailure(name)


def stop_process(proc, group=False, timeout=5):
    """Ends a program started by a test: SIGTERM, then SIGKILL when it has not
    ended within timeout s. With group, its whole process group (a server and
    what it started). Never raises: it runs during clean-up."""
    if proc is None or proc.poll() is not None:
        return

    def send(sig):
        try:
            if group:
                os.killpg(proc.pid, sig)
            else:
                proc.send_signal(sig)
        except (ProcessLookupError, PermissionError):
            pass

    send(signal.SIGTERM)
    try:
        proc.wait(timeout)
    except subprocess.TimeoutExpired:
        send(signal.SIGKILL)
        try:
            proc.wait(timeout)
        except subprocess.TimeoutExpired:
            pass


def copy_game(game_dir, into, leave_out=("score.vo2", "replays")):
    """A copy of the game folder in `into` (made if missing), without its score
    file, its recordings and its locks: a player's first start."""
    os.makedirs(into, exist_ok=True)
    for name in os.listdir(game_dir):
        src = os.path.join(game_dir, name)
        if name in leave_out or name.endswith(".lock"):
            continue
        if os.path.isdir(src):
            shutil.copytree(src, os.path.join(into, name))
        else:
            shutil.copy2(src, os.path.join(into, name))
    return into


def the_recording(folder):
    replays = os.path.join(folder, "replays")
    names = sorted(os.listdir(replays)) if os.path.isdir(replays) else []
    check("one recording in replays/", len(names) == 1, str(names))
    return os.path.join(replays, names[0])


def end_of(recording):
    ends = [line for line in open(recording, encoding="latin-1") if line.startswith("# end ")]
    check("the recording has an end line", bool(ends))
    return json.loads(ends[-1][6:])


def replay_in_copy(sim, recording, before, played):
    """velmora-sim --replay in the copy as it was before the window started:
    it must stop where the recording ends and write the same score file."""
    out = subprocess.run([sim, "--replay", recording, "--dir", before, "--trace", "-"],
                         capture_output=True, text=True, timeout=300)
    check("velmora-sim --replay runs", out.returncode == 0, out.stderr)
    check("the replay ends as the recording says", "ends otherwise" not in out.stderr, out.stderr)
    last = json.loads(out.stdout.strip().splitlines()[-1])
    end = end_of(recording)
    check("the replay stops at the recorded step", last["step"] == end["step"],
          f"{last['step']} vs {end['step']}")
    with open(os.path.join(before, "score.vo2"), "rb") as a, \
            open(os.path.join(played, "score.vo2"), "rb") as b:
        check("the replay writes the same score.vo2 byte for byte", a.read() == b.read())
    return end


class Program:
    """A program a test started, its standard output and error going to a log
    file (read at any time with output(); a pipe could fill and stall it)."""

    def __init__(self, argv, env, log_path, cwd="/", group=False, stdin=None):
        self.log_path = log_path
        self.group = group
        self._log = open(log_path, "wb")
        try:
            self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=stdin, stdout=self._log,
                                         stderr=subprocess.STDOUT, start_new_session=group)
        except OSError:
            self._log.close()
            raise
        self.pid = self.proc.pid

    def output(self):
        try:
            with open(self.log_path, "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def running(self):
        return self.proc.poll() is None

    def wait(self, timeout):
        """The exit status, or None when it has not ended within timeout s."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def wait_for_output(self, text, timeout, what=None):
        """Waits until the program has written `text` (a string, or a function
        of the output that returns a true value); fails if it ends first."""
        def seen():
            out = self.output()
            found = text(out) if callable(text) else text in out
            if not found and not self.running():
                raise TestFailure(f"{self.name()} ended (status {self.proc.returncode}) "
                                  f"before {what or text!r}:\n{out[-2000:]}")
            return found
        return wait_until(seen, timeout, what or repr(text))

    def name(self):
        return os.path.basename(self.proc.args[0] if isinstance(self.proc.args, list)
                                else str(self.proc.args))

    def stop(self, timeout=5):
        stop_process(self.proc, self.group, timeout)
        self._log.close()


class Velmora(Program):
    """The game's window program in a game folder, its output captured."""

    def __init__(self, folder, env, options, log_path, program="velmora"):
        self.folder = folder
        super().__init__([os.path.join(folder, program), *options], env, log_path)

    def named(self, name=b"Mister X"):
        """Whether the name question has been answered: the score file is
        written once more, with the name given (OK on the empty field)."""
        try:
            with open(os.path.join(self.folder, "score.vo2"), "rb") as f:
                return f.read(len(name)) == name
        except OSError:
            return False


class Test:
    """One test's run: what it starts is stopped, and what it makes removed,
    when the run ends, in the reverse order of their start."""

    def __init__(self, args):
        self.args = args
        self._stack = contextlib.ExitStack()
        self._programs = []
        self.failed = False   # set before the clean-up when the test failed

    def later(self, fn, *args):
        """Calls fn(*args) at the end of the test, whatever happens."""
        self._stack.callback(fn, *args)

    def folder(self, prefix="velmora-e2e-"):
        path = tempfile.mkdtemp(prefix=prefix)
        self.later(shutil.rmtree, path, True)
        return path

    def game_folder(self, prefix="velmora-e2e-"):
        """A fresh copy of the build's game folder: no score file, no recordings."""
        return copy_game(self.args.game_dir, self.folder(prefix))

    def x_server(self, kind=None, **kwargs):
        from xserver import XServer
        x = (kind or XServer)(**kwargs)
        self.later(x.stop)
        return x

    def program(self, argv, env, log_path=None, cwd="/", group=False, stdin=None):
        """Starts a program whose output is kept in log_path (a new temporary
        file when not given), stopped at the end of the test."""
        if log_path is None:
            log_path = os.path.join(self.folder("velmora-e2e-log-"),
                                    os.path.basename(argv[0]) + ".log")
        p = Program(argv, env, log_path, cwd=cwd, group=group, stdin=stdin)
        self._started(p)
        return p

    def velmora(self, folder, env, options=(), log_path=None, program="velmora"):
        """Starts the game in `folder`, its output kept outside it (the tests
        look at every file the game writes there); on a failure its last
        output is shown."""
        if log_path is None:
            log_path = os.path.join(self.folder("velmora-e2e-log-"), f"{program}.log")
        v = Velmora(folder, env, options, log_path, program)
        self._started(v)
        return v

    def _started(self, p):
        self._programs.append(p)
        self.later(p.stop)

    def show_output(self, limit=3000):
        """Shows the end of what each program started said, for a failure."""
        for p in self._programs:
            out = p.output()
            if out.strip():
                print(f"{p.name()} (pid {p.pid}) said:\n" + out[-limit:])

    def keep_logs(self, into):
        """Copies every started program's whole output into the folder `into`
        (VELMORA_E2E_LOGS), to be read after the test."""
        os.makedirs(into, exist_ok=True)
        for p in self._programs:
            with contextlib.suppress(OSError):
                shutil.copy(p.log_path, os.path.join(into, f"{p.pid}-{p.name()}.log"))

    def close(self):
        if os.environ.get("VELMORA_E2E_LOGS"):
            self.keep_logs(os.environ["VELMORA_E2E_LOGS"])
        self._stack.close()


def _terminated(signum, _frame):
    raise SystemExit(128 + signum)


def main(scenario, tools=("Xvfb", "xdotool"), need_levels=True, options=None):
    """Runs scenario(args, test) as a window test and returns its exit status.

    The command line is --game-dir DIR and whatever options(parser) adds. A
    tool in `tools` that is not installed, or a Skip raised by the test,
    skips it (77); a game folder without VO.lev when need_levels fails it. A
    TestFailure, a process that outlives its time (TimeoutExpired), a file or
    value error fails it, with what its programs said. The scenario may return
    a true value to fail without an exception (checks it counted itself)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    if options:
        options(parser)
    args = parser.parse_args()
    args.game_dir = os.path.abspath(args.game_dir)
    for tool in tools:
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return SKIP
    if need_levels and not os.path.exists(os.path.join(args.game_dir, "VO.lev")):
        print(f"FAIL  no VO.lev in {args.game_dir}: build the game folder first")
        return 1
    signal.signal(signal.SIGTERM, _terminated)
    started = time.monotonic()
    test = Test(args)
    try:
        failed = scenario(args, test)
    except Skip as e:
        print(f"skipped: {e}")
        return SKIP
    except (TestFailure, subprocess.TimeoutExpired, OSError, ValueError) as e:
        print(f"FAIL  {e}")
        test.failed = True
        test.show_output()
        return 1
    except BaseException:
        test.failed = True
        raise
    finally:
        test.close()
    if failed:
        return 1
    print(f"done in {time.monotonic() - started:.1f} s")
    return 0
