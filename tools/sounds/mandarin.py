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

# Each tone's pitch through its syllable's rhyme, in five levels from low (1) to high (5) about the character's register
# (3). The second starts low and rises late (rising evenly from the middle, it was heard as the first: 咸 as 鲜, 麻 as
# 妈; held level before it rose, as 吗), so it starts at the bottom; the third dips fully only before a pause; the
# neutral tone follows the tone before it.
CONTOURS = {1: (5, 5), 2: (1, 2, 5), 3: (2, 1, 1), 4: (5, 1)}
PAUSED_THIRD = (2, 1, 3)
NEUTRAL = {1: (2, 2), 2: (3, 3), 3: (4, 4), 4: (1, 1)}
# The exclamation 啦 is light but not swallowed: said as a neutral tone after the tone before it, it was heard as 了. The
# network is given it with the level mark, which keeps its open "a", and it stays a little below the high level.
CALLED_OUT = {"la"}
CALLED_OUT_TONE, CALLED_OUT_LEVELS = 1, (4, 4)
LEVEL = 2.5  # semitones between levels
TONE_WEIGHT = 0.7  # how far each syllable's pitch is moved from the model's own toward its tone
GAP = 0.0075  # seconds between voiced frames that part two stretches of voicing
EASE = 0.03  # seconds over which the shaping comes in and goes out at their edges


def syllables(pinyin):
    """(sound, tone, punctuation after it, whether a word ends there) for each syllable."""
    return [(sound, int(tone), mark, bool(mark or space))
            for sound, tone, mark, space in re.findall(r"([a-zü]+)([1-5])([,!?]?)( ?)", pinyin)]


def _initial(sound):
    return re.match(r"[zcs]h|[bpmfdtnlgkhjqxrzcs]|", sound)[0]


def _syllable(sound, tone):
    """The syllable's initial and its rhyme (vowels, tone and coda), in the model's phonemes."""
    for spelling, plain in (("ü", "v"), ("^yu", "v"), ("^yi?", "i"), ("^wu?", "u"), ("(?<=[jqx])u", "v")):
        sound = re.sub(spelling, plain, sound)
    start = _initial(sound)
    final = sound[len(start):]
    vowels = BUZZED if final == "i" and start in ("z", "c", "s", "zh", "ch", "sh", "r") else FINALS[final]
    nucleus, coda = re.fullmatch(r"(.*[aeiouyɤəɛɚɨʊ])(.*)", vowels).groups()
    return INITIALS.get(start, ""), nucleus + TONES[tone] + coda


def _called_out(sound, tone):
    return tone == 5 and sound in CALLED_OUT


def _pieces(pinyin):
    """Each syllable's initial, rhyme and what follows it (a pause, a space or nothing), in the model's phonemes."""
    return [(*_syllable(sound, CALLED_OUT_TONE if _called_out(sound, tone) else tone), mark + " " * ends_word)
            for sound, tone, mark, ends_word in syllables(pinyin)]


def phonemes(pinyin):
    """The line in the model's alphabet: syllables run together within a word, words apart, pauses kept."""
    return "".join("".join(piece) for piece in _pieces(pinyin)).strip()


def tone_targets(pinyin, starts, voiced):
    """(time, semitones about the register) points of each syllable's tone, spread over the voiced part of its rhyme,
    given the times at which the line's phonemes start and those of the voiced frames. Before a pause the network
    gives the last phonemes the silence too, so the voicing tells where a rhyme ends."""
    points, position, before = [], 0, 2
    line = syllables(pinyin)
    for index, ((sound, tone, mark, _), (initial, rhyme, after)) in enumerate(zip(line, _pieces(pinyin))):
        begin, end = starts[position + len(initial)], starts[position + len(initial) + len(rhyme)]
        position += len(initial) + len(rhyme) + len(after)
        sounding = voiced[(voiced >= begin) & (voiced <= end)]
        if len(sounding) > 1:
            begin, end = sounding[0], sounding[-1]
        if _called_out(sound, tone):
            levels = CALLED_OUT_LEVELS
        elif tone == 5:
            levels = NEUTRAL[before]
        else:
            paused = mark or index == len(line) - 1
            levels, before = PAUSED_THIRD if tone == 3 and paused else CONTOURS[tone], tone
        for fraction, level in zip(np.linspace(0.15, 0.85, len(levels)), levels):
            points.append((begin + fraction * (end - begin), (level - 3) * LEVEL))
    return np.array(points)


def speak(pinyin, voice):
    """The line in the character's register, each syllable's pitch moved toward its tone."""
    x, starts = kokoro.read(phonemes(pinyin), voice.reader, voice.pace)
    times, hz = praat.track(x, PITCH_RANGE)
    own = np.clip(ndimage.median_filter(12 * np.log2(hz / np.median(hz)), 5, mode="nearest"), -9, 9)
    targets = tone_targets(pinyin, starts, times)
    # Where Praat finds no voicing it keeps the model's own pitch, so the shaping eases in and out at voicing's edges.
    edges = times[np.r_[True, np.diff(times) > GAP] | np.r_[np.diff(times) > GAP, True]]
    weight = TONE_WEIGHT * np.minimum(1, np.abs(times[:, None] - edges).min(axis=1) / EASE)
    semitones = own + weight * (np.interp(times, *targets.T) - own)
    return trim(praat.reshape(x, PITCH_RANGE, zip(times, voice.pitch * 2 ** (semitones / 12)), voice.formants))
