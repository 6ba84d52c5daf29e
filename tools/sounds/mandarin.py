"""Mandarin lines: a neural voice speaks the table's pinyin, then its register is moved toward the character's."""

import re

import numpy as np
from scipy import ndimage

import kokoro
import praat
from audio import trim

PITCH_RANGE = (70, 700)

# The model's phonemes for the sounds of pinyin. The tone follows the syllable's last vowel.
INITIALS = dict(zip("b p m f d t n l g k h j q x zh ch sh r z c s".split(),
                    "p pʰ m f t tʰ n l k kʰ x ʨ ʨʰ ɕ ꭧ ꭧʰ ʂ ɻ ʦ ʦʰ s".split()))
FINALS = dict(pair.split(":") for pair in """
    a:a o:wo e:ɤ ai:ai ei:ei ao:au ou:ou an:an en:ən ang:aŋ eng:əŋ ong:ʊŋ er:ɚ
    i:i ia:ja ie:je iao:jau iu:jou iou:jou ian:jɛn in:in iang:jaŋ ing:iŋ iong:jʊŋ
    u:u ua:wa uo:wo uai:wai ui:wei uei:wei uan:wan un:wən uen:wən uang:waŋ ueng:wəŋ
    v:y ve:ɥe van:ɥɛn vn:yn""".split())
BUZZED = "ɨ"  # the vowel of zi, ci, si, zhi, chi, shi and ri
TONES = {1: "→", 2: "↗", 3: "↓", 4: "↘", 5: ""}


def syllables(pinyin):
    """(sound, tone, punctuation after it, whether a word ends there) for each syllable."""
    return [(sound, int(tone), mark, bool(mark or space))
            for sound, tone, mark, space in re.findall(r"([a-zü]+)([1-5])([,!?]?)( ?)", pinyin)]


def _initial(sound):
    return re.match(r"[zcs]h|[bpmfdtnlgkhjqxrzcs]|", sound)[0]


def _syllable(sound, tone):
    for spelling, plain in (("ü", "v"), ("^yu", "v"), ("^yi?", "i"), ("^wu?", "u"), ("(?<=[jqx])u", "v")):
        sound = re.sub(spelling, plain, sound)
    start = _initial(sound)
    final = sound[len(start):]
    vowels = BUZZED if final == "i" and start in ("z", "c", "s", "zh", "ch", "sh", "r") else FINALS[final]
    nucleus, coda = re.fullmatch(r"(.*[aeiouyɤəɛɚɨʊ])(.*)", vowels).groups()
    return INITIALS.get(start, "") + nucleus + TONES[tone] + coda


def phonemes(pinyin):
    """The line in the model's alphabet: syllables run together within a word, words apart, pauses kept."""
    return "".join(_syllable(sound, tone) + mark + " " * ends_word
                   for sound, tone, mark, ends_word in syllables(pinyin)).strip()


def speak(pinyin, voice):
    x = kokoro.read(phonemes(pinyin), voice.reader, voice.pace)
    times, hz = praat.track(x, PITCH_RANGE)
    semitones = ndimage.median_filter(12 * np.log2(hz / np.median(hz)), 5, mode="nearest")
    melody = zip(times, voice.pitch * 2 ** (np.clip(semitones, -9, 9) / 12))
    return trim(praat.reshape(x, PITCH_RANGE, melody, voice.formants))
