"""English lines: a neural voice reads the text, then its register is moved toward the character's."""

import functools
import re
import zlib

import numpy as np
from piper_phonemize import phonemize_espeak
from scipy import ndimage, signal

import kokoro
import models
import praat
from audio import RATE, audible, duration, mix, trim, unwhistled

MODELS = "rhasspy/piper-voices"
# Each reader's accent, the quality of its network and the range of its pitch in Hz.
READERS = {
    "kristin": ("en_US", "medium", (90, 350)),
    "ljspeech": ("en_US", "medium", (110, 400)),
    "cori": ("en_GB", "high", (110, 400)),
    "bryce": ("en_US", "medium", (70, 300)),
    "john": ("en_US", "medium", (65, 260)),
    "norman": ("en_US", "medium", (60, 250)),
}
LIVELINESS = 1.15  # the readers are calm: their intervals are widened by this factor
PAUSE = 0.14  # seconds between sentences
SPEAKING = (0.667, 0.8)  # the model's noise and rhythm variation
SAID_AS = {"Sichuan": "Sesh-wan", "Kung": "Koong"}  # words that the phonemizer does not know
# A reader named so is the Mandarin model's English, spoken with a Mandarin character's numbers.
KOKORO = "kokoro:"
KOKORO_PITCH_RANGE = (90, 450)
# espeak's American phonemes, as the Mandarin model's English spells them (one letter for each diphthong).
KOKORO_SPELLINGS = [("aɪ", "I"), ("aʊ", "W"), ("eɪ", "A"), ("oʊ", "O"), ("ɔɪ", "Y"), ("dʒ", "ʤ"), ("tʃ", "ʧ"),
                    ("ɜːɹ", "ɜɹ"), ("ɜː", "ɜɹ"), ("ɚ", "əɹ"), ("ɾ", "T"), ("ɐ", "ə"), ("r", "ɹ"), ("ː", ""), ("e", "A"),
                    ("ʔ", "t")]


@functools.cache
def _model(reader):
    """The reader's network's graph, its phoneme numbers, its espeak voice and its rate, downloaded once by name."""
    language, quality, _ = READERS[reader]
    stem = f"en/{language}/{reader}/{quality}/{language}-{reader}-{quality}"
    config = models.settings(MODELS, stem + ".onnx.json")
    graph = models.graph(MODELS, stem + ".onnx")
    return graph, config["phoneme_id_map"], config["espeak"]["voice"], config["audio"]["sample_rate"]


def _said_as(text):
    for word, sound in SAID_AS.items():
        text = re.sub(rf"\b{word}\b", sound, text)
    return text


def _kokoro_phonemes(text):
    sentences = []
    for phonemes in phonemize_espeak(_said_as(text), "en-us"):
        sentence = "".join(phonemes)
        for espeak, spelling in KOKORO_SPELLINGS:
            sentence = sentence.replace(espeak, spelling)
        sentences.append(sentence)
    return " ".join(sentences)


def _read(text, reader, pace):
    """The reader's own voice, one sentence after another."""
    if reader.startswith(KOKORO):
        return kokoro.read(_kokoro_phonemes(text), reader.removeprefix(KOKORO), pace)[0]
    graph, numbers, espeak_voice, rate = _model(reader)
    text = _said_as(text)
    parts, start = [], 0
    for phonemes in phonemize_espeak(text, espeak_voice):
        # Every phoneme, and the start, is followed by a pause symbol, as the network was trained.
        ids = [n for p in ["^", *phonemes] if p in numbers for n in numbers[p] + numbers["_"]] + numbers["$"]
        scales = np.array([SPEAKING[0], 1 / pace, SPEAKING[1]], np.float32)
        # The network draws noise for the rhythm and the voice: seeded by the sentence, each is made the same every time.
        network = models.session(graph, zlib.crc32(f"{reader} {''.join(phonemes)}".encode()))
        x = network.run(None, {"input": np.array([ids], np.int64), "input_lengths": np.array([len(ids)], np.int64),
                               "scales": scales})[0].squeeze().astype(float)
        x = signal.resample_poly(unwhistled(x, rate), RATE, rate)
        first, last = audible(x, -40)
        parts.append((start, x[first:last + 1]))
        start += duration(parts[-1][1]) + PAUSE / pace
    return mix(*parts)


def speak(text, voice):
    x = _read(text, voice.reader, voice.pace)
    pitch_range = KOKORO_PITCH_RANGE if voice.reader.startswith(KOKORO) else READERS[voice.reader][2]
    times, hz = praat.track(x, pitch_range)
    semitones = ndimage.median_filter(12 * np.log2(hz / np.median(hz)), 5, mode="nearest")
    melody = zip(times, voice.pitch * 2 ** (LIVELINESS * np.clip(semitones, -7, 7) / 12))
    return trim(praat.reshape(x, pitch_range, melody, voice.formants))
