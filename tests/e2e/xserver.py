"""A private X server (Xvfb) for the end-to-end tests, and what the tests need
of it: screenshots, window lookup, input through xdotool and the window
manager's close message, all bounded in time."""

import ctypes
import ctypes.util
import os
import random
import subprocess
import time

from harness import TestFailure, wait_until  # noqa: F401  (the tests' own)


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _CursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort),
        ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
    ]


class XServer:
    """Starts Xvfb on a free display number; stop() ends it. Given a display
    (an X server someone else started, such as a compositor's Xwayland), only
    connects to it."""

    WIDTH, HEIGHT = 1024, 768

    def __init__(self, display=None, connect_timeout=10):
        self.proc = None
        self.display = display
        if display is None:
            self._start_xvfb()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self._bind_xlib()
        try:
            self._dpy = wait_until(lambda: self._x11.XOpenDisplay(self.display.encode()),
                                   connect_timeout,
                                   f"display {self.display} to accept clients", interval=0.1)
        except TestFailure:
            self.stop()
            raise

    def _start_xvfb(self):
        # A display number of our own: the lock file must name our Xvfb, so a
        # server started by someone else at the same moment is never taken
        # for ours. Numbers are drawn at random, away from the usual ones.
        rng = random.Random(os.getpid() ^ time.monotonic_ns())
        for _ in range(30):
            n = rng.randrange(100, 900)
            lock = f"/tmp/.X{n}-lock"
            if os.path.exists(lock) or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            proc = subprocess.Popen(
                ["Xvfb", f":{n}", "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24",
                 "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            def ours():
                try:
                    with open(lock) as f:
                        return f.read().strip() == str(proc.pid) and \
                            os.path.exists(f"/tmp/.X11-unix/X{n}")
                except OSError:
                    return False

            try:
                wait_until(lambda: proc.poll() is not None or ours(), 10, "Xvfb to start")
            except TestFailure:
                proc.kill()
                proc.wait(5)
                continue
            if proc.poll() is None:
                self.proc, self.display = proc, f":{n}"
                break
        if not self.proc:
            raise TestFailure("could not start Xvfb on a free display")

    def _bind_xlib(self):
        self._x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_int]
        self._x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x11.XInternAtom.restype = ctypes.c_ulong
        self._x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.c_long, ctypes.POINTER(_XEvent)]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x11.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong)]
        self._x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self._x11.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        self._x11.XFree.argtypes = [ctypes.c_void_p]

    def cursor_visible(self):
        """Whether the pointer shows any pixel (a blank cursor shows none)."""
        if not hasattr(self, "_xfixes"):
            self._xfixes = ctypes.cdll.LoadLibrary(
                ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
            self._xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
            self._xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        img = self._xfixes.XFixesGetCursorImage(self._dpy)
        if not img:
            raise TestFailure("XFixesGetCursorImage failed")
        c = img.contents
        return any(c.pixels[i] & 0xFF000000 for i in range(c.width * c.height))

    def keep_letters(self, *pairs):
        """Binds each pair of keysyms (lower case, upper case, by name, as
        ("lstroke", "Lstroke")) to a spare keycode for the rest of the
        server's life, so that xdotool types them with the keyboard's own map.
        Otherwise xdotool binds such a letter for the moment of its key alone,
        and a client that fetches the new map late (under load) gets the old
        one back and loses the letter."""
        x11 = self._x11
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lowest, highest, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(self._dpy, ctypes.byref(lowest), ctypes.byref(highest))
        count = highest.value - lowest.value + 1
        syms = x11.XGetKeyboardMapping(self._dpy, lowest.value, count, ctypes.byref(per))
        spare = [kc for kc in range(highest.value, lowest.value - 1, -1)
                 if not any(syms[(kc - lowest.value) * per.value + i] for i in range(per.value))]
        x11.XFree(syms)
        if len(spare) < len(pairs):
            raise TestFailure(f"the keyboard map has {len(spare)} spare keycodes, not {len(pairs)}")
        for (lower, upper), keycode in zip(pairs, spare):
            both = (ctypes.c_ulong * 2)(x11.XStringToKeysym(lower.encode()),
                                        x11.XStringToKeysym(upper.encode()))
            if not all(both):
                raise TestFailure(f"no keysyms named {lower} and {upper}")
            x11.XChangeKeyboardMapping(self._dpy, keycode, 2, both, 1)
        x11.XSync(self._dpy, 0)

    def focus_elsewhere(self):
        """Takes the keyboard focus from every window, as switching to another
        program does."""
        self._x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                             ctypes.c_ulong]
        pointer_root, revert_to_pointer_root = 1, 1
        self._x11.XSetInputFocus(self._dpy, pointer_root, revert_to_pointer_root, 0)
        self._x11.XFlush(self._dpy)

    def pointer(self):
        """The pointer's position on the screen."""
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def pointer_at_rest(self, timeout=5):
        """The pointer's position once it has stopped moving (two looks 0.2 s
        apart agree)."""
        seen = [self.pointer()]

        def still():
            now = self.pointer()
            unchanged, seen[0] = now == seen[0], now
            return unchanged

        wait_until(still, timeout, "the pointer to come to rest", interval=0.2)
        return seen[0]

    def client_origin(self, window):
        """Where the window's client area starts on the screen (its frame, if
        a window manager gave it one, left out)."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        root = self._x11.XDefaultRootWindow(self._dpy)
        self._x11.XTranslateCoordinates(self._dpy, window, root, 0, 0, ctypes.byref(x),
                                        ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def keyboard_free(self):
        """Whether another program may take the keyboard, as a window manager's
        Alt+Tab does: nobody holds it grabbed."""
        root = self._x11.XDefaultRootWindow(self._dpy)
        grab_mode_async, grab_success, current_time = 1, 0, 0
        status = self._x11.XGrabKeyboard(self._dpy, root, 0, grab_mode_async,
                                         grab_mode_async, current_time)
        if status == grab_success:
            self._x11.XUngrabKeyboard(self._dpy, current_time)
            self._x11.XFlush(self._dpy)
        return status == grab_success

    def has_window_manager(self):
        """Whether a window manager has announced itself on the root window."""
        root = self._x11.XDefaultRootWindow(self._dpy)
        atom = self._x11.XInternAtom(self._dpy, b"_NET_SUPPORTING_WM_CHECK", 0)
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        n, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        ok = self._x11.XGetWindowProperty(self._dpy, root, atom, 0, 1, 0, 0, ctypes.byref(kind),
                                          ctypes.byref(fmt), ctypes.byref(n),
                                          ctypes.byref(after), ctypes.byref(data)) == 0
        if data.value:
            self._x11.XFree(data)
        return ok and n.value > 0

    def stop(self):
        if getattr(self, "_dpy", None):
            self._x11.XCloseDisplay(self._dpy)
            self._dpy = None
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(5)

    def kill_server(self):
        """Kills the X server on the spot, as a crash does. The test's own
        connection is left as it is: closing it would end the test too."""
        self._dpy = None
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(5)

    def grab(self, x, y, w, h):
        """The screen's pixels in a rectangle, as bytes (4 per pixel)."""
        zpixmap, all_planes = 2, 0xFFFFFFFF
        root = self._x11.XDefaultRootWindow(self._dpy)
        img = self._x11.XGetImage(self._dpy, root, x, y, w, h, all_planes, zpixmap)
        if not img:
            raise TestFailure("XGetImage failed")
        im = img.contents
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = [data[r * im.bytes_per_line: r * im.bytes_per_line + 4 * w] for r in range(h)]
        return b"".join(rows)

    def pixel(self, x, y):
        """(red, green, blue) of one screen pixel."""
        b, g, r, _ = self.grab(x, y, 1, 1)
        return (r, g, b)

    def xdotool(self, *args, timeout=10):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, timeout=timeout,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def find_window(self, name, pid=None):
        """Ids of the visible windows whose name matches the regular expression."""
        args = ["search", "--all", "--onlyvisible", "--name", name]
        if pid is not None:
            args[1:1] = ["--pid", pid]
        out = self.xdotool(*args)
        return [int(w) for w in out.split()] if out else []

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def close_window(self, window):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW)."""
        ev = _XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window
        ev.xclient.message_type = self._x11.XInternAtom(self._dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.l[0] = self._x11.XInternAtom(self._dpy, b"WM_DELETE_WINDOW", 0)
        ev.xclient.l[1] = 0  # CurrentTime
        self._x11.XSendEvent(self._dpy, window, 0, 0, ctypes.byref(ev))
        self._x11.XFlush(self._dpy)


class GameWindow:
    """The game's window in an X server, started through a harness Test (so it
    is stopped when the test ends) and driven as a player drives it."""

    SIDE = (634, 2)        # the side panel's inside corner in the client area
    PLAYFIELD = (2, 2)     # the playfield's corner in the client area

    def __init__(self, test, x, folder, args=(), env=None):
        self.x = x
        self.game = test.velmora(folder, env or x.env, args)
        self.proc = self.game.proc
        windows = wait_until(lambda: self.x.find_window("Velmora Ostrany", self.proc.pid), 15,
                             "the main window")
        self.window = windows[0]
        gx, gy, _, _ = self.x.geometry(self.window)
        self.origin = (gx, gy)

    def windows(self):
        return self.x.find_window(".", self.proc.pid)

    def output(self):
        return self.game.output()

    def at(self, dx, dy):
        return self.origin[0] + dx, self.origin[1] + dy

    def move(self, px, py=300):
        x, y = self.at(self.PLAYFIELD[0] + px, self.PLAYFIELD[1] + py)
        self.x.xdotool("mousemove", x, y)

    def click_playfield(self, button, px=300):
        self.move(px)
        self.x.xdotool("click", button)
        time.sleep(0.1)

    def answer_abandon(self, key="y"):
        """Answers "Abandon the game in progress?" by its button's key (y or
        n), as a player would."""
        boxes = wait_until(lambda: [w for w in self.windows() if w != self.window], 10,
                           "the question before a game is abandoned")
        self.x.xdotool("windowfocus", "--sync", boxes[0])
        self.x.xdotool("key", key)
        wait_until(lambda: self.windows() == [self.window], 10, "the question to close")
        time.sleep(0.2)

    def click_mode(self, row):  # 0 Championship, 1 Free Level, 2 Demo mode
        x, y = self.at(self.SIDE[0] - 1 + 8 + 70, self.SIDE[1] - 1 + 168 + 28 * row + 14)
        self.x.xdotool("mousemove", x, y)
        self.x.xdotool("click", 1)
        time.sleep(0.1)

    def answer_name(self, text):
        dialogs = wait_until(lambda: self.x.find_window("^Name$", self.proc.pid), 15,
                             "the name question")
        self.x.xdotool("windowfocus", "--sync", dialogs[0])
        if text:
            self.x.xdotool("key", "--clearmodifiers", "ctrl+a")
            self.x.xdotool("type", "--delay", "20", text)
        self.x.xdotool("key", "Return")
        wait_until(lambda: not self.x.find_window("^Name$", self.proc.pid), 10,
                   "the name question to close")
        time.sleep(0.3)

    def close(self):
        """Closes the window as a window manager does; its exit status, or None
        when it had to be killed."""
        self.x.close_window(self.window)
        try:
            return self.proc.wait(15)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None
