#!/usr/bin/python3
"""One remote-desktop client of mutter for the end-to-end tests, kept
connected while the test runs: mutter ends a remote-desktop session when the
client that made it leaves.

Run with Debian's python3 (it needs python3-gi). It starts a RemoteDesktop
session with a ScreenCast session beside it recording the monitor CONNECTOR,
prints "ready NODE" (the stream's PipeWire node, for whole-screen pictures)
and then reads commands on standard input, one a line, each answered "ok"
(or "error ...") once mutter has taken it:
    abs X Y            pointer to X, Y in the monitor's logical pixels
    rel DX DY          pointer motion by DX, DY
    button CODE 0|1    evdev button code released / pressed
    key CODE 0|1       evdev key code released / pressed
    keysym SYM 0|1     X keysym released / pressed
"""

import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

REMOTE = ("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
CAST = ("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast")


def call(bus, name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def main():
    connector = sys.argv[1] if len(sys.argv) > 1 else "Meta-0"
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    loop = GLib.MainLoop()
    remote_path = call(bus, *REMOTE, "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                       None, "(o)").unpack()[0]
    session_id = call(bus, REMOTE[0], remote_path, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                            "SessionId")), "(v)").unpack()[0]
    cast_path = call(bus, *CAST, "org.gnome.Mutter.ScreenCast", "CreateSession",
                     GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                               GLib.Variant("s", session_id)},)),
                     "(o)").unpack()[0]
    # The cursor left out of the pictures: they show what the game draws.
    stream_path = call(bus, CAST[0], cast_path, "org.gnome.Mutter.ScreenCast.Session",
                       "RecordMonitor",
                       GLib.Variant("(sa{sv})", (connector,
                                                 {"cursor-mode": GLib.Variant("u", 0)})),
                       "(o)").unpack()[0]
    node = []

    def stream_signal(_conn, _sender, _path, _iface, signal, params):
        if signal == "PipeWireStreamAdded":
            node.append(params.unpack()[0])
            print(f"ready {node[0]}", flush=True)

    bus.signal_subscribe(CAST[0], "org.gnome.Mutter.ScreenCast.Stream", None, stream_path,
                         None, Gio.DBusSignalFlags.NONE, stream_signal)

    def closed(*_):
        print("closed", flush=True)
        loop.quit()

    bus.signal_subscribe(REMOTE[0], "org.gnome.Mutter.RemoteDesktop.Session", "Closed",
                         remote_path, None, Gio.DBusSignalFlags.NONE, closed)
    session = "org.gnome.Mutter.RemoteDesktop.Session"
    call(bus, REMOTE[0], remote_path, session, "Start")

    def command(line):
        words = line.split()
        if not words:
            return
        kind, values = words[0], words[1:]
        if kind == "abs":
            call(bus, REMOTE[0], remote_path, session, "NotifyPointerMotionAbsolute",
                 GLib.Variant("(sdd)", (stream_path, float(values[0]), float(values[1]))))
        elif kind == "rel":
            call(bus, REMOTE[0], remote_path, session, "NotifyPointerMotionRelative",
                 GLib.Variant("(dd)", (float(values[0]), float(values[1]))))
        elif kind == "button":
            call(bus, REMOTE[0], remote_path, session, "NotifyPointerButton",
                 GLib.Variant("(ib)", (int(values[0]), values[1] == "1")))
        elif kind == "key":
            call(bus, REMOTE[0], remote_path, session, "NotifyKeyboardKeycode",
                 GLib.Variant("(ub)", (int(values[0]), values[1] == "1")))
        elif kind == "keysym":
            call(bus, REMOTE[0], remote_path, session, "NotifyKeyboardKeysym",
                 GLib.Variant("(ub)", (int(values[0], 0), values[1] == "1")))
        elif kind != "sync":
            raise ValueError(f"unknown command {kind}")

    pending = [b""]

    def readable(_channel, _condition):
        data = os.read(sys.stdin.fileno(), 4096)
        if not data:
            loop.quit()
            return False
        pending[0] += data
        *lines, pending[0] = pending[0].split(b"\n")
        for line in lines:
            try:
                command(line.decode())
                print("ok", flush=True)
            except (GLib.Error, ValueError, IndexError) as e:
                print(f"error {e}", flush=True)
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.IN | GLib.IOCondition.HUP, readable)
    loop.run()
    try:
        call(bus, REMOTE[0], remote_path, session, "Stop")
    except GLib.Error:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
