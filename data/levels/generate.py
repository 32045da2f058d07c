#!/usr/bin/env python3
"""Design aid for the 100 levels of Velmora Ostrany.

Writes data/levels/level001.txt .. level100.txt. The .txt sources are the
truth: once written they may be edited by hand, and this script is only the
first draft of the set. Run it from anywhere:  python3 data/levels/generate.py

The set climbs from small open levels with a wide paddle, slow balls and a
floor now and then to dense levels of multi-hit bricks with a narrow paddle and
fast balls. Every tenth level is a picture. Across the set every colour, every
bonus and every background is used.
"""

import math
import os
import random

COLUMNS, ROWS = 42, 32
HERE = os.path.dirname(os.path.abspath(__file__))


# --------------------------------------------------------------- colours

def levels_of(code):
    k = code - 1
    b, p = k // 8, k % 8
    return (p if p < 4 else 7 - p, b if b < 4 else 7 - b, p // 4 + (2 if b >= 4 else 0))


CODE_OF = {levels_of(c): c for c in range(1, 65)}


def rgb(r, g, b):
    return CODE_OF[(r, g, b)]


NAMES = {
    (3, 0, 0): "red", (2, 0, 0): "dark red", (1, 0, 0): "maroon", (0, 0, 0): "charcoal",
    (3, 1, 0): "vermilion", (3, 2, 0): "orange", (3, 3, 0): "yellow", (3, 3, 1): "lemon",
    (3, 3, 2): "cream", (3, 3, 3): "white", (2, 2, 2): "silver", (1, 1, 1): "grey",
    (0, 3, 0): "green", (0, 2, 0): "dark green", (0, 1, 0): "forest", (2, 3, 0): "lime",
    (1, 3, 0): "spring green", (1, 2, 0): "olive", (2, 2, 0): "khaki", (2, 1, 0): "brown",
    (0, 0, 3): "blue", (0, 0, 2): "navy", (0, 0, 1): "midnight", (1, 2, 3): "sky",
    (2, 2, 3): "light blue", (0, 3, 3): "cyan", (0, 2, 2): "teal", (1, 3, 3): "aqua",
    (2, 3, 3): "ice", (0, 2, 3): "azure", (0, 1, 3): "royal blue", (3, 0, 3): "magenta",
    (2, 0, 3): "purple", (1, 0, 3): "violet", (3, 2, 3): "pink", (3, 1, 2): "rose",
    (3, 2, 2): "salmon", (3, 2, 1): "tan", (3, 1, 1): "coral", (2, 1, 1): "clay",
    (3, 0, 1): "crimson", (3, 0, 2): "cerise", (2, 0, 1): "wine", (1, 0, 1): "plum",
    (2, 0, 2): "orchid", (1, 0, 2): "indigo", (3, 1, 3): "fuchsia", (2, 1, 3): "lavender",
    (1, 1, 3): "periwinkle", (2, 1, 2): "mauve", (1, 1, 2): "slate", (0, 1, 2): "deep teal",
    (3, 2, 3): "pink", (0, 1, 1): "dark teal", (0, 2, 1): "jade", (0, 3, 1): "emerald",
    (0, 3, 2): "mint", (1, 3, 2): "sea green", (2, 3, 2): "pale green", (1, 3, 1): "leaf",
    (2, 3, 1): "pistachio", (1, 2, 1): "moss", (2, 2, 1): "sand", (1, 2, 2): "steel",
    (1, 1, 0): "bronze", (0, 2, 3): "azure",
}


def colour_name(code):
    return NAMES.get(levels_of(code), "rgb %d %d %d" % levels_of(code))


C = {name: rgb(*lv) for lv, name in NAMES.items()}

# Ramps of neighbouring colours, used for bands and gradients.
RAMPS = [
    [C["maroon"], C["dark red"], C["red"], C["vermilion"], C["orange"], C["yellow"]],
    [C["navy"], C["royal blue"], C["blue"], C["azure"], C["sky"], C["ice"]],
    [C["forest"], C["dark green"], C["green"], C["spring green"], C["lime"], C["lemon"]],
    [C["plum"], C["indigo"], C["violet"], C["purple"], C["magenta"], C["pink"]],
    [C["dark teal"], C["teal"], C["jade"], C["emerald"], C["mint"], C["cyan"]],
    [C["brown"], C["clay"], C["tan"], C["salmon"], C["cream"], C["white"]],
    [C["charcoal"], C["grey"], C["slate"], C["steel"], C["silver"], C["white"]],
    [C["wine"], C["crimson"], C["cerise"], C["rose"], C["fuchsia"], C["lavender"]],
    [C["olive"], C["khaki"], C["sand"], C["pistachio"], C["pale green"], C["cream"]],
    [C["midnight"], C["deep teal"], C["periwinkle"], C["light blue"], C["aqua"], C["ice"]],
    [C["bronze"], C["moss"], C["leaf"], C["sea green"], C["mint"], C["aqua"]],
    [C["orchid"], C["mauve"], C["coral"], C["salmon"], C["tan"], C["lemon"]],
]

# Average colour of each background tile (PixBack/back0000.jpg ..), measured
# once; used to set every level on a background its bricks stand out from.
TILE_COLOURS = [
    (42, 59, 105), (40, 86, 52), (99, 35, 56), (98, 70, 34),
    (30, 90, 96), (70, 48, 111), (70, 72, 81), (112, 58, 26),
    (110, 81, 42), (42, 103, 107), (85, 62, 125), (81, 84, 92),
    (124, 69, 33), (52, 70, 117), (53, 99, 60), (110, 44, 64),
    (62, 64, 72), (102, 52, 23), (33, 45, 85), (32, 71, 43),
    (81, 26, 45), (77, 54, 25), (21, 68, 73), (53, 35, 85),
    (31, 72, 42), (84, 26, 46), (87, 61, 29), (24, 80, 85),
    (59, 39, 96), (57, 58, 66), (98, 49, 20), (36, 51, 94),
    (20, 64, 69), (50, 33, 80), (45, 46, 53), (81, 39, 17),
    (29, 40, 76), (27, 61, 36), (69, 22, 38), (71, 50, 23),
    (70, 33, 13), (26, 36, 70), (22, 53, 31), (60, 18, 32),
    (55, 38, 16), (14, 51, 55), (35, 22, 60), (37, 38, 44),
    (93, 33, 52), (92, 66, 32), (31, 88, 93), (66, 45, 104),
    (65, 67, 75), (104, 54, 24), (42, 58, 102), (37, 80, 48),
    (83, 61, 126), (82, 85, 94), (126, 70, 33), (54, 72, 121),
    (53, 99, 61), (111, 43, 64), (113, 84, 44), (42, 105, 110),
]


def face_colour(code):
    return tuple(75 + 60 * v for v in levels_of(code))


BONUS = {
    1: "paddle-grows", 2: "paddle-shrinks", 3: "extra-life", 4: "extra-ball",
    5: "extra-piercing", 6: "extra-crusher", 7: "extra-sideways", 8: "extra-wandering",
    9: "extra-piercing-sideways", 10: "faster", 11: "slower", 12: "floor",
    13: "normal-to-piercing", 14: "normal-to-crusher", 15: "normal-to-sideways",
    16: "normal-to-wandering", 17: "wandering-to-normal",
}
BALLS = [4, 4, 5, 6]                 # an extra ball: the surest help on a big level
HELPERS = [1, 3, 11, 12, 13, 14]
ODD_ONES = [8, 17]
HINDERERS = [2, 10]
# A sideways ball climbs slowly, and turning every normal ball sideways or
# wandering slows a level down a great deal, so those four (7, 9, 15, 16) are
# placed by hand, on small levels.


# --------------------------------------------------------------- a level

class Level:
    def __init__(self, number, title, notes):
        self.number = number
        self.title = title
        self.notes = notes
        self.cells = {}   # (c, r) -> code
        self.hits = {}    # (c, r) -> hits, when not 1
        self.bonus = {}   # (c, r) -> bonus code
        self.rng = random.Random(number * 7919)
        d = (number - 1) / 99.0
        self.d = d
        self.size = d  # how big the shape is drawn; shrunk when it would not fit the level's budget
        self.background = (number * 37) % 64
        self.speed = 3 if number <= 30 else 4 if number <= 65 else 5
        self.paddle = (8 if number <= 10 else 6 if number <= 25 else 5 if number <= 45
                       else 4 if number <= 60 else 3 if number <= 75 else 2 if number <= 90 else 1)
        self.floor = 0
        if number <= 21 and number % 4 == 1:
            self.floor = 5
        elif number <= 45 and number % 9 == 0:
            self.floor = 3
        self.max_hits = 1 if number <= 12 else 2 if number <= 30 else 3 if number <= 55 else 4 if number <= 80 else 5

    def put(self, c, r, code, hits=1):
        if 0 <= c < COLUMNS and 0 <= r < ROWS and code:
            self.cells[(c, r)] = code
            if hits != 1:
                self.hits[(c, r)] = hits
            else:
                self.hits.pop((c, r), None)

    def clear(self, c, r):
        self.cells.pop((c, r), None)
        self.hits.pop((c, r), None)
        self.bonus.pop((c, r), None)

    def mirror(self):
        """Copies the left half onto the right half."""
        for (c, r), code in list(self.cells.items()):
            if c < COLUMNS // 2:
                self.put(COLUMNS - 1 - c, r, code, self.hits.get((c, r), 1))

    def harden(self, share, low=2, high=None, where=None):
        """Gives a share of the bricks (those `where` picks) 2..max hits."""
        high = min(high or self.max_hits, self.max_hits)
        if high < 2:
            return
        cells = sorted(k for k in self.cells if where is None or where(*k))
        for k in cells:
            if self.rng.random() < share:
                self.hits[k] = self.rng.randint(min(low, high), high)

    def harden_rows(self, rows, hits):
        hits = min(hits, self.max_hits)
        for (c, r) in self.cells:
            if r in rows and hits > 1:
                self.hits[(c, r)] = hits

    def scatter_bonuses(self, codes):
        cells = sorted(self.cells)
        self.rng.shuffle(cells)
        for code, cell in zip(codes, cells):
            self.bonus[cell] = code

    def work(self):
        """Hits needed to clear the level: a rough measure of its length."""
        return sum(self.hits.get(k, 1) for k in self.cells)

    def budget(self):
        """Hits a level may ask for: more further on, fewer while the balls are slow."""
        return (150 + 170 * self.d) * {3: 0.75, 4: 0.85, 5: 1.0}[self.speed]

    def fit_budget(self, budget=None):
        """Softens the hardest bricks until the level fits the time it should take."""
        budget = budget or self.budget()
        while self.work() > budget and self.hits:
            hard = sorted(self.hits)
            for k in hard[self.number % 3::3] or hard:
                if self.hits[k] > 2:
                    self.hits[k] -= 1
                else:
                    del self.hits[k]
                if self.work() <= budget:
                    break

    def cap(self):
        """Bricks a level may have; later levels keep room in their budget for hard bricks."""
        return self.budget() * (1.05 - 0.35 * self.d)

    def trim(self):
        """Takes away the lowest rows of a level still too big for its place in the set."""
        while len(self.cells) > self.cap():
            low = max(r for _, r in self.cells)
            for c in range(COLUMNS):
                self.clear(c, low)

    def default_bonuses(self, extra=()):
        d = self.d
        rng = self.rng
        n_balls = max(1, round(self.work() / 80))
        n_help = max(1, round(4 - 3 * d))
        n_odd = 1
        n_hind = 0 if self.number < 15 else 1 + (d > 0.6)
        codes = list(extra)
        codes += [rng.choice(BALLS) for _ in range(n_balls)]
        codes += [rng.choice(HELPERS) for _ in range(n_help)]
        codes += [rng.choice(ODD_ONES) for _ in range(n_odd)]
        codes += [rng.choice(HINDERERS) for _ in range(n_hind)]
        self.scatter_bonuses(codes)

    # ---- writing

    def source(self):
        out = ["# Level %d: %s" % (self.number, self.title)]
        for note in self.notes:
            out.append("# " + note)
        out.append("")
        width = self.paddle * 16 + 48
        out.append("background = %d" % self.background)
        out.append("paddle = %-6d # %d pixels" % (self.paddle, width))
        out.append("speed = %-7d # %s" % (self.speed, {3: "slow", 4: "middle", 5: "fast"}[self.speed]))
        if self.floor:
            out.append("floor = %-7d # safety floor for the first %d ticks" % (self.floor, self.floor * 100))
        else:
            out.append("floor = 0")
        out.append("")
        chars = self.legend_chars()
        for code, ch in sorted(chars.items(), key=lambda kv: kv[1]):
            out.append("legend %s = %-4d # %s" % (ch, code, colour_name(code)))
        out.append("")
        out.append("bricks")
        for r in range(ROWS):
            out.append("".join(chars[self.cells[(c, r)]] if (c, r) in self.cells else "." for c in range(COLUMNS)))
        if any(h != 1 for h in self.hits.values()):
            out.append("")
            out.append("hits")
            for r in range(ROWS):
                row = ""
                for c in range(COLUMNS):
                    h = self.hits.get((c, r), 1)
                    row += str(h) if (c, r) in self.cells and h != 1 else "."
                out.append(row)
        if self.bonus:
            out.append("")
            for (c, r) in sorted(self.bonus, key=lambda k: (k[1], k[0])):
                out.append("bonus %d,%d = %s" % (c, r, BONUS[self.bonus[(c, r)]]))
        return "\n".join(out) + "\n"

    def legend_chars(self):
        chars = {}
        used = set()
        for code in sorted(set(self.cells.values())):
            name = colour_name(code)
            pool = [ch for ch in name.upper() + name.lower() if ch.isalpha()]
            pool += list("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
            pool += list("!$%&*+-/:;<>?@^_~|()[]{}")
            for ch in pool:
                if ch not in used:
                    chars[code] = ch
                    used.add(ch)
                    break
        return chars


# --------------------------------------------------------------- shapes

def disc(cx, cy, rx, ry):
    for r in range(ROWS):
        for c in range(COLUMNS):
            if ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1.0:
                yield c, r


def ring(cx, cy, rx, ry, thickness):
    for c, r in disc(cx, cy, rx, ry):
        if ((c - cx) / max(rx - thickness, 0.5)) ** 2 + ((r - cy) / max(ry - thickness, 0.5)) ** 2 > 1.0:
            yield c, r


def rect(c0, r0, c1, r1):
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            yield c, r


def art(level, rows, palette, left, top, scale_x=1, scale_y=1, hits=None):
    """Lays a picture drawn in characters; `palette` maps characters to codes."""
    for y, line in enumerate(rows):
        for x, ch in enumerate(line):
            if ch in palette and palette[ch]:
                for dy in range(scale_y):
                    for dx in range(scale_x):
                        h = hits.get(ch, 1) if hits else 1
                        level.put(left + x * scale_x + dx, top + y * scale_y + dy, palette[ch], h)


# --------------------------------------------------------------- families

def fam_bands(L, k):
    ramp = RAMPS[k % len(RAMPS)]
    n = 3 + round(L.size * 8)
    gap = 1 if k % 2 else 2
    top = 2 + k % 3
    margin = 6 - round(L.size * 5)
    for i in range(n):
        r = top + i * gap
        for c in range(margin, COLUMNS - margin):
            if (c + i * (k + 1)) % (9 + k % 5) != 0:
                L.put(c, r, ramp[i % len(ramp)])
    L.harden_rows({top + i * gap for i in range(0, n, 3)}, 2 + k % 3)
    return "Bands", ["Rows of colour with a few holes to slip a ball through."]


def fam_pyramid(L, k):
    ramp = RAMPS[(k + 3) % len(RAMPS)]
    height = 6 + round(L.size * 12) + k % 3
    apex = 20 + (k % 3) - 1
    top = 2 + k % 2
    for i in range(height):
        half = i + (k % 2)
        for c in range(apex - half, apex + half + 2):
            if i % 4 != 3 or c % 3:
                L.put(c, top + i, ramp[(i // 2) % len(ramp)])
    L.harden(0.15 + 0.5 * L.d, where=lambda c, r: r > top + height // 2)
    return "Pyramid", ["A stepped pyramid; its lower courses hold the hard stones."]


def fam_diamonds(L, k):
    count = 1 + k % 3
    ramp = RAMPS[(k + 5) % len(RAMPS)]
    size = 4 + round(L.size * 4) - (count == 3)
    for i in range(count):
        cx = (i + 1) * COLUMNS // (count + 1)
        cy = 7 + (i % 2) * (2 + k % 3)
        for r in range(cy - size, cy + size + 1):
            w = size - abs(r - cy)
            for c in range(cx - 2 * w, cx + 2 * w + 1):
                dist = abs(r - cy) + abs(c - cx) / 2
                L.put(c, r, ramp[int(dist) % len(ramp)], 2 if dist < 1.5 and L.max_hits > 1 else 1)
    L.harden(0.2 * L.d)
    return "Diamonds", ["%d cut stones, hardest at the heart." % count]


def fam_checker(L, k):
    a, b = RAMPS[k % len(RAMPS)][2], RAMPS[(k + 6) % len(RAMPS)][4]
    w = 2 + k % 2
    rows = 6 + round(L.size * 10)
    left = 3 + k % 4
    for r in range(2, 2 + rows):
        for c in range(left, COLUMNS - left):
            cell = ((c - left) // w + r) % 2
            if cell == 0:
                L.put(c, r, a, 2 if L.max_hits > 1 and r % 3 == 0 else 1)
            elif (r + k) % 2 == 0:
                L.put(c, r, b)
    L.harden(0.25 * L.d)
    return "Checkers", ["A board of two colours; the dark squares are tougher further on."]


def fam_frames(L, k):
    ramp = RAMPS[(k + 1) % len(RAMPS)]
    inset = round((1 - L.size) * 8)
    c0, r0, c1, r1 = 3 + k % 3 + inset, 1, COLUMNS - 4 - k % 3 - inset, 10 + round(L.size * 12)
    depth = 0
    while c1 - c0 > 4 and r1 - r0 > 2:
        gap_c = c0 + 2 + (depth * 7 + k) % max(1, c1 - c0 - 4)
        for c, r in rect(c0, r0, c1, r1):
            if c in (c0, c1) or r in (r0, r1):
                if r == r1 and abs(c - gap_c) <= 1:
                    continue
                L.put(c, r, ramp[depth % len(ramp)], min(L.max_hits, 1 + depth) if depth else 1)
        c0, r0, c1, r1 = c0 + 3, r0 + 2, c1 - 3, r1 - 2
        depth += 1
    return "Walls", ["Nested walls, each with a gate at the bottom; the inner walls are harder."]


def fam_pillars(L, k):
    ramp = RAMPS[(k + 2) % len(RAMPS)]
    step = 4 - (k % 2)
    for i, c in enumerate(range(2 + k % 3, COLUMNS - 1, step)):
        height = 6 + round(8 * abs(math.sin(i * 0.6 + k))) + round(L.size * 6)
        for r in range(1, 1 + height):
            L.put(c, r, ramp[(r // 3) % len(ramp)])
            if step == 4 or i % 2 == 0:
                L.put(c + 1, r, ramp[(r // 3) % len(ramp)])
        L.put(c, height + 1, C["white"], min(3, L.max_hits))
    L.harden(0.3 * L.d)
    return "Pillars", ["Columns of different heights, each capped with a harder stone."]


def fam_waves(L, k):
    ramp = RAMPS[(k + 4) % len(RAMPS)]
    n = 2 + round(L.size * 3)
    for i in range(n):
        for c in range(COLUMNS):
            y = 4 + i * 4 + 2.5 * math.sin(c * (0.25 + 0.05 * k) + i)
            for t in range(2):
                L.put(c, int(round(y)) + t, ramp[(i + t) % len(ramp)])
    L.harden(0.3 * L.d)
    return "Waves", ["Rolling lines that catch the ball at odd angles."]


def fam_rings(L, k):
    ramp = RAMPS[(k + 7) % len(RAMPS)]
    count = 1 + k % 2
    cy = 10
    for i in range(count):
        cx = COLUMNS / 2 - 0.5 if count == 1 else (11.5 + 18 * i)
        rx = (9 + 6 * L.size) if count == 1 else (6 + 3 * L.size)
        ry = (5 + 4 * L.size) if count == 1 else (4 + 2 * L.size)
        for j, t in enumerate((0, 3, 6)):
            if rx - t < 2 or ry - t * 0.6 < 1.5:
                break
            for c, r in ring(cx, cy, rx - t, ry - t * 0.6, 1.6):
                L.put(c, r, ramp[j * 2 % len(ramp)], min(L.max_hits, 1 + j))
        L.put(int(cx), cy, C["yellow"], min(5, L.max_hits))
    return "Rings", ["Rings within rings; the bull's-eye is the hardest stone."]


def fam_mirror(L, k):
    ramp = RAMPS[(k + 9) % len(RAMPS)]
    rng = random.Random(L.number * 31 + 5)
    rows = 8 + round(L.size * 10)
    density = 0.45 + 0.3 * L.size
    for r in range(1, 1 + rows):
        for c in range(2, COLUMNS // 2, 2):
            if rng.random() < density:
                code = ramp[(r // 2 + c // 6) % len(ramp)]
                L.put(c, r, code)
                L.put(c + 1, r, code)
    L.mirror()
    L.harden(0.3 * L.d)
    return "Mirror", ["A pattern that is the same seen in a mirror."]


def fam_stairs(L, k):
    ramp = RAMPS[(k + 8) % len(RAMPS)]
    width = 3 + k % 3
    steps = min(COLUMNS // width, 8 + round(L.size * 6))
    for i in range(steps):
        c0 = i * width if k % 2 else COLUMNS - (i + 1) * width
        for c in range(c0, c0 + width):
            for r in range(1 + i, 3 + i + round(L.size * 2)):
                L.put(c, r, ramp[(r - i) % len(ramp)] if r > 1 + i else C["white"])
    L.harden(0.35 * L.d)
    return "Stairs", ["A staircase coming down across the field, not the same on both sides."]


def fam_wall(L, k):
    a = RAMPS[(k + 5) % len(RAMPS)][2]
    b = RAMPS[(k + 5) % len(RAMPS)][3]
    rows = 3 + round(L.size * 7)
    margin = 1 + round((1 - L.size) * 7)
    gate = 12 + (k * 11) % 18
    for r in range(3, 3 + rows):
        offset = 0 if r % 2 else 1
        for c in range(margin, COLUMNS - margin):
            if abs(c - gate) <= 1 + (r % 3 == 0):
                continue
            brick = (c + offset) // 2
            L.put(c, r, a if brick % 2 else b)
    L.harden_rows({3}, 3)
    L.harden(0.3 * L.d)
    return "Wall", ["A brick wall with a gap; get a ball behind it and let it work."]


def fam_spiral(L, k):
    ramp = RAMPS[(k + 10) % len(RAMPS)]
    cx, cy = 20.5 + (k % 3 - 1) * 4, 11
    turns = 2.5 + L.size
    widest = 1.5 + turns * 2 * math.pi * 1.35
    sx, sy = min(1.4, 20.0 / widest), min(0.75, 11.0 / widest)  # stays within rows 0..22
    for i in range(0, 400):
        t = i / 400.0 * turns * 2 * math.pi
        radius = 1.5 + t * 1.35
        c = int(round(cx + radius * math.cos(t) * sx))
        r = int(round(cy + radius * math.sin(t) * sy))
        L.put(c, r, ramp[int(t / math.pi) % len(ramp)])
    L.harden(0.4 * L.d)
    return "Spiral", ["A spiral that winds out from the middle."]


def fam_cross(L, k):
    ramp = RAMPS[(k + 11) % len(RAMPS)]
    cx, cy = 20, 10
    arm = 9 + round(L.size * 4)
    for t in range(-arm, arm + 1):
        for w in range(-1, 2):
            if k % 2:  # an X
                L.put(cx + 2 * t // 1 + w, cy + t // 1, ramp[abs(t) % len(ramp)])
                L.put(cx - 2 * t + w + 1, cy + t, ramp[(abs(t) + 2) % len(ramp)])
            else:      # a plus
                L.put(cx + 2 * t + w, cy, ramp[abs(t) % len(ramp)])
                L.put(cx + w, cy + t, ramp[(abs(t) + 2) % len(ramp)])
                L.put(cx + 2 * t + w + 1, cy, ramp[abs(t) % len(ramp)])
    for c, r in rect(cx - 2, cy - 1, cx + 3, cy + 1):
        L.put(c, r, C["white"], min(4, L.max_hits))
    L.harden(0.3 * L.d)
    return "Cross" if k % 2 == 0 else "Saltire", ["Two bars crossing; the knot in the middle is hard."]


# Each family comes back several times; each time under a name of its own.
TITLES = {
    "Bands": ["Bands", "Stripes", "Layers", "Ribbons", "Strata", "Streamers", "Lanes", "Horizons"],
    "Pyramid": ["Pyramid", "Ziggurat", "Step Temple", "Cairn", "Tiers", "Monument", "Summit", "Apex"],
    "Diamonds": ["Diamonds", "Gems", "Lozenges", "Facets", "Jewel Box", "Prisms", "Cut Stones", "Crystals"],
    "Checkers": ["Checkers", "Chequerboard", "Tiles", "Mosaic", "Parquet", "Draughts", "Harlequin", "Plaid"],
    "Walls": ["Walls", "Keep", "Bailey", "Ramparts", "Enclosure", "Stockade", "Citadel", "Labyrinth"],
    "Pillars": ["Pillars", "Colonnade", "Organ Pipes", "Skyline", "Stalactites", "Piano Keys", "Columns", "Forest"],
    "Waves": ["Waves", "Ripples", "Swell", "Tide", "Breakers", "Undertow", "Surf", "Current"],
    "Rings": ["Rings", "Target", "Orbits", "Halo", "Eclipse", "Bull's-eye", "Ripple Pond", "Planets"],
    "Mirror": ["Mirror", "Reflection", "Butterfly", "Inkblot", "Kaleidoscope", "Twins", "Symmetry", "Looking Glass"],
    "Stairs": ["Stairs", "Staircase", "Escalator", "Cascade", "Ladder", "Slope", "Landslide", "Terraces"],
    "Wall": ["Wall", "Breach", "Dam", "Masonry", "Bulwark", "Barricade", "Fortress Wall", "Great Wall"],
    "Spiral": ["Spiral", "Whirlpool", "Snail", "Galaxy", "Vortex", "Nautilus", "Maelstrom", "Coil"],
    "Cross": ["Cross", "Crossroads", "Compass", "Junction", "Plus", "Signpost", "Knot", "Intersection"],
    "Saltire": ["Saltire", "Kiss", "Scissors", "Crossed Swords", "Windmill", "Hourglass", "Lattice", "Multiply"],
}

FAMILIES = [fam_bands, fam_pyramid, fam_diamonds, fam_checker, fam_frames, fam_pillars,
            fam_waves, fam_rings, fam_mirror, fam_stairs, fam_wall, fam_spiral, fam_cross]


# --------------------------------------------------------------- pictures

def pic_heart(L):
    def inside(c, r):
        x = (c - 20.5) / 8.5
        y = -(r - 9.0) / 6.5
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
    for r in range(ROWS):
        for c in range(COLUMNS):
            if inside(c, r):
                edge = not all(inside(c + dc, r + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                L.put(c, r, C["dark red"] if edge else C["red"])
    for c, r in ((14, 5), (15, 5), (14, 6)):
        L.put(c, r, C["white"])
    return "Heart", ["A picture for the first ten levels cleared."], [3, 4, 4]


def pic_invader(L):
    sprite = ["..X.....X..",
              "...X...X...",
              "..XXXXXXX..",
              ".XX.XXX.XX.",
              "XXXXXXXXXXX",
              "X.XXXXXXX.X",
              "X.X.....X.X",
              "...XX.XX..."]
    art(L, sprite, {"X": C["green"]}, 4, 2, 3, 2)
    for i in range(4):
        art(L, ["XXXX", "X..X"], {"X": C["teal"]}, 4 + i * 10, 21, 1, 1, {"X": 2})
    L.put(19, 7, C["yellow"], 2)
    L.put(21, 7, C["yellow"], 2)
    return "Invader", ["It came from above; the bunkers below are tougher."], [7]


def pic_ship(L):
    for i in range(13):  # two sails
        for c in range(20 - i, 20):
            L.put(c, 3 + i, C["white"] if i % 4 else C["cream"])
        for c in range(21, 21 + int(i * 0.8)):
            L.put(c, 5 + i, C["ice"])
    for r in range(1, 18):
        L.put(20, r, C["brown"], 2)
    art(L, ["RRR", "RR."], {"R": C["red"]}, 21, 1)
    for i in range(4):  # hull
        for c in range(7 + i, 35 - i):
            L.put(c, 18 + i, C["brown"] if i else C["tan"], 2 if i == 3 else 1)
    for c in range(COLUMNS):
        r = 23 + (1 if (c // 3) % 2 else 0)
        L.put(c, r, C["azure"])
    return "Ship", ["A sailing ship on a choppy sea."], [16]


def pic_face(L):
    for c, r in disc(20.5, 11, 14.5, 10.5):
        L.put(c, r, C["yellow"])
    for c, r in ring(20.5, 11, 14.5, 10.5, 1.2):
        L.put(c, r, C["orange"], 2)
    for ex in (14, 27):
        for c, r in disc(ex, 7, 1.6, 2.2):
            L.put(c, r, C["charcoal"], 3)
    for c in range(12, 30):
        r = int(round(14 + 3.5 * math.sin((c - 12) / 17.0 * math.pi)))
        L.put(c, r, C["red"])
        L.put(c, r - 1 if c in (12, 29) else r, C["red"])
    return "Face", ["Smile back at it."], [9]


def pic_palette(L):
    for code in range(1, 65):
        k = code - 1
        c0, r0 = 9 + (k % 8) * 3, 2 + (k // 8) * 2
        for c, r in rect(c0, r0, c0 + 1, r0 + 1):
            L.put(c, r, code, 1 + (k // 8) % 3 if L.max_hits > 1 else 1)
    return "Paint Box", ["All sixty-four colours of the game, one block each."], [17]


def pic_tree(L):
    for tier, (top, height) in enumerate(((2, 5), (5, 6), (9, 7), (13, 8))):
        for i in range(height):
            half = i + tier * 2 // 2 + 1
            for c in range(20 - half * 2 // 2 - i, 22 + half * 2 // 2 + i):
                L.put(c, top + i, C["dark green"] if (c + i) % 5 else C["green"])
    for c, r in rect(19, 21, 22, 24):
        L.put(c, r, C["brown"], 3)
    L.put(20, 1, C["yellow"], 4)
    L.put(21, 1, C["yellow"], 4)
    baubles = [(16, 8), (24, 9), (13, 13), (27, 12), (20, 15), (10, 19), (31, 18), (17, 18), (25, 19)]
    colours = [C["red"], C["magenta"], C["blue"], C["orange"], C["white"]]
    for i, (c, r) in enumerate(baubles):
        L.put(c, r, colours[i % len(colours)], 2)
    for i, (c, r) in enumerate(baubles):
        L.bonus[(c, r)] = [4, 1, 6, 10, 5, 14, 4, 2, 4][i]
    return "Tree", ["A decorated tree; the baubles hold the surprises."], None


def pic_rocket(L):
    body = ["....W....",
            "...WWW...",
            "..WWWWW..",
            "..WWWWW..",
            "..WBBBW..",
            "..WBBBW..",
            "..WWWWW..",
            "..WWWWW..",
            "..WRRRW..",
            "..WWWWW..",
            "..WWWWW..",
            ".RWWWWWR.",
            "RRWWWWWRR",
            "RR.OOO.RR",
            "...OYO...",
            "....Y...."]
    art(L, body, {"W": C["silver"], "B": C["sky"], "R": C["red"], "O": C["orange"], "Y": C["yellow"]},
        12, 1, 2, 1, {"B": 3, "R": 2})
    for c, r in ((3, 3), (8, 10), (35, 5), (38, 14), (5, 17), (33, 20), (2, 9), (39, 1)):
        L.put(c, r, C["white"], 1)
    return "Rocket", ["Lift-off; the stars around it are easy, the window is not."], [8]


def pic_castle(L):
    for c, r in rect(5, 10, 36, 22):
        L.put(c, r, C["silver"] if (c // 2 + r) % 2 else C["grey"])
    for c in range(5, 37, 2):
        L.put(c, 9, C["silver"])
    for tx in (3, 17, 32):
        for c, r in rect(tx, 4, tx + 6, 22):
            L.put(c, r, C["slate"], 2)
        for c in range(tx, tx + 7, 2):
            L.put(c, 3, C["slate"], 2)
        L.put(tx + 3, 8, C["charcoal"], 3)
        L.put(tx + 3, 1, C["red"])
        L.put(tx + 3, 2, C["brown"])
    for c, r in rect(18, 17, 22, 22):   # the gate is open
        L.clear(c, r)
    for c in range(18, 23):
        L.put(c, 16, C["brown"], 4)
    L.harden(0.2, where=lambda c, r: r >= 18)
    return "Castle", ["Three towers and an open gate; the walls are thick."], [6]


def pic_cat(L):
    head = [".E..........E.",
            ".EE........EE.",
            ".EEE......EEE.",
            ".EOOOOOOOOOOE.",
            "OOOOOOOOOOOOOO",
            "OOGGOOOOOOGGOO",
            "OOGKOOOOOOGKOO",
            "OOOOOOOOOOOOOO",
            "OOOOOOPPOOOOOO",
            "WOOOOOOOOOOOOW",
            ".OOOOWOOWOOOO.",
            "..OOOOWWOOOO..",
            "...OOOOOOOO..."]
    art(L, head, {"E": C["brown"], "O": C["orange"], "G": C["green"], "K": C["charcoal"], "P": C["pink"],
                  "W": C["white"]}, 6, 2, 2, 1, {"K": 3, "E": 2})
    for r in (10, 12):
        for c in list(range(0, 5)) + list(range(37, 42)):
            L.put(c, r, C["white"])
    return "Cat", ["A ginger cat with green eyes and long whiskers."], [13]


def pic_mushroom(L):
    for c, r in disc(20.5, 10, 17, 8):
        if r <= 10:
            L.put(c, r, C["red"])
    for (sx, sy, rad) in ((12, 5, 1.6), (20.5, 4, 2.0), (29, 5, 1.6), (16, 8, 1.3), (25, 8, 1.3), (7, 9, 1.0), (34, 9, 1.0)):
        for c, r in disc(sx, sy, rad * 1.5, rad):
            if (c, r) in L.cells:
                L.put(c, r, C["white"], 3)
    for c, r in rect(16, 11, 25, 20):
        L.put(c, r, C["cream"] if c not in (16, 25) else C["tan"], 2)
    for c in range(8, 34):
        L.put(c, 21, C["green"] if c % 3 else C["dark green"])
    L.harden(0.3, where=lambda c, r: r <= 10)
    return "Mushroom", ["Red cap, white spots, and grass at its foot."], []


def pic_crown(L):
    for c, r in rect(6, 12, 35, 19):
        L.put(c, r, C["yellow"] if r not in (13, 18) else C["orange"], 3)
    for i, px in enumerate((6, 13, 20, 28, 35)):
        for h in range(9):
            for c in range(px - h // 3, px + h // 3 + 1):
                L.put(c, 11 - (8 - h) + 0, C["yellow"], 2)
        L.put(px, 2, [C["red"], C["blue"], C["green"], C["blue"], C["red"]][i], 5)
    for i, c in enumerate(range(9, 34, 4)):
        L.put(c, 15, [C["red"], C["emerald"], C["royal blue"], C["magenta"]][i % 4], 5)
        L.put(c + 1, 15, [C["red"], C["emerald"], C["royal blue"], C["magenta"]][i % 4], 5)
    for c in range(4, 38):
        L.put(c, 22, C["purple"], 4)
        L.put(c, 23, C["violet"], 2)
    L.harden(0.4, low=3)
    return "Crown", ["The last level: the crown on its cushion, set with jewels that take the most hits of all."], [11, 12]


PICTURES = {10: pic_heart, 20: pic_invader, 30: pic_ship, 40: pic_face, 50: pic_palette,
            60: pic_tree, 70: pic_rocket, 80: pic_castle, 85: pic_cat, 90: pic_mushroom, 100: pic_crown}
EXTRA_PICTURES = {85: pic_cat}


# --------------------------------------------------------------- the set

def make(number):
    L = Level(number, "", [])
    if number in PICTURES:
        title, notes, extra = PICTURES[number](L)
        L.paddle = min(8, L.paddle + 1)  # a picture gets a little more room
    else:
        family = FAMILIES[(number - 1) % len(FAMILIES)]
        k = (number - 1) // len(FAMILIES) + number
        title, notes = family(L, k)
        while len(L.cells) > L.cap() and L.size > 0:
            size = max(0.0, L.size - 0.1)
            L = Level(number, "", [])
            L.size = size
            title, notes = family(L, k)
        title = TITLES[title][((number - 1) // len(FAMILIES)) % 8]
        extra = []
        if number <= 8:  # the first levels: few bricks, one hit each
            for cell in sorted(L.cells):
                if cell[1] > 10 + number:
                    L.clear(*cell)
            L.hits = {}
        L.trim()
    if number in PICTURES:
        # A picture keeps its size; a share of the level's hits goes to its hard stones.
        L.fit_budget(len(L.cells) + 0.3 * L.budget())
    else:
        L.fit_budget()
    if extra is not None:
        L.default_bonuses(extra)
    L.title = title
    L.notes = notes
    # Bonuses only under bricks.
    L.bonus = {k: v for k, v in L.bonus.items() if k in L.cells}
    return L


def choose_backgrounds(levels):
    """Each level gets a background its bricks stand out from; every tile is used."""
    def mean(L):
        n = len(L.cells)
        return tuple(sum(face_colour(code)[i] for code in L.cells.values()) / n for i in range(3))

    def contrast(L, b):
        return math.dist(mean(L), TILE_COLOURS[b])

    pairs = sorted(((contrast(L, b), L.number, b) for L in levels for b in range(64)), reverse=True)
    chosen, used = {}, set()
    for _, n, b in pairs:  # first every tile once, best matches first
        if n not in chosen and b not in used:
            chosen[n] = b
            used.add(b)
    for L in levels:  # then the rest, never the same tile as the level before
        if L.number not in chosen:
            before = chosen.get(L.number - 1)
            chosen[L.number] = max((b for b in range(64) if b != before), key=lambda b: contrast(L, b))
    for L in levels:
        L.background = chosen[L.number]


def main():
    levels = [make(n) for n in range(1, 101)]
    choose_backgrounds(levels)
    # Every bonus at least once: add what is missing to the later levels.
    used = {b for L in levels for b in L.bonus.values()}
    small = sorted(levels[14:60], key=lambda L: L.work())
    for i, b in enumerate(sorted(set(BONUS) - used)):
        L = small[i]
        free = sorted(k for k in L.cells if k not in L.bonus)
        L.bonus[free[len(free) // 2]] = b
    for L in levels:
        with open(os.path.join(HERE, "level%03d.txt" % L.number), "w", newline="\n") as f:
            f.write(L.source())


if __name__ == "__main__":
    main()
