#!/usr/bin/env python3
"""Writes the game's two music modules as Impulse Tracker files:

  Blues.it    a twelve-bar shuffle blues in A for the hub (two choruses, about a minute)
  Kalassa.it  a calm tune in D for fishing (sixteen bars, about fifty seconds)

Every sample is synthesised here (additive tones, a plucked string, noise drums); nothing is
read from anywhere. Needs only Python 3:

  tools/sounds/make_music.py [output folder]      (default: assets/sounds of this repository)

The modules use IT's sample mode: the instrument column of a pattern names a sample directly.
"""

import math
import os
import random
import struct
import sys

RATE = 22050          # rate the samples are made at
MIDDLE_C = 261.6256   # pitch heard for note C-5 (60) on every sample
NOTE_CUT = 254


# --- samples ----------------------------------------------------------------------------------

class Sample:
    def __init__(self, name, data, pitch=None, loop=None, volume=64):
        self.name = name
        self.data = data            # floats in [-1, 1]
        self.loop = loop            # (start, end) in samples, or None
        self.volume = volume
        # C5Speed: the playback rate at which note 60 sounds at MIDDLE_C.
        self.c5speed = RATE if pitch is None else int(round(RATE * MIDDLE_C / pitch))


def normalise(data, peak=0.9):
    top = max(abs(x) for x in data) or 1.0
    return [x * peak / top for x in data]


def decaying_tone(name, pitch, seconds, partials, attack=0.004, volume=64):
    """Partials: (harmonic, amplitude, decay per second). A piano, a bass, a bell."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack)
        v = 0.0
        for h, amp, decay in partials:
            v += amp * math.exp(-decay * t) * math.sin(2 * math.pi * pitch * h * t)
        out.append(env * v)
    tail = int(0.02 * RATE)  # no click at the end
    for i in range(tail):
        out[n - tail + i] *= 1 - i / tail
    return Sample(name, normalise(out), pitch=pitch, volume=volume)


def looped_tone(name, period, cycles, harmonics, attack_cycles=6, breath=0.0, volume=64):
    """A sustained tone whose loop holds whole periods, so it loops without a click."""
    pitch = RATE / period
    rnd = random.Random(name)
    out = []
    total = period * (attack_cycles + cycles)
    for i in range(total):
        phase = 2 * math.pi * i / period
        v = sum(a * math.sin(h * phase) for h, a in harmonics)
        if i < period * attack_cycles:
            fade = i / (period * attack_cycles)
            v = v * fade + breath * (1 - fade) * (rnd.random() * 2 - 1)
        out.append(v)
    start = period * attack_cycles
    return Sample(name, normalise(out, 0.8), pitch=pitch, loop=(start, total), volume=volume)


def plucked_string(name, period, seconds, damping=0.996, volume=64):
    """Karplus-Strong string: a burst of noise through a delay line that smooths itself."""
    rnd = random.Random(name)
    line = [rnd.random() * 2 - 1 for _ in range(period)]
    out = []
    prev = 0.0
    for i in range(int(seconds * RATE)):
        cur = line[i % period]
        nxt = line[(i + 1) % period]
        line[i % period] = damping * 0.5 * (cur + nxt)
        # a gentle low-pass on the output takes the edge off the noise burst
        prev = prev + 0.5 * (cur - prev)
        out.append(prev)
    tail = int(0.03 * RATE)
    n = len(out)
    for i in range(tail):
        out[n - tail + i] *= 1 - i / tail
    # the averaging delay line sounds at RATE / (period + 0.5)
    return Sample(name, normalise(out), pitch=RATE / (period + 0.5), volume=volume)


def kick():
    out = []
    phase = 0.0
    for i in range(int(0.3 * RATE)):
        t = i / RATE
        freq = 45 + 90 * math.exp(-t * 30)
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * 11) * min(1.0, t / 0.002))
    return Sample("Kick", normalise(out))


def snare():
    rnd = random.Random("snare")
    out = []
    low = 0.0
    for i in range(int(0.22 * RATE)):
        t = i / RATE
        noise = rnd.random() * 2 - 1
        low += 0.35 * (noise - low)
        tone = math.sin(2 * math.pi * 190 * t) * math.exp(-t * 30)
        out.append((0.8 * (noise - low) + 0.5 * low) * math.exp(-t * 18) + 0.6 * tone)
    return Sample("Snare", normalise(out), volume=48)


def hihat():
    rnd = random.Random("hihat")
    out = []
    prev = 0.0
    for i in range(int(0.07 * RATE)):
        t = i / RATE
        noise = rnd.random() * 2 - 1
        out.append((noise - prev) * math.exp(-t * 60))  # a difference is a crude high-pass
        prev = noise
    return Sample("Hihat", normalise(out), volume=40)


def water_drop():
    out = []
    phase = 0.0
    for i in range(int(0.16 * RATE)):
        t = i / RATE
        freq = 900 + 1800 * t / 0.16
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * 28) * min(1.0, t / 0.003))
    return Sample("Pisara", normalise(out), volume=36)


# --- patterns ---------------------------------------------------------------------------------

class Song:
    def __init__(self, title, speed, tempo, rows_per_beat, rows_per_bar, rows_per_pattern, bars):
        self.title = title
        self.speed = speed
        self.tempo = tempo
        self.highlight = (rows_per_beat, rows_per_bar)
        self.rows_per_bar = rows_per_bar
        self.rows_per_pattern = rows_per_pattern
        self.rows = rows_per_bar * bars
        self.samples = []
        self.events = {}  # (row, channel) -> [note, sample, volume, command, value]
        self.pan = [32] * 64
        self.used_channels = 0

    def sample(self, s):
        self.samples.append(s)
        return len(self.samples)  # 1-based sample number

    def put(self, row, ch, note=None, smp=None, vol=None, cmd=None, val=0):
        ev = self.events.setdefault((row, ch), [None, None, None, None, 0])
        if note is not None:
            ev[0] = note
        if smp is not None:
            ev[1] = smp
        if vol is not None:
            ev[2] = vol
        if cmd is not None:
            ev[3], ev[4] = cmd, val
        self.used_channels = max(self.used_channels, ch + 1)

    def note(self, row, ch, note, smp, vol, length=None, cmd=None, val=0):
        """A note; with a length it is cut when it ends unless the channel plays on there."""
        self.put(row, ch, note, smp, vol, cmd, val)
        if length is not None:
            end = row + length
            if end < self.rows and (end, ch) not in self.events:
                self.put(end, ch, NOTE_CUT)

    def held(self, row, ch, length, cmd, val, delay=2):
        """Effects act only on the rows they are written on: repeat one over a held note."""
        for r in range(row + delay, row + length):
            self.put(r, ch, cmd=cmd, val=val)

    def bar(self, bar, row=0):
        return bar * self.rows_per_bar + row

    def pack(self, first):
        """One pattern in IT's packed form."""
        rows = min(self.rows_per_pattern, self.rows - first)
        data = bytearray()
        for r in range(first, first + rows):
            for ch in range(self.used_channels):
                ev = self.events.get((r, ch))
                if not ev:
                    continue
                note, smp, vol, cmd, val = ev
                mask = (1 if note is not None else 0) | (2 if smp else 0) | \
                       (4 if vol is not None else 0) | (8 if cmd else 0)
                data += bytes([(ch + 1) | 0x80, mask])
                if note is not None:
                    data.append(note)
                if smp:
                    data.append(smp)
                if vol is not None:
                    data.append(vol)
                if cmd:
                    data += bytes([cmd, val])
            data.append(0)  # end of row
        return struct.pack("<HH4x", len(data), rows) + bytes(data)


def effect(letter):
    return ord(letter) - ord("A") + 1


def write_it(song, path):
    patterns = [song.pack(first) for first in range(0, song.rows, song.rows_per_pattern)]
    orders = list(range(len(patterns))) + [255]
    smp_count = len(song.samples)

    header = bytearray(192)
    header[0:4] = b"IMPM"
    header[4:30] = song.title.encode("ascii")[:25].ljust(26, b"\0")
    struct.pack_into("<BBHHHHHHHH", header, 30, song.highlight[0], song.highlight[1],
                     len(orders), 0, smp_count, len(patterns),
                     0x0214, 0x0214,   # made with / compatible with IT 2.14
                     0x0009,           # stereo, linear slides
                     0)
    struct.pack_into("<BBBBBB", header, 48, 128, 80, song.speed, song.tempo, 128, 0)
    for ch in range(64):
        header[64 + ch] = song.pan[ch] if ch < song.used_channels else 32 | 128  # unused: off
        header[128 + ch] = 64

    table_size = len(orders) + 4 * smp_count + 4 * len(patterns)
    offset = 192 + table_size
    smp_offsets = []
    offset_headers = offset
    offset += 80 * smp_count
    pat_offsets = []
    for p in patterns:
        pat_offsets.append(offset)
        offset += len(p)
    data_offsets = []
    for s in song.samples:
        data_offsets.append(offset)
        offset += 2 * len(s.data)

    out = bytearray(header)
    out += bytes(orders)
    for i in range(smp_count):
        smp_offsets.append(offset_headers + 80 * i)
    out += b"".join(struct.pack("<I", o) for o in smp_offsets)
    out += b"".join(struct.pack("<I", o) for o in pat_offsets)

    for s, data_at in zip(song.samples, data_offsets):
        flags = 0x01 | 0x02 | (0x10 if s.loop else 0)  # has data, 16-bit, looped
        loop = s.loop or (0, 0)
        h = bytearray(80)
        h[0:4] = b"IMPS"
        h[4:16] = s.name.encode("ascii")[:12].ljust(12, b"\0")
        struct.pack_into("<BBBB", h, 17, 64, flags, s.volume, 0)
        h[20:46] = s.name.encode("ascii")[:25].ljust(26, b"\0")
        struct.pack_into("<BB", h, 46, 0x01, 32)  # signed data; default pan not used
        struct.pack_into("<IIIIIII", h, 48, len(s.data), loop[0], loop[1], s.c5speed, 0, 0, data_at)
        out += h
    for p in patterns:
        out += p
    for s in song.samples:
        out += b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in s.data)

    with open(path, "wb") as f:
        f.write(out)
    seconds = song.rows * song.speed * 2.5 / song.tempo
    print(f"make_music.py: wrote {path} ({len(out) // 1024} KB, {seconds:.0f} s before it loops)")


# --- the tunes --------------------------------------------------------------------------------

def blues():
    # 3 rows a beat (a shuffle on a triplet grid), 12 rows a bar, 96 beats a minute.
    song = Song("Kuhamon Blues", speed=6, tempo=72, rows_per_beat=3, rows_per_bar=12,
                rows_per_pattern=48, bars=24)
    bass = song.sample(decaying_tone("Basso", MIDDLE_C / 4, 0.9,
                                     [(1, 1.0, 3.0), (2, 0.5, 4.0), (3, 0.3, 6.0), (4, 0.15, 8.0)]))
    piano = song.sample(decaying_tone("Piano", MIDDLE_C, 1.0,
                                      [(1, 1.0, 2.5), (2, 0.45, 3.5), (3, 0.25, 5.0), (4, 0.12, 6.0),
                                       (6, 0.05, 9.0)]))
    harp = song.sample(looped_tone("Huuliharppu", 84, 8,
                                   [(1, 1.0), (2, 0.55), (3, 0.45), (4, 0.2), (5, 0.18), (7, 0.08)],
                                   breath=0.3))
    kick_s, snare_s, hat_s = song.sample(kick()), song.sample(snare()), song.sample(hihat())

    LEAD, P1, P2, P3, BASS, KICK, SNARE, HAT = range(8)
    song.pan[:8] = [32, 22, 32, 42, 32, 32, 28, 44]

    # I I I I / IV IV I I / V IV I V
    form = ["A", "A", "A", "A", "D", "D", "A", "A", "E", "D", "A", "E"]
    root = {"A": 45, "D": 50, "E": 52}
    voicing = {"A": [55, 61, 64], "D": [54, 57, 60], "E": [56, 59, 62]}

    for b in range(24):
        chord = form[b % 12]
        # boogie bass: root, third, fifth, sixth, seventh, sixth, fifth, third - shuffled
        for r, step in zip([0, 2, 3, 5, 6, 8, 9, 11], [0, 4, 7, 9, 10, 9, 7, 4]):
            song.note(song.bar(b, r), BASS, root[chord] + step, bass, 50 if r % 3 == 0 else 38)
        # piano stabs on two and four, with a softer swung echo
        for r, vol in ((3, 34), (5, 20), (9, 34), (11, 20)):
            for ch, n in zip((P1, P2, P3), voicing[chord]):
                song.note(song.bar(b, r), ch, n, piano, vol, cmd=effect("S"), val=0xC4)
        for r in (0, 6):
            song.note(song.bar(b, r), KICK, 60, kick_s, 56)
        for r in (3, 9):
            song.note(song.bar(b, r), SNARE, 60, snare_s, 44)
        for r in (0, 2, 3, 5, 6, 8, 9, 11):
            song.note(song.bar(b, r), HAT, 60, hat_s, 30 if r % 3 == 0 else 20)
    # a drum fill into the second chorus and into the loop
    for b in (11, 23):
        for r, v in ((6, 40), (8, 34), (9, 44), (10, 36), (11, 48)):
            song.note(song.bar(b, r), SNARE, 60, snare_s, v)

    # the harmonica: (bar, row, note, length) - the second chorus answers the first
    melody = [
        (0, 0, 76, 3), (0, 3, 79, 2), (0, 5, 76, 1), (0, 6, 75, 2), (0, 8, 74, 1), (0, 9, 72, 3),
        (1, 0, 69, 9),
        (2, 6, 72, 2), (2, 8, 74, 1), (2, 9, 76, 3), (3, 0, 74, 2), (3, 2, 72, 1), (3, 3, 69, 6),
        (4, 0, 81, 3), (4, 3, 79, 2), (4, 5, 78, 1), (4, 6, 76, 3), (4, 9, 74, 3), (5, 0, 74, 9),
        (6, 3, 72, 2), (6, 5, 73, 1), (6, 6, 76, 3), (6, 9, 79, 3), (7, 0, 81, 6), (7, 6, 79, 2),
        (7, 8, 76, 4),
        (8, 0, 71, 3), (8, 3, 74, 3), (8, 6, 76, 3), (8, 9, 80, 3),
        (9, 0, 81, 3), (9, 3, 78, 3), (9, 6, 74, 3), (9, 9, 72, 2),
        (10, 0, 69, 3), (10, 3, 72, 2), (10, 5, 73, 1), (10, 6, 76, 3), (10, 9, 73, 3),
        (11, 0, 71, 3), (11, 3, 68, 3), (11, 6, 64, 6),

        (12, 0, 81, 2), (12, 2, 81, 1), (12, 3, 79, 2), (12, 5, 76, 1), (12, 6, 79, 3), (12, 9, 76, 3),
        (13, 0, 72, 2), (13, 2, 73, 1), (13, 3, 69, 9),
        (14, 6, 69, 2), (14, 8, 72, 1), (14, 9, 74, 3), (15, 0, 75, 2), (15, 2, 76, 4),
        (16, 0, 84, 2), (16, 2, 81, 1), (16, 3, 78, 3), (16, 6, 81, 3), (16, 9, 78, 3),
        (17, 0, 74, 2), (17, 2, 72, 1), (17, 3, 74, 9),
        (18, 0, 76, 3), (18, 3, 73, 3), (18, 6, 69, 6), (19, 6, 76, 2), (19, 8, 79, 1), (19, 9, 81, 3),
        (20, 0, 83, 6), (20, 6, 80, 3), (20, 9, 76, 3),
        (21, 0, 78, 6), (21, 6, 74, 3), (21, 9, 72, 3),
        (22, 0, 69, 2), (22, 2, 72, 1), (22, 3, 76, 2), (22, 5, 79, 1), (22, 6, 81, 6),
        (23, 0, 80, 3), (23, 3, 76, 3), (23, 6, 71, 3), (23, 9, 68, 3),
    ]
    for b, r, n, length in melody:
        song.note(song.bar(b, r), LEAD, n, harp, 44, length)
        if length >= 6:  # long notes get a vibrato
            song.held(song.bar(b, r), LEAD, length, effect("H"), 0x42)
    return song


def fishing():
    # 4 rows a beat, 16 rows a bar, 76 beats a minute: an unhurried morning on the lake.
    song = Song("Kalassa", speed=6, tempo=76, rows_per_beat=4, rows_per_bar=16,
                rows_per_pattern=64, bars=16)
    bass = song.sample(decaying_tone("Basso", MIDDLE_C / 4, 1.2,
                                     [(1, 1.0, 2.0), (2, 0.35, 3.0), (3, 0.12, 5.0)], attack=0.012))
    guitar = song.sample(plucked_string("Kitara", 84, 1.3))
    flute = song.sample(looped_tone("Huilu", 84, 8, [(1, 1.0), (2, 0.18), (3, 0.07)], breath=0.5))
    drop = song.sample(water_drop())

    FLUTE, GUITAR, BASS, DROP = range(4)
    song.pan[:4] = [32, 24, 32, 44]

    # D Bm G A / D Bm Em A / G D G A / D Bm G-A D
    chords = [["D"], ["Bm"], ["G"], ["A"], ["D"], ["Bm"], ["Em"], ["A"],
              ["G"], ["D"], ["G"], ["A"], ["D"], ["Bm"], ["G", "A"], ["D"]]
    voicing = {"D": [50, 57, 62, 66], "Bm": [47, 54, 59, 62], "G": [43, 50, 55, 59],
               "A": [45, 52, 57, 61], "Em": [40, 47, 52, 55]}
    bass_root = {"D": 38, "Bm": 35, "G": 43, "A": 45, "Em": 40}

    for b, names in enumerate(chords):
        for half in range(2):
            chord = names[min(half, len(names) - 1)]
            # a lazy arpeggio in eighths
            for k, idx in enumerate([0, 1, 2, 3] if half == 0 else [2, 1, 2, 3]):
                song.note(song.bar(b, half * 8 + 2 * k), GUITAR, voicing[chord][idx], guitar,
                          34 if k == 0 else 24)
            song.note(song.bar(b, half * 8), BASS, bass_root[chord] + (0 if half == 0 or len(names) > 1 else 7),
                      bass, 48 if half == 0 else 36)

    melody = [
        (0, 0, 78, 6), (0, 6, 76, 2), (0, 8, 74, 8),
        (1, 0, 71, 4), (1, 4, 74, 4), (1, 8, 78, 8),
        (2, 0, 79, 6), (2, 6, 78, 2), (2, 8, 76, 4), (2, 12, 74, 4),
        (3, 0, 76, 12),
        (4, 0, 78, 6), (4, 6, 81, 2), (4, 8, 83, 8),
        (5, 0, 81, 4), (5, 4, 78, 4), (5, 8, 74, 8),
        (6, 0, 79, 4), (6, 4, 78, 4), (6, 8, 76, 4), (6, 12, 79, 4),
        (7, 0, 76, 8), (7, 8, 73, 4), (7, 12, 76, 4),
        (8, 0, 83, 8), (8, 8, 81, 4), (8, 12, 79, 4),
        (9, 0, 81, 12), (9, 12, 78, 4),
        (10, 0, 79, 4), (10, 4, 81, 4), (10, 8, 83, 4), (10, 12, 86, 4),
        (11, 0, 85, 8), (11, 8, 81, 8),
        (12, 0, 86, 6), (12, 6, 85, 2), (12, 8, 83, 4), (12, 12, 81, 4),
        (13, 0, 78, 8), (13, 8, 74, 8),
        (14, 0, 79, 4), (14, 4, 78, 4), (14, 8, 76, 8),
        (15, 0, 74, 14),
    ]
    for b, r, n, length in melody:
        song.note(song.bar(b, r), FLUTE, n, flute, 40, length)
        if length >= 8:
            song.held(song.bar(b, r), FLUTE, length, effect("H"), 0x32, delay=3)
    # the last note fades away before the tune starts again
    song.held(song.bar(15, 0), FLUTE, 14, effect("D"), 0x01, delay=8)

    # now and then a drop falls on the water
    rnd = random.Random("kalassa")
    for b in range(16):
        if rnd.random() < 0.45:
            song.note(song.bar(b, rnd.choice([3, 7, 11, 13])), DROP, rnd.choice([60, 62, 65, 67]), drop, 28)
    return song


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sounds"))
    os.makedirs(out, exist_ok=True)
    write_it(blues(), os.path.join(out, "Blues.it"))
    write_it(fishing(), os.path.join(out, "Kalassa.it"))


if __name__ == "__main__":
    main()
