#!/usr/bin/env python3
"""Measures the window program under Xvfb (not a test: figures for people).

For each of N runs in a fresh game folder: the time from starting velmora until
its window shows the painted side panel, the CPU it uses while Demo mode runs
and while paused, and its peak resident memory. Prints the medians.

    python3 tests/e2e/measure_window.py --game-dir build/game [--runs 5] [--demo 20]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from window_play import Run  # noqa: E402
from xserver import wait_until  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
GRADIENT_START = (0, 36, 130)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_run(game_dir, demo_seconds, pause_seconds):
    test = harness.Test(argparse.Namespace(game_dir=os.path.abspath(game_dir)))
    run = Run(test)
    try:
        # The window is centred: the gradient's left edge is at a known place.
        gx = (run.x.WIDTH - 792) // 2 + 634
        gy = (run.x.HEIGHT - 532) // 2 + 300
        t0 = time.monotonic()
        run.proc = subprocess.Popen([os.path.join(run.folder, "velmora")], env=run.x.env,
                                    cwd="/", stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        test.later(harness.stop_process, run.proc)
        shown = False
        while time.monotonic() - t0 < 10:
            if run.x.pixel(gx, gy) == GRADIENT_START or run.x.pixel(gx - 1, gy - 1) == GRADIENT_START:
                shown = True
                break
            time.sleep(0.001)
        first_paint = (time.monotonic() - t0) * 1000 if shown else float("nan")

        windows = wait_until(lambda: run.x.find_window("Velmora Ostrany", run.proc.pid), 10,
                             "the main window")
        run.window = windows[0]
        x, y, _, _ = run.x.geometry(run.window)
        run.origin = (x, y)
        run.x.xdotool("windowfocus", run.window)
        dialog = wait_until(lambda: run.x.find_window("^Name$", run.proc.pid), 10, "the dialog")
        run.x.xdotool("windowfocus", "--sync", dialog[0])
        run.x.xdotool("key", "Return")
        time.sleep(0.5)

        run.click_side(8 + 70, 224 + 14)  # Demo mode
        run.x.xdotool("mousemove", 5, 5)  # the pointer away: nothing but the game moves
        time.sleep(0.5)
        c0 = cpu_seconds(run.proc.pid)
        time.sleep(demo_seconds)
        demo_cpu = (cpu_seconds(run.proc.pid) - c0) / demo_seconds * 100

        run.click_side(8 + 70, 196 + 14)  # Free Level: paused
        run.x.xdotool("mousemove", 5, 5)
        time.sleep(0.5)
        c0 = cpu_seconds(run.proc.pid)
        time.sleep(pause_seconds)
        paused_cpu = (cpu_seconds(run.proc.pid) - c0) / pause_seconds * 100
        rss = peak_rss_mib(run.proc.pid)
        return first_paint, rss, demo_cpu, paused_cpu
    finally:
        test.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--demo", type=float, default=20)
    parser.add_argument("--paused", type=float, default=10)
    args = parser.parse_args()
    results = []
    for i in range(args.runs):
        r = one_run(args.game_dir, args.demo, args.paused)
        print(f"run {i + 1}: first paint {r[0]:.0f} ms, peak RSS {r[1]:.1f} MiB, "
              f"Demo CPU {r[2]:.2f}%, paused CPU {r[3]:.2f}%", flush=True)
        results.append(r)
    med = [statistics.median(col) for col in zip(*results)]
    print(f"median of {args.runs}: first paint {med[0]:.0f} ms, peak RSS {med[1]:.1f} MiB, "
          f"Demo CPU {med[2]:.2f}% of a core, paused CPU {med[3]:.2f}%")


if __name__ == "__main__":
    main()
