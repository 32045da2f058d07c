#!/usr/bin/env python3
"""End-to-end: the game on GNOME's and KDE's compositors as players run them.

    desktops.py --game-dir DIR --compositor mutter|kwin --case CASE [--fake-input PROGRAM]

Each compositor runs in a desktop session of its own (a D-Bus session bus,
PipeWire, WirePlumber, pipewire-pulse). Input comes from one client that
stays connected (mutter's RemoteDesktop API, kwin's fake input protocol);
the pictures are the whole screen (mutter's screen cast, kwin's ScreenShot2);
the game's protocol log (WAYLAND_DEBUG=client) shows what it asked and got.

Cases:
  windowed          the 792 x 532 window on a 1280 x 800 screen: the picture
                    sharp and whole at 1x; the pointer held in the playfield's
                    rectangle on a walk to every edge, hidden while playing;
                    a right click pauses and frees it
  fullscreen        --fullscreen on a 1920 x 1080 screen: the compositor's
                    size, zoom 2, the picture centred, sharp and whole, the
                    pointer held in the rectangle at 2x
  scale2            the window on a screen at 200% (mutter: 3840 x 2160 with
                    GNOME's scaling factor 2; kwin: --scale 2): the window
                    stays 792 x 532 logical, drawn at 2x device pixels, sharp
  scale2-fullscreen full screen on that screen: the largest zoom that fits the
                    logical size, the playfield whole on it at that zoom
  no-arrow, no-arrow-fullscreen
                    windowed and fullscreen, the pause clicked where the walk
                    left the pointer, on the rectangle's edge, and no cursor
                    but nil set between the click and the pause
  xwayland          the game on its X11 platform through the compositor's
                    Xwayland: the pointer held in the rectangle
  late-pointer      the input device (the seat's first pointer) appears after
                    the window: it is hidden and held once play starts
  mixed             mouse and keys mixed: Championship clicked, then Space
                    starts play, recorded as one start and one Championship;
                    then P, Space, P and a click on the playfield
  second-start      a second start with an activation token brings the
                    running game to the front and ends with status 0
  sound             the game's cues through PipeWire (pipewire-pulse, a null
                    sink recorded with parec): a Demo recording replayed in
                    the window, every burst of cues heard within 60 ms

Exit 77 (skipped) when a compositor or tool cannot run here."""

import math
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cues  # noqa: E402
import harness  # noqa: E402
from compositors import (KWin, Mutter, Desktop, ProtocolLog, client_area, configures,  # noqa: E402
                         cursors_set, find_picture, last_position, main_surface,
                         main_toplevel, pointer_events, print_pointer_lines, wait_quiet)
from harness import Skip, TestFailure, check, wait_until  # noqa: E402
from pngread import read_png  # noqa: E402

RECT = (1, 27, 621, 492)        # the pointer's rectangle in the picture at zoom 1
PLAYFIELD = (2, 2, 630, 528)    # the playfield in the picture at zoom 1
PICTURE = (792, 532)
MAX_ZOOM = 3


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


class Session:
    """One compositor with its desktop, the game on it, and what the test
    learnt of where the game's window lies."""

    def __init__(self, test, compositor, size=(1280, 800), scale=1, xwayland=False,
                 input_now=True, sound=True):
        self.test = test
        self.desktop = Desktop(test, sound=sound)
        kind = Mutter if compositor == "mutter" else KWin
        if kind is Mutter:
            self.comp = Mutter(test, self.desktop, size=(size[0] * scale, size[1] * scale),
                               scale=scale, xwayland=xwayland, input_now=input_now)
        else:
            self.comp = KWin(test, self.desktop, size=size, scale=scale, xwayland=xwayland,
                             input_now=input_now)
        self.game = None
        self.log = None
        self.offset = None  # the surface's top-left on the screen, logical pixels

    def start_game(self, options=(), folder=None, env=None):
        env = dict(env or self.desktop.client_env(self.comp), WAYLAND_DEBUG="client")
        self.folder = folder or self.test.game_folder()
        self.game = self.test.velmora(self.folder, env, options)
        self.log = ProtocolLog(self.game)
        self.test.later(self.show_log_on_failure)
        return self.game

    def show_log_on_failure(self):
        if self.test.failed or os.environ.get("VELMORA_KEEP_LOG"):
            print_pointer_lines("the game's protocol log", self.game.output())

    def answer_name(self):
        """Answers the name question with Return once it shows: pressed again
        until the answer is written (the dialog takes the keyboard a moment
        after it shows; on the main window Return does nothing then)."""
        self.game.wait_for_output('set_title("Name")', 30, "the name question")

        def answered():
            self.comp.key("Return")
            try:
                return wait_until(self.game.named, 1, "the answered name in score.vo2")
            except TestFailure:
                return False

        wait_until(answered, 20, "the name question answered", interval=0)

    def main_window(self):
        msgs = self.log.messages()
        top = main_toplevel(msgs)
        check("the main window is a Wayland toplevel", top is not None)
        self.surface = main_surface(msgs, top)
        return msgs, top, self.surface

    def wait_main_window_focused(self):
        """Waits until the compositor has given the main window the keyboard
        (after the name question closed, it comes back to it)."""
        def focused():
            last = [m for m in self.log.messages() if not m[0] and m[1] == "wl_keyboard" and
                    m[3] in ("enter", "leave")]
            return last and last[-1][3] == "enter" and f"wl_surface@{self.surface}," in last[-1][4]

        self.game.wait_for_output(lambda out: focused(), 10, "the keyboard on the main window")

    def locate(self, at=None):
        """Sends the pointer over the game's window (the screen's middle, else
        the middles of its quarters) and learns from what the game receives
        where its surface lies on the screen (logical pixels)."""
        w, h = self.comp.logical
        tries = [at] if at else [(w // 2 + 3, h // 2 + 3)] + \
            [(w * i // 4 + 3, h * j // 4 + 3) for j in (1, 2, 3) for i in (1, 2, 3)]
        for point in tries:
            self.comp.pointer_to(*point)
            seen = wait_quiet(self.log)
            if seen is not None:
                self.offset = (point[0] - seen[0], point[1] - seen[1])
                return self.offset
        check("the game receives the pointer over its window", False, f"sent to {tries}")


def held_rect(area, zoom):
    """The rectangle the pointer is held in, in surface coordinates: over the
    playfield of the picture at `zoom`, centred in the client area."""
    x = area[0] + (area[2] - PICTURE[0] * zoom) // 2 + RECT[0] * zoom
    y = area[1] + (area[3] - PICTURE[1] * zoom) // 2 + RECT[1] * zoom
    return (x, y, RECT[2] * zoom, RECT[3] * zoom)


def reference_picture(test, folder):
    """The game's picture as `velmora --screenshot` draws it (offscreen)."""
    path = os.path.join(test.folder("velmora-e2e-shot-"), "window.png")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_DEBUG"):
        env.pop(name, None)
    r = subprocess.run([os.path.join(folder, "velmora"), "--screenshot", path], env=env,
                       capture_output=True, text=True, timeout=60)
    check("velmora --screenshot draws the reference picture", r.returncode == 0, r.stderr)
    w, h, rows = read_png(path)
    return rows


def playfield_of(rows):
    x, y, w, h = PLAYFIELD
    return [row[x:x + w] for row in rows[y:y + h]]


def check_picture(s, reference, zoom, where=None):
    """The playfield found in a screenshot of the whole screen, pixel for
    pixel, at `zoom` device pixels a picture pixel: sharp (no pixel blended),
    whole (on the screen from edge to edge) and at the right zoom. `where`:
    its expected top-left in device pixels, when known."""
    shot = s.comp.screenshot(os.path.join(s.test.folder("velmora-e2e-screen-"), "screen.raw"))
    found = find_picture(shot, playfield_of(reference), zoom)
    if found is None and zoom > 1:
        other = [k for k in range(1, MAX_ZOOM + 2) if k != zoom and
                 find_picture(shot, playfield_of(reference), k)]
        check(f"the playfield is on the screen at {zoom}x, pixel for pixel", False,
              f"found at {other}x" if other else "found at no zoom")
    check(f"the playfield is on the screen at {zoom}x, pixel for pixel, whole",
          found is not None, f"not found in the {shot[0]} x {shot[1]} screenshot")
    if where is not None:
        check(f"the playfield lies at {where} on the screen", found == where, f"at {found}")
    return found


# ------------------------------------------------------------ the pointer

def walk_targets(comp, rect_on_screen):
    """Where the pointer is sent: every corner of the screen (so every edge of
    the rectangle is met), and the side panel to the right."""
    w, h = comp.logical
    rx, ry, rw, rh = rect_on_screen
    return [(2, 2), (w - 3, h - 3), (w - 3, 2), (2, h - 3),
            (clamp(rx + rw + 80, 0, w - 1), clamp(ry + 200, 0, h - 1)),
            (clamp(rx + rw // 2, 0, w - 1), 2), (2, clamp(ry + rh // 2, 0, h - 1))]


def walk(s, target, step=24):
    """Moves the pointer towards `target` (logical screen pixels) as a player
    moves a mouse: relative steps from where the game last saw it, the last
    ones a pixel each, or one absolute jump where the compositor holds
    absolute moves too."""
    if not s.comp.relative_walks:
        s.comp.pointer_to(*target)
        return wait_quiet(s.log)

    def here():
        pos = last_position(s.log)
        return (pos[0] + s.offset[0], pos[1] + s.offset[1]) if pos else target

    now = here()
    dx, dy = target[0] - now[0], target[1] - now[1]
    n = max(1, int(max(abs(dx), abs(dy)) // step) + 1)
    s.comp.pointer_steps([(dx / n, dy / n)] * n)
    wait_quiet(s.log, quiet=0.2)
    # The last stretch a pixel a step in each direction the pointer has not
    # reached: where it is held, it stops at most a step short of the edge.
    now = here()
    dx, dy = target[0] - now[0], target[1] - now[1]
    nx, ny = min(step + 2, math.ceil(abs(dx))), min(step + 2, math.ceil(abs(dy)))
    sx, sy = (dx > 0) - (dx < 0), (dy > 0) - (dy < 0)
    s.comp.pointer_steps([(sx if i < nx else 0, sy if i < ny else 0)
                          for i in range(max(nx, ny))])
    return wait_quiet(s.log)


def check_pointer_held(s, rect, slack):
    """Walks the pointer to every edge and beyond: the game receives every
    position inside the rectangle (surface coordinates) and stops at the
    edge facing the target, within `slack` pixels. kwin holds the pointer to
    the region's closed rectangle: a pixel step takes it onto the line of the
    right and bottom edges (x = left + width), one pixel outside the region;
    mutter and weston keep it inside."""
    rx, ry, rw, rh = rect
    closed = 1 if s.comp.name == "kwin" else 0
    right, bottom = rx + rw + closed, ry + rh + closed

    def inside(p):
        return rx <= p[0] < right and ry <= p[1] < bottom

    on_screen = (rx + s.offset[0], ry + s.offset[1], rw, rh)
    since = len(s.log.messages())
    for target in walk_targets(s.comp, on_screen):
        pos = walk(s, target)
        tx, ty = target[0] - s.offset[0], target[1] - s.offset[1]
        near = pos is not None and inside(pos) and \
            (rx <= tx < right or abs(pos[0] - clamp(tx, rx, right - 1)) <= slack) and \
            (ry <= ty < bottom or abs(pos[1] - clamp(ty, ry, bottom - 1)) <= slack)
        check(f"screen point {target}: the game's pointer stops at the rectangle's edge",
              near, f"received {pos}, rectangle {rx},{ry} {rw} x {rh}")
    events = pointer_events(s.log, since)
    outside = [m for _, m in events if m[3] == "leave" or
               (m[3] == "motion" and not inside(ProtocolLog.numbers(m[4])[-2:]))]
    check(f"every one of {len(events)} positions received while playing is inside",
          events and not outside, f"outside: {outside[:3]}")


def check_no_arrow(s, click_mark, pause_mark):
    """No pixel the held pointer reaches shows the arrow: between the click that
    started play and the pause, the game hid its pointer and set no other."""
    msgs = s.log.messages()
    set_ = cursors_set(msgs, click_mark, pause_mark)
    check("the pointer is hidden while playing (set_cursor nil after the click)",
          any(c == "nil" for _, c in set_), f"cursors set: {set_}")
    shown = [(i, c) for i, c in set_ if c != "nil"]
    check("no arrow while held: no cursor but nil set between the click and the pause",
          not shown, f"set_cursor {shown[:3]}")


def play_and_hold(s, zoom, area, slack, strict=False):
    """Starts play with a left click in the middle of the rectangle, checks the
    confinement asked and confirmed, walks the pointer to every edge and
    pauses with a right click. Strict: the right click where the walk left
    the pointer, on the rectangle's edge, and no cursor but nil set between
    the click and the pause (no arrow anywhere the held pointer reaches);
    else the pause is clicked back in the middle, and the pointer hidden
    some time after the click."""
    want = held_rect(area, zoom)
    start = (s.offset[0] + want[0] + want[2] // 2, s.offset[1] + want[1] + want[3] // 2)
    s.comp.pointer_to(*start)
    wait_quiet(s.log)
    s.wait_main_window_focused()
    mark = len(s.log.messages())
    s.comp.click(1)
    try:
        confine = s.game.wait_for_output(
            lambda out: [m for m in s.log.messages()[mark:] if m[0] and m[3] == "confine_pointer"],
            10, "confine_pointer")[0]
    except TestFailure:
        buttons = [m[4] for m in s.log.messages()[mark:] if not m[0] and m[3] == "button"]
        raise TestFailure(f"a left click in the playfield asked for no confinement; the game "
                          f"received the buttons {buttons}")
    region = int(re.search(r"wl_region@(\d+)", confine[4]).group(1))
    adds = [m for m in s.log.messages()[mark:] if m[0] and m[1] == "wl_region" and
            m[2] == region and m[3] == "add"]
    got = tuple(int(v) for v in ProtocolLog.numbers(adds[-1][4]))
    print(f"surface at {s.offset} on the screen, client area {area}, confinement {got}",
          flush=True)
    check(f"the confinement asks for the {want[2]} x {want[3]} rectangle over the playfield "
          f"at {zoom}x, {want[0]},{want[1]}", got == want, f"{got}")
    confined = int(re.search(r"zwp_confined_pointer_v1@(\d+)", confine[4]).group(1))
    s.game.wait_for_output(lambda out: any(
        not m[0] and m[1] == "zwp_confined_pointer_v1" and m[2] == confined and
        m[3] == "confined" for m in s.log.messages()), 10, "the compositor's confined event")
    check("the compositor confirms the confinement", True)
    check_pointer_held(s, want, slack)
    if not strict:
        walk(s, start)
    pause_mark = len(s.log.messages())
    s.comp.click(3)
    where = "at the rectangle's edge" if strict else "in the rectangle"
    s.game.wait_for_output(lambda out: any(
        m[0] and m[1] == "zwp_confined_pointer_v1" and m[2] == confined and m[3] == "destroy"
        for m in s.log.messages()[pause_mark:]), 10, f"a right click {where} to pause")
    check(f"a right click {where} pauses and frees the pointer", True)
    if strict:
        check_no_arrow(s, mark, pause_mark)
    else:
        check("the pointer is hidden while playing",
              any(c == "nil" for _, c in cursors_set(s.log.messages(), mark, pause_mark)))
    return want


def check_pointer_free(s, rect):
    """After the pause the pointer leaves the rectangle."""
    rx, ry, rw, rh = rect
    mark = len(s.log.messages())
    target = (clamp(s.offset[0] + rx + rw + 120, 0, s.comp.logical[0] - 1),
              clamp(s.offset[1] + ry + rh // 2, 0, s.comp.logical[1] - 1))
    pos = walk(s, target)
    check("after the pause the pointer goes on out of the rectangle",
          pos is None or pos[0] >= rx + rw or
          any(m[3] == "leave" for _, m in pointer_events(s.log, mark)), f"at {pos}")


# ------------------------------------------------------------------ cases

def windowed(test, compositor, scale=1, size=(1280, 800), strict=False):
    s = Session(test, compositor, size=size, scale=scale)
    reference = reference_picture(test, test.args.game_dir)
    s.start_game()
    s.answer_name()
    msgs, top, surface = s.main_window()
    check("the window keeps its 792 x 532 client area",
          any(m[0] and m[1] == "xdg_toplevel" and m[2] == top and m[3] == "set_max_size" and
              m[4] == "792, 532" for m in msgs))
    if scale != 1:
        check(f"the game learns the output's scale {scale}",
              any(not m[0] and m[1] == "wl_output" and m[3] == "scale" and m[4] == str(scale)
                  for m in msgs))
        check(f"the game draws its window at {scale}x device pixels",
              any(m[0] and m[1] == "wl_surface" and m[2] == surface and
                  m[3] == "set_buffer_scale" and m[4] == str(scale) for m in msgs))
    w, h = s.comp.logical
    s.locate()
    area = client_area(s.log.messages(), surface)
    check("the game declares its client area", area is not None)
    # The picture while paused, the pointer left over the side panel.
    s.comp.pointer_to(s.offset[0] + area[0] + 700, s.offset[1] + area[1] + 300)
    wait_quiet(s.log)
    where = ((s.offset[0] + area[0] + PLAYFIELD[0]) * scale,
             (s.offset[1] + area[1] + PLAYFIELD[1]) * scale)
    check_picture(s, reference, scale, where)
    rect = play_and_hold(s, 1, area, slack=1, strict=strict)
    check_pointer_free(s, rect)


def full_screen(test, compositor, size=(1920, 1080), scale=1, strict=False):
    s = Session(test, compositor, size=size, scale=scale)
    reference = reference_picture(test, test.args.game_dir)
    s.start_game(["--fullscreen"])
    s.answer_name()
    msgs, top, surface = s.main_window()
    check("the game asks for full screen",
          any(m[0] and m[1] == "xdg_toplevel" and m[2] == top and m[3] == "set_fullscreen"
              for m in msgs))
    logical = s.comp.logical
    wait_until(lambda: f"{logical[0]}, {logical[1]}" in configures(s.log.messages(), top), 10,
               f"a configure of the whole {logical[0]} x {logical[1]} screen")
    sizes = configures(s.log.messages(), top)
    check(f"the compositor gives it the whole {logical[0]} x {logical[1]} screen",
          sizes[-1] == f"{logical[0]}, {logical[1]}", f"configures: {sizes}")
    zoom = min(logical[0] // PICTURE[0], logical[1] // PICTURE[1], MAX_ZOOM)
    check("a zoom that fits the screen", zoom >= 1, f"{logical}")
    s.locate()
    area = wait_until(lambda: client_area(s.log.messages(), surface), 5, "the client area")
    check(f"the client area is the whole screen, {logical[0]} x {logical[1]}",
          area[2:] == logical, f"{area}")
    s.comp.pointer_to(2, 2)
    wait_quiet(s.log)
    left = area[0] + (area[2] - PICTURE[0] * zoom) // 2 + PLAYFIELD[0] * zoom
    top_y = area[1] + (area[3] - PICTURE[1] * zoom) // 2 + PLAYFIELD[1] * zoom
    where = ((s.offset[0] + left) * scale, (s.offset[1] + top_y) * scale)
    check_picture(s, reference, zoom * scale, where)
    play_and_hold(s, zoom, area, slack=1, strict=strict)


def xwayland(test, compositor):
    s = Session(test, compositor, xwayland=True)
    if getattr(s.comp, "xauthority", None):
        os.environ["XAUTHORITY"] = s.comp.xauthority   # for this test's own X connection
    x = test.x_server(display=s.comp.x_display, connect_timeout=30)
    env = s.desktop.client_env(s.comp, wayland=False)
    s.folder = test.game_folder()
    game = test.velmora(s.folder, env)
    s.game = game
    window = wait_until(lambda: x.find_window("Velmora Ostrany", game.pid), 30,
                        "the main window")[0]
    wait_until(lambda: x.find_window("^Name$", game.pid), 20, "the name question")

    def answered():
        s.comp.key("Return")
        try:
            return wait_until(game.named, 1, "the answered name")
        except TestFailure:
            return False

    wait_until(answered, 20, "the name question answered", interval=0)
    origin = x.client_origin(window)
    # Xwayland's root is the compositor's logical screen: the X pointer and
    # the compositor's coincide.
    start = (origin[0] + 300, origin[1] + 300)
    s.comp.pointer_to(*start)
    wait_until(lambda: x.pointer() == start, 10, f"the X pointer at {start}")
    s.comp.click(1)
    wait_until(lambda: not x.cursor_visible(), 5, "the pointer to hide while playing")
    left, top_y = origin[0] + RECT[0], origin[1] + RECT[1]
    s.offset = (0, 0)
    for target in [(2, 2), (s.comp.logical[0] - 3, s.comp.logical[1] - 3),
                   (origin[0] + 700, origin[1] + 300)]:
        if s.comp.relative_walks:
            here = x.pointer()
            dx, dy = target[0] - here[0], target[1] - here[1]
            n = max(1, int(max(abs(dx), abs(dy)) // 24) + 1)
            s.comp.pointer_steps([(dx / n, dy / n)] * n)
        else:
            s.comp.pointer_to(*target)
        got = x.pointer_at_rest()
        check(f"sent to {target}, the X pointer stays in the rectangle",
              left <= got[0] < left + RECT[2] and top_y <= got[1] < top_y + RECT[3],
              f"it is at {got}")
    check("the keyboard stays free while playing", x.keyboard_free())
    # The pause clicked back in the middle of the rectangle (its edges are the
    # no-arrow cases' matter).
    here = x.pointer()
    if s.comp.relative_walks:
        s.comp.pointer_steps([((start[0] - here[0]) / 10, (start[1] - here[1]) / 10)] * 10)
    else:
        s.comp.pointer_to(*start)
    x.pointer_at_rest()
    s.comp.click(3)
    wait_until(x.cursor_visible, 5, "the arrow after a right click")
    check("a right click pauses and shows the arrow", True)


def late_pointer(test, compositor):
    """The seat has no pointer while the window appears: the input client
    (kwin's fake input device, mutter's remote-desktop session) joins after
    the name question. Keys come first from nowhere, so the name question
    is answered by the same client once it is there."""
    s = Session(test, compositor, input_now=False)
    s.start_game()
    s.game.wait_for_output('set_title("Name")', 30, "the name question")
    time.sleep(0.5)  # the window settled with no pointer in the seat
    s.comp.connect_input()
    s.answer_name()
    msgs, top, surface = s.main_window()
    w, h = s.comp.logical
    s.locate()
    area = client_area(s.log.messages(), surface)
    rect = play_and_hold(s, 1, area, slack=1)
    check_pointer_free(s, rect)


def recorded_lines(folder):
    rec = harness.the_recording(folder)
    return [line.split() for line in open(rec, encoding="latin-1") if not line.startswith("#")]


def mixed(test, compositor):
    """Mouse and keys mixed, as a new player plays: the mouse clicks
    Championship, then Space starts play (once: it is not the Championship
    button again), P pauses; then the keys first and the mouse after: Space
    plays on, P pauses, a click on the playfield plays on, a right click
    pauses. The recording holds one Championship and three starts."""
    s = Session(test, compositor)
    s.start_game()
    s.answer_name()
    msgs, top, surface = s.main_window()
    w, h = s.comp.logical
    s.locate()
    area = client_area(s.log.messages(), surface)
    # The Championship button on the side panel.
    s.comp.pointer_to(s.offset[0] + area[0] + 634 - 1 + 8 + 70,
                      s.offset[1] + area[1] + 2 - 1 + 168 + 14)
    wait_quiet(s.log)
    s.comp.click(1)
    time.sleep(0.3)
    mark = len(s.log.messages())
    s.comp.key("space")
    s.game.wait_for_output(lambda out: any(c == "nil" for _, c in cursors_set(s.log.messages(), mark)), 10,
                           "play to start on Space (the pointer hidden)")
    check("Space after a click on Championship starts play", True)
    # The hold is asked at once, or, by a game whose compositor had not yet
    # given its seat a pointer, again as the pointer moves (at most four
    # times a second): the pointer moves a little, as a player's hand does,
    # until the hold is asked.
    step = [1]

    def held():
        if any(m[0] and m[3] == "confine_pointer" for m in s.log.messages()[mark:]):
            return True
        s.comp.pointer_by(step[0], 0)
        step[0] = -step[0]
        return False

    wait_until(held, 10, "the pointer held once play started on Space", interval=0.1)
    check("and the pointer is held", True)
    time.sleep(0.5)
    s.comp.key("p")
    time.sleep(0.3)
    # The other order: a key first, then the mouse plays on.
    s.comp.key("space")
    time.sleep(0.3)
    s.comp.key("p")
    time.sleep(0.2)
    s.comp.pointer_to(s.offset[0] + area[0] + 300, s.offset[1] + area[1] + 300)
    wait_quiet(s.log)
    s.comp.click(1)
    time.sleep(0.3)
    s.comp.click(3)
    time.sleep(0.3)
    s.comp.close_active_window()
    code = s.game.wait(15)
    check("Alt+F4 closes the game", code == 0, f"status {code}")
    lines = recorded_lines(s.folder)
    championships = [line for line in lines if line[-1] == "championship"]
    check("Championship is chosen once, by the click", len(championships) == 1,
          f"{len(championships)} times, recorded: {[' '.join(line) for line in lines]}")
    lefts = [line for line in lines if line[-1] == "left"]
    check("each Space and the click start play once: three starts", len(lefts) == 3,
          f"{len(lefts)}: {lefts}")


def second_start(test, compositor):
    """A second start on the same folder, with the activation token a launcher
    gives, asks the compositor to bring the running game to the front."""
    s = Session(test, compositor)
    s.start_game()
    s.answer_name()
    mark = len(s.log.messages())
    env = dict(s.desktop.client_env(s.comp), XDG_ACTIVATION_TOKEN="velmora-e2e-token",
               WAYLAND_DEBUG="client")
    second = test.velmora(s.folder, env, log_path=os.path.join(
        test.folder("velmora-e2e-second-"), "second.log"))
    code = second.wait(30)
    check("the second start ends with status 0", code == 0, f"status {code}")
    token = '"velmora-e2e-token"'
    try:
        s.game.wait_for_output(lambda out: any(
            m[0] and m[1] == "xdg_activation_v1" and m[3] == "activate" and token in m[4]
            for m in s.log.messages()[mark:]), 10, "the running game to be activated")
    except TestFailure:
        pass
    asked = [m[4] for m in s.log.messages()[mark:] if m[0] and m[1] == "xdg_activation_v1" and
             m[3] == "activate"]
    check("the running game asks the compositor to activate its window with the "
          "launcher's token", any(token in a for a in asked), f"activate({asked})")


SINK = "velmora_e2e"


def sound(test, compositor):
    """The game's cues through the desktop's own sound server (PipeWire with
    pipewire-pulse), into a null sink recorded with parec: a Demo recording
    replayed in the window, every burst of cues that velmora-sim reports for
    it heard in time, nothing at -1 dBFS or above and a loudness of -24 to -18
    LUFS (the same measure as e2e_listen's on PulseAudio)."""
    for tool in ("pactl", "parec"):
        if not harness.shutil.which(tool):
            raise Skip(f"{tool} is not installed")
    s = Session(test, compositor)
    folder = test.game_folder()
    recording = os.path.join(test.folder("velmora-e2e-sound-"), "demo.vorec")
    cues.write_recording(folder, recording)
    said, groups = cues.expected_cues(folder, recording)
    check("the Demo recording has many cues", len(groups) >= 20, f"{len(groups)} steps with cues")
    s.desktop.run(["pactl", "load-module", "module-null-sink", f"sink_name={SINK}",
                   f"rate={cues.RATE}", "channels=2"])
    s.desktop.run(["pactl", "set-default-sink", SINK])
    capture = cues.Capture(s.desktop.env, SINK, os.path.join(os.path.dirname(recording),
                                                             "capture.raw"))
    test.later(capture.stop)
    s.start_game(["--replay", recording], folder=folder)
    s.game.wait_for_output(lambda out: re.search(r'set_title\(".*ended', out), 90,
                           "the replay to end (its caption)")
    time.sleep(1.8)  # the last sounds, a jingle at most 1.5 s, played out
    capture.stop()
    s.comp.close_active_window()
    code = s.game.wait(15)
    check("the window closes", code == 0, f"exit {code}")
    check("the window found the sound server", "no sound" not in s.game.output())
    cues.check_heard(capture, said, groups)


CASES = {
    "windowed": windowed,
    "fullscreen": full_screen,
    "scale2": lambda t, c: windowed(t, c, scale=2, size=(1920, 1080)),
    "scale2-fullscreen": lambda t, c: full_screen(t, c, size=(1920, 1080), scale=2),
    "no-arrow": lambda t, c: windowed(t, c, strict=True),
    "no-arrow-fullscreen": lambda t, c: full_screen(t, c, strict=True),
    "xwayland": xwayland,
    "late-pointer": late_pointer,
    "mixed": mixed,
    "second-start": second_start,
    "sound": sound,
}


def options(parser):
    parser.add_argument("--compositor", required=True, choices=["mutter", "kwin"])
    parser.add_argument("--case", required=True, choices=list(CASES))
    parser.add_argument("--fake-input", help="the fake input helper (kwin)")


def scenario(args, test):
    CASES[args.case](test, args.compositor)


if __name__ == "__main__":
    sys.exit(harness.main(scenario, tools=(), options=options))
