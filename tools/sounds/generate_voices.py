#!/usr/bin/env python3
"""Speaks the race countdown's voices with espeak-ng and writes them to assets/sounds/.

The clips are checked in: the game and its tests never need the synthesiser, only whoever
changes a voice. Output matches the other clips: 16-bit mono WAV at 22050 Hz, peak-normalised,
with a short fade at both ends so no clip starts or stops with a click.
"""
import argparse
import array
import io
import pathlib
import shutil
import subprocess
import sys
import wave

SAMPLE_RATE = 22050
PEAK = 0.8
FADE_SECONDS = 0.01

# The file name, what is said, and how: a firm announcer voice, the last word higher and longer.
VOICES = [
    ("countdown_3", "three", ["-s", "150", "-p", "45"]),
    ("countdown_2", "two", ["-s", "150", "-p", "45"]),
    ("countdown_1", "one", ["-s", "150", "-p", "45"]),
    ("countdown_go", "go!", ["-s", "120", "-p", "60", "-a", "200"]),
]


def speak(text, options):
    wav = subprocess.run(["espeak-ng", "-v", "en", *options, "--stdout", text],
                         check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(wav)) as clip:
        if clip.getnchannels() != 1 or clip.getsampwidth() != 2 or clip.getframerate() != SAMPLE_RATE:
            sys.exit("espeak-ng gave an unexpected format; expected 16-bit mono at 22050 Hz")
        return array.array("h", clip.readframes(clip.getnframes()))


def trimmed_and_normalised(samples):
    # espeak-ng pads with silence; keep a little of it.
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    if not loud:
        return samples
    pad = int(0.02 * SAMPLE_RATE)
    samples = samples[max(0, loud[0] - pad):loud[-1] + pad]
    gain = PEAK * 32767 / max(abs(s) for s in samples)
    fade = int(FADE_SECONDS * SAMPLE_RATE)
    out = array.array("h")
    for i, s in enumerate(samples):
        edge = min(1.0, i / fade, (len(samples) - 1 - i) / fade)
        out.append(int(max(-32767, min(32767, s * gain * edge))))
    return out


def write_wav(path, samples):
    with wave.open(str(path), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(SAMPLE_RATE)
        clip.writeframes(samples.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"
    parser.add_argument("--out", type=pathlib.Path, default=default_out)
    args = parser.parse_args()
    if not shutil.which("espeak-ng"):
        sys.exit("espeak-ng is needed to speak the voices: apt-get install espeak-ng")
    args.out.mkdir(parents=True, exist_ok=True)
    for name, text, options in VOICES:
        write_wav(args.out / f"{name}.wav", trimmed_and_normalised(speak(text, options)))
        print(f"wrote {args.out / (name + '.wav')}")


if __name__ == "__main__":
    main()
