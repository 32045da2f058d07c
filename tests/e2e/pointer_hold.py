#!/usr/bin/env python3
"""End-to-end: while the player plays, the pointer stays over the playfield on
every desktop, whatever moves it; a right click lets it go.

    pointer_hold.py --game-dir DIR
        --desktop x11|wayland|wayland-fullscreen|wayland-scale2|wayland-scale2-fullscreen|xwayland

x11:      Xvfb with a window manager (openbox). The pointer is moved with
          absolute jumps (xdotool mousemove), as a tablet or the pointer of a
          virtual machine moves it.
wayland:  weston nested on Xvfb (its X11 backend), the game on Wayland
          itself. Xvfb's pointer is driven; weston turns its moves into Wayland
          pointer events. The game's protocol log (WAYLAND_DEBUG=client) shows
          the confinement asked, the compositor's answer and every pointer
          position the game receives.
wayland-fullscreen:
          the same on a 1920 x 1080 output, the game started with
          --fullscreen: the picture at 2x, centred, the rectangle twice as
          large over its playfield.
wayland-scale2:
          the same on an output at scale 2 (1920 x 1080 device pixels, 960 x
          540 logical ones): the desktop doubles the window, the game stays at
          1x in surface coordinates. weston's X11 backend halves the host
          pointer's steps.
wayland-scale2-fullscreen:
          both: the largest whole zoom that fits 960 x 540 is 1.
xwayland: the same weston, the game on its X11 platform on weston's Xwayland.

On Wayland the walk meets every edge of the rectangle; the pointer must be
hidden (set_cursor nil) between the click that starts play and the pause,
and no other cursor may be set there: none shows anywhere the held pointer
reaches.

The rectangle is 621 x 492, from one pixel left of the playfield and 25 below
its top, the playfield starting 2 pixels into the picture, k times all that at
zoom k; the picture is centred in the window's client area (larger than the
picture only full screen). On Wayland the client area's place in the surface
is where the game declares its surface opaque (its own decorations lie
around). Exit 77 (skipped) only when a server cannot start here."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from compositors import (ProtocolLog, Weston, client_area, cursors_set,  # noqa: E402
                         last_position, main_surface, pointer_events, print_pointer_lines)
from harness import Skip, TestFailure, check, wait_until  # noqa: E402
from xserver import XServer  # noqa: E402

RECT = (1, 27, 621, 492)        # in the picture at zoom 1
PLAYFIELD_POINT = (300, 300)    # a point of the playfield inside the rectangle
SIDE_PANEL_POINT = (700, 300)   # a point of the side panel
PICTURE = (792, 532)            # the game's picture at zoom 1
OUTPUT = (1000, 740)            # weston's output in logical pixels, nested at the top-left of Xvfb


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


class Game:
    """velmora in a fresh game folder, its output kept beside it."""

    def __init__(self, test, env, options=()):
        self.folder = test.game_folder()
        self.program = test.velmora(self.folder, env, options,
                                    log_path=os.path.join(self.folder, "velmora.log"))
        self.proc = self.program.proc
        self.log_path = self.program.log_path

    def output(self):
        return self.program.output()

    def named(self):
        return self.program.named()


def move(x, at):
    x.xdotool("mousemove", at[0], at[1])


def answer_name(x, game, dialog_visible):
    """Answers the name question with Return once it shows. The keyboard may
    reach the dialog a moment after it shows: Return is pressed again until
    the answer is written (on the main window it does nothing)."""
    wait_until(dialog_visible, 20, "the name question")

    def answered():
        x.xdotool("key", "Return")
        try:
            return wait_until(game.named, 1, "the answered name in score.vo2")
        except TestFailure:
            return False

    wait_until(answered, 15, "the name question answered", interval=0)


# --------------------------------------------------------------------- X11

def targets_outside(origin, screen):
    """Far corners of the screen, the side panel and the title bar."""
    w, h = screen
    return [(0, 0), (w - 1, h - 1), (w - 1, 0), (0, h - 1),
            (origin[0] + SIDE_PANEL_POINT[0], origin[1] + SIDE_PANEL_POINT[1]),
            (origin[0] + PLAYFIELD_POINT[0], max(0, origin[1] - 10))]


def held_at(origin, target):
    """Where the pointer stops when sent to target: the rectangle's nearest pixel."""
    left, top = origin[0] + RECT[0], origin[1] + RECT[1]
    return (clamp(target[0], left, left + RECT[2] - 1), clamp(target[1], top, top + RECT[3] - 1))


def inside(origin, at):
    left, top = origin[0] + RECT[0], origin[1] + RECT[1]
    return left <= at[0] < left + RECT[2] and top <= at[1] < top + RECT[3]


def check_x_pointer_held(mover, x, origin, targets, exact):
    """Sends the pointer to each target through `mover` (the X server itself,
    or the compositor's host) and checks where x reports it: at the
    rectangle's pixel nearest the target when the server sees absolute moves
    (exact), else anywhere inside (Xwayland with the pointer locked moves the
    X pointer by the steps the compositor reports)."""
    for target in targets:
        before = x.pointer()
        move(mover, target)
        want = held_at(origin, target)
        if exact:
            try:
                wait_until(lambda: x.pointer() == want, 3, f"the pointer at {want}")
            except TestFailure:
                pass
            got = x.pointer()
            check(f"sent to {target}, the pointer stays in the rectangle at {want}",
                  got == want, f"it is at {got}")
        else:
            try:
                wait_until(lambda: x.pointer() != before, 2, "the pointer to move")
            except TestFailure:
                pass
            got = x.pointer_at_rest()
            check(f"sent to {target}, the pointer stays in the rectangle", inside(origin, got),
                  f"it is at {got}")


def check_x_pointer_free(mover, x, targets):
    for target in targets:
        move(mover, target)
        try:
            wait_until(lambda: x.pointer() == target, 3, f"the pointer at {target}")
        except TestFailure:
            pass
        got = x.pointer()
        check(f"after a right click the pointer reaches {target}", got == target,
              f"it is at {got}")


def x11(test):
    x = test.x_server()
    test.program(["openbox", "--sm-disable"], x.env)
    try:
        wait_until(x.has_window_manager, 15, "openbox")
    except TestFailure:
        raise Skip("openbox did not start")
    game = Game(test, x.env)
    window = wait_until(lambda: x.find_window("Velmora Ostrany", game.proc.pid), 15,
                        "the main window")[0]
    answer_name(x, game, lambda: x.find_window("^Name$", game.proc.pid))
    _, _, w, h = x.geometry(window)
    check("the window keeps its 792 x 532 client area", (w, h) == (792, 532), f"{w} x {h}")
    origin = x.client_origin(window)
    start = (origin[0] + PLAYFIELD_POINT[0], origin[1] + PLAYFIELD_POINT[1])
    move(x, start)
    x.xdotool("click", 1)
    wait_until(lambda: not x.cursor_visible(), 5, "the pointer to hide while playing")
    targets = targets_outside(origin, (x.WIDTH, x.HEIGHT))
    check_x_pointer_held(x, x, origin, targets, exact=True)
    check("the keyboard stays free while playing (Alt+Tab works)", x.keyboard_free())

    x.xdotool("click", 3)
    wait_until(x.cursor_visible, 5, "the arrow after a right click")
    check_x_pointer_free(x, x, targets)


# ----------------------------------------------------------------- Wayland

def settle(log, host, at):
    """Moves the host pointer and waits until the game has seen the move end:
    its last pointer event has stayed the same for a while."""
    move(host, at)
    last = [None, time.monotonic()]

    def quiet():
        n = len(pointer_events(log))
        if n != last[0]:
            last[0], last[1] = n, time.monotonic()
        return time.monotonic() - last[1] > 0.4

    wait_until(quiet, 10, "the pointer events to settle")
    return last_position(log)


def held_rect(area, zoom):
    """The rectangle the pointer is held in: over the playfield of the
    picture at `zoom`, centred in the client area."""
    x = area[0] + (area[2] - PICTURE[0] * zoom) // 2 + RECT[0] * zoom
    y = area[1] + (area[3] - PICTURE[1] * zoom) // 2 + RECT[1] * zoom
    return (x, y, RECT[2] * zoom, RECT[3] * zoom)


class HostScreen(XServer):
    """Room for a 1920 x 1080 output window and the pointer beside it."""
    WIDTH, HEIGHT = 2000, 1300


def wayland(test, output=OUTPUT, scale=1, full_screen=False):
    host = test.x_server(HostScreen if output[0] * scale + 10 >= XServer.WIDTH or
                         output[1] * scale + 10 >= XServer.HEIGHT else XServer)
    weston = game = None
    try:
        weston = Weston(test, host, xwayland=False, output=output, scale=scale)
        device = f"{output[0] * scale}x{output[1] * scale}"
        try:
            wait_until(lambda: f"x11 output {device}," in weston.output(), 5,
                       f"weston's {device} output")
        except TestFailure:
            raise Skip(f"weston made no {device} output window at scale {scale}:\n" +
                       weston.output()[-2000:])
        middle = (output[0] // 2, output[1] // 2)
        weston.enter_at(host, weston.host_point(middle))
        env = dict(weston.client_env(), QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        game = Game(test, env, ["--fullscreen"] if full_screen else ())
        log = ProtocolLog(game)
        answer_name(host, game, lambda: 'set_title("Name")' in game.output())
        msgs = log.messages()
        main_title = [m for m in msgs if m[0] and m[3] == "set_title" and "Velmora" in m[4]]
        check("the main window is a Wayland toplevel", len(main_title) == 1)
        main_toplevel = main_title[0][2]
        surface = main_surface(msgs, main_toplevel)
        toplevel_says = [m for m in msgs if m[1] == "xdg_toplevel" and m[2] == main_toplevel]
        if scale != 1:
            check(f"the game learns the output's scale {scale}",
                  any(not m[0] and m[1] == "wl_output" and m[3] == "scale" and
                      m[4] == str(scale) for m in msgs))
            check(f"the game draws its window at {scale}x device pixels",
                  any(m[0] and m[1] == "wl_surface" and m[2] == surface and
                      m[3] == "set_buffer_scale" and m[4] == str(scale) for m in msgs))
        if full_screen:
            check("the game asks for full screen",
                  any(m[0] and m[3] == "set_fullscreen" for m in toplevel_says))
            sizes = [m[4].rsplit(",", 1)[0] for m in toplevel_says
                     if not m[0] and m[3] == "configure"]
            check(f"the compositor gives it the whole {output[0]} x {output[1]} output",
                  sizes and sizes[-1] == f"{output[0]}, {output[1]}", f"configures: {sizes}")
            zoom = min(output[0] // PICTURE[0], output[1] // PICTURE[1])
        else:
            check("the window keeps its 792 x 532 client area",
                  any(m[0] and m[3] == "set_max_size" and m[4] == "792, 532"
                      for m in toplevel_says))
            zoom = 1

        # Where the window lies on weston's output: from a position the game receives.
        seen = settle(log, host, weston.host_point((middle[0] + 3, middle[1] + 3)))
        check("the game receives the pointer over its window", seen is not None)
        offset = (middle[0] + 3 - seen[0], middle[1] + 3 - seen[1])
        area = client_area(log.messages(), surface)
        check("the game declares its client area", area is not None)
        want = held_rect(area, zoom)
        start = (int(offset[0] + want[0] + want[2] // 2), int(offset[1] + want[1] + want[3] // 2))
        settle(log, host, weston.host_point(start))
        mark = len(log.messages())
        host.xdotool("click", 1)
        found = wait_until(lambda: [m for m in log.messages()[mark:] if m[0] and
                                    m[3] == "confine_pointer"], 10, "confine_pointer")
        confine = found[0]
        region_id = int(re.search(r"wl_region@(\d+)", confine[4]).group(1))
        adds = [m for m in log.messages()[mark:] if m[0] and m[1] == "wl_region" and
                m[2] == region_id and m[3] == "add"]
        rx, ry, rw, rh = (int(v) for v in ProtocolLog.numbers(adds[-1][4]))
        print(f"surface at {offset} on the output, its client area {area}, "
              f"confinement asked: {adds[-1][4]}", flush=True)
        check(f"the confinement asks for the {want[2]} x {want[3]} rectangle over the "
              f"playfield at {zoom}x, {want[0]},{want[1]}", (rx, ry, rw, rh) == want,
              f"{rx},{ry} {rw} x {rh}")
        confined_id = int(re.search(r"zwp_confined_pointer_v1@(\d+)", confine[4]).group(1))
        wait_until(lambda: any(not m[0] and m[1] == "zwp_confined_pointer_v1" and
                               m[2] == confined_id and m[3] == "confined"
                               for m in log.messages()), 10, "the compositor's confined event")
        check("the compositor confirms the confinement", True)
        confined_at = len(log.messages())

        # The host pointer walks far outside; the game receives positions inside.
        right, bottom = rx + rw, ry + rh
        targets = [(2, 2), (output[0] - 3, output[1] - 3), (output[0] - 3, 2),
                   (2, output[1] - 3),
                   (int(offset[0] + right + 80), int(offset[1] + ry + 200))]
        for target in targets:
            pos = settle(log, host, weston.host_point(target))
            # The compositor stops the pointer where its path meets the
            # rectangle's edge: on the edge facing the target, inside.
            tx, ty = target[0] - offset[0], target[1] - offset[1]
            on_edges = pos is not None and rx <= pos[0] < right and ry <= pos[1] < bottom and \
                (rx <= tx < right or abs(pos[0] - clamp(tx, rx, right - 1)) <= 1) and \
                (ry <= ty < bottom or abs(pos[1] - clamp(ty, ry, bottom - 1)) <= 1)
            check(f"output point {target}: the game's pointer stops at the rectangle's edge",
                  on_edges, f"received {pos}, rectangle {rx},{ry} {rw} x {rh}")
        events = pointer_events(log, confined_at)
        outside = [m for _, m in events if m[3] == "leave" or
                   (m[3] == "motion" and not (rx <= ProtocolLog.numbers(m[4])[-2] < right and
                                              ry <= ProtocolLog.numbers(m[4])[-1] < bottom))]
        check(f"every one of {len(events)} positions received while playing is inside",
              events and not outside, f"outside: {outside[:3]}")
        # A right click destroys the confinement and frees the pointer.
        click_mark, mark = mark, len(log.messages())
        host.xdotool("click", 3)
        wait_until(lambda: any(m[0] and m[1] == "zwp_confined_pointer_v1" and
                               m[2] == confined_id and m[3] == "destroy"
                               for m in log.messages()[mark:]), 10, "the confinement destroyed")
        check("a right click destroys the confinement", True)
        # The walk above met every edge of the rectangle: from the click that
        # started play to the pause, the pointer is hidden and no other cursor
        # is set (none shows anywhere the held pointer reaches).
        cursors = cursors_set(log.messages(), click_mark, mark)
        check("the pointer is hidden while playing", any(c == "nil" for _, c in cursors),
              f"cursors set: {cursors}")
        check("and no cursor but nil is set between the click and the pause",
              all(c == "nil" for _, c in cursors), f"cursors set: {cursors}")
        # weston's X11 backend moves its pointer by the host pointer's steps
        # (divided by the scale), so from where the confinement left it the
        # pointer goes 120 further.
        before = last_position(log)
        hx, hy = host.pointer()
        pos = settle(log, host, (hx + 120 * scale, hy))
        check("after a right click the pointer goes on into the side panel",
              pos is not None and before is not None and pos[0] >= right + 40 and
              abs(pos[0] - before[0] - 120) <= 1, f"from {before} to {pos}")
        pos = settle(log, host, (2, 2))
        if full_screen:
            check("and to the screen's corner, above and left of the rectangle",
                  pos is not None and pos[0] < rx and pos[1] < ry, f"at {pos}")
        else:
            check("and out of the window",
                  any(m[3] == "leave" for _, m in pointer_events(log, mark)))
    finally:
        if game and (sys.exc_info()[0] or os.environ.get("VELMORA_KEEP_LOG")):
            print_pointer_lines("the game's protocol log", game.output())
        if weston and sys.exc_info()[0]:
            print("weston said:\n" + weston.output()[-1500:])


def xwayland(test):
    host = test.x_server()
    weston = xw = None
    try:
        weston = Weston(test, host, xwayland=True, output=OUTPUT)
        try:
            xw = test.x_server(display=weston.x_display, connect_timeout=30)
        except TestFailure:
            raise Skip("weston's Xwayland did not start")
        weston.enter_at(host, (OUTPUT[0] // 2, OUTPUT[1] // 2))
        env = dict(weston.client_env(), DISPLAY=weston.x_display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        game = Game(test, env)
        window = wait_until(lambda: xw.find_window("Velmora Ostrany", game.proc.pid), 20,
                            "the main window")[0]
        answer_name(host, game, lambda: xw.find_window("^Name$", game.proc.pid))
        origin = xw.client_origin(window)
        start = (origin[0] + PLAYFIELD_POINT[0], origin[1] + PLAYFIELD_POINT[1])
        steps = [0]

        def x_pointer_at_start():
            # Moved there anew now and then: weston reports the host's moves
            # to the window under its pointer only.
            if steps[0] % 10 == 0:
                weston.enter_at(host, (start[0] + 5, start[1] + 5))
                move(host, start)
            steps[0] += 1
            return xw.pointer() == start

        try:
            wait_until(x_pointer_at_start, 10, f"the X pointer at {start}", interval=0.1)
        except TestFailure:
            raise TestFailure(f"the X pointer is at {xw.pointer()}, not at {start} where "
                              f"the host's is, {host.pointer()}")
        # weston hands the keyboard to an X window only once it is clicked, and
        # holds a pointer only for the window with the keyboard: a right click
        # (while paused it changes nothing) gives the window the keyboard first.
        mark = len(weston.output())
        host.xdotool("click", 3)
        nudge = [0]

        def has_keyboard():
            nudge[0] ^= 1
            move(host, (start[0] + nudge[0], start[1]))
            return re.search(r"wl_keyboard@\d+\.enter\(", weston.output()[mark:])

        wait_until(has_keyboard, 10, "weston to give the game's window the keyboard",
                   interval=0.3)
        mark = len(weston.output())
        host.xdotool("click", 1)
        # Xwayland asks weston to confine the pointer to the window's surface,
        # or, with the cursor hidden, to lock it there and moves the X pointer
        # by the pointer's steps.
        wait_until(lambda: re.search(r"\.(confine|lock)_pointer\(", weston.output()[mark:]), 10,
                   "Xwayland to ask weston to hold the pointer")
        check("Xwayland passes the game's grab on to the compositor", True)
        # A small step first: the X pointer follows it once the hold is in place.
        step = (start[0] + 5, start[1] + 3)
        move(host, step)
        wait_until(lambda: xw.pointer() == step, 5, f"the X pointer to follow to {step}")
        targets = [(2, 2), (OUTPUT[0] - 3, OUTPUT[1] - 3),
                   (origin[0] + SIDE_PANEL_POINT[0], origin[1] + SIDE_PANEL_POINT[1])]
        check_x_pointer_held(host, xw, origin, targets, exact=False)

        mark = len(weston.output())
        host.xdotool("click", 3)
        wait_until(lambda: re.search(r"zwp_(confined|locked)_pointer_v1@\d+\.destroy\(\)",
                                     weston.output()[mark:]), 10, "the hold destroyed")
        check("a right click ends the compositor's hold", True)
        # weston moves its pointer by the host pointer's steps: from where the
        # grab held it, a step up to 20 pixels above the rectangle.
        before = xw.pointer()
        hx, hy = host.pointer()
        up = before[1] - (origin[1] + RECT[1]) + 20
        move(host, (hx, hy - up))
        want = (before[0], before[1] - up)
        try:
            wait_until(lambda: xw.pointer() == want, 5, f"the pointer at {want}")
        except TestFailure:
            pass
        check("after a right click the pointer leaves the rectangle",
              xw.pointer() == want and not inside(origin, want), f"it is at {xw.pointer()}")
    finally:
        if weston and (sys.exc_info()[0] or os.environ.get("VELMORA_KEEP_LOG")):
            print_pointer_lines("Xwayland's protocol log", weston.output())


DESKTOPS = {
    "x11": (x11, ["openbox"]),
    "wayland": (wayland, ["weston"]),
    "wayland-fullscreen": (lambda t: wayland(t, (1920, 1080), full_screen=True), ["weston"]),
    "wayland-scale2": (lambda t: wayland(t, (960, 600), scale=2), ["weston"]),
    "wayland-scale2-fullscreen":
        (lambda t: wayland(t, (960, 540), scale=2, full_screen=True), ["weston"]),
    "xwayland": (xwayland, ["weston", "Xwayland"]),
}


def options(parser):
    parser.add_argument("--desktop", required=True, choices=list(DESKTOPS))


def scenario(args, test):
    run, needed = DESKTOPS[args.desktop]
    for tool in needed:
        if not harness.shutil.which(tool):
            raise Skip(f"{tool} is not installed")
    run(test)


if __name__ == "__main__":
    sys.exit(harness.main(scenario, options=options))
