"""The game's sound as a player hears it, held against the cues the game
said: a Demo recording to play, the cues velmora-sim reports for it, parec
on a sound server's null sink, and the onsets found in what parec recorded.

Steps are the Demo timer's 15 ms apart; the stream's latency is taken once
from the first cue, then every burst of cues (steps with cues less than 100
ms apart, whose sounds overlap) must have an onset within 60 ms of its first
step's time, and no onset may come more than 60 ms from every step with
cues. The loudest sample stays under -1 dBFS, and the integrated loudness of
what was heard (ITU-R BS.1770, as `ffmpeg -af ebur128` measures it) lies
between -24 and -18 LUFS.

VELMORA_LISTEN_DETAIL=1 prints every step with cues and its nearest onset."""

import json
import math
import os
import shutil
import signal
import subprocess
import sys
import zlib
from array import array

import harness
from harness import TestFailure, check, wait_until

RATE = 48000
DEMO_INTERVAL_MS = 15
# How long the Demo recording lasts, in steps (twelve seconds).
STEPS = 800
SEED = 8
# An onset must come within this many milliseconds of its cues' time.
TOLERANCE_MS = 60
# The energy envelope: 2.5 ms hops over 5 ms windows.
HOP = RATE * 25 // 10000
WINDOW = 2 * HOP
# An onset: a window at least this many times louder (in energy) than the
# loudest of the few windows before it, and above a floor far over the null
# sink's silence (which is exact zero) but far under any of the game's sounds.
RISE = 4.0
FLOOR_RMS = 0.003
# Two onsets closer than this are one (a sound's own attack).
REFRACTORY_MS = 25
# Steps with cues closer than this make one burst (a short sound lasts 120 ms).
BURST_MS = 100
# The loudest sample the game may ever play: -1 dBFS.
CEILING = 10 ** (-1 / 20)
# The loudness players expect of a game: -24 LUFS at home, -18 on the go.
LOUDNESS = (-24.0, -18.0)



class Capture:
    """parec on the null sink's monitor, raw to a file."""

    def __init__(self, env, sink, path):
        self.path = path
        self.out = open(path, "wb")
        self.proc = subprocess.Popen(
            ["parec", "-d", sink + ".monitor", "--format=s16le", f"--rate={RATE}", "--channels=2",
             "--raw", "--latency-msec=10"],
            env=env, stdout=self.out, stderr=subprocess.PIPE)
        # The monitor streams silence as soon as parec is connected.
        wait_until(lambda: self.proc.poll() is not None or os.path.getsize(path) > 0, 10,
                   "parec to record")
        if self.proc.poll() is not None:
            raise TestFailure("parec ended at once: " + self.proc.stderr.read().decode(errors="replace"))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGINT)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                harness.stop_process(self.proc)
        self.out.close()

    def samples(self):
        data = array("h")
        with open(self.path, "rb") as f:
            raw = f.read()
        data.frombytes(raw[: len(raw) // 4 * 4])
        if sys.byteorder != "little":
            data.byteswap()
        return data


def write_recording(folder, path):
    """A recording of Demo mode from the start, its end line as velmora-sim
    finds the run's end."""
    with open(os.path.join(folder, "VO.lev"), "rb") as f:
        crc = zlib.crc32(f.read())
    head = f'# velmora recording 1\n# seed {SEED}\n# name ""\n# levels {crc}\n1 demo\n'
    end = {"step": STEPS, "score": 0, "level": 1, "lives": 0, "bricksLeft": 0, "brickMap": 0}
    with open(path, "w") as f:
        f.write(head + "# end " + json.dumps(end, separators=(",", ":")) + "\n")
    out = subprocess.run([os.path.join(folder, "velmora-sim"), "--replay", path, "--dir", folder,
                          "--trace", "-"], capture_output=True, text=True, timeout=120)
    check("velmora-sim replays the Demo recording", out.returncode == 0, out.stderr)
    states = [json.loads(line) for line in out.stdout.splitlines()]
    last = [s for s in states if s.get("step") == STEPS and "score" in s]
    check("the trace reaches the recording's last step", bool(last), out.stdout[-500:])
    end = {k: last[-1][k] for k in end}
    with open(path, "w") as f:
        f.write(head + "# end " + json.dumps(end, separators=(",", ":")) + "\n")
    for name in ("score.vo2", "replays"):
        target = os.path.join(folder, name)
        if os.path.isdir(target):
            shutil.rmtree(target)
        elif os.path.exists(target):
            os.remove(target)


def expected_cues(folder, recording):
    out = subprocess.run([os.path.join(folder, "velmora-sim"), "--replay", recording, "--dir", folder,
                          "--cues", "-"], capture_output=True, text=True, timeout=120)
    check("velmora-sim --cues runs", out.returncode == 0, out.stderr)
    check("the replay ends as the recording says", "ends otherwise" not in out.stderr, out.stderr)
    score = os.path.join(folder, "score.vo2")
    if os.path.exists(score):
        os.remove(score)  # the window lays the recording's own, as velmora-sim did
    cues = [json.loads(line) for line in out.stdout.splitlines() if line.strip()]
    steps = {}
    for c in cues:
        steps.setdefault(c["step"], []).append(c["cue"])
    return cues, sorted(steps.items())


def onsets(samples):
    """Times (s) where the sound's energy on either side rises sharply from
    what came just before: the starts of sounds, heard over the end of the
    sounds before them. Also the loudest sample, as a fraction of full
    scale."""
    n = len(samples) // 2
    peak = max((abs(v) for v in samples), default=0) / 32768
    scale = WINDOW * 32768.0 * 32768.0
    sides = []
    for side in (0, 1):
        channel = samples[side::2]
        sides.append([sum(v * v for v in channel[start: start + WINDOW]) / scale
                      for start in range(0, n - WINDOW, HOP)])
    floor = FLOOR_RMS * FLOOR_RMS
    found = []
    refractory = REFRACTORY_MS * RATE // 1000 // HOP
    for i in range(len(sides[0])):
        rising = False
        for energies in sides:
            e = energies[i]
            before = max(energies[max(0, i - 4): max(0, i - 1)], default=0)
            rising = rising or (e >= floor and e > RISE * before)
        if rising and (not found or i - found[-1] > refractory):
            found.append(i)
    return [i * HOP / RATE for i in found], peak


def bursts(groups):
    """The steps with cues that start a burst: a sound that starts while the
    sounds of a step less than BURST_MS before it still ring is heard over
    them, but its start need not raise the energy enough to be told apart.
    Only a burst's first step must have an onset of its own."""
    interval = DEMO_INTERVAL_MS / 1000
    first = []
    last_time = -math.inf
    for step, _ in groups:
        if step * interval - last_time >= BURST_MS / 1000:
            first.append(step)
        last_time = step * interval
    return first


def match(groups, times):
    """Holds the onsets against the cues: the latency from the first step with
    cues, then how far each burst's first step is from its nearest onset, and
    the onsets far from every step with cues."""
    interval = DEMO_INTERVAL_MS / 1000
    latency = times[0] - groups[0][0] * interval
    late = {step: min(abs(t - (step * interval + latency)) for t in times) for step in bursts(groups)}
    extra = [t for t in times
             if min(abs(t - (step * interval + latency)) for step, _ in groups) > TOLERANCE_MS / 1000]
    return latency, late, extra


def integrated_loudness(samples):
    """LUFS of interleaved 16-bit stereo at 48 kHz after ITU-R BS.1770-4: each
    channel K-weighted, 400 ms blocks overlapping by 75 %, the absolute gate
    at -70 LUFS and the relative one 10 LU under it."""
    shelf = (1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585)
    high_pass = (1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621)
    squared = []
    for side in (0, 1):
        values = [v / 32768 for v in samples[side::2]]
        for b0, b1, b2, a1, a2 in (shelf, high_pass):
            x1 = x2 = y1 = y2 = 0.0
            out = []
            for x in values:
                y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
                x2, x1, y2, y1 = x1, x, y1, y
                out.append(y)
            values = out
        squared.append([v * v for v in values])
    block, hop = RATE * 4 // 10, RATE // 10
    sums = [0.0]
    for i in range(len(squared[0])):
        sums.append(sums[-1] + squared[0][i] + squared[1][i])
    powers = [(sums[start + block] - sums[start]) / block for start in range(0, len(sums) - 1 - block + 1, hop)]

    def lufs(power):
        return -0.691 + 10 * math.log10(power)

    def gated_mean(gate):
        kept = [p for p in powers if p > 0 and lufs(p) > gate]
        return sum(kept) / len(kept) if kept else 0.0

    absolute = gated_mean(-70)
    return lufs(gated_mean(lufs(absolute) - 10)) if absolute > 0 else -math.inf


def check_heard(capture, cues, groups):
    """The sound recorded against the cues velmora-sim reported: sound was
    heard, under -1 dBFS and as loud as a game is, every burst of cues within TOLERANCE_MS of
    its step (the latency taken from the first), and no onset without a cue."""
    samples = capture.samples()
    seconds = len(samples) / 2 / RATE
    times, peak = onsets(samples)
    print(f"      {seconds:.1f} s recorded, {len(cues)} cues in {len(groups)} steps, "
          f"{len(times)} onsets, loudest sample {20 * math.log10(peak) if peak else -math.inf:.2f} dBFS")
    check("sound was heard", bool(times))
    check("the loudest sample is under -1 dBFS", peak < CEILING, f"{peak:.4f}")
    loudness = integrated_loudness(samples)
    print(f"      integrated loudness {loudness:.1f} LUFS")
    check(f"the loudness lies between {LOUDNESS[0]:.0f} and {LOUDNESS[1]:.0f} LUFS",
          LOUDNESS[0] <= loudness <= LOUDNESS[1], f"{loudness:.1f} LUFS")
    latency, late, extra = match(groups, times)
    worst = max(late.values())
    print(f"      latency {latency * 1000:.1f} ms (from the first cue), {len(late)} bursts, "
          f"worst {worst * 1000:.1f} ms off, median {sorted(late.values())[len(late) // 2] * 1000:.1f} ms")
    if os.environ.get("VELMORA_LISTEN_DETAIL"):
        for step, names in groups:
            near = min(times, key=lambda t: abs(t - (step * DEMO_INTERVAL_MS / 1000 + latency)))
            off = (near - latency - step * DEMO_INTERVAL_MS / 1000) * 1000
            print(f"      step {step} {names}{' (burst)' if step in late else ''}: nearest onset {off:+.1f} ms")
    missing = [(step, round(off * 1000)) for step, off in late.items() if off > TOLERANCE_MS / 1000]
    check(f"every burst of cues sounds within {TOLERANCE_MS} ms", not missing, str(missing[:10]))
    check("no sound without a cue", not extra, str([round(t - latency, 3) for t in extra[:10]]))


