#!/usr/bin/env python3
"""Writes the program's three short sounds into data/ (standard library only).

dialog.wav  - a message box or selection dialog opens: two soft tones
whoosh.wav  - a button loses the focus: a short falling noise sweep
message.wav - the exit question opens: a three-tone chime

Run from the repository root: python3 tools/gen_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "data")


def envelope(i, n, attack=0.01, release=0.6):
    t = i / RATE
    a = min(1.0, t / attack)
    r = min(1.0, (n - i) / (release * n))
    return a * r


def tones(parts, volume=0.35):
    """parts: list of (frequency Hz, seconds)."""
    samples = []
    for freq, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            s = math.sin(2 * math.pi * freq * i / RATE) + 0.3 * math.sin(4 * math.pi * freq * i / RATE)
            samples.append(volume * envelope(i, n) * s / 1.3)
    return samples


def whoosh(seconds=0.18, volume=0.25):
    rnd = random.Random(7)  # the same file on every run
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        # A one-pole low pass whose corner falls over the sound.
        k = 0.5 * (1 - i / n) + 0.02
        low += k * (rnd.uniform(-1, 1) - low)
        out.append(volume * math.sin(math.pi * i / n) * low * 3)
    return out


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    write("dialog.wav", tones([(880, 0.07), (1175, 0.1)]))
    write("whoosh.wav", whoosh())
    write("message.wav", tones([(659, 0.09), (784, 0.09), (988, 0.16)]))
