#!/usr/bin/env python3
# make_art.py - draws Qorvane's pictures: the title picture Bitmap_1 (256 x 256,
# 16 colours), the window icon Icon_1 (32 x 32, 16 colours, .ico and .png) and
# the faces of the data-entry dialog's navigation and delete buttons.
#
# Standard library only; ImageMagick's `convert` rasterizes the lettering.
# Usage: make_art.py [output folder] [--preview folder]
# The output folder defaults to resources/bitmaps/ beside this script's folder.

import math
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/liberation2"

# ---------------------------------------------------------------------------
# Palettes

# The title picture and the icon: a calm dusk palette.
DUSK = [
    (0x1B, 0x1B, 0x2F),  # 0 night navy: silhouettes, outlines
    (0x2E, 0x3A, 0x5C),  # 1 dusk blue: upper sky
    (0x4F, 0x5D, 0x8A),  # 2 lavender blue
    (0x8A, 0x6F, 0x9E),  # 3 mauve
    (0xD9, 0x8C, 0x7A),  # 4 salmon
    (0xF2, 0xB8, 0x80),  # 5 peach
    (0xF7, 0xDC, 0xA0),  # 6 pale gold
    (0xFF, 0xF4, 0xD6),  # 7 cream: the sun, the lettering
    (0x2F, 0x56, 0x73),  # 8 deep sea
    (0x5E, 0x8F, 0xAA),  # 9 light sea
    (0x2F, 0x4A, 0x32),  # 10 dark green
    (0x55, 0x7F, 0x45),  # 11 green
    (0x93, 0xAE, 0x5E),  # 12 light green
    (0x5A, 0x3C, 0x2A),  # 13 brown
    (0xA0, 0x6C, 0x44),  # 14 light brown
    (0x8B, 0x2E, 0x3B),  # 15 banner red
]
NAVY, DUSKBLUE, LAVENDER, MAUVE, SALMON, PEACH, GOLD, CREAM = range(8)
DEEPSEA, SEA, DKGREEN, GREEN, LTGREEN, BROWN, LTBROWN, RED = range(8, 16)

# The button faces: the standard 16-colour palette, so they sit on the
# system's grey button face.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
V_BLACK, V_MAROON, V_GREEN, V_OLIVE, V_NAVY, V_PURPLE, V_TEAL, V_SILVER = range(8)
V_GREY, V_RED, V_LIME, V_YELLOW, V_BLUE, V_FUCHSIA, V_AQUA, V_WHITE = range(8, 16)

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


class Canvas:
    """A picture of palette indices, row 0 at the top."""

    def __init__(self, width, height, fill=0):
        self.w = width
        self.h = height
        self.px = [[fill] * width for _ in range(height)]
        self.mask = None  # for icons: True = transparent

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, l, t, r, b, c):
        """Fills x in l..r-1, y in t..b-1."""
        for y in range(max(t, 0), min(b, self.h)):
            for x in range(max(l, 0), min(r, self.w)):
                self.px[y][x] = c

    def dither(self, x, y, c1, c2, t):
        """Colour c2 with share t (0..1) over c1, ordered dither."""
        if t * 16 > BAYER4[y % 4][x % 4] + 0.5:
            return c2
        return c1

    def disc(self, cx, cy, r, c, clip=None):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    if clip is None or clip(x, y):
                        self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx = abs(x1 - x0)
        dy = -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, pts, c):
        """Fills a polygon by the even-odd rule at pixel centres."""
        ys = [p[1] for p in pts]
        for y in range(max(int(min(ys)), 0), min(int(max(ys)) + 1, self.h)):
            yc = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(int(math.ceil(a - 0.5)), 0), min(int(math.floor(b - 0.5)) + 1, self.w)):
                    self.px[y][x] = c


# ---------------------------------------------------------------------------
# Lettering through ImageMagick: a coverage map 0..255 of the text.

def text_coverage(text, font, size):
    data = subprocess.run(
        ["convert", "-background", "black", "-fill", "white", "-font", font,
         "-pointsize", str(size), "label:" + text, "-trim", "+repage", "-depth", "8", "pgm:-"],
        check=True, capture_output=True).stdout
    # P5 header: magic, width, height, maxval, each separated by whitespace.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    w, h = int(fields[1]), int(fields[2])
    pix = data[pos:pos + w * h]
    return w, h, [[pix[y * w + x] for x in range(w)] for y in range(h)]


def put_text(cv, text, font, size, cx, top, ink, edge, shadow=None, clip=None):
    """Centres text at cx with its top at top. Full coverage gets ink, partial
    coverage the edge colour; an optional one-pixel shadow down-right."""
    w, h, cov = text_coverage(text, font, size)
    x0 = cx - w // 2
    if shadow is not None:
        for y in range(h):
            for x in range(w):
                if cov[y][x] >= 110:
                    px, py = x0 + x + 1, top + y + 1
                    if clip is None or clip(px, py):
                        cv.set(px, py, shadow)
    for y in range(h):
        for x in range(w):
            v = cov[y][x]
            px, py = x0 + x, top + y
            if v >= 150:
                cv.set(px, py, ink)
            elif v >= 70 and edge is not None:
                cv.set(px, py, edge)
    return w, h


# ---------------------------------------------------------------------------
# The title picture

def sky_colour(cv, x, y, horizon):
    """Dusk sky: bands from dusk blue at the top to gold at the horizon, with
    dithered steps between neighbouring bands."""
    stops = [(0, DUSKBLUE), (0.30, LAVENDER), (0.55, MAUVE), (0.75, SALMON),
             (0.90, PEACH), (1.0, GOLD)]
    t = y / float(horizon)
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            share = (t - t0) / (t1 - t0)
            # The dithered mix occupies the middle part of each band.
            share = min(max((share - 0.35) / 0.65, 0.0), 1.0)
            return cv.dither(x, y, c0, c1, share)
    return GOLD


def draw_title():
    W = H = 256
    horizon = 170
    cv = Canvas(W, H)
    sun_x, sun_y, sun_r = 182, horizon, 24

    # Sky, with a warm glow round the sun.
    for y in range(horizon):
        for x in range(W):
            c = sky_colour(cv, x, y, horizon)
            d = math.hypot(x + 0.5 - sun_x, (y + 0.5 - sun_y) * 1.35)
            if d < sun_r + 12:
                c = cv.dither(x, y, c, GOLD, min(1.0, (sun_r + 12 - d) / 8.0))
            cv.set(x, y, c)

    # A few thin clouds lit from below.
    for (cx, cy, length) in [(58, 82, 54), (200, 104, 46), (120, 124, 34), (36, 132, 28)]:
        for i in range(length):
            x = cx - length // 2 + i
            edge = min(i, length - 1 - i)
            thick = 1 if edge < 5 else 2
            for k in range(thick):
                cv.set(x, cy + k, PEACH if cy > 100 else SALMON)
            if edge >= 7:
                cv.set(x, cy - 1, MAUVE if cy < 100 else SALMON)

    # The sun, half set.
    cv.disc(sun_x, sun_y, sun_r, CREAM, clip=lambda x, y: y < horizon)
    cv.disc(sun_x, sun_y, sun_r, CREAM, clip=lambda x, y: y < horizon)

    # Distant headland on the right.
    far = [(196, horizon), (214, horizon - 5), (228, horizon - 10), (240, horizon - 12),
           (250, horizon - 11), (256, horizon - 9), (256, horizon)]
    cv.polygon(far, MAUVE)

    # Sea with the sun's path on it.
    for y in range(horizon, H):
        depth = (y - horizon) / float(H - horizon)
        for x in range(W):
            c = cv.dither(x, y, SEA, DEEPSEA, min(1.0, depth * 1.6))
            cv.set(x, y, c)
    for y in range(horizon + 1, 214, 2):
        depth = (y - horizon) / 44.0
        half = int(sun_r * (0.95 - 0.25 * depth) + ((y * 7) % 5) - 2)
        shift = ((y * 13) % 7) - 3
        for x in range(sun_x - half + shift, sun_x + half + shift):
            rel = abs(x - sun_x - shift) / float(max(half, 1))
            if rel < 0.45:
                cv.set(x, y, CREAM if depth < 0.5 else GOLD)
            elif rel < 0.8:
                cv.set(x, y, GOLD if depth < 0.6 else PEACH)
            elif (x + y) % 3 == 0:
                cv.set(x, y, PEACH)
    # Soft swell lines.
    for (x0, y0, n) in [(18, 182, 20), (90, 192, 16), (226, 186, 14), (214, 204, 18), (40, 200, 12)]:
        for i in range(n):
            cv.set(x0 + i, y0, SEA)

    # The foreground hill on the left, down to the sea.
    def hill_top(x):
        return 150 + 0.0022 * (x - 40) ** 2 + 4 * math.sin(x / 17.0)

    def shore(y):
        # The land's right edge: a beach that widens toward the viewer.
        return 150 + (y - 168) * 0.42 + 3 * math.sin(y / 9.0)

    def is_land(x, y):
        return y >= hill_top(x) and x < shore(y)

    for y in range(140, H):
        for x in range(0, W):
            if is_land(x, y):
                depth = (y - hill_top(x)) / 60.0
                cv.set(x, y, cv.dither(x, y, GREEN, DKGREEN, min(1.0, max(0.0, depth - 0.15))))
    # Grass lit along the crest.
    for x in range(0, W):
        top = int(math.ceil(hill_top(x)))
        if is_land(x, top):
            cv.set(x, top, LTGREEN)
            if x % 3 != 0 and is_land(x, top + 1):
                cv.set(x, top + 1, LTGREEN)
    # The beach along the shore, and foam on the water beside it.
    for y in range(150, H):
        edge = shore(y)
        width = 2 + (y - 150) / 26.0
        for x in range(int(edge - width - 2), int(edge) + 4):
            if x < 0 or x >= W:
                continue
            if is_land(x, y) and x >= edge - width:
                cv.set(x, y, cv.dither(x, y, PEACH, GOLD, 0.5))
            elif is_land(x, y) and x >= edge - width - 1:
                cv.set(x, y, LTGREEN)
            elif not is_land(x, y) and y > hill_top(x) and x < edge + 2 and (x + y) % 2 == 0:
                cv.set(x, y, CREAM)

    # A path winding up the hill to the bench.
    for y in range(186, H):
        t = (y - 186) / float(H - 186)
        cx = 78 - 30 * t + 6 * math.sin(t * 5)
        half = 2 + 9 * t
        for x in range(int(cx - half), int(cx + half) + 1):
            if cv.get(x, y) in (GREEN, DKGREEN, LTGREEN):
                cv.set(x, y, cv.dither(x, y, LTBROWN, GOLD, 0.25))
    for y in range(186, H):
        t = (y - 186) / float(H - 186)
        cx = 78 - 30 * t + 6 * math.sin(t * 5)
        half = 2 + 9 * t
        cv.set(int(cx - half) - 1, y, DKGREEN)

    # The tree on the crest: trunk, branches and a rounded crown.
    tx, ty = 34, int(hill_top(34))
    cv.rect(tx - 2, ty - 40, tx + 3, ty + 2, BROWN)
    cv.rect(tx - 2, ty - 40, tx, ty + 2, NAVY)
    cv.line(tx, ty - 26, tx + 12, ty - 36, BROWN)
    cv.line(tx, ty - 27, tx + 12, ty - 37, BROWN)
    cv.line(tx, ty - 22, tx - 10, ty - 32, BROWN)
    crowns = [(tx - 12, ty - 44, 13), (tx + 12, ty - 46, 14), (tx, ty - 56, 16),
              (tx - 4, ty - 40, 11), (tx + 18, ty - 36, 9), (tx - 18, ty - 34, 8)]
    for (cx, cy, r) in crowns:
        cv.disc(cx, cy, r + 1, NAVY)
    for (cx, cy, r) in crowns:
        cv.disc(cx, cy, r, DKGREEN)
    for (cx, cy, r) in crowns:
        # Evening light from the sun on the right: lighter leaves up-right.
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r:
                    lit = ((x - cx) * 0.7 - (y - cy) * 0.7) / r
                    if lit > 0.35:
                        cv.set(x, y, cv.dither(x, y, GREEN, LTGREEN, (lit - 0.35) * 1.6))
                    elif lit > -0.2:
                        cv.set(x, y, cv.dither(x, y, DKGREEN, GREEN, (lit + 0.2) * 1.8))
    # A faint warm rim where the sun touches the crown.
    for (cx, cy, r) in crowns:
        for a in range(0, 90, 6):
            ang = math.radians(-a)
            x = int(cx + r * math.cos(ang))
            y = int(cy + r * math.sin(ang))
            if cv.get(x, y) in (LTGREEN, GREEN):
                cv.set(x, y, GOLD if a % 12 == 0 else LTGREEN)
    # Shadow of the tree on the grass.
    for x in range(tx - 4, tx + 30):
        y = int(hill_top(x)) + 2
        cv.set(x, y, DKGREEN)
        cv.set(x, y + 1, DKGREEN if x % 2 else GREEN)

    # A bench facing the sunset.
    bx = 78
    by = int(hill_top(bx + 10))
    seat_y = by - 9
    # legs
    for lx in (bx + 1, bx + 18):
        cv.rect(lx, seat_y, lx + 2, by + 1, NAVY)
    # seat with its lit front edge
    cv.rect(bx - 1, seat_y - 2, bx + 22, seat_y + 1, BROWN)
    cv.rect(bx - 1, seat_y - 2, bx + 22, seat_y - 1, LTBROWN)
    # back rest: two slats on posts
    cv.rect(bx, seat_y - 13, bx + 2, seat_y, NAVY)
    cv.rect(bx + 19, seat_y - 13, bx + 21, seat_y, NAVY)
    cv.rect(bx - 1, seat_y - 12, bx + 22, seat_y - 10, BROWN)
    cv.rect(bx - 1, seat_y - 7, bx + 22, seat_y - 5, BROWN)
    cv.rect(bx - 1, seat_y - 12, bx + 22, seat_y - 11, LTBROWN)
    cv.rect(bx - 1, seat_y - 7, bx + 22, seat_y - 6, LTBROWN)
    # arm rests
    cv.rect(bx - 2, seat_y - 6, bx + 1, seat_y - 4, NAVY)
    cv.rect(bx + 20, seat_y - 6, bx + 23, seat_y - 4, NAVY)
    # shadow
    for x in range(bx - 2, bx + 26):
        cv.set(x, by + 1, DKGREEN)

    # Flowers in the grass near the path.
    for (fx, fy) in [(104, 206), (112, 214), (98, 222), (20, 226), (28, 238), (12, 214),
                     (118, 228), (60, 248), (108, 244), (6, 244)]:
        if cv.get(fx, fy) in (GREEN, DKGREEN):
            cv.set(fx, fy, PEACH)
            cv.set(fx, fy + 1, DKGREEN)
            cv.set(fx + 1, fy, CREAM if (fx + fy) % 2 else SALMON)

    # Two gulls far off.
    for (gx, gy, s) in [(98, 110, 4), (112, 118, 3), (224, 86, 3)]:
        for i in range(s + 1):
            cv.set(gx - i, gy - (i if i < s else s - 1), NAVY)
            cv.set(gx + i, gy - (i if i < s else s - 1), NAVY)
        cv.set(gx, gy, NAVY)

    # The banner with the program's name.
    draw_banner(cv, top=14, height=44, left=22, right=234)

    # A thin frame round the picture.
    for x in range(W):
        cv.set(x, 0, NAVY)
        cv.set(x, H - 1, NAVY)
    for y in range(H):
        cv.set(0, y, NAVY)
        cv.set(W - 1, y, NAVY)
    return cv


def draw_banner(cv, top, height, left, right):
    """A ribbon banner: a straight centre band, tails folded behind it at both
    ends with notched ends, the name in cream lettering."""
    bottom = top + height
    tail = 30  # how far the tails stick out
    drop = 9   # how much lower the tails hang
    notch = 9
    # Tails (behind), in a darker shade: the fold shows in navy.
    for side in (-1, 1):
        if side < 0:
            x_in, x_out = left + 12, left - tail + 12
        else:
            x_in, x_out = right - 12, right + tail - 12
        x_mid = x_out + side * -notch
        pts = [(x_in, top + drop), (x_out, top + drop), (x_mid, (top + bottom) / 2 + drop),
               (x_out, bottom + drop), (x_in, bottom + drop)]
        cv.polygon(pts, NAVY)
        inner = [(x_in, top + drop + 1), (x_out - side, top + drop + 1),
                 (x_mid - side, (top + bottom) / 2 + drop),
                 (x_out - side, bottom + drop - 1), (x_in, bottom + drop - 1)]
        cv.polygon(inner, RED)
        # the tail lies behind the band: darker toward its lower edge
        for y in range(bottom + drop - 6, bottom + drop - 1):
            for x in range(min(x_in, x_out), max(x_in, x_out) + 1):
                if cv.get(x, y) == RED:
                    cv.set(x, y, cv.dither(x, y, RED, BROWN, (y - (bottom + drop - 6)) / 5.0))
        # the fold: a small navy triangle where the tail meets the band
        if side < 0:
            cv.polygon([(left, bottom), (left + 12, bottom), (left + 12, bottom + drop)], NAVY)
        else:
            cv.polygon([(right, bottom), (right - 12, bottom), (right - 12, bottom + drop)], NAVY)
    # The band itself, with a highlight line and a shadow line.
    cv.rect(left, top, right, bottom, RED)
    cv.rect(left, top, right, top + 1, NAVY)
    cv.rect(left, bottom - 1, right, bottom, NAVY)
    cv.rect(left, top, left + 1, bottom, NAVY)
    cv.rect(right - 1, top, right, bottom, NAVY)
    cv.rect(left + 1, top + 2, right - 1, top + 3, SALMON)
    cv.rect(left + 1, bottom - 3, right - 1, bottom - 2, GOLD)
    for x in range(left + 1, right - 1):
        if x % 2:
            cv.set(x, bottom - 4, cv.dither(x, bottom - 4, RED, NAVY, 0.5))
    # Lettering.
    put_text(cv, "Qorvane", os.path.join(FONT_DIR, "LiberationSerif-Bold.ttf"), 40,
             (left + right) // 2, top + 6, CREAM, PEACH, shadow=NAVY)


# ---------------------------------------------------------------------------
# The icon: the same dusk in a round window, a sun setting over the sea
# behind a hill with a bench.

def draw_icon():
    S = 32
    cv = Canvas(S, S)
    cv.mask = [[True] * S for _ in range(S)]
    cx = cy = 16.0
    r = 15.2
    horizon = 19
    for y in range(S):
        for x in range(S):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d > r:
                continue
            cv.mask[y][x] = False
            if y < horizon:
                t = y / float(horizon)
                stops = [(0, DUSKBLUE), (0.35, MAUVE), (0.65, SALMON), (0.85, PEACH), (1.0, GOLD)]
                c = GOLD
                for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                    if t <= t1:
                        share = (t - t0) / (t1 - t0)
                        c = cv.dither(x, y, c0, c1, min(max((share - 0.5) * 2.5, 0.0), 1.0))
                        break
            else:
                c = cv.dither(x, y, SEA, DEEPSEA, (y - horizon) / 10.0)
            cv.set(x, y, c)
    # Sun, half set, with its path on the water.
    cv.disc(20.5, horizon, 7.2, CREAM, clip=lambda x, y: y < horizon)
    for y, half in [(horizon + 1, 6), (horizon + 3, 5), (horizon + 5, 4), (horizon + 7, 3), (horizon + 9, 2)]:
        for x in range(20 - half, 21 + half):
            cv.set(x, y, CREAM if abs(x - 20) < half - 1 else GOLD)
    # Hill on the left with a bench on its flat crest.
    def top(x):
        return 15 + 0.09 * max(0, x - 7) ** 2

    for x in range(0, 24):
        t = int(top(x))
        for y in range(t, S):
            if not cv.mask[y][x]:
                cv.set(x, y, GREEN if y < t + 3 else DKGREEN)
        if t < S and not cv.mask[t][x]:
            cv.set(x, t, LTGREEN)
    # bench: two back slats on posts, the seat, the legs
    cv.rect(4, 9, 11, 10, LTBROWN)
    cv.rect(4, 11, 11, 12, BROWN)
    cv.rect(3, 13, 12, 14, LTBROWN)
    for lx in (4, 10):
        cv.set(lx, 10, NAVY)
        cv.set(lx, 12, NAVY)
        cv.set(lx, 14, NAVY)
    cv.set(10, 15, NAVY)
    # Outline of the round window.
    for y in range(S):
        for x in range(S):
            if cv.mask[y][x]:
                continue
            for (nx, ny) in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if not (0 <= nx < S and 0 <= ny < S) or cv.mask[ny][nx]:
                    cv.set(x, y, NAVY)
                    break
    return cv


# ---------------------------------------------------------------------------
# Button faces: glyphs on the grey button face, standard palette.

FACE = 20  # the faces are FACE x FACE pixels; they fit the 18-unit-high buttons


def face_canvas():
    return Canvas(FACE, FACE, V_SILVER)


def draw_arrow(cv, tip_x, direction, colour):
    """A solid triangle, 13 high and 7 wide, pointing left (-1) or right (+1)
    with its tip at tip_x, and a grey drop shadow one pixel down-right."""
    cy = FACE // 2
    for (dx, dy, c) in ((1, 1, V_GREY), (0, 0, colour)):
        for i in range(7):
            x = tip_x - direction * i + dx
            for y in range(cy - i, cy + i + 1):
                cv.set(x, y + dy, c)


def draw_bar(cv, x, colour):
    """A vertical bar, 3 wide and 13 high, with its drop shadow."""
    cy = FACE // 2
    cv.rect(x + 1, cy - 5, x + 4, cy + 8, V_GREY)
    cv.rect(x, cy - 6, x + 3, cy + 7, colour)


def face_first():
    cv = face_canvas()
    draw_bar(cv, 4, V_NAVY)
    draw_arrow(cv, 8, -1, V_NAVY)
    return cv


def face_last():
    cv = face_canvas()
    draw_arrow(cv, 11, 1, V_NAVY)
    draw_bar(cv, 13, V_NAVY)
    return cv


def face_forward():
    cv = face_canvas()
    draw_arrow(cv, 12, 1, V_NAVY)
    return cv


def face_back():
    cv = face_canvas()
    draw_arrow(cv, 6, -1, V_NAVY)
    return cv


def face_delete():
    """A red cross over a page with ruled lines: the record is struck out."""
    cv = face_canvas()
    # page
    cv.rect(4, 2, 15, 18, V_WHITE)
    cv.rect(4, 2, 15, 3, V_GREY)
    cv.rect(4, 17, 15, 18, V_GREY)
    cv.rect(4, 2, 5, 18, V_GREY)
    cv.rect(14, 2, 15, 18, V_GREY)
    cv.rect(15, 3, 16, 19, V_BLACK)
    cv.rect(5, 18, 16, 19, V_BLACK)
    for y in (5, 8, 11, 14):
        cv.rect(6, y, 13, y + 1, V_GREY)
    # cross, two pixels thick with a dark edge
    for i in range(13):
        for (x, y) in ((3 + i, 4 + i), (15 - i, 4 + i)):
            cv.set(x, y, V_RED)
            cv.set(x + 1, y, V_RED)
            cv.set(x, y + 1, V_MAROON)
    return cv


# ---------------------------------------------------------------------------
# File writers

def bmp4(cv, palette):
    """A Windows 4-bit BMP: file header, BITMAPINFOHEADER, 16-entry palette,
    rows bottom-up, padded to four bytes."""
    row_bytes = ((cv.w * 4 + 31) // 32) * 4
    pixels = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(cv.w):
            c = cv.px[y][x] & 0x0F
            if x % 2 == 0:
                row[x // 2] |= c << 4
            else:
                row[x // 2] |= c
        pixels += row
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    info = struct.pack("<IiiHHIIiiII", 40, cv.w, cv.h, 1, 4, 0, len(pixels), 3780, 3780, 16, 16)
    offset = 14 + len(info) + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + pal + bytes(pixels)


def ico4(cv, palette):
    """A one-image .ico: a 4-bit colour image and its 1-bit transparency mask."""
    row_bytes = ((cv.w * 4 + 31) // 32) * 4
    mask_bytes = ((cv.w + 31) // 32) * 4
    xor = bytearray()
    andm = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = bytearray(row_bytes)
        mrow = bytearray(mask_bytes)
        for x in range(cv.w):
            transparent = cv.mask[y][x] if cv.mask else False
            c = 0 if transparent else cv.px[y][x] & 0x0F
            if x % 2 == 0:
                row[x // 2] |= c << 4
            else:
                row[x // 2] |= c
            if transparent:
                mrow[x // 8] |= 0x80 >> (x % 8)
        xor += row
        andm += mrow
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    info = struct.pack("<IiiHHIIiiII", 40, cv.w, cv.h * 2, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
    image = info + pal + bytes(xor) + bytes(andm)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", cv.w % 256, cv.h % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


def png(cv, palette, scale=1):
    """An RGBA PNG (transparent where the canvas has a mask), optionally scaled
    up by whole pixels for looking at it."""
    w, h = cv.w * scale, cv.h * scale
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            sx, sy = x // scale, y // scale
            r, g, b = palette[cv.px[sy][sx]]
            a = 0 if (cv.mask and cv.mask[sy][sx]) else 255
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    out = os.path.normpath(os.path.join(HERE, "..", "bitmaps"))
    preview = None
    args = list(argv[1:])
    if "--preview" in args:
        i = args.index("--preview")
        preview = args[i + 1]
        del args[i:i + 2]
    if args:
        out = args[0]
    os.makedirs(out, exist_ok=True)

    title = draw_title()
    write(os.path.join(out, "Bitmap_1.bmp"), bmp4(title, DUSK))

    icon = draw_icon()
    write(os.path.join(out, "Icon_1.ico"), ico4(icon, DUSK))
    write(os.path.join(out, "Icon_1.png"), png(icon, DUSK))

    faces = {
        "Button_First": face_first(),
        "Button_Last": face_last(),
        "Button_Forward": face_forward(),
        "Button_Back": face_back(),
        "Button_Delete": face_delete(),
    }
    for name, cv in faces.items():
        write(os.path.join(out, name + ".bmp"), bmp4(cv, VGA))

    if preview:
        os.makedirs(preview, exist_ok=True)
        write(os.path.join(preview, "Bitmap_1.png"), png(title, DUSK, 2))
        write(os.path.join(preview, "Icon_1.png"), png(icon, DUSK, 8))
        for name, cv in faces.items():
            write(os.path.join(preview, name + ".png"), png(cv, VGA, 8))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
