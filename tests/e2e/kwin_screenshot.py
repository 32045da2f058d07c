#!/usr/bin/python3
"""Writes a picture of kwin's whole workspace to FILE, taken through
org.kde.KWin.ScreenShot2, and prints its width, height and stride. kwin
writes the pixels into a pipe while the call runs, so the pipe is read on a
thread of its own. Run with Debian's python3 (python3-dbus)."""

import os
import sys
import threading

import dbus


def main():
    path = sys.argv[1]
    bus = dbus.SessionBus()
    shots = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                           "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    chunks = []

    def reader():
        while True:
            block = os.read(read_end, 1 << 20)
            if not block:
                break
            chunks.append(block)

    thread = threading.Thread(target=reader)
    thread.start()
    try:
        result = shots.CaptureWorkspace({"native-resolution": True, "include-cursor": False},
                                        dbus.types.UnixFd(write_end), timeout=20)
    finally:
        os.close(write_end)
        thread.join(30)
        os.close(read_end)
    if str(result.get("type", "raw")) != "raw":
        sys.exit(f"kwin sent a picture of type {result.get('type')}")
    width, height, stride = int(result["width"]), int(result["height"]), int(result["stride"])
    with open(path, "wb") as f:
        f.write(b"".join(chunks))
    print(width, height, stride)
    return 0


if __name__ == "__main__":
    sys.exit(main())
