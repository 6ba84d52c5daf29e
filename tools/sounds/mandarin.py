"""Mandarin lines: recorded syllables joined, with tones and rhythm laid over the whole phrase."""

import re
from dataclasses import dataclass

import numpy as np

from audio import curve, duration, mix
from syllables import initial, sing

NEUTRAL = 5

# Evenly spaced semitones about the speaker's middle pitch. Tones 3 and 4 are whole only before a pause.
TONES = {1: [4, 4.2, 4.2], 2: [-2, -2.3, 0.5, 4], 3: [-2.5, -5.5, -6.5, -6], 4: [5.5, 4.5, 1, -2]}
FINAL_TONES = TONES | {2: [-2, -3, 0.5, 5.5], 3: [-2.5, -6.5, -7, -4.5, -1], 4: [6, 5, -0.5, -5.5]}
NEUTRAL_AFTER = {1: [0.5, -2.5], 2: [2, -1.5], 3: [-1, 1.5], 4: [-3, -5], NEUTRAL: [-2, -3.5]}

PAUSES = {",": 0.14, "!": 0.22, "?": 0.22}  # seconds
STOPS = set("b p d t g k j q z c zh ch".split())
CLOSURE = 0.015  # seconds of silence before a stop consonant
OVERLAP = 0.022  # seconds by which other syllables run into each other


@dataclass
class Syllable:
    pinyin: str
    tone: int
    ends_word: bool
    mark: str  # the punctuation after it, if any


def parse(pinyin):
    return [Syllable(sound, int(tone), bool(mark or space), mark)
            for sound, tone, mark, space in re.findall(r"([a-z]+)([1-5])([,!?]?)( ?)", pinyin)]


def _semitones(syllable, before):
    if syllable.tone == NEUTRAL:
        if syllable.mark == "?":
            return [1, 2.5]
        return NEUTRAL_AFTER[before.tone]
    return (FINAL_TONES if syllable.mark else TONES)[syllable.tone]


def _vowel_seconds(syllable):
    if syllable.tone == NEUTRAL:
        return 0.2 if syllable.mark else 0.125
    seconds = 0.29 if syllable.mark else 0.195 if syllable.ends_word else 0.175
    return seconds if initial(syllable.pinyin) else seconds + 0.045


def perform(pinyin, voice):
    """The sound of a line, and (syllable, start, end) for each of its vowels."""
    syllables = parse(pinyin)
    parts, vowels, now = [], [], 0
    for index, syllable in enumerate(syllables):
        declination = 0.8 - 1.6 * index / len(syllables)
        semitones = np.add(_semitones(syllable, syllables[index - 1]), declination)
        x, vowel_start = sing(syllable.pinyin, voice.pitch * 2 ** (semitones / 12),
                              _vowel_seconds(syllable) / voice.pace, voice.formants, voice.pace)
        x *= 0.7 if syllable.tone == NEUTRAL else 0.85 if syllable.tone == 3 else 1
        if syllable.mark:
            x *= curve(len(x), [1, 1, 1, 0.8, 0.3])
        if index:
            now += CLOSURE if initial(syllable.pinyin) in STOPS else -OVERLAP
        parts.append((now, x))
        vowels.append((syllable, now + vowel_start, now + duration(x)))
        now += duration(x) + PAUSES.get(syllable.mark, 0) / voice.pace
    return mix(*parts), vowels


def speak(pinyin, voice):
    return perform(pinyin, voice)[0]
