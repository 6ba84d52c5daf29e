"""English lines: flite's speech with a livelier melody, in a character's register."""

import re

import numpy as np
from scipy import ndimage

import praat
from audio import audible, duration, mix, read, run, scratch, trim

PITCH_RANGES = {"slt": (110, 330), "awb": (70, 240), "rms": (60, 200)}
LIVELINESS = 1.35  # flite reads flatly: its intervals are widened by this factor
PAUSE = 0.16  # seconds between sentences

# Semitones added over the length of a sentence, as (place from 0 to 1, semitones).
EXCLAIMING = [(0, -0.5), (0.55, 2), (1, -1.5)]
ASKING_YES_OR_NO = [(0, 0), (0.65, -0.5), (1, 7)]


def _sentence(text, voice):
    with scratch() as folder:
        run("flite", "-voice", voice.flite, "--setf", f"duration_stretch={1 / voice.pace}",
            "-t", text, "-o", folder / "x.wav")
        x = read(folder / "x.wav")
    first, last = audible(x, -40)
    x = x[first:last]
    times, hz = praat.track(x, PITCH_RANGES[voice.flite])
    semitones = ndimage.median_filter(12 * np.log2(hz / np.median(hz)), 7, mode="nearest")
    places, lifts = zip(*(ASKING_YES_OR_NO if re.match(r"(Are|Do|May) .*\?", text) else EXCLAIMING))
    semitones = LIVELINESS * np.clip(semitones, -5, 5)
    semitones += np.interp((times - times[0]) / np.ptp(times), places, lifts)
    melody = zip(times, voice.pitch * 2 ** (semitones / 12))
    return trim(praat.reshape(x, PITCH_RANGES[voice.flite], melody, voice.formants))


def speak(text, voice):
    parts, start = [], 0
    for sentence in re.split(r"(?<=[.!?]) ", text):
        x = _sentence(sentence, voice)
        parts.append((start, x))
        start += duration(x) + PAUSE / voice.pace
    return mix(*parts)
