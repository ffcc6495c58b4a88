#!/usr/bin/env python3
"""Synthesises the game's sound cues into media/ (or the folder given).

BLAM.wav     an explosion, under a second
waves.wav    a splash, under a second
ex-phs-7.wav a short bright chime
waves.mp3    a few seconds of quiet surf (encoded with lame)

Mono, 16-bit, 22050 Hz. Every sound is normalised to a peak well below full
scale, so nothing clips. The noise comes from a seeded generator: running the
script again gives the same WAV files byte for byte.
Needs only the Python standard library, plus the lame encoder for the MP3.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def seconds(n):
    return int(round(n * RATE))


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def lowpass(samples, cutoff_at):
    """One-pole low-pass whose cutoff (Hz) may change over time."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        fc = cutoff_at(i / RATE)
        a = 1.0 - math.exp(-2.0 * math.pi * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, lambda t: cutoff)
    return [x - l for x, l in zip(samples, low)]


def fade_edges(samples, fade_in, fade_out):
    n = len(samples)
    a, b = seconds(fade_in), seconds(fade_out)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def explosion(rng):
    n = seconds(0.85)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    # The rumble darkens as it dies away.
    rumble = lowpass(noise, lambda t: 2400.0 * math.exp(-t * 5.0) + 180.0)
    rumble = lowpass(rumble, lambda t: 2400.0 * math.exp(-t * 5.0) + 180.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        # A falling low thump under the noise.
        freq = 38.0 + 52.0 * math.exp(-t * 9.0)
        phase += 2.0 * math.pi * freq / RATE
        thump = math.sin(phase) * math.exp(-t * 6.0)
        body = rumble[i] * 3.2 * math.exp(-t * 4.2)
        attack = min(1.0, t / 0.004)
        out.append(attack * (body + 0.8 * thump))
    return normalise(fade_edges(out, 0.0, 0.05), 0.89)


def splash(rng):
    n = seconds(0.7)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    hiss = highpass(lowpass(noise, lambda t: 6000.0), 700.0)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.012) * math.exp(-t * 7.5)
        out.append(hiss[i] * env)
    # A few droplets: short rising blips after the first burst.
    for start, f0 in ((0.10, 700.0), (0.19, 950.0), (0.27, 820.0), (0.36, 1100.0)):
        s, phase = seconds(start), 0.0
        for k in range(seconds(0.06)):
            t = k / RATE
            phase += 2.0 * math.pi * f0 * (1.0 + 6.0 * t) / RATE
            if s + k < n:
                out[s + k] += 0.35 * math.sin(phase) * math.exp(-t * 60.0)
    return normalise(fade_edges(out, 0.0, 0.05), 0.8)


def chime():
    n = seconds(0.9)
    out = [0.0] * n
    # A rising major arpeggio of bell-like tones (C6, E6, G6).
    for start, f0 in ((0.0, 1046.5), (0.09, 1318.5), (0.18, 1568.0)):
        s = seconds(start)
        for k in range(n - s):
            t = k / RATE
            env = min(1.0, t / 0.003) * math.exp(-t * 6.0)
            tone = (math.sin(2 * math.pi * f0 * t)
                    + 0.35 * math.sin(2 * math.pi * 2.0 * f0 * t) * math.exp(-t * 10.0)
                    + 0.15 * math.sin(2 * math.pi * 3.01 * f0 * t) * math.exp(-t * 16.0))
            out[s + k] += env * tone
    return normalise(fade_edges(out, 0.0, 0.08), 0.85)


def surf(rng):
    n = seconds(4.0)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    soft = lowpass(lowpass(noise, lambda t: 900.0), lambda t: 1400.0)
    out = []
    for i in range(n):
        t = i / RATE
        # Two slow swells of a wave rolling in and drawing back.
        swell = 0.35 + 0.65 * math.sin(math.pi * (t % 2.0) / 2.0) ** 2
        out.append(soft[i] * swell)
    return normalise(fade_edges(out, 0.6, 0.8), 0.2)


def encode_mp3(samples, path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "surf.wav")
        write_wav(wav, samples)
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "32", "--noreplaygain",
                        wav, path], check=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "media")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(20240901)
    write_wav(os.path.join(out, "BLAM.wav"), explosion(rng))
    write_wav(os.path.join(out, "waves.wav"), splash(rng))
    write_wav(os.path.join(out, "ex-phs-7.wav"), chime())
    encode_mp3(surf(rng), os.path.join(out, "waves.mp3"))
    print("Sounds written to " + out)


if __name__ == "__main__":
    main()
