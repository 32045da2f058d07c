"""The Wayland compositors the window tests run the game on, each started as a
player's desktop runs it, and the game's own protocol log to see what passes
between the two.

- Weston, nested in an X server (its X11 backend): input through the host's
  pointer (xdotool), the cheapest Wayland desktop to start.
- mutter (GNOME's), headless with a virtual monitor: input through its
  RemoteDesktop D-Bus API, pictures from its ScreenCast stream (PipeWire).
- kwin_wayland (KDE's), on a virtual framebuffer: input through the
  org_kde_kwin_fake_input protocol, pictures from org.kde.KWin.ScreenShot2.

mutter and kwin each run in a desktop session of their own (`Desktop`): a
private runtime folder and home, a D-Bus session bus, PipeWire with
WirePlumber and pipewire-pulse. Every program is started through the test's
`Test`, so it is stopped when the test ends, however it ends."""

import os
import re
import shutil
import subprocess
import sys
import time

from harness import Skip, TestFailure, stop_process, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"     # Debian's, with python3-gi and python3-dbus

# evdev codes (linux/input-event-codes.h)
BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}     # left, middle, right
KEYS = {"Alt": 56, "F4": 62, "Escape": 1, "Return": 28, "a": 30, "p": 25, "space": 57, "F2": 60, "F11": 87,
        "Left": 105, "Right": 106, "Up": 103, "Down": 108, "Tab": 15}


# ------------------------------------------------------------ protocol log

class ProtocolLog:
    """The game's WAYLAND_DEBUG=client lines, read as they come from its output
    (only what was written since the last look is read and parsed)."""

    LINE = re.compile(r"^\[\s*[\d.]+\]\s+(->\s+)?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")

    def __init__(self, game):
        self.game = game
        self._read = 0
        self._rest = b""
        self._messages = []

    def messages(self):
        """(sent, interface, id, message, arguments text) for every line."""
        try:
            with open(self.game.log_path, "rb") as f:
                f.seek(self._read)
                data = f.read()
        except OSError:
            data = b""
        self._read += len(data)
        *lines, self._rest = (self._rest + data).split(b"\n")
        for raw in lines:
            m = self.LINE.match(raw.decode(errors="replace"))
            if m:
                self._messages.append((bool(m.group(1)), m.group(2), int(m.group(3)),
                                       m.group(4), m.group(5)))
        return list(self._messages)

    @staticmethod
    def numbers(args):
        return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", re.sub(r"\w+@\d+", "", args))]


def pointer_events(log, since=0):
    """The game's own wl_pointer events from message index `since` on."""
    return [(i, m) for i, m in enumerate(log.messages()) if i >= since and not m[0] and
            m[1] == "wl_pointer" and m[3] in ("enter", "motion", "leave")]


def last_position(log, since=0):
    """The last pointer position the game received, in surface coordinates, or
    None when the last event was a leave."""
    pos = None
    for _, m in pointer_events(log, since):
        n = ProtocolLog.numbers(m[4])
        pos = (n[-2], n[-1]) if m[3] in ("enter", "motion") else None
    return pos


def wait_quiet(log, timeout=10, quiet=0.4):
    """Waits until the game has received no pointer event for `quiet` s and
    returns its last pointer position."""
    last = [None, time.monotonic()]

    def still():
        n = len(pointer_events(log))
        if n != last[0]:
            last[0], last[1] = n, time.monotonic()
        return time.monotonic() - last[1] > quiet

    wait_until(still, timeout, "the pointer events to settle")
    return last_position(log)


def main_surface(msgs, toplevel):
    """The wl_surface id behind the xdg_toplevel `toplevel`."""
    xdg = [m[2] for m in msgs if m[0] and m[1] == "xdg_surface" and m[3] == "get_toplevel" and
           f"xdg_toplevel@{toplevel}" in m[4]]
    made = [m for m in msgs if m[0] and m[3] == "get_xdg_surface" and xdg and
            f"xdg_surface@{xdg[-1]}," in m[4]]
    if not made:
        raise TestFailure(f"no xdg_surface for xdg_toplevel@{toplevel} in the protocol log")
    return int(re.search(r"wl_surface@(\d+)", made[-1][4]).group(1))


def main_toplevel(msgs):
    """The xdg_toplevel id of the game's main window (its title names the game)."""
    titles = [m for m in msgs if m[0] and m[3] == "set_title" and "Velmora" in m[4]]
    return titles[0][2] if len(titles) == 1 else None


def client_area(msgs, surface):
    """The last opaque rectangle the game declared for `surface`: its client
    area in surface coordinates (x, y, width, height)."""
    added, area = {}, None
    for m in msgs:
        if m[0] and m[1] == "wl_region" and m[3] == "add":
            added[m[2]] = tuple(int(v) for v in ProtocolLog.numbers(m[4]))
        elif m[0] and m[1] == "wl_surface" and m[2] == surface and m[3] == "set_opaque_region":
            region = re.search(r"wl_region@(\d+)", m[4])
            area = added.get(int(region.group(1))) if region else None
    return area


def configures(msgs, toplevel):
    """The sizes the compositor configured the toplevel with, in order, as
    'W, H' strings."""
    return [m[4].rsplit(",", 1)[0] for m in msgs
            if not m[0] and m[1] == "xdg_toplevel" and m[2] == toplevel and m[3] == "configure"]


def cursors_set(msgs, since=0, until=None):
    """Every wl_pointer.set_cursor the game sent between two message indexes:
    (index, surface argument), 'nil' for a hidden pointer."""
    out = []
    for i, m in enumerate(msgs[since:until], start=since):
        if m[0] and m[1] == "wl_pointer" and m[3] == "set_cursor":
            parts = [p.strip() for p in m[4].split(",")]
            out.append((i, parts[1] if len(parts) > 1 else m[4]))
    return out


def print_pointer_lines(what, log_text):
    """The end of a protocol log, pointer and keyboard focus only: what a
    failure needs to be understood."""
    lines = [line for line in log_text.splitlines()
             if re.search(r"pointer|keyboard@\d+\.(enter|leave)|button|set_cursor", line)]
    print(f"{what}, last pointer lines:\n" + "\n".join(lines[-60:]))


# ------------------------------------------------------------------ weston

class Weston:
    """weston nested in an X server, with a runtime folder of its own. Its
    output is `output` logical pixels at `scale`: a host window of output x
    scale device pixels at the host's top-left."""

    def __init__(self, test, host, xwayland, output, scale=1):
        self.output_size, self.scale = output, scale
        self.runtime = test.folder("velmora-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"velmora-{os.getpid()}"
        env = dict(host.env, XDG_RUNTIME_DIR=self.runtime)
        if xwayland:
            # Xwayland, a client of weston, writes its own protocol log here:
            # it shows whether the grab reaches the compositor.
            env["WAYLAND_DEBUG"] = "client"
        args = ["weston", "--backend=x11-backend.so", f"--socket={self.socket}", "--no-config",
                "--use-pixman", f"--width={output[0]}", f"--height={output[1]}",
                f"--scale={scale}", "--shell=desktop-shell.so"]
        if xwayland:
            args.append("--xwayland")
        self.program = test.program(args, env, os.path.join(self.runtime, "weston.log"),
                                    group=True)
        self.proc = self.program.proc
        try:
            wait_until(lambda: self.proc.poll() is not None or os.path.exists(
                os.path.join(self.runtime, self.socket)), 20, "weston's socket")
        except TestFailure:
            raise Skip("weston did not start")
        if self.proc.poll() is not None:
            raise Skip("weston cannot run here:\n" + self.output()[-2000:])
        self.x_display = None
        if xwayland:
            found = wait_until(lambda: re.search(r"xserver listening on display (:\d+)",
                                                 self.output()), 20, "weston's Xwayland")
            self.x_display = found.group(1)

    def output(self):
        return self.program.output()

    def host_point(self, at):
        """The host pixel over the output's logical pixel `at`."""
        return (int(at[0] * self.scale), int(at[1] * self.scale))

    def enter_at(self, host, at):
        """Moves the host pointer out of weston's output window and back in at
        `at` (host pixels). weston's X11 backend moves its own pointer by the
        host pointer's steps, counted from where the host pointer last entered
        its window. An entry that weston takes while its output is still being
        set up (the first moves after start-up race with that) leaves weston's
        pointer stuck in a corner and the two apart for good, by the whole
        distance. A fresh entry puts weston's pointer where the host's is (at
        scale 2, in logical pixels, at half the host's position)."""
        far = self.host_point((self.output_size[0] + 10, self.output_size[1] + 10))
        host.xdotool("mousemove", far[0], far[1])
        host.xdotool("mousemove", at[0], at[1])

    def client_env(self):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DEBUG"):
            env.pop(name, None)
        return env


# ------------------------------------------------- a desktop session of its own

class Desktop:
    """What a player's desktop session has around its compositor: a private
    runtime folder and home, a D-Bus session bus of its own (as
    dbus-run-session gives one), and PipeWire with WirePlumber and
    pipewire-pulse for screen casts and sound."""

    TOOLS = ("dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse")

    def __init__(self, test, sound=True):
        for tool in self.TOOLS:
            if not shutil.which(tool):
                raise Skip(f"{tool} is not installed")
        self.test = test
        self.root = test.folder("velmora-desktop-")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        home = os.path.join(self.root, "home")
        os.mkdir(home)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.runtime}/bus")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DEBUG",
                     "PULSE_SERVER", "PULSE_RUNTIME_PATH", "XDG_SESSION_TYPE",
                     "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        self.bus = self._start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                f"--address=unix:path={self.runtime}/bus"], "dbus",
                               os.path.join(self.runtime, "bus"))
        self._start(["pipewire"], "pipewire", os.path.join(self.runtime, "pipewire-0"))
        self._start(["wireplumber"], "wireplumber")
        if sound:
            self._start(["pipewire-pulse"], "pipewire-pulse",
                        os.path.join(self.runtime, "pulse", "native"))

    def _start(self, argv, name, socket=None):
        p = self.test.program(argv, self.env, os.path.join(self.root, name + ".log"))
        if socket:
            try:
                wait_until(lambda: not p.running() or os.path.exists(socket), 15,
                           f"{name} to start")
            except TestFailure:
                raise Skip(f"{name} did not start here:\n{p.output()[-1500:]}")
            if not p.running():
                raise Skip(f"{name} cannot run here:\n{p.output()[-1500:]}")
        return p

    def run(self, argv, timeout=20):
        """Runs a short command in the session; its output, or a failure."""
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)
        if r.returncode != 0:
            raise TestFailure(f"{' '.join(argv)} failed: {r.stderr.strip()}")
        return r.stdout

    def client_env(self, compositor, wayland=True):
        """The environment of a program on this desktop: on its Wayland
        display, or on its Xwayland when wayland is false."""
        env = dict(self.env, WAYLAND_DISPLAY=compositor.socket)
        if wayland:
            env["QT_QPA_PLATFORM"] = "wayland"
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
            env["DISPLAY"] = compositor.x_display
            env.pop("WAYLAND_DISPLAY")
            if getattr(compositor, "xauthority", None):
                env["XAUTHORITY"] = compositor.xauthority
        return env


def system_python_has(module):
    """Whether Debian's python3 is there with `module`."""
    return os.path.exists(SYSTEM_PYTHON) and subprocess.run(
        [SYSTEM_PYTHON, "-c", f"import {module}"], capture_output=True, timeout=30).returncode == 0


class InputClient:
    """A helper process that stays connected to the compositor and sends it
    input, one command a line, each answered 'ok' once taken."""

    def __init__(self, test, argv, env, log_path, ready_timeout=20):
        self.program = test.program(argv, env, log_path, stdin=subprocess.PIPE)
        self.proc = self.program.proc
        self.ready = self.program.wait_for_output(
            lambda out: re.search(r"^ready (\S+)", out, re.M), ready_timeout,
            "the input client to connect").group(1)
        self._answers = len(self.answers())

    def answers(self):
        return [line for line in self.program.output().splitlines()
                if line == "ok" or line.startswith("error")]

    def send(self, command, timeout=10):
        self.send_many([command], timeout)

    def send_many(self, commands, timeout=10):
        """Sends the commands at once and waits until the compositor has taken
        them all: one wait for a whole walk, not a round trip for each step."""
        if not commands:
            return
        try:
            self.proc.stdin.write("".join(c + "\n" for c in commands).encode())
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise TestFailure(f"the input client has gone:\n{self.program.output()[-1500:]}")
        want = self._answers + len(commands)

        def answered():
            if not self.program.running():
                raise TestFailure(f"the input client ended during '{commands[0]}':\n"
                                  f"{self.program.output()[-1500:]}")
            return len(self.answers()) >= want

        wait_until(answered, timeout + len(commands) * 0.2,
                   f"the compositor to take '{commands[0]}'" +
                   (f" and {len(commands) - 1} more" if len(commands) > 1 else ""),
                   interval=0.005)
        refused = [a for a in self.answers()[self._answers:want] if a != "ok"]
        self._answers = want
        if refused:
            raise TestFailure(f"'{commands[0]}'...: answered {refused[0]!r}")

    def close(self):
        if self.proc.stdin:
            try:
                self.proc.stdin.close()
            except OSError:
                pass
        stop_process(self.proc)


class Compositor:
    """What the tests ask of a compositor with a desktop session: where its
    display is, input from one client that stays connected, pictures of the
    whole screen."""

    name = "?"
    relative_walks = False  # whether the pointer must be walked with relative steps
    input = None

    def _start(self, test, args, env, name):
        """Starts the compositor in its desktop and waits for its Wayland
        socket; a compositor that cannot run here skips the test."""
        self.program = test.program(args, env, os.path.join(self.desktop.root, name + ".log"),
                                    group=True)
        sock = os.path.join(self.desktop.runtime, self.socket)
        try:
            wait_until(lambda: not self.program.running() or os.path.exists(sock), 30,
                       f"{name}'s socket")
        except TestFailure:
            raise Skip(f"{name} did not start:\n" + self.output()[-2000:])
        if not self.program.running():
            raise Skip(f"{name} cannot run here:\n" + self.output()[-2000:])

    def wake_devices(self):
        """The input client's pointer and keyboard join the seat at their first
        event: a move to the screen's middle and a Shift press make both
        there now (a seat's first pointer that appears after a window is a
        case of its own)."""
        self.pointer_to(self.logical[0] // 2, self.logical[1] // 2)
        self.input.send("key 42 1")
        self.input.send("key 42 0")

    def pointer_to(self, x, y):
        self.input.send(f"abs {x} {y}")

    def pointer_by(self, dx, dy):
        self.input.send(f"rel {dx} {dy}")

    def pointer_steps(self, steps):
        """Relative moves, one a step, sent at once."""
        self.input.send_many([f"rel {dx} {dy}" for dx, dy in steps])

    def press(self, button, down):
        self.input.send(f"button {BUTTONS[button]} {1 if down else 0}")

    def click(self, button=1):
        self.press(button, True)
        self.press(button, False)

    def key_down(self, name):
        self.input.send(f"key {KEYS[name]} 1")

    def key_up(self, name):
        self.input.send(f"key {KEYS[name]} 0")

    def key(self, name):
        self.key_down(name)
        self.key_up(name)

    def close_active_window(self):
        """Alt+F4: both desktops close the active window with it."""
        self.key_down("Alt")
        self.key("F4")
        self.key_up("Alt")

    def output(self):
        return self.program.output()


class Mutter(Compositor):
    """mutter --headless --wayland with one virtual monitor of `size` device
    pixels; at `scale` 2 through GNOME's scaling-factor setting, set before
    mutter starts (so a 3840 x 2160 monitor is 1920 x 1080 logical pixels).
    With xwayland, mutter starts Xwayland for X11 clients."""

    name = "mutter"

    def pointer_to(self, x, y):
        # The remote desktop's absolute moves are in the stream's pixels: the
        # monitor's device pixels.
        self.input.send(f"abs {x * self.scale} {y * self.scale}")

    def __init__(self, test, desktop, size=(1280, 800), scale=1, xwayland=False,
                 input_now=True):
        if not shutil.which("mutter"):
            raise Skip("mutter is not installed")
        if not shutil.which("gst-launch-1.0"):
            raise Skip("gst-launch-1.0 (gstreamer1.0-tools) is not installed")
        if not system_python_has("gi"):
            raise Skip("python3-gi is not installed")
        self.test, self.desktop = test, desktop
        self.size, self.scale = size, scale
        self.logical = (size[0] // scale, size[1] // scale)
        self.socket = f"velmora-mutter-{os.getpid()}"
        if scale != 1:
            desktop.run(["gsettings", "set", "org.gnome.desktop.interface", "scaling-factor",
                         str(scale)])
        args = ["mutter", "--headless", "--wayland", "--wayland-display", self.socket,
                "--virtual-monitor", f"{size[0]}x{size[1]}"]
        if not xwayland:
            args.append("--no-x11")
        self._start(test, args, desktop.env, "mutter")
        self.x_display = None
        if xwayland:
            # mutter starts Xwayland when the first X11 client connects; it
            # names the display in its log, else the first free socket is it.
            found = wait_until(lambda: re.search(r"Using public X11 display (:\d+)",
                                                 self.output()), 20, "mutter's X11 display")
            self.x_display = found.group(1)
            # Its X server takes clients with mutter's key only.
            auth = wait_until(lambda: [f for f in os.listdir(desktop.runtime)
                                       if f.startswith(".mutter-Xwaylandauth.")], 10,
                              "mutter's Xwayland key")
            self.xauthority = os.path.join(desktop.runtime, auth[0])
        self._node = None
        if input_now:
            self.connect_input()

    def connect_input(self):
        """Starts the remote-desktop client: its virtual pointer and keyboard
        join the seat now."""
        self.input = InputClient(self.test, [SYSTEM_PYTHON, os.path.join(HERE, "mutter_remote.py"),
                                             "Meta-0"], self.desktop.env,
                                 os.path.join(self.desktop.root, "mutter-remote.log"))
        self._node = self.input.ready
        self.test.later(self.input.close)
        self.wake_devices()

    def screenshot(self, path):
        """The whole monitor in device pixels: (width, height, rows of bytes, 4
        bytes a pixel, blue green red x), from the screen cast's stream."""
        if self._node is None:
            raise TestFailure("no screen cast: the remote-desktop client is not connected")
        w, h = self.size
        r = subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={self._node}",
                            "num-buffers=1", "!", "videoconvert", "!",
                            f"video/x-raw,format=BGRx,width={w},height={h}", "!",
                            "filesink", f"location={path}"],
                           env=self.desktop.env, capture_output=True, text=True, timeout=30)
        if r.returncode != 0 or not os.path.exists(path):
            raise TestFailure(f"the screen cast gave no picture: {r.stderr.strip()}")
        data = open(path, "rb").read()
        check_size(data, w, h, 4 * w)
        return w, h, 4 * w, data


class KWin(Compositor):
    """kwin_wayland --virtual of `size` logical pixels at `scale`. The
    packaged binary carries a file capability that a container may refuse to
    run ("Operation not permitted"): a copy of it, named as KWin's own Qt
    platform plugin expects, runs instead."""

    name = "kwin"
    relative_walks = True

    def __init__(self, test, desktop, size=(1280, 800), scale=1, xwayland=False,
                 input_now=True):
        real = shutil.which("kwin_wayland")
        if not real:
            raise Skip("kwin_wayland is not installed")
        if not system_python_has("dbus"):
            raise Skip("python3-dbus is not installed")
        self.test, self.desktop = test, desktop
        self.logical, self.scale = size, scale
        self.size = (size[0] * scale, size[1] * scale)
        self.fake_input = os.path.abspath(test.args.fake_input) if test.args.fake_input else None
        if not self.fake_input or not os.path.exists(self.fake_input):
            raise Skip("the fake input helper was not built (wayland-scanner and "
                       "plasma-wayland-protocols)")
        bindir = os.path.join(desktop.root, "bin")
        os.mkdir(bindir)
        binary = os.path.join(bindir, "kwin_wayland")
        shutil.copy(real, binary)
        self.socket = f"velmora-kwin-{os.getpid()}"
        env = dict(desktop.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                   KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1", QT_QPA_PLATFORM="")
        env.pop("QT_QPA_PLATFORM")
        args = [binary, "--virtual", "--width", str(size[0]), "--height", str(size[1]),
                "--scale", str(scale), "--socket", self.socket, "--no-lockscreen"]
        self.x_display = None
        display_file = os.path.join(desktop.root, "xdisplay")
        if xwayland:
            # KWin hands its X11 display to the programs it starts.
            args += ["--xwayland", "--exit-with-session",
                     f"/bin/sh -c 'echo $DISPLAY > {display_file}; exec sleep 100000'"]
        self._start(test, args, env, "kwin_wayland")
        if xwayland:
            wait_until(lambda: os.path.exists(display_file) and
                       open(display_file).read().strip(), 30, "kwin's Xwayland")
            self.x_display = open(display_file).read().strip()
        if input_now:
            self.connect_input()

    def connect_input(self):
        """Starts the fake input client: one new pointer and keyboard device."""
        self.input = InputClient(self.test, [self.fake_input],
                                 dict(self.desktop.env, WAYLAND_DISPLAY=self.socket),
                                 os.path.join(self.desktop.root, "fake-input.log"))
        self.test.later(self.input.close)
        self.wake_devices()

    def screenshot(self, path):
        """The whole workspace in device pixels (width, height, stride, bytes:
        blue green red alpha), from org.kde.KWin.ScreenShot2."""
        r = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "kwin_screenshot.py"), path],
                           env=self.desktop.env, capture_output=True, text=True, timeout=30)
        if r.returncode != 0:
            raise TestFailure(f"kwin gave no screenshot: {r.stderr.strip()}")
        w, h, stride = (int(v) for v in r.stdout.split())
        data = open(path, "rb").read()
        check_size(data, w, h, stride)
        return w, h, stride, data


def check_size(data, w, h, stride):
    if len(data) < stride * h:
        raise TestFailure(f"a {w} x {h} picture of {len(data)} bytes, not {stride * h}")


# -------------------------------------------------------- the game's picture

def as_rgb(shot):
    """A screenshot's pixels as one run of bytes, 3 a pixel (blue, green,
    red), row after row."""
    w, h, stride, data = shot
    if stride != 4 * w:
        data = b"".join(data[y * stride: y * stride + 4 * w] for y in range(h))
    out = bytearray(w * h * 3)
    out[0::3], out[1::3], out[2::3] = data[0::4], data[1::4], data[2::4]
    return bytes(out)


def find_picture(shot, reference, zoom):
    """Where the reference picture (rows of (r, g, b) tuples) lies in the
    screenshot at `zoom` (each pixel repeated zoom x zoom times), pixel for
    pixel: its top-left corner in the screenshot's device pixels, or None."""
    w, h = shot[0], shot[1]
    pixels = as_rgb(shot)
    ref_h, ref_w = len(reference), len(reference[0])
    line = 3 * w

    def row_bytes(row):
        return b"".join(bytes((b, g, r)) * zoom for r, g, b in row)

    rows = [row_bytes(row) for row in reference]
    # The first reference row with detail to look for: a row of one colour
    # fits too many places.
    first = next((i for i, row in enumerate(reference) if len(set(row)) > 4), 0)
    at = pixels.find(rows[first])
    while at >= 0:
        y, x = divmod(at, line)
        x0, y0 = x // 3, y - first * zoom
        if x % 3 == 0 and x0 + ref_w * zoom <= w and y0 >= 0 and y0 + ref_h * zoom <= h and \
                all(pixels[(y0 + r * zoom + k) * line + x:
                           (y0 + r * zoom + k) * line + x + len(rows[r])] == rows[r]
                    for r in range(ref_h) for k in range(zoom)):
            return (x0, y0)
        at = pixels.find(rows[first], at + 1)
    return None


if __name__ == "__main__":
    sys.exit("compositors.py is a module of the window tests")
