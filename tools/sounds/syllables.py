"""The recorded Mandarin syllables of gcin-voice, each given any melody and length."""

import functools
import re
from pathlib import Path

import numpy as np

import praat
from audio import RATE, band, duration, envelope, fade, mix, read, rms, samples, trim

RECORDINGS = Path("/usr/share/gcin-voice/ogg")
SPEAKER = "5.ogg"  # the package's other speaker is under a copyleft licence
PITCH_RANGE = (130, 520)
TONE_PITCHES = {"": 395, "2": 345, "3": 190, "4": 255}  # Hz, by the suffix of a recording's folder
NEUTRAL_SUFFIX = "1"  # these recordings are short, so they are the last resort
SHORTEST_VOWEL = 0.115  # seconds; less than this has been cut off
CONSONANT_STRETCH = 0.82  # the consonants were recorded slowly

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


def _recording(letters, pitch):
    """The recording nearest in pitch, since that one suffers least from a new melody; None if there is none."""
    suffixes = sorted(TONE_PITCHES, key=lambda tone: abs(np.log(TONE_PITCHES[tone] / pitch))) + [NEUTRAL_SUFFIX]
    paths = (RECORDINGS / (letters + suffix) / SPEAKER for suffix in suffixes)
    return next((path for path in paths if path.exists()), None)


@functools.cache
def _take(path, has_consonant):
    """A recording, and the time at which its vowel starts."""
    x = trim(read(path), -40)
    voice_start = max(0, praat.track(x, PITCH_RANGE)[0][0])
    if not has_consonant:
        return x[samples(voice_start):], 0
    body = envelope(band(x, 400, 2500), 0.015)
    return x, max(voice_start, np.argmax(body > 0.35 * body.max()) / RATE)


def _whole_take(pinyin, pitch):
    """Recordings stop after 0.3 s, mid-vowel if the consonant is long. The bare final then supplies the rest."""
    letters = zhuyin(pinyin)
    path = _recording(letters, pitch)
    if not path:
        raise LookupError(f"no recording of the syllable '{pinyin}': choose another word")
    x, start = _take(path, bool(initial(pinyin)))
    # Alone, the final -ong is said "weng".
    has_bare_final = initial(pinyin) and letters[1:] and not pinyin.endswith("ong")
    final = has_bare_final and duration(x) - start < SHORTEST_VOWEL and _recording(letters[1:], pitch)
    if not final:
        return x, start
    blend = 0.015
    join = max(start, duration(x) - 0.035)
    rest = _take(final, False)[0][samples(join - start):]
    rest = rest * rms(x[samples(start):]) / rms(rest[:samples(0.08)])
    return mix((0, fade(x[:samples(join + blend)], 0.001, blend)), (join, fade(rest, blend, 0.001))), start


def _closed_on_nasal(x, vowel_at):
    """The recordings end before their -n or -ng, so the end of the vowel is muffled into a hum."""
    hum = band(x, 80, 450, order=3)
    hum = 0.65 * hum * rms(x[vowel_at:]) / rms(hum[vowel_at:]) + 0.06 * x
    closed = np.clip(((np.arange(len(x)) - vowel_at) / (len(x) - vowel_at) - 0.6) / 0.2, 0, 1)
    return x * (1 - closed) + hum * closed


def sing(pinyin, melody, seconds, formants, pace=1):
    """A toneless syllable whose vowel lasts `seconds` and follows `melody` (evenly spaced Hz).

    Returns the sound and the time at which its vowel starts.
    """
    take, start = _whole_take(pinyin, np.mean(melody) / formants)
    end = duration(take)
    consonant, vowel = CONSONANT_STRETCH / pace, seconds / (end - start)
    points = zip(np.linspace(start, end - 0.015, len(melody)), melody)
    x = praat.reshape(take, PITCH_RANGE, points, formants, [(0, start, consonant), (start, end, vowel)])

    # The recordings swell towards their ends, and some hiss as loudly as they sing.
    at = samples(start * consonant)
    level = envelope(x, 0.06)
    level[:at + samples(0.03)] = level[at + samples(0.03)]
    x = x / np.maximum(level, 0.35 * level.max()) ** 0.7
    if at > samples(0.03):
        hushed = min(1, 0.4 * rms(x[at:]) / rms(x[:at]))
        x = x * np.interp(np.arange(len(x)), [at - samples(0.01), at], [hushed, 1])
    if pinyin.endswith(("n", "ng")):
        x = _closed_on_nasal(x, at)
    return fade(x * 0.1 / rms(x[at:]), 0.004, 0.02), start * consonant
