"""The background tune: a calm D-major pentatonic piece of plucked strings and light percussion.

Plucked tones are Karplus-Strong strings (a guzheng-like pluck); the piece is rendered a little
longer than its loop and the overhang (decays and reverb) is folded back onto the start, so the
file loops without a seam.
"""

import array
import math
import os
import random
import subprocess
import wave

BPM = 76
BEATS_PER_BAR = 4

# D major pentatonic; degree names as in jianpu: 1 2 3 5 6, "'" one octave up, "," one down
_DEGREE = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
_D4 = 293.66

# (note, beats) per bar; "-" is a rest
PHRASE_A = [
    [("3", 2), ("5", 1), ("6", 1)], [("5", 2), ("3", 1), ("2", 1)], [("1", 1), ("2", 1), ("3", 1), ("5", 1)], [("2", 4)],
    [("3", 2), ("5", 1), ("6", 1)], [("1'", 2), ("6", 1), ("5", 1)], [("6", 1), ("5", 1), ("3", 1), ("2", 1)], [("1", 4)],
]
PHRASE_B = [
    [("5", 1.5), ("6", 0.5), ("1'", 2)], [("2'", 1), ("1'", 1), ("6", 2)], [("5", 1), ("6", 1), ("1'", 1), ("6", 1)], [("5", 4)],
    [("3", 1.5), ("5", 0.5), ("6", 2)], [("5", 1), ("3", 1), ("2", 2)], [("3", 1), ("2", 1), ("1", 1), ("6,", 1)], [("5,", 4)],
]
PHRASE_A2 = [
    [("3", 1), ("2", 0.5), ("3", 0.5), ("5", 1), ("6", 1)], [("5", 2), ("3", 1), ("2", 1)],
    [("1", 1), ("2", 1), ("3", 1), ("5", 1)], [("2", 3), ("-", 1)],
    [("3", 1), ("5", 1), ("6", 1), ("1'", 1)], [("2'", 1), ("1'", 1), ("6", 1), ("5", 1)],
    [("6", 1), ("5", 1), ("3", 1), ("2", 1)], [("1", 4)],
]
MELODY = PHRASE_A + PHRASE_B + PHRASE_A2
# bass root per bar (semitones above D3)
ROOTS = ([0, 7, 9, 2, 0, 9, 2, 0] + [7, 9, 2, 7, 4, 9, 2, 7] + [0, 7, 9, 2, 0, 9, 2, 0])


def freq(note):
    base = note.rstrip("',")
    octave = note.count("'") - note.count(",")
    return _D4 * 2 ** ((_DEGREE[base] + 12 * octave) / 12)


def pluck(out, start, f, dur, amp, rate, rnd, bright=0.5, decay=0.996):
    """Adds a Karplus-Strong string at sample start: a noise burst recirculated through a
    two-point average; brightness sets how much of the burst's top end survives."""
    delay = rate / f - 0.5  # the two-point average adds half a sample
    n = max(2, int(delay - 0.1))
    frac = delay - n
    c = (1 - frac) / (1 + frac)  # all-pass coefficient for the fractional part: exact tuning
    buf = [rnd.uniform(-1, 1) for _ in range(n)]
    # soften the excitation: a pick near the middle of the string
    for _ in range(int((1 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(n)]
    mean = sum(buf) / n
    buf = [v - mean for v in buf]
    end = min(len(out), start + int(dur * rate))
    count = end - start
    fade_from = count - int(0.05 * rate)
    i = 0
    ax = ay = 0.0
    for k in range(count):
        cur = buf[i]
        avg = decay * 0.5 * (cur + buf[(i + 1) % n])
        ay = c * avg + ax - c * ay
        ax = avg
        buf[i] = ay
        i = (i + 1) % n
        g = amp if k < fade_from else amp * (count - k) / max(1, count - fade_from)
        out[start + k] += cur * g


def woodblock(out, start, amp, rate, pitch=820.0):
    length = int(0.09 * rate)
    for k in range(min(length, len(out) - start)):
        t = k / rate
        out[start + k] += amp * math.exp(-t * 60) * (math.sin(2 * math.pi * pitch * t) + 0.4 * math.sin(2 * math.pi * pitch * 2.7 * t))


def hand_drum(out, start, amp, rate):
    length = int(0.35 * rate)
    for k in range(min(length, len(out) - start)):
        t = k / rate
        f = 95 + 60 * math.exp(-t * 30)
        out[start + k] += amp * math.exp(-t * 11) * math.sin(2 * math.pi * f * t)


def render(path, tmp, rate):
    """Writes the loop to path (16-bit mono WAV) and returns its length in seconds."""
    beat = 60.0 / BPM
    bars = len(MELODY)
    loop = int(bars * BEATS_PER_BAR * beat * rate)
    tail = int(4 * rate)
    out = [0.0] * (loop + tail)
    rnd = random.Random(2024)
    t = 0.0
    for bar_no, bar in enumerate(MELODY):
        t = bar_no * BEATS_PER_BAR * beat
        for note, beats in bar:
            if note != "-":
                s = int(t * rate)
                # a soft grace note a step below on long notes, as a zither player slides in
                if beats >= 2 and bar_no % 4 == 1:
                    pluck(out, s - int(0.07 * rate), freq(note) * 2 ** (-2 / 12), 0.1, 0.12, rate, rnd, 0.4)
                pluck(out, s, freq(note), beats * beat + 1.6, 0.5, rate, rnd, 0.6, 0.9965)
            t += beats * beat
    d3 = _D4 / 2
    for bar_no, root in enumerate(ROOTS):
        t0 = bar_no * BEATS_PER_BAR * beat
        r = d3 * 2 ** (root / 12)
        pluck(out, int(t0 * rate), r / 2, 2.6, 0.34, rate, rnd, 0.2, 0.998)
        pluck(out, int((t0 + 2 * beat) * rate), r * 1.5 / 2, 2.0, 0.22, rate, rnd, 0.2, 0.998)
        # broken chord in eighths: root, fifth, octave, fifth, ninth-ish colour from the scale
        pattern = [1, 1.5, 2, 1.5, 2, 3, 2, 1.5]
        for k, mul in enumerate(pattern):
            if bar_no % 8 == 7 and k >= 4:
                break  # leave air at the end of each phrase
            pluck(out, int((t0 + k * beat / 2) * rate), r * mul, 1.1, 0.1 + 0.03 * (k % 2 == 0), rate, rnd, 0.35, 0.994)
        hand_drum(out, int(t0 * rate), 0.22, rate)
        if bar_no % 2 == 1:
            hand_drum(out, int((t0 + 2.5 * beat) * rate), 0.12, rate)
        for k in (1, 3):
            woodblock(out, int((t0 + k * beat) * rate), 0.06 if k == 1 else 0.045, rate)
    dry = os.path.join(tmp, "music_dry.wav")
    _write(dry, out, rate)
    wet = os.path.join(tmp, "music_wet.wav")
    subprocess.run(["sox", "-R", "-D", dry, wet, "reverb", "45", "50", "70", "100", "8", "norm", "-3"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    samples = _read(wet)
    # fold what rings past the loop point back onto the start
    looped = samples[:loop]
    for k in range(loop, len(samples)):
        looped[k - loop] += samples[k]
    peak = max(1, max(abs(v) for v in looped))
    scale = 30000 / peak
    _write(path, [v * scale / 32767 for v in looped], rate)
    return loop / rate


def _write(path, samples, rate):
    peak = max(1e-9, max(abs(v) for v in samples))
    k = 32767 / peak if peak > 1 else 32767
    data = array.array("h", (int(max(-32767, min(32767, v * k))) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def _read(path):
    with wave.open(path, "rb") as w:
        data = array.array("h", w.readframes(w.getnframes()))
    return [float(v) for v in data]
