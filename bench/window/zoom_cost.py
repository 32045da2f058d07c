#!/usr/bin/env python3
"""What the zoom costs a player: Demo mode's CPU (percent of one core) at 1x,
2x and 3x, 3 runs each, interleaved in one run (a busy machine moves absolute
figures a lot: compare the ratios), under Xvfb on a screen large enough for
3x. Scaling is a blit of the composed playfield, so the ratios should stay
near 1 (the goal: at most 1.5x).

    bench/window/zoom_cost.py [GAME_DIR]     (default: build/game)
"""
import os
import shutil
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from xserver import XServer, wait_until  # noqa: E402
from window_play import fresh_game_folder  # noqa: E402

game_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'build', 'game')
class Big(XServer):
    WIDTH, HEIGHT = 2600, 1800
x = Big()
tck = os.sysconf('SC_CLK_TCK')
def cpu(pid):
    f = open(f'/proc/{pid}/stat').read().split(')')[1].split()
    return int(f[11]) + int(f[12])
res = {1: [], 2: [], 3: []}
try:
    for r in range(3):
        for k in (1, 2, 3):
            folder = fresh_game_folder(game_dir)
            p = subprocess.Popen([os.path.join(folder, 'velmora'), '--zoom', str(k), '--mute'], env=x.env, cwd='/',
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            win = wait_until(lambda: x.find_window('Velmora Ostrany', p.pid), 15, 'window')[0]
            x.xdotool('windowfocus', win)
            d = wait_until(lambda: x.find_window('^Name$', p.pid), 15, 'name')[0]
            x.xdotool('windowfocus', '--sync', d)
            x.xdotool('key', 'Return')
            wait_until(lambda: not x.find_window('^Name$', p.pid), 10, 'closed')
            time.sleep(0.3)
            gx, gy, w, h = x.geometry(win)
            # The Demo mode button, where the side panel has it, times the zoom.
            x.xdotool('mousemove', gx + (633 + 78) * k, gy + (1 + 224 + 14) * k)
            x.xdotool('click', 1)
            time.sleep(1)
            a = cpu(p.pid); time.sleep(6); b = cpu(p.pid)
            res[k].append(100.0 * (b - a) / tck / 6)
            p.kill(); p.wait()
            shutil.rmtree(folder, ignore_errors=True)
finally:
    x.stop()
for k in (1, 2, 3):
    v = sorted(res[k]); m = v[1]
    print(f'zoom {k}: Demo CPU {res[k]} median {m:.1f}% ; ratio {m / sorted(res[1])[1]:.2f}')
