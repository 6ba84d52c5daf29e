"""The recorded Mandarin syllables of gcin-voice, each given any melody and length."""

import functools
import re
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import praat
from audio import RATE, band, duration, envelope, fade, read, rms, samples, trim

RECORDINGS = Path("/usr/share/gcin-voice/ogg")
SPEAKER = "5.ogg"  # the package's other speaker is under a copyleft licence
PITCH_RANGE = (130, 520)
CONSONANT_STRETCH = 0.72  # the consonants were recorded slowly

INITIALS = dict(zip("b p m f d t n l g k h j q x zh ch sh r z c s".split(), "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ"))
FINALS = dict(pair.split(":") for pair in """
    a:ㄚ o:ㄛ e:ㄜ ai:ㄞ ei:ㄟ ao:ㄠ ou:ㄡ an:ㄢ en:ㄣ ang:ㄤ eng:ㄥ ong:ㄨㄥ er:ㄦ
    i:ㄧ ia:ㄧㄚ ie:ㄧㄝ iao:ㄧㄠ iu:ㄧㄡ iou:ㄧㄡ ian:ㄧㄢ in:ㄧㄣ iang:ㄧㄤ ing:ㄧㄥ iong:ㄩㄥ
    u:ㄨ ua:ㄨㄚ uo:ㄨㄛ uai:ㄨㄞ ui:ㄨㄟ uei:ㄨㄟ uan:ㄨㄢ un:ㄨㄣ uen:ㄨㄣ uang:ㄨㄤ ueng:ㄨㄥ
    v:ㄩ ve:ㄩㄝ van:ㄩㄢ vn:ㄩㄣ""".split())


def initial(pinyin):
    return re.match(r"[zcs]h|[bpmfdtnlgkhjqxrzcs]|", pinyin)[0]


def zhuyin(pinyin):
    for spelling, sound in (("^yu", "v"), ("^yi?", "i"), ("^wu?", "u"), ("(?<=[jqx])u", "v")):
        pinyin = re.sub(spelling, sound, pinyin)
    start = initial(pinyin)
    final = pinyin[len(start):]
    if final == "i" and start[:1] in ("z", "c", "s", "r"):
        return INITIALS[start]
    return INITIALS.get(start, "") + FINALS[final]


@dataclass
class Take:
    sound: np.ndarray
    vowel_start: float  # seconds
    pitch: float  # Hz


@functools.cache
def _takes(pinyin):
    """The syllable in every full tone that was recorded, or else in the neutral one."""
    for suffixes in (("", "2", "3", "4"), ("1",)):
        paths = [RECORDINGS / (zhuyin(pinyin) + suffix) / SPEAKER for suffix in suffixes]
        takes = [_analyse(pinyin, trim(read(path), -38)) for path in paths if path.exists()]
        if takes:
            return takes
    raise LookupError(f"no recording of the syllable '{pinyin}': choose another word")


def _analyse(pinyin, x):
    times, hz = praat.track(x, PITCH_RANGE)
    vowel_start = 0
    if initial(pinyin):
        body = envelope(band(x, 400, 2500), 0.015)
        vowel_start = min(max(times[0], np.argmax(body > 0.35 * body.max()) / RATE), duration(x) - 0.08)
    return Take(x, vowel_start, np.median(hz))


def sing(pinyin, melody, seconds, formants, pace=1):
    """A toneless syllable whose vowel lasts `seconds` and follows `melody` (evenly spaced Hz).

    Returns the sound and the time at which its vowel starts.
    """
    # The take nearest in pitch suffers least from the change.
    wanted = np.mean(melody) / formants
    take = min(_takes(pinyin), key=lambda take: abs(np.log(take.pitch / wanted)))
    start, end = take.vowel_start, duration(take.sound)
    consonant, vowel = CONSONANT_STRETCH / pace, seconds / (end - start)
    stretch = [(start - 0.001, consonant), (start, vowel)]
    points = zip(np.linspace(start, end - 0.015, len(melody)), melody)
    x = praat.reshape(take.sound, PITCH_RANGE, points, stretch, formants)

    # The recordings swell towards their ends, which speech does not do.
    at = samples(start * consonant)
    level = envelope(x, 0.08)
    level[:at + samples(0.03)] = level[at + samples(0.03)]
    x = x / np.sqrt(np.maximum(level, 0.3 * level.max()))
    return fade(x * 0.1 / rms(x[at:]), 0.004, 0.02), start * consonant
