#!/usr/bin/env python3
"""Design aid for the 100 levels of Velmora Ostrany: their first draft.

    generate.py OUTDIR [--velmora-levels PATH] [--keep-backgrounds DIR]
                       [--reorder RESULTS | --order FILE] [--overwrite]

Writes level001.txt .. level100.txt into OUTDIR. The committed sources in
data/levels/ are the truth: once written they may be edited by hand, and this
script only drafted the set. It writes into a folder that already holds level
sources only when told to (--overwrite), so the committed sources are never
replaced unasked.

What the game owns (the brick grid, the 64 colours, the bonus names, the
background tiles' colours, what the settings mean) the script asks of
`velmora-levels facts`: the program named by --velmora-levels, else the one
the build put in build/game/.

Every level is a design of its own: pictures, patterns, and structures that
play differently (cages and walls of hard bricks, corridors, pockets that trap
the ball, invisible solid bricks, levels built around a bonus, a ball kind,
the floor, the paddle width or the speed class). The set climbs from small open
levels with a wide paddle, slow balls and a floor to dense levels of multi-hit
bricks with a narrow paddle and fast balls. Every tenth level is a picture.
Across the set every colour, every bonus and every background is used.
`velmora-levels check` measures how alike the layouts are, and
`velmora-levels playtest` how hard each level is.

Each level gets a background its bricks stand out from. --keep-backgrounds DIR
keeps the background each level has in the sources in DIR instead: the
committed set's backgrounds were chosen with the tiles' colours as first
measured, which the tiles as drawn now no longer give exactly, so a draft that
is to match data/levels byte for byte keeps them.
"""

import argparse
import json
import math
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

# What the game owns, filled from `velmora-levels facts` by load_facts().
COLUMNS, ROWS = 0, 0
LEVELS_OF = {}      # brick code 1..64 -> its (red, green, blue) levels 0..3
FACE_OF = {}        # brick code 1..64 -> its face colour (r, g, b)
BONUS = {}          # bonus code -> the name a source writes
TILE_COLOURS = []   # mean colour of each background tile (PixBack/back0000.jpg ..)
PADDLE_PIXELS = {}  # paddle code -> width in pixels
SPEED_NAMES = {}    # speed class -> "slow", "middle", "fast"
FLOOR_TICKS = 0     # ticks of safety floor for each step of the floor code


# --------------------------------------------------------------- colours

def levels_of(code):
    return LEVELS_OF[code]


CODE_OF = {}  # (red, green, blue) levels -> brick code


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
    if code not in LEVELS_OF:
        return "invisible, solid"
    return NAMES.get(levels_of(code), "rgb %d %d %d" % levels_of(code))


C = {}  # colour name -> brick code

# Ramps of neighbouring colours, used for bands and gradients.
RAMP_NAMES = [
    ["maroon", "dark red", "red", "vermilion", "orange", "yellow"],
    ["navy", "royal blue", "blue", "azure", "sky", "ice"],
    ["forest", "dark green", "green", "spring green", "lime", "lemon"],
    ["plum", "indigo", "violet", "purple", "magenta", "pink"],
    ["dark teal", "teal", "jade", "emerald", "mint", "cyan"],
    ["brown", "clay", "tan", "salmon", "cream", "white"],
    ["charcoal", "grey", "slate", "steel", "silver", "white"],
    ["wine", "crimson", "cerise", "rose", "fuchsia", "lavender"],
    ["olive", "khaki", "sand", "pistachio", "pale green", "cream"],
    ["midnight", "deep teal", "periwinkle", "light blue", "aqua", "ice"],
    ["bronze", "moss", "leaf", "sea green", "mint", "aqua"],
    ["orchid", "mauve", "coral", "salmon", "tan", "lemon"],
]
RAMPS = []


def face_colour(code):
    return FACE_OF[code]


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
        self.background = (number * 37) % len(TILE_COLOURS)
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
        width = PADDLE_PIXELS[self.paddle]
        out.append("background = %d" % self.background)
        out.append("paddle = %-6d # %d pixels" % (self.paddle, width))
        out.append("speed = %-7d # %s" % (self.speed, SPEED_NAMES[self.speed]))
        if self.floor:
            out.append("floor = %-7d # safety floor for the first %d ticks" % (self.floor, self.floor * FLOOR_TICKS))
        else:
            out.append("floor = 0")
        if any(code not in LEVELS_OF for code in self.cells.values()):
            out.append("solid-invisible = yes")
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
            if code not in LEVELS_OF:
                pool = list("X") + pool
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
    for code in sorted(LEVELS_OF):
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


# --------------------------------------------------------------- drawing helpers

def line(c0, r0, c1, r1):
    n = max(abs(c1 - c0), abs(r1 - r0), 1)
    return {(round(c0 + (c1 - c0) * i / n), round(r0 + (r1 - r0) * i / n)) for i in range(n + 1)}


def box_outline(c0, r0, c1, r1):
    return {(c, r) for c, r in rect(c0, r0, c1, r1) if c in (c0, c1) or r in (r0, r1)}


def fill(L, cells, code, hits=1):
    for c, r in cells:
        L.put(c, r, code, hits)


def ramp_of(L, k=None):
    return RAMPS[(L.number * 5 + (k or 0)) % len(RAMPS)]


FONT = {  # 5 x 7 capitals and digits for the lettered levels
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "B": ["XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "G": [".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXX."],
    "I": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"],
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "H": ["X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "M": ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "P": ["XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "S": [".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "V": ["X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."],
    "Y": ["X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."],
    "Z": ["XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"],
    "1": ["..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    "0": [".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."],
}


def word(L, text, left, top, codes, hits=1, gap=1):
    x = left
    for i, ch in enumerate(text):
        for y, row in enumerate(FONT[ch]):
            for dx, v in enumerate(row):
                if v == "X":
                    L.put(x + dx, top + y, codes[i % len(codes)], hits)
        x += 5 + gap


# --------------------------------------------------------------- the designs
# Each design draws one level and returns its title, its notes and the
# bonuses it wants beside the usual ones (None: it places every bonus itself).

def d_welcome(L):
    ramp = ramp_of(L)
    for i, r in enumerate((6, 8, 10)):
        for c in range(12 + 2 * i, 30 - 2 * i):
            L.put(c, r, ramp[2 + i])
    return "Welcome", ["Three short rows over a wide paddle and a floor: the first ball, the first bricks."], [4]


def d_steps_up(L):
    for i in range(8):
        for c in range(4 + i * 4, 8 + i * 4):
            L.put(c, 14 - i, RAMPS[2][i % 6])
    return "Staircase", ["One step for each colour of the green ramp, climbing to the right."], [1]



def d_word(L, text, top, codes, hits=1):
    width = len(text) * 6 - 1
    word(L, text, (COLUMNS - width) // 2, top, codes, hits)


def d_go(L):
    d_word(L, "GO", 4, [C["green"], C["lime"]])
    for c in range(9, 33, 3):
        L.put(c, 14, C["white"])
    return "Go", ["Two letters and a dotted line: the ball is yours."], [4, 12]


def d_dots(L):
    for r in range(3, 13, 3):
        for c in range(3 + (r % 2) * 2, 40, 4):
            L.put(c, r, RAMPS[1][(c // 4) % 6])
    return "Dots", ["Single bricks spaced wide apart: every hit has to be aimed."], [4, 1]


def d_arch(L):
    for c, r in ring(20.5, 14, 15, 11, 2.2):
        if r <= 14:
            L.put(c, r, C["sand"] if (c + r) % 4 else C["tan"])
    for c in range(18, 24):
        L.put(c, 13, C["red"])
    return "Arch", ["A stone arch with a red lintel below its keystone."], [6]


def d_checker_blocks(L):
    for br in range(3):
        for bc in range(6):
            if (br + bc) % 2 == 0:
                for c, r in rect(3 + bc * 6, 3 + br * 4, 6 + bc * 6, 5 + br * 4):
                    L.put(c, r, ramp_of(L)[(bc + br) % 6])
    return "Chequers", ["Nine blocks on a board of eighteen squares."], [4]


def d_umbrella(L):
    for c, r in disc(20.5, 10, 15, 7):
        if r <= 10:
            stripe = (c - 6) // 5 % 2
            L.put(c, r, C["red"] if stripe else C["white"])
    for r in range(11, 20):
        L.put(20, r, C["charcoal"], 2)
    for c in (21, 22):
        L.put(c, 20, C["charcoal"], 2)
    L.put(22, 19, C["charcoal"], 2)
    for c, r in ((4, 14), (8, 17), (34, 15), (38, 18), (12, 21), (30, 21), (6, 3), (36, 4)):
        L.put(c, r, C["sky"])
    return "Umbrella", ["A striped umbrella in the rain."], [12]


def d_fish(L):
    body = ["......BBBB.........",
            "....BBBBBBBB.....TT",
            "..BBBBBBBBBBBB..TTT",
            ".BBKBBBBBBBBBBBTTTT",
            "BBBBBBBBBBBBBBBTTTT",
            ".BBBBBBBBBBBBBBTTTT",
            "..BBBBBBBBBBBB..TTT",
            "....BBBBBBBB.....TT",
            "......BBBB........."]
    art(L, body, {"B": C["orange"], "K": C["charcoal"], "T": C["vermilion"]}, 1, 5, 2, 1, {"K": 2})
    for c, r in ((4, 2), (6, 1), (9, 0)):
        L.put(c, r, C["ice"])
    return "Fish", ["A goldfish swims left, blowing bubbles."], [8]


def d_key(L):
    for c, r in ring(9, 9, 6, 5, 1.8):
        L.put(c, r, C["yellow"], 2)
    for c in range(15, 38):
        L.put(c, 9, C["yellow"])
        L.put(c, 10, C["orange"])
    for c in (29, 30, 33, 34, 37):
        for r in range(11, 14 if c % 2 else 15):
            L.put(c, r, C["orange"])
    return "Key", ["A long key; its bow takes two hits a brick."], [3]


def d_anchor(L):
    for r in range(4, 22):
        L.put(20, r, C["steel"], 2)
        L.put(21, r, C["steel"], 2)
    for c, r in ring(20.5, 3, 2.5, 2.5, 1):
        L.put(c, r, C["slate"])
    for c in range(15, 27):
        L.put(c, 7, C["slate"])
    for c, r in ring(20.5, 16, 13, 7, 1.5):
        if r >= 16:
            L.put(c, r, C["steel"])
    for c, r in ((7, 15), (8, 14), (33, 15), (34, 14)):
        L.put(c, r, C["slate"], 2)
    return "Anchor", ["An anchor hung from its ring; the shank is twice as hard."], [11]


def d_house(L):
    for i in range(9):
        for c in range(20 - 2 * i, 22 + 2 * i):
            L.put(c, 2 + i, C["crimson"] if i % 2 else C["red"])
    for c, r in rect(6, 11, 35, 22):
        L.put(c, r, C["cream"])
    for c, r in list(rect(10, 13, 14, 16)) + list(rect(27, 13, 31, 16)):
        L.put(c, r, C["sky"], 2)
    for c, r in rect(18, 16, 23, 22):
        L.clear(c, r)
    for c, r in rect(27, 0, 29, 4):
        L.put(c, r, C["grey"], 2)
    return "House", ["A house with a red roof, two windows, a chimney and an open door."], [1]


def d_skyline(L, seed):
    rng = random.Random(seed)
    c = 0
    while c < COLUMNS:
        w = rng.randint(2, 5)
        h = rng.randint(4, 16)
        code = rng.choice(RAMPS[6][:5])
        for x in range(c, min(c + w, COLUMNS)):
            for r in range(22 - h, 22):
                window = (x - c) % 2 == 1 and r % 2 == 0 and w > 2
                L.put(x, r, C["lemon"] if window else code, 1 if window else 2)
        c += w + rng.randint(0, 2)
    return "Skyline", ["Towers of a city at night, lit windows in their sides."], [4, 12]


def d_cage(L):
    hits = min(4, L.max_hits + 1)
    for c, r in box_outline(12, 4, 29, 14):
        L.put(c, r, C["silver"], hits)
    for c, r in rect(14, 6, 27, 12):
        if (c + r) % 2 == 0:
            L.put(c, r, C["yellow"])
    L.bonus[(20, 8)] = 4
    L.bonus[(21, 11)] = 6
    for c, r in line(2, 18, 10, 18) | line(31, 18, 39, 18):
        L.put(c, r, C["sky"])
    return "Cage", ["A cage of hard silver bars; the prize inside is a second ball and a crusher."], []


def d_double_cage(L):
    hits = L.max_hits
    for ox in (3, 23):
        for c, r in box_outline(ox, 3, ox + 15, 12):
            L.put(c, r, C["grey"], hits)
        for c, r in box_outline(ox + 4, 6, ox + 11, 9):
            L.put(c, r, C["magenta"], 2)
        L.put(ox + 7, 7, C["white"])
        L.put(ox + 8, 8, C["white"])
        L.bonus[(ox + 7, 7)] = 5
        L.bonus[(ox + 8, 8)] = 14
    for c, r in rect(3, 16, 38, 16):
        if c % 3:
            L.put(c, r, C["lavender"])
    return "Two Cages", ["Two cages side by side, each with a smaller cage inside and a gift at its heart."], []


def d_corridors(L):
    hits = L.max_hits
    for r in (4, 10, 16):
        gap = {4: 36, 10: 4, 16: 30}[r]
        for c in range(COLUMNS):
            if not gap <= c < gap + 4:
                L.put(c, r, C["charcoal"], hits)
    for r in (6, 7, 12, 13):
        for c in range(3, 39, 2):
            L.put(c + (r % 2), r, RAMPS[4][r % 6])
    return "Corridors", ["Three hard floors with one gap each, and the bricks between them run like corridors."], [7, 4]


def d_alleys(L):
    hits = L.max_hits
    for c in (6, 14, 27, 35):
        for r in range(3, 19):
            L.put(c, r, C["bronze"], hits)
    for c in range(COLUMNS):
        if c not in (6, 14, 27, 35):
            for r in range(4, 18, 3):
                if (c * 7 + r) % 5 != 0:
                    L.put(c, r, C["khaki"] if c < 21 else C["sand"])
    return "Alleys", ["Four tall hard pillars make five alleys; a sideways ball runs along them."], [7, 9]


def d_pockets(L):
    hits = L.max_hits
    for k in range(4):
        ox = 2 + k * 10
        for c, r in box_outline(ox, 3, ox + 7, 12):
            if r != 12:
                L.put(c, r, C["navy"], hits)
        for c, r in rect(ox + 2, 4, ox + 5, 5):
            L.put(c, r, C["sky"])
        L.bonus[(ox + 3, 4)] = [4, 6, 5, 13][k]
    return "Pockets", ["Four pockets that open downwards; a ball that gets in rattles about inside."], []


def d_comb(L):
    for c in range(2, 40):
        L.put(c, 2, C["tan"], 2)
    for c in range(3, 40, 3):
        for r in range(3, 3 + 4 + (c * 5) % 9):
            L.put(c, r, C["clay"])
    return "Comb", ["Teeth of different lengths hang from a hard bar."], [4]


def d_shelves(L):
    for k in range(6):
        r = 3 + k * 3
        c0 = 2 + (k % 3) * 12
        for c in range(c0, c0 + 12):
            L.put(c, r, ramp_of(L)[k % 6], 1 + (k >= 3))
        for c in range(c0 + 2, c0 + 10, 2):
            L.put(c, r - 1, C["white"])
    return "Shelves", ["Six shelves, staggered, with small things standing on them."], [6, 4]


def d_fortress(L):
    hits = L.max_hits
    for c, r in rect(8, 3, 33, 15):
        edge = c in (8, 9, 32, 33) or r in (3, 4, 14, 15)
        L.put(c, r, C["grey"] if edge else C["red"], hits if edge else 1)
    for c, r in rect(18, 14, 23, 15):
        L.clear(c, r)
    for c in range(8, 34, 3):
        L.put(c, 2, C["grey"], hits)
    return "Fortress", ["Thick walls all round and a gate at the bottom; the red hall inside falls fast."], [6, 4]


def d_bunker(L):
    for c in range(6, 36):
        L.put(c, 21, C["olive"], L.max_hits)
    for c, r in rect(4, 3, 37, 8):
        if (c // 2 + r) % 3:
            L.put(c, r, C["khaki"])
    return "Bunker", ["A long hard bunker low over the paddle gives the ball little time to come back."], [4]


def d_ceiling(L):
    for c, r in rect(0, 0, 41, 0):
        if c % 8 != 4:
            L.put(c, r, C["steel"], 2)
    for c in range(1, 41, 4):
        for r in range(2, 3 + (c * 7) % 6):
            L.put(c, r, C["aqua"])
            L.put(c + 1, r, C["teal"])
    return "Ceiling", ["A hard ceiling with icicles; once the ball is above them it hammers the ceiling."], [3]


def d_hourglass(L):
    for r in range(2, 22):
        half = abs(r - 12) + 1
        for c in range(21 - half, 21 + half):
            L.put(c, r, C["sand"] if r > 12 else C["tan"])
    for c, r in box_outline(8, 1, 33, 22):
        if r in (1, 22):
            L.put(c, r, C["brown"], 2)
    return "Hourglass", ["Sand running through an hourglass."], [11]


def d_funnel(L):
    for r in range(2, 16):
        for c in (r - 1, 42 - r):
            L.put(c, r, C["purple"], 2)
            L.put(c + (1 if c < 21 else -1), r, C["violet"])
    return "Funnel", ["Two walls that meet in a V: whatever goes in comes out in the middle."], [5]


def d_maze(L, seed, top, rows):
    rng = random.Random(seed)
    w, h = 13, rows
    seen = {(0, 0)}
    stack = [(0, 0)]
    walls = set()
    open_ = set()
    while stack:
        x, y = stack[-1]
        nxt = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
               if 0 <= x + dx < w and 0 <= y + dy < h and (x + dx, y + dy) not in seen]
        if not nxt:
            stack.pop()
            continue
        n = rng.choice(nxt)
        seen.add(n)
        open_.add((x + n[0], y + n[1]))
        stack.append(n)
    for gy in range(2 * h + 1):
        for gx in range(2 * w + 1):
            cell = gx % 2 == 1 and gy % 2 == 1
            if cell:
                continue
            if gx % 2 == 0 and gy % 2 == 1:  # wall between (gx/2-1, y) and (gx/2, y)
                a, b = (gx // 2 - 1, gy // 2), (gx // 2, gy // 2)
                if a[0] >= 0 and b[0] < w and (a[0] + b[0], a[1] + b[1]) in open_:
                    continue
            if gy % 2 == 0 and gx % 2 == 1:
                a, b = (gx // 2, gy // 2 - 1), (gx // 2, gy // 2)
                if a[1] >= 0 and b[1] < h and (a[0] + b[0], a[1] + b[1]) in open_:
                    continue
            c = 2 + gx * 37 // (2 * w)
            L.put(c + (gx * 37 % (2 * w) > w), top + gy, C["dark green"], 2 if gy % 4 == 0 else 1)
    return "Maze", ["A hedge maze; the ball finds its own way through."], [6, 4]


def d_cave(L, seed, density, top, bottom):
    rng = random.Random(seed)
    grid = {(c, r): rng.random() < density for c in range(COLUMNS) for r in range(top, bottom)}
    for _ in range(4):
        new = {}
        for (c, r) in grid:
            n = sum(grid.get((c + dc, r + dr), True) for dc in (-1, 0, 1) for dr in (-1, 0, 1) if dc or dr)
            new[(c, r)] = n >= 5 or (grid[(c, r)] and n >= 4)
        grid = new
    ramp = ramp_of(L)
    for (c, r), v in grid.items():
        if v:
            L.put(c, r, ramp[min(5, (r - top) * 6 // (bottom - top))], 1 + ((c * r) % 7 == 0))
    return "Cave", ["A cave eaten out of the rock; its walls hold pockets the ball can get lost in."], [4, 12]


def d_starfield(L, seed, n):
    rng = random.Random(seed)
    for _ in range(n):
        c, r = rng.randrange(COLUMNS), rng.randrange(2, 24)
        L.put(c, r, rng.choice([C["white"], C["lemon"], C["ice"], C["cream"]]))
        if rng.random() < 0.25:
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                L.put(c + dc, r + dr, C["yellow"])
    return "Starfield", ["Stars scattered over the night, some of them bright enough to shine in a cross."], [4, 8]


def d_islands(L, seed, n):
    rng = random.Random(seed)
    for _ in range(n):
        cx, cy = rng.uniform(4, 37), rng.uniform(3, 18)
        rx, ry = rng.uniform(2, 5), rng.uniform(1.2, 3)
        for c, r in disc(cx, cy, rx, ry):
            edge = ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 > 0.45
            L.put(c, r, C["sand"] if edge else C["green"], 1 if edge else 2)
    return "Islands", ["An archipelago: green hills ringed by sandy beaches."], [12, 4]


def d_rain(L, seed):
    rng = random.Random(seed)
    for c in range(1, COLUMNS, 2):
        top = rng.randint(1, 10)
        for r in range(top, top + rng.randint(2, 7)):
            L.put(c, r, C["azure"] if r % 3 else C["sky"])
    return "Downpour", ["Streaks of rain of every length."], [12, 11]


def d_stalactites(L):
    for c in range(COLUMNS):
        if c % 5 in (0, 1, 2):
            L.put(c, 1, C["charcoal"])
    for k, c in enumerate(range(1, 41, 5)):
        length = 4 + (k * 7) % 11
        for r in range(2, 2 + length):
            width = max(0, 2 - r * 3 // length)
            for dc in range(-width, width + 1):
                L.put(c + dc, r, C["grey"] if dc else C["silver"])
    return "Stalactites", ["Stone icicles hang from a cave roof."], [4, 3]



def d_waves(L):
    for k in range(3):
        for c in range(COLUMNS):
            r = round(5 + k * 5 + 2.2 * math.sin((c + k * 4) / 3.2))
            L.put(c, r, RAMPS[1][2 + k])
            L.put(c, r + 1, RAMPS[1][1 + k])
    return "Waves", ["Three waves rolling across the sea."], [12]


def d_rings(L):
    for k, rad in enumerate((3, 7, 11)):
        for c, r in ring(20.5, 11, rad * 1.4, rad, 1.0):
            L.put(c, r, RAMPS[0][k * 2], 1 + k // 2)
    return "Target", ["A target of three rings; the bull's-eye is the hardest to reach."], [6]


def d_spiral(L):
    c, r = 20, 11
    dc, dr = 1, 0
    n = 1
    seen = 0
    while seen < 220:
        for _ in range(2):
            for _ in range(n):
                if 0 <= c < COLUMNS and 0 <= r < 23:
                    L.put(c, r, RAMPS[3][min(5, seen * 6 // 220)])
                c += dc
                r += dr
                seen += 1
            dc, dr = -dr, dc
        n += 2
    return "Spiral", ["A square spiral; the ball has to wind its way in."], [5]


def d_rose(L, k):
    for t in range(720):
        a = t * math.pi / 360
        rad = math.cos(k * a)
        c = round(20.5 + 17 * rad * math.cos(a))
        r = round(11 + 10 * rad * math.sin(a))
        L.put(c, r, RAMPS[7][t * 6 // 720])
    L.put(20, 11, C["white"], 3)
    L.put(21, 11, C["white"], 3)
    return "Rose", ["A mathematical rose of %d petals." % (k if k % 2 else 2 * k)], [8]


def d_lissajous(L):
    for t in range(900):
        a = t * 2 * math.pi / 900
        L.put(round(20.5 + 19 * math.sin(3 * a + 0.5)), round(11 + 9 * math.sin(2 * a)), RAMPS[9][t * 6 // 900])
    return "Lissajous", ["The figure a pendulum draws swinging three ways across and two up and down."], [7]


def d_sierpinski(L):
    for r in range(16):
        for c in range(32):
            if (c & r) == 0 and c <= r:
                x = 5 + c + (15 - r)
                L.put(x, 2 + r, C["orange"] if (c + r) % 2 else C["yellow"])
    return "Triangles", ["Triangles in triangles in triangles."], [4]


def d_honeycomb(L):
    for r in range(3, 18):
        for c in range(COLUMNS):
            off = (r // 3) % 2 * 3
            if r % 3 == 0 and (c + off) % 6 in (1, 2, 3, 4):
                L.put(c, r, C["yellow"])
            elif r % 3 != 0 and (c + off) % 6 in (0, 5) and (c + off) % 6 == 0:
                L.put(c, r, C["orange"], 2)
    return "Honeycomb", ["Cells of a honeycomb; the walls between them are waxy and hard."], [14]


def d_masonry(L):
    for r in range(3, 11):
        off = 2 if r % 2 else 0
        for c in range(COLUMNS):
            if (c + off) % 4 != 3:
                L.put(c, r, C["clay"] if (c + off) // 4 % 3 else C["brown"], 1 + (r % 4 == 0))
    return "Masonry", ["A brick wall laid in courses, every fourth course doubled."], [6, 4]


def d_pyramid(L):
    for i in range(14):
        for c in range(21 - i - 1, 21 + i + 1):
            if i % 3 != 2 or c % 2:
                L.put(c, 3 + i, C["sand"] if i % 2 else C["tan"])
    L.put(20, 3, C["yellow"], 3)
    L.put(21, 3, C["yellow"], 3)
    return "Pyramid", ["A stepped pyramid with a golden cap."], [3]


def d_zigzag(L):
    for k in range(4):
        for c in range(COLUMNS):
            r = 3 + k * 5 + abs((c % 8) - 4)
            L.put(c, r, RAMPS[10][k + 1])
    return "Zigzag", ["Four zigzag lines, the lower ones harder to reach."], [15]


def d_tetris(L, seed):
    shapes = [[(0, 0), (1, 0), (2, 0), (3, 0)], [(0, 0), (1, 0), (0, 1), (1, 1)], [(0, 0), (1, 0), (2, 0), (1, 1)],
              [(0, 0), (0, 1), (1, 1), (2, 1)], [(2, 0), (0, 1), (1, 1), (2, 1)], [(1, 0), (2, 0), (0, 1), (1, 1)],
              [(0, 0), (1, 0), (1, 1), (2, 1)]]
    rng = random.Random(seed)
    heights = [22] * COLUMNS
    for k in range(38):
        s = rng.choice(shapes)
        scale = 2
        w = (max(x for x, _ in s) + 1) * scale
        c0 = rng.randrange(0, COLUMNS - w + 1)
        hgt = (max(y for _, y in s) + 1) * scale
        base = min(heights[c] for c in range(c0, c0 + w)) - hgt
        if base < 2:
            continue
        code = RAMPS[k % len(RAMPS)][3]
        for x, y in s:
            for dx in range(scale):
                for dy in range(scale):
                    L.put(c0 + x * scale + dx, base + y * scale + dy, code)
        for c in range(c0, c0 + w):
            heights[c] = base
    return "Falling Blocks", ["Blocks of four that fell and stacked up where they landed."], [4, 6]


def d_pillars(L):
    for k, c in enumerate(range(2, 40, 4)):
        top = 3 + (k * 5) % 9
        for r in range(top, 20):
            L.put(c, r, C["silver"] if r == top else C["steel"], 2 if r == top else 1)
            L.put(c + 1, r, C["slate"])
    return "Colonnade", ["Columns of many heights, each with a hard capital."], [4]


def d_invisible_frame(L):
    for c, r in box_outline(5, 2, 36, 16):
        L.put(c, r, 70)
    for c, r in rect(12, 7, 29, 11):
        if (c + r) % 3:
            L.put(c, r, C["cerise"])
    return "Glass Box", ["The box around the pink bricks is there, but you cannot see it."], [4]


def d_invisible_ceiling(L):
    for c in range(COLUMNS):
        L.put(c, 12, 80)
    for c in range(4, 38, 2):
        for r in range(3, 9):
            if (c // 2 + r) % 2:
                L.put(c, r, C["mint"])
    return "Hidden Floor", ["An unseen row of solid bricks lies under the mint ones."], [5]


def d_crusher(L):
    hits = L.max_hits + 2
    for c, r in rect(10, 4, 31, 12):
        L.put(c, r, C["navy"], hits)
    for c in (10, 15, 20, 25, 31):
        L.put(c, 13, C["royal blue"])
        L.bonus[(c, 13)] = 6
    return "Anvil", ["A block of hard bricks that only a crusher ball breaks quickly; the bricks under it give crushers."], []


def d_piercer(L):
    for r in range(3, 12):
        for c in range(2, 40):
            if (c + r) % 2 == 0:
                L.put(c, r, C["lime"] if r % 2 else C["spring green"])
    L.bonus[(20, 11)] = 13
    L.bonus[(21, 10)] = 5
    return "Sieve", ["A sieve of single bricks; turn the ball into a piercing one and it runs through them all."], []


def d_sideways(L):
    for c in range(1, 41):
        for r in (3, 7, 11):
            if c % 10 not in (0, 1) or r == 3:
                L.put(c, r, C["lavender"])
    L.bonus[(5, 11)] = 7
    L.bonus[(36, 11)] = 4
    return "Lanes", ["Three long lanes: made for a sideways ball, and one comes out of the lowest lane."], []


def d_wander(L):
    for c, r in disc(20.5, 8, 13, 6):
        if (c * 3 + r * 5) % 4:
            L.put(c, r, C["fuchsia"])
    L.bonus[(20, 13)] = 16
    L.bonus[(21, 2)] = 17
    L.bonus[(14, 5)] = 8
    return "Cloud", ["A cloud of bricks; a wandering ball drifts through it, and another bonus brings it back to normal."], []


def d_floorlevel(L):
    L.floor = 40
    for c, r in rect(1, 2, 40, 18):
        if (c // 3 + r // 2) % 2:
            L.put(c, r, C["cyan"] if r % 2 else C["teal"], min(2, L.max_hits))
    return "Long Floor", ["The floor stays up for 4,000 ticks: break as much as you can before it goes."], [12]


def d_narrow(L):
    L.paddle = 0
    L.speed = 3
    for c, r in rect(14, 4, 27, 10):
        if c % 2 == r % 2:
            L.put(c, r, C["periwinkle"])
    for c in (14, 20, 27):
        L.bonus[(c, 10 if c % 2 == 0 else 9)] = 1
    return "Needle", ["The narrowest paddle at slow speed; grow it with the bonuses at the bottom."], []


def d_wide_fast(L):
    L.paddle = 22
    L.speed = 5
    for c in range(COLUMNS):
        for r in (2, 5, 8, 11, 14):
            if (c + r) % 3:
                L.put(c, r, RAMPS[0][r % 6])
    L.bonus[(10, 14)] = 2
    L.bonus[(30, 14)] = 2
    return "Broad Paddle", ["A paddle 400 pixels wide and the fastest balls; it shrinks if you hit the wrong bricks."], [10]


def d_balls(L):
    for c, r in rect(3, 3, 38, 6):
        L.put(c, r, C["white"] if (c + r) % 4 else C["silver"])
    for c in range(4, 38, 4):
        L.bonus[(c, 6)] = 4
    return "Fountain", ["Every fourth brick of the bottom row holds a ball: the more you break, the more you play."], []


def d_bonus_trap(L):
    for c, r in rect(6, 4, 35, 9):
        L.put(c, r, C["coral"])
    for c in range(6, 36, 5):
        L.bonus[(c, 9)] = 2
        L.bonus[(c + 2, 4)] = 10
    L.bonus[(20, 6)] = 11
    return "Bad Luck", ["Most bonuses here shrink the paddle or speed the ball up; one slows it down again."], []


def d_letters(L, text, top, codes, hits=1, title="", note=""):
    d_word(L, text, top, codes, hits)
    return title or text.title(), [note or "The word %s in big letters." % text], [4]


def d_bridge(L):
    for c in range(COLUMNS):
        r = 6 + round(5 * math.sin(c / (COLUMNS - 1) * math.pi))
        L.put(c, r, C["brown"], 2)
        L.put(c, 4, C["tan"])
    for c in range(2, 40, 4):
        top = 6 + round(5 * math.sin(c / (COLUMNS - 1) * math.pi))
        for r in range(5, top):
            L.put(c, r, C["grey"])
    for c in (8, 20, 33):
        for r in range(12, 22):
            L.put(c, r, C["slate"], 2)
    return "Bridge", ["A suspension bridge on three piers; the deck sags between them."], [4]


def d_chain(L):
    for k in range(7):
        cx = 4 + k * 5.6
        cy = 8 if k % 2 else 10
        for c, r in ring(cx, cy, 3.2, 2.2, 1.0):
            L.put(c, r, C["silver"] if k % 2 else C["steel"], 2)
    return "Chain", ["Seven links of a chain, each one hard."], [14]




def d_x(L):
    for c, r in line(2, 2, 39, 20) | line(39, 2, 2, 20):
        for dc in (0, 1):
            L.put(c + dc, r, C["crimson"])
    for c, r in box_outline(16, 8, 25, 14):
        L.put(c, r, C["wine"], 2)
    return "Crossing", ["Two diagonals cross in a box."], [4]


def d_moon(L):
    for c, r in disc(14, 11, 9, 9):
        if ((c - 18) / 8) ** 2 + ((r - 9) / 8) ** 2 > 1:
            L.put(c, r, C["lemon"])
    for c, r in ((28, 3), (33, 7), (37, 2), (30, 12), (38, 15), (25, 18)):
        L.put(c, r, C["white"])
        L.put(c + 1, r, C["white"])
    return "Crescent", ["A crescent moon and six stars."], [8]


def d_sun(L):
    for c, r in disc(20.5, 10, 6.5, 5):
        L.put(c, r, C["yellow"], 2)
    for k in range(12):
        a = k * math.pi / 6
        for t in range(8, 13):
            L.put(round(20.5 + t * 1.6 * math.cos(a)), round(10 + t * 0.9 * math.sin(a)), C["orange"])
    return "Sun", ["A sun with twelve rays; the disc takes two hits."], [12]


def d_flower(L):
    for k in range(6):
        a = k * math.pi / 3
        for c, r in disc(20.5 + 6 * math.cos(a), 8 + 4 * math.sin(a), 3.2, 2.2):
            L.put(c, r, C["pink"] if k % 2 else C["rose"])
    for c, r in disc(20.5, 8, 2.5, 1.7):
        L.put(c, r, C["yellow"], 2)
    for r in range(14, 24):
        L.put(20 + (r > 18), r, C["green"])
    for c, r in disc(16, 19, 3, 1.3):
        L.put(c, r, C["leaf"])
    return "Flower", ["A flower of six petals on a bent stem."], [1]


def d_cactus(L):
    for r in range(3, 22):
        for c in (19, 20, 21, 22):
            L.put(c, r, C["dark green"] if c in (19, 22) else C["green"])
    for c, r in set(rect(11, 10, 18, 11)) | set(rect(11, 5, 12, 11)) | set(rect(23, 13, 29, 14)) | set(rect(28, 7, 29, 14)):
        L.put(c, r, C["green"])
    for c in range(14, 28):
        L.put(c, 22, C["clay"], 2)
        L.put(c + 1, 23, C["clay"], 2)
    L.put(20, 2, C["magenta"])
    L.put(21, 2, C["magenta"])
    return "Cactus", ["A saguaro in flower in its clay pot."], [2]


def d_bottle(L):
    for c, r in rect(18, 2, 23, 7):
        L.put(c, r, C["dark green"])
    for c, r in disc(20.5, 15, 8, 8):
        if r >= 9:
            L.put(c, r, C["green"] if (c + r) % 5 else C["emerald"])
    for c in range(18, 24):
        L.put(c, 1, C["brown"], 3)
    return "Bottle", ["A green bottle with a tight cork."], [8]


def d_guitar(L):
    for c, r in disc(10, 14, 6, 5) :
        L.put(c, r, C["orange"])
    for c, r in disc(16, 13, 4, 4):
        L.put(c, r, C["orange"])
    for c, r in disc(10, 14, 1.6, 1.4):
        L.clear(c, r)
    for c in range(19, 38):
        L.put(c, 13, C["brown"], 2)
    for c, r in rect(37, 11, 40, 15):
        L.put(c, r, C["charcoal"])
    return "Guitar", ["A guitar lying on its side, its sound hole empty."], [7]


def d_snail(L):
    for t in range(400):
        a = t / 22
        rad = 1 + a * 1.25
        L.put(round(14 + rad * 1.5 * math.cos(a)), round(12 + rad * math.sin(a)), C["tan"])
    for c in range(10, 36, 2):
        L.put(c, 19, C["sand"])
    for r in range(14, 19):
        L.put(33, r, C["sand"])
    L.put(34, 13, C["charcoal"], 2)
    L.put(31, 14, C["charcoal"], 2)
    return "Snail", ["A snail with a coiled shell crawls to the right."], [11]


def d_whale(L):
    for c, r in disc(18, 13, 13, 5):
        L.put(c, r, C["navy"] if r < 15 else C["light blue"])
    for c, r in line(32, 13, 38, 8) | line(32, 14, 39, 17):
        L.put(c, r, C["navy"])
        L.put(c, r + 1, C["navy"])
    L.put(9, 11, C["white"], 2)
    for r in range(3, 7):
        L.put(14 + (r % 2), r, C["ice"])
    return "Whale", ["A whale blows a spout of water."], [4]


def d_bird(L):
    for c, r in line(3, 6, 20, 12) | line(20, 12, 38, 5):
        for dr in (0, 1):
            L.put(c, r + dr, C["charcoal"])
    for c, r in disc(20.5, 13, 3, 2):
        L.put(c, r, C["grey"], 2)
    return "Gull", ["A gull with its wings spread wide."], [4]


def d_butterfly(L):
    for sgn in (-1, 1):
        for c, r in disc(20.5 + sgn * 8, 7, 7, 5):
            L.put(c, r, C["orange"] if (c + r) % 3 else C["charcoal"])
        for c, r in disc(20.5 + sgn * 6, 15, 5, 3.5):
            L.put(c, r, C["vermilion"])
    for r in range(4, 19):
        L.put(20, r, C["charcoal"], 2)
        L.put(21, r, C["charcoal"], 2)
    L.put(18, 2, C["charcoal"])
    L.put(23, 2, C["charcoal"])
    return "Butterfly", ["A butterfly with orange wings."], [16]


def d_apple(L):
    for c, r in disc(20.5, 12, 9, 8):
        L.put(c, r, C["red"] if c > 15 else C["crimson"])
    for c, r in rect(20, 2, 21, 4):
        L.put(c, r, C["brown"], 2)
    for c, r in disc(25, 3, 3, 1.2):
        L.put(c, r, C["green"])
    for c, r in rect(18, 5, 23, 5):
        L.clear(c, r)
    return "Apple", ["A red apple with a leaf on its stalk."], [3]


def d_bell(L):
    for r in range(3, 18):
        half = 3 + (r - 3) * 9 // 14 + (3 if r >= 16 else 0)
        for c in range(21 - half, 21 + half):
            L.put(c, r, C["yellow"] if c % 4 else C["orange"], 1 + (r >= 16))
    L.put(20, 19, C["bronze"], 3)
    L.put(21, 19, C["bronze"], 3)
    L.put(20, 2, C["bronze"])
    L.put(21, 2, C["bronze"])
    return "Bell", ["A brass bell; its rim rings twice."], [10]


def d_skull(L):
    for c, r in disc(20.5, 9, 10, 7):
        L.put(c, r, C["white"])
    for c, r in rect(15, 14, 26, 18):
        if c % 2 or r == 14:
            L.put(c, r, C["white"])
    for ex in (16, 25):
        for c, r in disc(ex, 9, 2.4, 2):
            L.clear(c, r)
    L.put(20, 12, C["charcoal"], 3)
    L.put(21, 12, C["charcoal"], 3)
    return "Skull", ["A pirate's skull, grinning."], [2]


def d_car(L):
    for c, r in rect(4, 12, 37, 16):
        L.put(c, r, C["blue"])
    for c, r in rect(12, 8, 28, 11):
        L.put(c, r, C["blue"] if c in (12, 20, 28) else C["light blue"])
    for wx in (10, 31):
        for c, r in disc(wx, 17, 3, 2.2):
            L.put(c, r, C["charcoal"], 2)
    L.put(37, 13, C["yellow"])
    return "Car", ["A small blue car with big wheels."], [10]


def d_duck(L):
    for c, r in disc(16, 15, 11, 5):
        L.put(c, r, C["yellow"])
    for c, r in disc(27, 8, 4, 3.5):
        L.put(c, r, C["yellow"])
    for c in range(31, 35):
        L.put(c, 9, C["orange"])
    L.put(28, 7, C["charcoal"], 2)
    for c in range(0, COLUMNS, 3):
        L.put(c, 21, C["azure"])
    return "Duck", ["A yellow duck on a ripple of water."], [12]


def d_lighthouse(L):
    for r in range(6, 22):
        half = 2 + (r - 6) // 5
        for c in range(21 - half, 21 + half):
            L.put(c, r, C["red"] if (r // 3) % 2 else C["white"])
    for c, r in rect(18, 3, 23, 5):
        L.put(c, r, C["yellow"], 2)
    for c, r in line(24, 4, 40, 1) | line(17, 4, 1, 1):
        L.put(c, r, C["lemon"])
    return "Lighthouse", ["A lighthouse sweeping its beam across the night."], [12]


def d_trophy(L):
    for c, r in disc(20.5, 6, 8, 6):
        if r >= 3:
            L.put(c, r, C["yellow"])
    for c, r in set(ring(11, 6, 3, 3, 1)) | set(ring(30, 6, 3, 3, 1)):
        L.put(c, r, C["orange"])
    for r in range(12, 16):
        L.put(20, r, C["orange"], 2)
        L.put(21, r, C["orange"], 2)
    for c, r in rect(15, 16, 26, 18):
        L.put(c, r, C["brown"], 3)
    return "Cup", ["A trophy cup on its stand; the stand is solid wood."], [3, 6]


def d_planet(L):
    for c, r in disc(20.5, 10, 7, 6):
        L.put(c, r, C["tan"] if r % 3 else C["brown"])
    for c, r in ring(20.5, 10.5, 17, 3, 1):
        if not (abs(c - 20.5) < 6 and r < 10.5):
            L.put(c, r, C["cream"], 2)
    return "Ringed Planet", ["A planet with its ring passing in front of it."], [8]


def d_robot(L):
    art(L, ["..A....A..",
            "...A..A...",
            ".HHHHHHHH.",
            ".HEEHHEEH.",
            ".HEEHHEEH.",
            ".HHHHHHHH.",
            ".HMMMMMMH.",
            ".HHHHHHHH.",
            "...HHHH...",
            "BBBBBBBBBB",
            "BBBBBBBBBB",
            ".BBBBBBBB.",
            "..BB..BB..",
            "..BB..BB.."],
        {"A": C["silver"], "H": C["grey"], "E": C["red"], "M": C["charcoal"], "B": C["steel"]}, 11, 2, 2, 1,
        {"E": 3})
    return "Robot", ["A tin robot with red eyes, the hardest bricks in its face."], [6]


def d_heartbeat(L):
    pts = [(0, 10), (12, 10), (14, 6), (16, 14), (18, 2), (20, 18), (22, 10), (41, 10)]
    for (a, b), (c2, d2) in zip(pts, pts[1:]):
        for c, r in line(a, b, c2, d2):
            L.put(c, r, C["green"])
            L.put(c, r + 1, C["dark green"])
    return "Heartbeat", ["The trace of a heartbeat across a monitor."], [3]


def d_bars(L):
    for k in range(7):
        h = [4, 7, 11, 15, 10, 6, 13][k]
        for c in range(3 + k * 5, 7 + k * 5):
            for r in range(20 - h, 20):
                L.put(c, r, RAMPS[k % len(RAMPS)][3], 1 + (r == 20 - h))
    return "Bar Chart", ["Seven bars of a chart; each top is harder."], [4]


def d_arrow(L):
    for c in range(3, 28):
        for r in (10, 11):
            L.put(c, r, C["red"])
    for i in range(10):
        for r in range(10 - i, 12 + i):
            L.put(28 + (9 - i), r, C["red"] if i < 9 else C["crimson"])
    for i in range(4):
        L.put(3 + i, 9 - i, C["cream"])
        L.put(3 + i, 12 + i, C["cream"])
    return "Arrow", ["An arrow pointing right, feathered at its tail."], [15]


def d_scatter_pairs(L, seed):
    rng = random.Random(seed)
    for _ in range(40):
        c, r = rng.randrange(0, 40), rng.randrange(2, 22)
        code = rng.choice(RAMPS[11])
        L.put(c, r, code)
        L.put(c + 1, r, code)
    return "Dominoes", ["Forty dominoes fallen anywhere."], [4]


def d_ladders(L):
    for x in (6, 20, 34):
        for r in range(2, 22):
            L.put(x - 2, r, C["brown"], 2)
            L.put(x + 2, r, C["brown"], 2)
            if r % 3 == 0:
                for c in range(x - 1, x + 2):
                    L.put(c, r, C["tan"])
    return "Ladders", ["Three ladders with hard rails; the rungs fall at one hit."], [4]


def d_window(L):
    for c, r in rect(4, 2, 37, 20):
        frame = c in (4, 5, 20, 21, 36, 37) or r in (2, 3, 11, 19, 20)
        if frame:
            L.put(c, r, C["white"], L.max_hits)
        elif (c + r) % 5 == 0:
            L.put(c, r, C["ice"])
    return "Window", ["A window of four panes with hard frames; a few panes are frosted."], [6]


def d_sword(L):
    for c in range(4, 30):
        L.put(c, 11, C["silver"])
        L.put(c, 12, C["white"])
    L.put(30, 11, C["silver"])
    L.put(30, 12, C["silver"])
    L.put(31, 12, C["white"])
    for r in range(7, 17):
        L.put(33, r, C["yellow"], 2)
        L.put(34, r, C["yellow"], 2)
    for c in range(35, 40):
        L.put(c, 11, C["brown"], 2)
        L.put(c, 12, C["brown"], 2)
    return "Sword", ["A sword laid flat, its guard of gold."], [14]


def d_vo(L):
    word(L, "V", 8, 4, [C["azure"]], 2)
    word(L, "O", 29, 4, [C["azure"]], 2)
    for c, r in rect(8, 13, 33, 13):
        L.put(c, r, C["royal blue"])
    for c, r in rect(15, 6, 26, 10):
        if (c + r) % 2:
            L.put(c, r, C["sky"])
    return "Monogram", ["The game's two initials with a checked plate between them."], [4]


def d_quadrants(L):
    hits = L.max_hits
    for c, r in rect(0, 2, 41, 22):
        door = (r in (6, 7, 17, 18) and c in (20, 21)) or (r == 12 and c in (9, 10, 31, 32))
        if (c in (20, 21) or r == 12) and not door:
            L.put(c, r, C["charcoal"], min(2, hits))
    for (x0, y0), code in zip(((3, 4), (26, 4), (3, 14), (26, 14)), (C["red"], C["blue"], C["green"], C["yellow"])):
        for c, r in rect(x0, y0, x0 + 12, y0 + 5):
            if (c + r) % 3 == 0:
                L.put(c, r, code)
    return "Four Rooms", ["A hard cross splits the field in four rooms; break into each of them."], [4, 7]



def d_zigwall(L):
    hits = L.max_hits
    for c in range(COLUMNS):
        r = 8 + (c % 6 if (c // 6) % 2 == 0 else 5 - c % 6)
        L.put(c, r, C["slate"], hits)
    for c, r in rect(2, 2, 39, 5):
        if (c * 3 + r) % 4:
            L.put(c, r, C["periwinkle"])
    return "Sawtooth", ["A hard saw-tooth wall, its teeth leaning every way, under soft bricks."], [13, 4]


def d_mixer(L, seed):
    rng = random.Random(seed)
    for _ in range(9):
        cx, cy = rng.randint(4, 37), rng.randint(3, 17)
        size = rng.randint(1, 3)
        code = rng.choice(RAMPS[rng.randrange(len(RAMPS))])
        kind = rng.randrange(3)
        for c, r in rect(cx - size * 2, cy - size, cx + size * 2, cy + size):
            if kind == 0 or (kind == 1 and (c + r) % 2) or (kind == 2 and (c == cx or r == cy)):
                L.put(c, r, code, 1 + (kind == 2))
    return "Confetti", ["Squares, chequers and crosses thrown anywhere."], [4, 6]


def d_vortex(L):
    for t in range(300):
        a = t / 20
        for arm in (0, math.pi):
            rad = 1 + a * 1.1
            L.put(round(20.5 + rad * 1.6 * math.cos(a + arm)), round(11 + rad * math.sin(a + arm)),
                  C["indigo"] if arm else C["violet"])
    return "Vortex", ["Two arms of a galaxy wind round its bright middle."], [9]


def d_tunnels(L):
    hits = L.max_hits
    for r in range(2, 20):
        for c in range(COLUMNS):
            tunnel = (r in (5, 6) and 3 <= c <= 38) or (r in (13, 14) and 3 <= c <= 38) or (c in (3, 4) and 5 <= r <= 14) \
                or (c in (37, 38) and 5 <= r <= 14)
            if not tunnel and (r <= 3 or r >= 16 or 7 <= r <= 12):
                if 1 <= c <= 40:
                    L.put(c, r, C["brown"] if r in (2, 19) else C["clay"], hits if r in (2, 19) else 1)
    return "Tunnels", ["Tunnels through solid earth: a loop the ball can run round and round."], [6, 5]

# --------------------------------------------------------------- the set

# The designs. ORDER below puts them in the order of the set. Made once the
# facts are known, since a design's arguments may name colours.
SET = []


def designs():
    return [
        (d_welcome,), (d_go,), (d_dots,), (d_steps_up,), (d_arch,),
        (d_fish,), (d_umbrella,), (d_key,), (d_moon,), (pic_heart,),
        (d_sun,), (d_duck,), (d_checker_blocks,), (d_flower,), (d_apple,),
        (d_house,), (d_letters, "VELMORA", 6, [C["royal blue"], C["azure"]], 1, "Velmora", "The first half of the game's name."),
        (d_whale,), (d_bird,), (pic_invader,),
        (d_comb,), (d_waves,), (d_snail,), (d_car,), (d_balls,),
        (d_cactus,), (d_pyramid,), (d_starfield, 28, 45), (d_guitar,), (pic_ship,),
        (d_x,), (d_bottle,), (d_butterfly,), (d_piercer,), (d_rain, 35),
        (d_sierpinski,), (d_bell,), (d_lighthouse,), (d_vo,), (pic_face,),
        (d_shelves,), (d_rose, 3), (d_islands, 43, 7), (d_narrow,), (d_chain,),
        (d_skull,), (d_anchor,), (d_heartbeat,), (d_sideways,), (pic_palette,),
        (d_zigzag,), (d_trophy,), (d_tetris, 53), (d_robot,), (d_bars,),
        (d_wander,), (d_lissajous,), (d_planet,), (d_masonry,), (pic_tree,),
        (d_honeycomb,), (d_bridge,), (d_arrow,), (d_stalactites,), (d_scatter_pairs, 65),
        (d_floorlevel,), (d_cage,), (d_sword,), (d_rings,), (pic_rocket,),
        (d_spiral,), (d_pillars,), (d_invisible_frame,), (d_hourglass,), (d_ladders,),
        (d_mixer, 76), (d_wide_fast,), (d_funnel,), (d_skyline, 79), (pic_castle,),
        (d_corridors,), (d_pockets,), (d_maze, 83, 2, 8), (d_crusher,), (pic_cat,),
        (d_ceiling,), (d_vortex,), (d_cave, 88, 0.47, 2, 22), (d_invisible_ceiling,), (pic_mushroom,),
        (d_alleys,), (d_double_cage,), (d_bonus_trap,), (d_fortress,), (d_window,),
        (d_tunnels,), (d_quadrants,), (d_zigwall,), (d_bunker,), (pic_crown,),
    ]


# Level n is design ORDER[n - 1]: the shortest levels first, as the playtest
# measured them (see reorder: it writes a new order beside the draft, and a
# developer who keeps it puts its order.txt here), and a picture every tenth level.
ORDER = [
     0,  1, 35, 75, 86,  3,  2, 64, 52,  9,
    71, 70,  8, 48, 76, 56, 27, 81, 24, 19,
    66, 40, 72, 74,  4, 37, 41, 10, 34, 29,
    53, 98, 97, 68, 84, 16, 65, 12, 33, 39,
    20, 18, 94, 77, 67, 30, 92, 93, 44, 49,
    91, 96, 21, 38, 46, 90, 25, 50, 47, 59,
    11, 88, 55, 63, 61, 60, 83, 22, 80, 69,
    31, 28, 42, 95, 43,  7, 73, 45, 54, 79,
    85,  6, 36, 87, 17, 13, 57, 26, 82, 89,
    62, 51, 23, 78, 32, 15, 14,  5, 58, 99,
]


def schedule(L):
    """The settings of level n: the paddle narrows, the balls speed up, the floor goes."""
    n = L.number
    L.speed = 3 if n <= 24 else 4 if n <= 60 else 5
    L.paddle = (10 if n <= 10 else 8 if n <= 20 else 7 if n <= 30 else 6 if n <= 40 else 5 if n <= 50
                else 4 if n <= 62 else 3 if n <= 78 else 2 if n <= 92 else 1)
    L.floor = max(0, 12 - n) if n <= 11 else 0
    L.max_hits = 1 if n <= 8 else 2 if n <= 25 else 3 if n <= 45 else 4 if n <= 70 else 5 if n <= 90 else 6


def make(number):
    L = Level(number, "", [])
    schedule(L)
    design = SET[ORDER[number - 1]]
    title, notes, extra = design[0](L, *design[1:])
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
        seen = [code for code in L.cells.values() if code in LEVELS_OF]
        return tuple(sum(face_colour(code)[i] for code in seen) / len(seen) for i in range(3))

    def contrast(L, b):
        return math.dist(mean(L), TILE_COLOURS[b])

    pairs = sorted(((contrast(L, b), L.number, b) for L in levels
                    for b in range(len(TILE_COLOURS))), reverse=True)
    chosen, used = {}, set()
    for _, n, b in pairs:  # first every tile once, best matches first
        if n not in chosen and b not in used:
            chosen[n] = b
            used.add(b)
    for L in levels:  # then the rest, never the same tile as the level before
        if L.number not in chosen:
            before = chosen.get(L.number - 1)
            chosen[L.number] = max((b for b in range(len(TILE_COLOURS)) if b != before), key=lambda b: contrast(L, b))
    for L in levels:
        L.background = chosen[L.number]


def reorder(results):
    """The designs in the order of their ticks to clear in a playtest's JSON
    lines (velmora-levels playtest --json), the shortest first; level 1 and the
    pictures of every tenth level keep their places. Returns the new order;
    this script's own ORDER is left as it is."""
    ticks = {}
    with open(results) as f:
        for line in f:
            o = json.loads(line)
            ticks[o["level"]] = o["ticks"] if o["cleared"] >= 4 else 10 ** 9
    fixed = {1} | set(range(10, 101, 10))
    movable = [n for n in range(1, 101) if n not in fixed]
    new = list(ORDER)
    for n, (_, d) in zip(movable, sorted((ticks[n], ORDER[n - 1]) for n in movable)):
        new[n - 1] = d
    return new


def order_text(order):
    """ORDER as this script writes it, for a developer to put in its place."""
    return "ORDER = [\n" + "".join("    " + ", ".join("%2d" % x for x in order[i:i + 10]) + ",\n"
                                   for i in range(0, 100, 10)) + "]\n"


def read_order(path):
    """An order written by --reorder: a JSON list of the 100 designs' numbers."""
    with open(path) as f:
        order = json.load(f)
    if sorted(order) != list(range(100)):
        sys.exit("generate.py: %s is not an order of the 100 designs" % path)
    return order


def load_facts(facts):
    """Takes in what `velmora-levels facts` tells of the game."""
    global COLUMNS, ROWS, FLOOR_TICKS, SET
    COLUMNS, ROWS = facts["grid"]["columns"], facts["grid"]["rows"]
    for colour in facts["colours"]:
        LEVELS_OF[colour["code"]] = tuple(colour["levels"])
        FACE_OF[colour["code"]] = tuple(colour["face"])
        CODE_OF[tuple(colour["levels"])] = colour["code"]
    BONUS.update((b["code"], b["name"]) for b in facts["bonuses"])
    TILE_COLOURS[:] = [tuple(t["mean"]) for t in sorted(facts["backgrounds"], key=lambda t: t["tile"])]
    PADDLE_PIXELS.update((p["code"], p["pixels"]) for p in facts["paddles"])
    SPEED_NAMES.update((s["code"], s["name"]) for s in facts["speeds"])
    FLOOR_TICKS = facts["floor"]["ticks_per_code"]
    C.update((name, rgb(*lv)) for lv, name in NAMES.items())
    RAMPS[:] = [[C[name] for name in ramp] for ramp in RAMP_NAMES]
    SET = designs()


def read_facts(program):
    """The facts as `velmora-levels facts` prints them."""
    if program is None:
        program = os.path.join(ROOT, "build", "game", "velmora-levels")
        if not os.path.exists(program):
            sys.exit("generate.py: no %s; build the game (scripts/build.sh default) "
                     "or name the program with --velmora-levels" % program)
    try:
        result = subprocess.run([program, "facts"], capture_output=True, text=True)
    except OSError as e:
        sys.exit("generate.py: cannot run %s: %s" % (program, e.strerror))
    if result.returncode != 0:
        sys.exit("generate.py: %s facts failed (%d): %s" % (program, result.returncode, result.stderr.strip()))
    return json.loads(result.stdout)


def kept_backgrounds(folder):
    """Each level's background as the sources in `folder` have it."""
    kept = {}
    for n in range(1, 101):
        path = os.path.join(folder, "level%03d.txt" % n)
        if not os.path.exists(path):
            continue
        with open(path) as f:
            m = re.search(r"^background = (\d+)", f.read(), re.M)
        if m:
            kept[n] = int(m.group(1))
    return kept


def main():
    parser = argparse.ArgumentParser(description="Drafts the 100 level sources of Velmora Ostrany.")
    parser.add_argument("outdir", help="folder to write level001.txt .. level100.txt into")
    parser.add_argument("--velmora-levels", metavar="PATH",
                        help="the velmora-levels program (default: build/game/velmora-levels)")
    parser.add_argument("--keep-backgrounds", metavar="DIR",
                        help="keep each level's background as the sources in DIR have it")
    parser.add_argument("--reorder", metavar="RESULTS",
                        help="first order the designs by a playtest's JSON lines "
                             "(velmora-levels playtest --json); the order is written to "
                             "OUTDIR/order.json and order.txt (ORDER as this script writes it)")
    parser.add_argument("--order", metavar="FILE",
                        help="draft in the order of an order.json written by --reorder")
    parser.add_argument("--overwrite", action="store_true",
                        help="write even where OUTDIR already holds level sources")
    args = parser.parse_args()

    existing = [n for n in range(1, 101) if os.path.exists(os.path.join(args.outdir, "level%03d.txt" % n))]
    if existing and not args.overwrite:
        sys.exit("generate.py: %s already holds level sources; give --overwrite to replace them" % args.outdir)
    load_facts(read_facts(args.velmora_levels))
    if args.order:
        ORDER[:] = read_order(args.order)
    if args.reorder:
        ORDER[:] = reorder(args.reorder)
    levels = [make(n) for n in range(1, 101)]
    choose_backgrounds(levels)
    if args.keep_backgrounds:
        kept = kept_backgrounds(args.keep_backgrounds)
        for L in levels:
            L.background = kept.get(L.number, L.background)
    # Every bonus at least once: add what is missing to the middle levels.
    used = {b for L in levels for b in L.bonus.values()}
    small = sorted(levels[14:60], key=lambda L: L.work())
    for i, b in enumerate(sorted(set(BONUS) - used)):
        L = small[i]
        free = sorted(k for k in L.cells if k not in L.bonus)
        L.bonus[free[len(free) // 2]] = b
    os.makedirs(args.outdir, exist_ok=True)
    if args.reorder:
        with open(os.path.join(args.outdir, "order.json"), "w") as f:
            json.dump(ORDER, f)
        with open(os.path.join(args.outdir, "order.txt"), "w") as f:
            f.write(order_text(ORDER))
    for L in levels:
        with open(os.path.join(args.outdir, "level%03d.txt" % L.number), "w", newline="\n") as f:
            f.write(L.source())


if __name__ == "__main__":
    main()
