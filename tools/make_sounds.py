#!/usr/bin/env python3
"""Synthesises Tavlo!'s sound effects into resources/.

Only the standard library is used and every random choice comes from a fixed
seed, so running it again writes the same files byte for byte.

    python3 tools/make_sounds.py [output folder]

Every file is mono 16-bit PCM at 22050 Hz, faded in and out and normalised to
a peak of -3 dBFS.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
NYQUIST = RATE / 2
PEAK = 10 ** (-3 / 20)
TAU = 2 * math.pi


def frames(duration):
    return int(round(duration * RATE))


def mix(into, sound, start=0.0, gain=1.0):
    """Adds sound into the buffer from start seconds on, cut at its end."""
    offset = frames(start)
    for i, v in enumerate(sound[: max(0, len(into) - offset)]):
        into[offset + i] += gain * v


class Biquad:
    """Second-order filter with the usual audio-cookbook coefficients."""

    def __init__(self, kind, freq, q):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.kind = kind
        self.set(freq, q)

    def set(self, freq, q):
        w = TAU * min(freq, 0.45 * RATE) / RATE
        alpha = math.sin(w) / (2 * q)
        cw = math.cos(w)
        if self.kind == "bandpass":  # 0 dB at the centre
            b = (alpha, 0.0, -alpha)
        elif self.kind == "lowpass":
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        else:  # highpass
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = (c / a0 for c in b)
        self.a1, self.a2 = -2 * cw / a0, (1 - alpha) / a0

    def step(self, x):
        y = (self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2
             - self.a1 * self.y1 - self.a2 * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y

    def run(self, signal):
        return [self.step(x) for x in signal]


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def finish(signal, fade_in=0.003, fade_out=0.03, squash=0.0):
    """Removes DC, fades both ends with half cosines and scales to the peak.
    With squash, the loudest moments are softly limited first, so that sparse
    sharp sounds (claps) are not lost beside the others."""
    signal = Biquad("highpass", 25, 0.707).run(signal)
    if squash:
        top = max(abs(v) for v in signal)
        signal = [math.tanh(squash * v / top) for v in signal]
    n = len(signal)
    a = frames(fade_in)
    for i in range(min(a, n)):
        signal[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    b = frames(fade_out)
    for i in range(min(b, n)):
        signal[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    top = max(abs(v) for v in signal)
    return [v * PEAK / top for v in signal]


def write_wave(path, signal):
    samples = [max(-32767, min(32767, int(round(v * 32767)))) for v in signal]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


def polyblep_saw(phase, step):
    """Band-limited sawtooth from a phase in [0, 1) and its step per frame."""
    value = 2 * phase - 1
    if phase < step:
        t = phase / step
        value -= t + t - t * t - 1
    elif phase > 1 - step:
        t = (phase - 1) / step
        value -= t * t + t + t + 1
    return value


# --- a dart lands ------------------------------------------------------------

def splat():
    rng = random.Random(11)
    n = frames(0.12)
    out = [0.0] * n
    # The board's body: a low tone sagging from 230 to 110 Hz, gone in ~40 ms.
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (110 + 120 * math.exp(-t / 0.015)) / RATE
        out[i] = math.sin(phase) * math.exp(-t / 0.03)
    # The impact: muffled noise, strongest around 450 Hz, over in ~15 ms.
    click = Biquad("lowpass", 1800, 0.7).run(noise(rng, n))
    knock = Biquad("bandpass", 450, 1.4).run(noise(rng, n))
    for i in range(n):
        t = i / RATE
        out[i] += (0.7 * click[i] * math.exp(-t / 0.003)
                   + 2.2 * knock[i] * math.exp(-t / 0.014))
    return finish(out, fade_in=0.0005, fade_out=0.02)


# --- a dart bounces out ------------------------------------------------------

def boing():
    rng = random.Random(12)
    n = frames(0.35)
    out = [0.0] * n
    resonance = Biquad("lowpass", 1000, 5.0)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # A spring: pitch rising from 190 to 260 Hz and wobbling 13 times a
        # second, with a resonance that sways with it ("bwoing").
        wobble = math.exp(-t / 0.16) * math.sin(TAU * 13 * t)
        freq = (260 - 70 * math.exp(-t / 0.06)) * (1 + 0.3 * wobble)
        if i % 16 == 0:
            resonance.set(900 * (1 + 0.7 * wobble), 5.0)
        step = freq / RATE
        phase += step
        if phase >= 1.0:
            phase -= 1.0
        tone = 0.7 * math.sin(TAU * phase) + 0.35 * resonance.step(polyblep_saw(phase, step))
        env = min(1.0, t / 0.004) * math.exp(-t / 0.11)
        out[i] = tone * env
    # The twang of the wire that threw it back.
    click = Biquad("bandpass", 2600, 2.0).run(noise(rng, frames(0.01)))
    for i, v in enumerate(click):
        out[i] += 1.2 * v * math.exp(-i / RATE / 0.002)
    return finish(out, fade_in=0.001, fade_out=0.04)


# --- a well-aimed dart -------------------------------------------------------

def pluck(freq, duration):
    """A plucked string: harmonics fading faster the higher they are."""
    n = frames(duration)
    partials = [(k, amp, 0.42 / (1 + 0.8 * (k - 1)))
                for k, amp in enumerate((1.0, 0.55, 0.3, 0.16, 0.08, 0.04), 1)
                if k * freq < 0.9 * NYQUIST]
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(amp * math.exp(-t / tau) * math.sin(TAU * k * freq * t)
                for k, amp, tau in partials)
        out.append(v * min(1.0, t / 0.0015))
    return out


def harp():
    out = [0.0] * frames(0.8)
    # An upward pentatonic run from C5 to G6, one string every 45 ms.
    notes = (523.25, 587.33, 659.25, 783.99, 880.0, 1046.5, 1174.66, 1318.51, 1567.98)
    for i, freq in enumerate(notes):
        mix(out, pluck(freq, 0.8), start=i * 0.045, gain=1.0 - 0.04 * i)
    return finish(out, fade_in=0.001, fade_out=0.12)


# --- a well-aimed triple -----------------------------------------------------

def brass(freq, duration, vibrato=0.0):
    """A brass note: a scoop up to pitch, brighter the louder it blows."""
    n = frames(duration)
    attack, release = 0.03, 0.05
    harmonics = [k for k in range(1, 17) if k * freq * 1.02 < 0.9 * NYQUIST]
    phases = [0.0] * len(harmonics)
    out = []
    for i in range(n):
        t = i / RATE
        # Up to a blat of 1.15 at the end of the attack, then settling at 1.
        if t < attack:
            x = t / attack
            env = 1.15 * x * x * (3 - 2 * x)
        else:
            env = 1.0 + 0.15 * math.exp(-(t - attack) / 0.03)
        env *= min(1.0, (duration - t) / release)
        scoop = 1 - 0.03 * math.exp(-t / 0.02)
        vib = 1 + vibrato * min(1.0, max(0.0, t - 0.15) / 0.2) * math.sin(TAU * 5.5 * t)
        f = freq * scoop * vib
        bright = min(1.0, env)
        v = 0.0
        for j, k in enumerate(harmonics):
            phases[j] += TAU * k * f / RATE
            v += math.sin(phases[j]) / k * bright ** (0.6 * (k - 1))
        out.append(v * env)
    return out


def fanfare():
    out = [0.0] * frames(1.2)
    # Ta-ta-ta-taaa: G C E then a held G, over a third below and a low C.
    tops = (392.0, 523.25, 659.25, 783.99)
    seconds = (329.63, 392.0, 523.25, 659.25)
    starts = (0.0, 0.13, 0.26, 0.39)
    for i in range(4):
        held = i == 3
        length = 0.78 if held else 0.11
        mix(out, brass(tops[i], length, 0.006 if held else 0.0), starts[i], 1.0)
        mix(out, brass(seconds[i], length, 0.005 if held else 0.0), starts[i], 0.6)
    mix(out, brass(261.63, 0.78, 0.004), starts[3], 0.5)
    return finish(out, fade_in=0.002, fade_out=0.08)


# --- applause, cheers and groans ---------------------------------------------

def clap(rng, centre, q, n):
    """One clap: a few milliseconds of noise coloured by the hands."""
    band = Biquad("bandpass", centre, q)
    air = Biquad("highpass", 3000, 0.7)
    tau = rng.uniform(0.004, 0.009)
    out = []
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        env = min(1.0, i / 8) * math.exp(-i / RATE / tau)
        out.append((band.step(x) * 2.2 + 0.25 * air.step(x)) * env)
    return out


def applause(rng, duration, clappers):
    out = [0.0] * frames(duration)
    clap_frames = frames(0.04)
    for first in range(clappers):
        centre = rng.uniform(700, 2400)
        q = rng.uniform(0.9, 1.8)
        gain = rng.uniform(0.5, 1.0)
        period = 1 / rng.uniform(3.5, 5.5)
        t = 0.005 if first == 0 else rng.uniform(0.0, 0.2)
        stop = duration * rng.uniform(0.82, 0.98)
        while t < stop:
            # Clappers tire towards the end of their run.
            fade = min(1.0, (stop - t) / (0.3 * duration)) ** 0.7
            mix(out, clap(rng, centre, q, clap_frames), t, gain * fade * rng.uniform(0.7, 1.0))
            t += period * rng.uniform(0.85, 1.15)
    return out


# Vowel formants (frequency, bandwidth, gain) for an average adult voice.
VOWELS = {
    "ee": ((300, 70, 1.0), (2200, 120, 0.35), (2900, 170, 0.2)),
    "eh": ((530, 80, 1.0), (1840, 110, 0.45), (2480, 160, 0.25)),
    "ah": ((730, 90, 1.0), (1150, 110, 0.6), (2450, 160, 0.25)),
    "aw": ((600, 90, 1.0), (900, 100, 0.7), (2450, 160, 0.2)),
    "oo": ((320, 70, 1.0), (850, 100, 0.4), (2300, 160, 0.15)),
}


def voice(rng, duration, pitch, vowel_at, scale=1.0, breath=0.15, jitter_step=0.004):
    """A voice following pitch(t) and the formants vowel_at(t): a band-limited
    pulse through three formant filters, with a little breath and the chest
    tone below the first formant."""
    n = frames(duration)
    filters = [Biquad("bandpass", 500, 5) for _ in range(3)]
    gains = [0.0, 0.0, 0.0]
    lip = Biquad("lowpass", 3500, 0.7)
    chest = Biquad("lowpass", 350, 0.7)
    phase = 0.0
    jitter = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        if i % 32 == 0:
            for j, (f, bw, g) in enumerate(vowel_at(t)):
                filters[j].set(f * scale, f * scale / bw)
                gains[j] = g
            jitter = 0.997 * jitter + rng.uniform(-jitter_step, jitter_step)
        f0 = pitch(t) * (1 + jitter)
        step = f0 / RATE
        phase += step
        if phase >= 1.0:
            phase -= 1.0
        pulse = -polyblep_saw(phase, step)
        source = lip.step(pulse + breath * rng.uniform(-1.0, 1.0))
        out.append(sum(g * flt.step(source) for flt, g in zip(filters, gains))
                   + 0.3 * chest.step(pulse))
    return out


def blend(a, b, x):
    return tuple((fa + (fb - fa) * x, ba + (bb - ba) * x, ga + (gb - ga) * x)
                 for (fa, ba, ga), (fb, bb, gb) in zip(a, b))


def shout(rng):
    """One "yeah!" or "woo!" from the crowd, rising then falling."""
    duration = rng.uniform(0.5, 1.0)
    high = rng.random() < 0.5
    base = rng.uniform(250, 380) if high else rng.uniform(160, 240)
    scale = 1.15 if high else 1.0
    start, end = ("ee", "ah") if rng.random() < 0.6 else ("oo", "oo")
    a, b = VOWELS[start], VOWELS[end]

    def pitch(t):
        x = t / duration
        return base * (1 + 0.25 * math.sin(math.pi * min(1.0, 1.6 * x)) - 0.2 * x * x)

    def vowel_at(t):
        return blend(a, b, min(1.0, t / (0.35 * duration)))

    sound = voice(rng, duration, pitch, vowel_at, scale, breath=0.3)
    for i in range(len(sound)):
        t = i / RATE
        sound[i] *= min(1.0, t / 0.04) * min(1.0, (duration - t) / (0.5 * duration))
    return sound


def whistle(duration):
    """A finger whistle: up, then a long fall."""
    out = []
    phase = 0.0
    for i in range(frames(duration)):
        t = i / RATE
        x = t / duration
        f = 2200 + 900 * math.sin(math.pi * min(1.0, 2.5 * x)) - 500 * x
        phase += TAU * f / RATE
        env = min(1.0, t / 0.03) * min(1.0, (duration - t) / 0.12)
        out.append(math.sin(phase) * env)
    return out


def crowd(rng, duration, clappers, shouts, whistles=0):
    out = applause(rng, duration, clappers)
    level = max(abs(v) for v in out)
    cheer = [0.0] * len(out)
    for _ in range(shouts):
        mix(cheer, shout(rng), rng.uniform(0.02, 0.45 * duration), rng.uniform(0.5, 1.0))
    for k in range(whistles):
        mix(cheer, whistle(0.6), 0.3 + 1.1 * k + rng.uniform(0, 0.2), 0.12)
    if shouts or whistles:
        top = max(abs(v) for v in cheer)
        mix(out, cheer, 0.0, 0.9 * level / top)
    return out


def applause60():
    return finish(applause(random.Random(60), 1.2, 5), fade_in=0.002, fade_out=0.15, squash=2.5)


def applause100():
    return finish(applause(random.Random(100), 1.8, 11), fade_in=0.002, fade_out=0.25, squash=2.5)


def applause140():
    return finish(crowd(random.Random(140), 2.5, 24, 10), fade_in=0.002, fade_out=0.35, squash=2.0)


def applausewin():
    return finish(crowd(random.Random(7), 3.0, 36, 18, whistles=1), fade_in=0.002, fade_out=0.5, squash=2.0)


def awwww():
    rng = random.Random(13)
    duration = 1.2
    out = [0.0] * frames(duration)
    # Men and women together, falling as one from an open "ah" to a
    # closing "aw".
    for _ in range(12):
        high = rng.random() < 0.45
        base = rng.uniform(230, 265) if high else rng.uniform(125, 150)
        scale = rng.uniform(1.12, 1.18) if high else rng.uniform(0.97, 1.03)
        start = rng.uniform(0.0, 0.06)
        length = duration - start - rng.uniform(0.0, 0.1)
        drop = rng.uniform(0.52, 0.58)

        def pitch(t, base=base, length=length, drop=drop):
            # A short rise, then the long disappointed fall.
            x = t / length
            return base * (1 + 0.06 * math.sin(math.pi * min(1.0, x / 0.3))) * drop ** (x ** 1.2)

        def vowel_at(t, length=length):
            x = t / length
            if x < 0.5:
                return blend(VOWELS["ah"], VOWELS["aw"], x / 0.5)
            return blend(VOWELS["aw"], VOWELS["oo"], 0.6 * (x - 0.5) / 0.5)

        sound = voice(rng, length, pitch, vowel_at, scale, breath=0.15, jitter_step=0.002)
        for i in range(len(sound)):
            t = i / RATE
            sound[i] *= min(1.0, t / 0.1) * min(1.0, (length - t) / 0.45)
        mix(out, sound, start, rng.uniform(0.7, 1.0))
    return finish(out, fade_in=0.01, fade_out=0.2)


SOUNDS = {
    "splat.wav": splat,
    "boing2.wav": boing,
    "harp1.wav": harp,
    "fanfare.wav": fanfare,
    "applause60.wav": applause60,
    "applause100.wav": applause100,
    "applause140.wav": applause140,
    "applausewin.wav": applausewin,
    "awwww.wav": awwww,
}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        signal = make()
        write_wave(folder / name, signal)
        print("%-16s %5.2f s" % (name, len(signal) / RATE))


if __name__ == "__main__":
    main()
