#!/usr/bin/env python3
"""Synthesises the game's sound clips as 16-bit mono WAV files, one per sound id.

Run from anywhere:  python3 tools/sounds/generate_sounds.py [--out DIR]
The output is deterministic (fixed random seed), so re-running it gives the same bytes.
Only the Python standard library is used.
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050  # Hz; plenty for short effects and keeps the checked-in files small
TAU = 2.0 * math.pi


def note(semitonesFromA4):
    """Frequency in Hz of the note that many semitones above (or below) A4."""
    return 440.0 * 2.0 ** (semitonesFromA4 / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(i, count, attackSeconds, releaseSeconds):
    """Linear attack, exponential-ish release to zero at the end: no clicks at either edge."""
    t = i / RATE
    attack = min(1.0, t / attackSeconds) if attackSeconds > 0 else 1.0
    left = (count - i) / RATE
    release = min(1.0, left / releaseSeconds) if releaseSeconds > 0 else 1.0
    return attack * release * release


def mix_into(buffer, startSeconds, samples, gain=1.0, wrap=False):
    """Adds samples into buffer; with wrap the tail folds round to the start (seamless loops)."""
    start = int(round(startSeconds * RATE))
    n = len(buffer)
    for k, s in enumerate(samples):
        j = start + k
        if wrap:
            j %= n
        elif j >= n:
            break
        buffer[j] += s * gain


def tone(freqHz, seconds, harmonics=(1.0,), attack=0.005, release=None, decayPerSecond=0.0,
         vibratoHz=0.0, vibratoDepth=0.0, glideToHz=None):
    """A note built from harmonic partials with an envelope; optional decay, vibrato and glide."""
    count = int(round(seconds * RATE))
    release = seconds * 0.3 if release is None else release
    out = [0.0] * count
    phase = 0.0
    norm = sum(abs(h) for h in harmonics)
    for i in range(count):
        t = i / RATE
        f = freqHz if glideToHz is None else freqHz * (glideToHz / freqHz) ** (i / count)
        if vibratoHz:
            f *= 1.0 + vibratoDepth * math.sin(TAU * vibratoHz * t)
        phase += TAU * f / RATE
        s = 0.0
        for k, h in enumerate(harmonics, start=1):
            s += h * math.sin(k * phase)
        amp = envelope(i, count, attack, release) * math.exp(-decayPerSecond * t)
        out[i] = s / norm * amp
    return out


def noise(seconds, rng, lowpass=1.0, highpass=0.0, attack=0.005, release=None, decayPerSecond=0.0,
          sweep=None):
    """Filtered white noise. lowpass/highpass are one-pole coefficients 0..1; sweep(t01) may
    return a lowpass coefficient that changes over the clip (whooshes)."""
    count = int(round(seconds * RATE))
    release = seconds * 0.3 if release is None else release
    out = [0.0] * count
    low = 0.0
    lowOfLow = 0.0
    for i in range(count):
        a = sweep(i / count) if sweep else lowpass
        low += a * (rng.uniform(-1.0, 1.0) - low)
        lowOfLow += highpass * (low - lowOfLow)
        s = low - lowOfLow
        t = i / RATE
        out[i] = s * envelope(i, count, attack, release) * math.exp(-decayPerSecond * t)
    return out


def normalise(samples, peak=0.8):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# --- the clips -------------------------------------------------------------------------------

BELL = (1.0, 0.0, 0.35, 0.0, 0.15, 0.08)  # odd partials: a soft bell-like timbre
BRASS = (1.0, 0.7, 0.5, 0.35, 0.25, 0.15)
ORGAN = (1.0, 0.5, 0.25, 0.12)


def background_music(rng):
    """Eight seconds at 120 bpm, C - Am - F - G, bass, pad and arpeggio; tails wrap round so the
    loop point is seamless."""
    beat = 0.5
    buffer = silence(16 * beat)
    chords = [(-9, -5, -2), (-12, -9, -5), (-16, -12, -9), (-14, -10, -7)]  # C, Am, F, G (A4 = 0)
    roots = [-33, -36, -40, -38]
    for bar, (chord, root) in enumerate(zip(chords, roots)):
        barStart = bar * 4 * beat
        for b in range(4):
            mix_into(buffer, barStart + b * beat, tone(note(root), beat * 0.9, ORGAN, release=0.2), 0.35, True)
        for pitch in chord:
            mix_into(buffer, barStart, tone(note(pitch), 4 * beat, (1.0, 0.3), attack=0.15, release=0.6,
                                            vibratoHz=5.0, vibratoDepth=0.003), 0.12, True)
        arpeggio = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12] * 2
        for k, pitch in enumerate(arpeggio):
            mix_into(buffer, barStart + k * beat / 2, tone(note(pitch), 0.45, BELL, decayPerSecond=5.0,
                                                           release=0.1), 0.18, True)
        for b in range(4):  # a soft hat on the off-beats
            mix_into(buffer, barStart + b * beat + beat / 2,
                     noise(0.05, rng, lowpass=0.9, highpass=0.6, decayPerSecond=60.0), 0.08, True)
    return normalise(buffer, 0.7)


def finish_celebration(rng):
    """A brass fanfare over a cheering crowd."""
    buffer = silence(3.0)
    for start, pitch, length in [(0.0, -9, 0.18), (0.2, -5, 0.18), (0.4, -2, 0.18), (0.6, 3, 0.9)]:
        mix_into(buffer, start, tone(note(pitch), length, BRASS, vibratoHz=6, vibratoDepth=0.004), 0.5)
    for pitch in (-9, -5, -2):
        mix_into(buffer, 0.6, tone(note(pitch), 0.9, BRASS), 0.2)
    mix_into(buffer, 0.1, cheering(rng, 2.9), 0.6)
    return normalise(buffer)


def cheering(rng, seconds):
    """Many voices: band-limited noise with a wobbling loudness, plus scattered whistles."""
    crowd = noise(seconds, rng, lowpass=0.35, highpass=0.05, attack=0.3, release=0.8)
    wobble = [0.7 + 0.3 * math.sin(TAU * 3.3 * i / RATE) * math.sin(TAU * 0.7 * i / RATE) for i in range(len(crowd))]
    crowd = [c * w for c, w in zip(crowd, wobble)]
    for _ in range(6):
        start = rng.uniform(0.0, seconds - 0.6)
        f = rng.uniform(1500.0, 2500.0)
        mix_into(crowd, start, tone(f, 0.4, (1.0,), glideToHz=f * 1.3, attack=0.05, release=0.15), 0.15)
    return crowd


def button_click(rng):
    buffer = tone(1200.0, 0.12, (1.0, 0.3), attack=0.001, decayPerSecond=40.0, release=0.03)
    mix_into(buffer, 0.0, noise(0.01, rng, lowpass=0.8, attack=0.0005, release=0.005), 0.4)
    return normalise(buffer, 0.6)


def check_point(rng):
    buffer = silence(0.9)
    mix_into(buffer, 0.0, tone(note(7), 0.5, BELL, decayPerSecond=6.0), 0.6)
    mix_into(buffer, 0.15, tone(note(12), 0.75, BELL, decayPerSecond=5.0), 0.6)
    mix_into(buffer, 0.15, tone(note(16), 0.75, BELL, decayPerSecond=5.0), 0.3)
    return normalise(buffer)


def woho(rng):
    """A cheerful voice-like "woo-hoo": a buzzy tone with a vowel-ish low-pass and rising glides."""
    buffer = silence(1.1)
    voice = (1.0, 0.8, 0.5, 0.3, 0.15, 0.08)
    mix_into(buffer, 0.0, tone(260.0, 0.4, voice, glideToHz=340.0, vibratoHz=6, vibratoDepth=0.01, attack=0.04), 0.7)
    mix_into(buffer, 0.45, tone(330.0, 0.6, voice, glideToHz=470.0, vibratoHz=6, vibratoDepth=0.015, attack=0.04), 0.8)
    return normalise(buffer)


def purchased(rng):
    """A bright rising arpeggio with a sparkle: money well spent."""
    buffer = silence(1.0)
    for k, pitch in enumerate((3, 7, 10, 15, 19)):
        mix_into(buffer, k * 0.07, tone(note(pitch), 0.6, BELL, decayPerSecond=6.0), 0.4)
    mix_into(buffer, 0.35, noise(0.5, rng, lowpass=1.0, highpass=0.7, decayPerSecond=8.0), 0.15)
    return normalise(buffer)


def counter(rng):
    """A run of quick rising ticks, as coins are counted up."""
    buffer = silence(1.2)
    for k in range(16):
        mix_into(buffer, k * 0.07, tone(note(12 + k % 8), 0.06, (1.0, 0.4), attack=0.001, decayPerSecond=50.0,
                                        release=0.02), 0.5)
    return normalise(buffer)


def wasted(rng):
    """Three falling brass notes and a long sagging fourth."""
    buffer = silence(2.0)
    for k, pitch in enumerate((-5, -6, -7)):
        mix_into(buffer, k * 0.35, tone(note(pitch - 12), 0.32, BRASS, attack=0.02), 0.6)
    mix_into(buffer, 1.05, tone(note(-20), 0.9, BRASS, glideToHz=note(-22), vibratoHz=5, vibratoDepth=0.02), 0.6)
    return normalise(buffer)


def door_open(rng):
    """The latch clicks, then the door swings with a short creak."""
    buffer = silence(0.7)
    mix_into(buffer, 0.0, noise(0.03, rng, lowpass=0.9, highpass=0.3, attack=0.0005, release=0.02), 0.8)
    mix_into(buffer, 0.0, tone(900.0, 0.05, (1.0, 0.5), attack=0.0005, decayPerSecond=80.0), 0.5)
    mix_into(buffer, 0.12, tone(180.0, 0.5, (1.0, 0.6, 0.5, 0.4, 0.3), glideToHz=240.0, vibratoHz=30,
                                vibratoDepth=0.05, attack=0.05), 0.25)
    return normalise(buffer)


def door_close(rng):
    """A low thud and the latch catching."""
    buffer = silence(0.5)
    mix_into(buffer, 0.0, tone(70.0, 0.4, (1.0, 0.4), attack=0.002, decayPerSecond=12.0), 0.9)
    mix_into(buffer, 0.0, noise(0.15, rng, lowpass=0.2, attack=0.001, decayPerSecond=30.0), 0.6)
    mix_into(buffer, 0.06, noise(0.03, rng, lowpass=0.9, highpass=0.4, attack=0.0005, release=0.02), 0.4)
    return normalise(buffer)


def drowning(rng):
    """A splash, then bubbles rising through a low underwater rumble."""
    buffer = silence(2.2)
    mix_into(buffer, 0.0, noise(0.6, rng, lowpass=0.6, highpass=0.05, attack=0.005, decayPerSecond=5.0), 0.8)
    mix_into(buffer, 0.2, noise(2.0, rng, lowpass=0.03, attack=0.3, release=0.6), 1.5)
    for _ in range(22):
        start = rng.uniform(0.3, 1.9)
        f = rng.uniform(300.0, 900.0)
        mix_into(buffer, start, tone(f, 0.08, (1.0,), glideToHz=f * 1.8, attack=0.005, release=0.03), 0.25)
    return normalise(buffer)


def flash(rng):
    """A bright swell of noise with a shimmering top: the screen lights up."""
    buffer = noise(0.7, rng, highpass=0.3, attack=0.25, release=0.35, sweep=lambda t: 0.1 + 0.8 * math.sin(math.pi * t))
    mix_into(buffer, 0.05, tone(note(24), 0.6, BELL, vibratoHz=12, vibratoDepth=0.01, attack=0.2), 0.25)
    return normalise(buffer, 0.7)


def win_trigger(rng):
    """A major chord struck as chimes, with its top note repeated."""
    buffer = silence(1.4)
    for k, pitch in enumerate((3, 7, 10, 15)):
        mix_into(buffer, k * 0.05, tone(note(pitch), 1.2, BELL, decayPerSecond=3.0), 0.35)
    mix_into(buffer, 0.4, tone(note(22), 0.9, BELL, decayPerSecond=4.0), 0.25)
    return normalise(buffer)


def reverse_beep(rng):
    return normalise(tone(1000.0, 0.25, (1.0, 0.15), attack=0.005, release=0.03), 0.6)


def landing(rng):
    """An airliner touching down: the tyres chirp, the engines roar in reverse and die away."""
    buffer = silence(3.0)
    mix_into(buffer, 0.0, noise(3.0, rng, lowpass=0.08, attack=0.2, release=1.5), 1.2)
    for start in (0.3, 0.45):
        mix_into(buffer, start, noise(0.2, rng, lowpass=0.7, highpass=0.3, attack=0.005, decayPerSecond=12.0), 0.6)
        mix_into(buffer, start, tone(1300.0, 0.15, (1.0, 0.4), glideToHz=900.0, decayPerSecond=15.0), 0.2)
    mix_into(buffer, 0.3, tone(90.0, 2.6, (1.0, 0.5, 0.3), glideToHz=60.0, attack=0.1, release=1.0), 0.3)
    return normalise(buffer)


def airplane_sound(rng):
    """A steady jet: broadband roar with a whining turbine tone; three seconds that loop."""
    seconds = 3.0
    buffer = noise(seconds, rng, lowpass=0.15, attack=0.0, release=0.0)
    mix_into(buffer, 0.0, tone(1800.0, seconds, (1.0,), attack=0.0, release=0.0), 0.05)
    mix_into(buffer, 0.0, tone(120.0, seconds, (1.0, 0.5, 0.3), attack=0.0, release=0.0), 0.15)
    return loop_crossfade(normalise(buffer, 0.7), 0.2)


def coin_collect(rng):
    buffer = silence(0.4)
    mix_into(buffer, 0.0, tone(note(26), 0.08, BELL, attack=0.002, decayPerSecond=10.0), 0.5)
    mix_into(buffer, 0.07, tone(note(31), 0.33, BELL, attack=0.002, decayPerSecond=9.0), 0.6)
    return normalise(buffer)


def car_engine(rng):
    """A rumbling idle: firing pulses at 42 Hz through the exhaust; two seconds that loop."""
    fadeSeconds = 0.1
    seconds = 2.0 + fadeSeconds  # after the fold the loop holds whole firings and lopes: no seam
    fire = 42.0
    count = int(seconds * RATE)
    out = [0.0] * count
    low = 0.0
    for i in range(count):
        t = i / RATE
        s = 0.0
        for k, h in enumerate((1.0, 0.7, 0.5, 0.35, 0.2, 0.12), start=1):
            s += h * math.sin(TAU * fire * k * t)
        s *= 0.85 + 0.15 * math.sin(TAU * 3.0 * t)  # the slight lope of an idling engine
        low += 0.2 * (rng.uniform(-1.0, 1.0) - low)
        out[i] = s + 0.4 * low
    return loop_crossfade(normalise(out, 0.7), fadeSeconds)


def door(rng):
    """An intro's car door: a creak as it swings, then a solid slam."""
    buffer = silence(1.0)
    mix_into(buffer, 0.0, tone(150.0, 0.45, (1.0, 0.6, 0.5, 0.4, 0.3), glideToHz=210.0, vibratoHz=25,
                               vibratoDepth=0.06, attack=0.05), 0.25)
    mix_into(buffer, 0.5, tone(60.0, 0.45, (1.0, 0.4), attack=0.002, decayPerSecond=10.0), 0.9)
    mix_into(buffer, 0.5, noise(0.2, rng, lowpass=0.25, attack=0.001, decayPerSecond=25.0), 0.6)
    return normalise(buffer)


def crash(rng):
    """Impact noise, a low boom and a few metal clangs ringing out."""
    buffer = silence(1.5)
    mix_into(buffer, 0.0, noise(1.2, rng, lowpass=0.7, attack=0.001, decayPerSecond=4.0), 0.9)
    mix_into(buffer, 0.0, tone(55.0, 0.6, (1.0, 0.5), attack=0.001, decayPerSecond=6.0), 0.8)
    for _ in range(4):
        f = rng.uniform(400.0, 1400.0)
        mix_into(buffer, rng.uniform(0.0, 0.3), tone(f, 0.9, (1.0, 0.0, 0.6, 0.0, 0.4), attack=0.001,
                                                     decayPerSecond=5.0), 0.25)
    return normalise(buffer)


def nitro(rng):
    """A nitro burn: a hissing roar over a low exhaust rumble, swelling twice per loop; 1.2 s that
    loop. The rumble and the swell repeat a whole number of times in the loop, so the fold is clean."""
    fadeSeconds = 0.15
    loopSeconds = 1.2
    count = int((loopSeconds + fadeSeconds) * RATE)
    rumbleHz = 55.0  # 66 cycles per loop
    out = [0.0] * count
    low = 0.0
    lowOfLow = 0.0
    for i in range(count):
        t = i / RATE
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)
        lowOfLow += 0.06 * (low - lowOfLow)
        hiss = low - lowOfLow
        rumble = 0.0
        for k, h in enumerate((1.0, 0.6, 0.4, 0.25), start=1):
            rumble += h * math.sin(TAU * rumbleHz * k * t)
        rumble *= 0.75 + 0.25 * lowOfLow * 4.0  # the exhaust's flutter
        swell = 0.8 + 0.2 * math.sin(TAU * t / (loopSeconds / 2))
        out[i] = swell * (hiss + 0.12 * rumble)
    return loop_crossfade(normalise(out, 0.75), fadeSeconds)


def loop_crossfade(samples, fadeSeconds):
    """Folds the last fadeSeconds over the start so the end runs straight into the beginning."""
    fade = int(fadeSeconds * RATE)
    body = samples[:-fade]
    tail = samples[-fade:]
    for k in range(fade):
        w = k / fade
        body[k] = body[k] * w + tail[k] * (1.0 - w)
    return body


# The order and the names are the game's sound ids.
CLIPS = [
    ("BG", background_music),
    ("FinishCelebration", finish_celebration),
    ("ButtonCick", button_click),
    ("CheckPoint", check_point),
    ("woho", woho),
    ("Purchased", purchased),
    ("counter", counter),
    ("wasted", wasted),
    ("dooropen", door_open),
    ("doorclose", door_close),
    ("drowning", drowning),
    ("flash", flash),
    ("wintrigger", win_trigger),
    ("reversebeep", reverse_beep),
    ("landing", landing),
    ("airplanesound", airplane_sound),
    ("coincollect", coin_collect),
    ("carengine", car_engine),
    ("door", door),
    ("crash", crash),
]

# Clips that are no sound id of the registry: behaviours play them by their file (the nitro burn).
EXTRA_CLIPS = [
    ("nitro", nitro),
]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sounds"),
                        help="folder the WAV files go to (default: assets/sounds)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    # One seed per clip: changing one clip leaves the others alone.
    seeded = [(1000 + index, name, make) for index, (name, make) in enumerate(CLIPS)]
    seeded += [(2000 + index, name, make) for index, (name, make) in enumerate(EXTRA_CLIPS)]
    for seed, name, make in seeded:
        samples = make(random.Random(seed))
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
