"""Voices without words, which serve both languages: animal calls, sighs and cheers."""

import numpy as np

from audio import RATE, curve, duration, fade, mix
from foley import chime, glide
from lines import Voice
from syllables import sing

# The animals' wordless voices: further apart in pitch and head size than their words could bear.
VOICES = {
    "rabbit": Voice(280, 1.02, 1.00),
    "bird": Voice(430, 1.22, 1.10),
    "panda": Voice(160, 0.90, 0.86),
    "monkey": Voice(250, 1.18, 1.16),
    "dog": Voice(215, 0.95, 1.06),
    "lion": Voice(115, 0.80, 0.92),
    "cat": Voice(360, 0.88, 0.92),
}


def _cry(speaker, vowel, semitones, seconds, shape=(1, 1, 0.8, 0.2), tremble=0):
    voice = VOICES[speaker]
    melody = curve(60, semitones) + tremble * np.sin(2 * np.pi * 6.5 * np.linspace(0, seconds, 60))
    x, _ = sing(vowel, voice.pitch * 2 ** (melody / 12), seconds, voice.formants)
    return fade(x * curve(len(x), shape), 0.012, 0.03)


def _rough(x, hz, depth):
    return x * (1 + depth * np.sin(2 * np.pi * hz * np.arange(len(x)) / RATE))


def _whistle(hz, seconds):
    return 0.09 * glide(hz, seconds) * np.hanning(round(seconds * RATE)) ** 0.7


def _bark(semitones):
    return _rough(_cry("dog", "wo", semitones, 0.14, (0.6, 1.6, 0.9, 0.1)), 70, 0.5)


# Each customer announces itself with its call before it orders.
CALLS = {
    "bird": lambda: mix(*((start, _whistle([2100, 3100, 2500], 0.08)) for start in (0, 0.12)),
                        (0.24, _whistle([2300, 2200, 3300], 0.11))),
    "panda": lambda: _cry("panda", "en", [-2, 1, 3, -1], 0.5),
    "monkey": lambda: mix((0, _cry("monkey", "wu", [0, 6], 0.11)), (0.15, _cry("monkey", "wu", [1, 7], 0.11)),
                          (0.3, _cry("monkey", "a", [8, 12, 9], 0.16))),
    "dog": lambda: mix((0, _bark([3, 8, -2])), (0.19, _bark([2, 7, -4]))),
    "lion": lambda: _rough(_cry("lion", "ao", [-3, 3, 1, -5], 0.45, (0.4, 1.1, 0.9, 0.2)), 31, 0.7),
    "cat": lambda: _cry("cat", "miao", [2, 8, 7, 1], 0.36),
}


def _sigh(speaker, vowel):
    """A short catch of the breath, then a long falling moan."""
    return mix((0, _cry(speaker, vowel, [3, 4, 2], 0.2)),
               (0.26, _cry(speaker, vowel, [3, 2, -1, -4, -6], 0.7, tremble=0.5)))


def _cheer(vowel, semitones, notes):
    x = _cry("rabbit", vowel, semitones, 0.48)
    return mix((0, x), (duration(x) / 3, 0.03 * chime(notes, 0.07, 0.13)))


CRIES = {
    "SD_SAD_1": lambda: mix((0, _whistle([2700, 2200], 0.16)), (0.22, _whistle([2400, 1900], 0.18)),
                            (0.48, _whistle([2200, 2050, 1600, 1300], 0.45))),
    "SD_SAD_2": lambda: _sigh("panda", "en"),
    "SD_SAD_3": lambda: mix((0, _cry("monkey", "wu", [7, 5], 0.14)), (0.2, _sigh("monkey", "wu"))),
    "SD_SAD_4": lambda: mix((0, _cry("dog", "en", [10, 14, 9], 0.22)),
                            (0.3, _cry("dog", "wu", [9, 13, 11, 6, 2], 0.65, tremble=0.6))),
    "SD_SAD_5": lambda: _rough(_cry("lion", "ao", [2, 4, 1, -2, -6], 0.95), 27, 0.5),
    "SD_SAD_6": lambda: _cry("cat", "miao", [4, 6, 3, -1, -5], 0.85, tremble=0.5),
    "sd_wrong": lambda: mix((0, _cry("rabbit", "e", [3.5, 4, 4], 0.15, (1, 1, 1))),
                            (0.23, _cry("rabbit", "o", [0, -0.5, -1, -2.5], 0.34))),
    "FX_GREAT_1": lambda: _cheer("wa", [-1, 6, 8, 5, 0], "G6 B6 D7"),
    "FX_GREAT_2": lambda: _cheer("ye", [2, 7, 8, 7, 4], "D6 G6 B6"),
}
