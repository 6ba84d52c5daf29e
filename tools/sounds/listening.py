"""What a listener could tell from the voice lines: the words and their tones, the speaker, the smoothness of the
pitch and any whistle.

Two recognisers write down each line, a classifier guesses who speaks it from the others, a pitch tracker finds the
largest leap between two voiced frames, and a pooled spectrum shows steady narrow lines. Any version of the files can
be measured, so old and new compare.
"""

import fcntl
import functools
import hashlib
import json
import os
import random
import re
import subprocess
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.fft import dct

import praat
from audio import ASSETS, RATE, envelope, read, scratch
from lines import ENGLISH, MANDARIN

# A small listener, and a far stronger one that nothing here was tuned to.
RECOGNISERS = {"whisper-small": "openai/whisper-small", "turbo": "openai/whisper-large-v3-turbo"}
# The stronger one takes several times as long a line: it hears only a fixed random sample of the Mandarin lines.
SAMPLED = {"turbo": 90}
THREADS = 8  # at most, and no more than the cores that the check may use
# What each listener wrote down, by the sound's digest: the same file is not listened to twice.
HEARD = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "little-wok-sounds" / "heard.json"
HEARING_RATE = 16000
LEAP = 4  # semitones between frames 5 ms apart that no voice manages


def load(name, revision=None):
    """A voice file as it is now, or as it was in a git revision (None if it did not exist then)."""
    if revision is None:
        return read(ASSETS / f"{name}.ogg")
    path = (ASSETS / f"{name}.ogg").relative_to(ASSETS.parent.parent)
    shown = subprocess.run(["git", "-C", ASSETS, "show", f"{revision}:{path}"], capture_output=True)
    if shown.returncode:
        return None
    with scratch() as folder:
        (folder / "x.ogg").write_bytes(shown.stdout)
        return read(folder / "x.ogg")


def _keep(heard):
    """Adds to the file of what was heard, which another check may have added to meanwhile. One check at a time
    merges, and the merged file takes the old one's place whole, so a check that reads it never finds half of it."""
    with open(HEARD.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if HEARD.exists():
            heard.update({**json.loads(HEARD.read_text()), **heard})
        written = HEARD.with_suffix(f".{os.getpid()}")
        written.write_text(json.dumps(heard, ensure_ascii=False, indent=0))
        os.replace(written, HEARD)


class Recogniser:
    """A listener, loaded when it first has something new to hear."""

    def __init__(self, name, mandarin_ids, every_line=False):
        """`mandarin_ids` are those of the present table, from which a sample is drawn unless it is to hear every
        line."""
        self.name = name
        self.heard = json.loads(HEARD.read_text()) if HEARD.exists() else {}
        sampled = name in SAMPLED and not every_line
        self._sample = set(random.Random(name).sample(sorted(mandarin_ids), SAMPLED[name])) if sampled else None

    def hears(self, name, language):
        """Whether this listener hears the voice file of that name."""
        return self._sample is None or language == "zh" and name in self._sample

    @functools.cached_property
    def _model(self):
        import torch
        import transformers
        from transformers import WhisperForConditionalGeneration, WhisperProcessor

        transformers.logging.set_verbosity_error()
        transformers.logging.disable_progress_bar()
        torch.set_num_threads(min(THREADS, len(os.sched_getaffinity(0))))
        # The larger listener loads on the CPU only in full precision.
        model = WhisperForConditionalGeneration.from_pretrained(RECOGNISERS[self.name], dtype=torch.float32)
        return WhisperProcessor.from_pretrained(RECOGNISERS[self.name]), model.eval()

    def _key(self, x, language):
        return hashlib.sha1(f"{self.name} {language} ".encode() + np.float32(x).tobytes()).hexdigest()

    def __call__(self, sounds, language, batch=8):
        keys = [self._key(x, language) for x in sounds]
        new = [index for index, key in enumerate(keys) if key not in self.heard]
        if new:
            import torch

            processor, model = self._model
        for first in range(0, len(new), batch):
            chosen = new[first:first + batch]
            clips = [signal.resample_poly(sounds[index], HEARING_RATE, RATE) for index in chosen]
            features = processor(clips, sampling_rate=HEARING_RATE, return_tensors="pt").input_features
            with torch.inference_mode():
                tokens = model.generate(features, language=language, task="transcribe", max_new_tokens=48)
            for index, text in zip(chosen, processor.batch_decode(tokens, skip_special_tokens=True)):
                self.heard[keys[index]] = text
            _keep(self.heard)
        return [self.heard[key] for key in keys]


SPELLINGS = {"szechuan": "sichuan", "szechwan": "sichuan"}  # other ways of writing what was said


@functools.cache
def _normaliser():
    from transformers import WhisperTokenizer

    return WhisperTokenizer.from_pretrained(RECOGNISERS["whisper-small"]).normalize


def english_words(text):
    """The words as the recogniser's own normaliser writes them, so that "I'm" and "I am" are the same words."""
    return [SPELLINGS.get(word, word) for word in _normaliser()(text).split()]


def hanzi(text):
    import zhconv

    return re.findall(r"[\u4e00-\u9fff]", zhconv.convert(text, "zh-cn"))


def toned_syllables(text):
    """The syllables with their tones, as a dictionary reads the characters in their words: a homophone is right."""
    from pypinyin import Style, lazy_pinyin

    return lazy_pinyin("".join(hanzi(text)), style=Style.TONE3, neutral_tone_with_five=True)


def _edit_distance(said, heard):
    row = list(range(len(heard) + 1))
    for word in said:
        above, row = row, [row[0] + 1]
        for index, other in enumerate(heard):
            row.append(min(row[-1] + 1, above[index + 1] + 1, above[index] + (word != other)))
    return row[-1]


def errors(said, heard):
    """Wrong, missing and extra units, and the number said."""
    return _edit_distance(said, heard), len(said)


def _mfcc(x, count=20):
    """Mel cepstra of the sounding frames, as one row per 10 ms."""
    x = signal.resample_poly(x, HEARING_RATE, RATE)
    _, _, spectrum = signal.stft(x, HEARING_RATE, nperseg=400, noverlap=240, nfft=512)
    power = np.abs(spectrum) ** 2
    mel = 2595 * np.log10(1 + np.linspace(0, HEARING_RATE / 2, power.shape[0]) / 700)
    edges = np.linspace(0, mel.max(), 42)
    bank = np.maximum(0, 1 - np.abs(mel[None, :] - edges[1:-1, None]) / (edges[1] - edges[0]))
    energy = np.log(bank @ power + 1e-10)
    loud = energy.sum(axis=0) > np.percentile(energy.sum(axis=0), 40)
    return dct(energy[:, loud], axis=0, norm="ortho")[1:count + 1].T


def voice_features(x):
    """A line's timbre and register: cepstra's means and spreads, and the pitch's median and spread."""
    cepstra = _mfcc(x)
    _, hz = praat.track(x, (60, 900))
    semitones = 12 * np.log2(hz / 100) if len(hz) else np.zeros(1)
    return np.concatenate([cepstra.mean(axis=0), cepstra.std(axis=0), [np.median(semitones), semitones.std()]])


def whistle(sounds):
    """The narrow line in 4-10 kHz that stands highest over its neighbourhood (±250 Hz) in the sounds' pooled
    spectrum: its height in dB and its frequency in Hz."""
    power, length = 0, 0
    for x in sounds:
        hz, p = signal.welch(x, RATE, nperseg=2048, noverlap=1536)
        power, length = power + p * len(x), length + len(x)
    decibels = 10 * np.log10(power / length + 1e-20)
    step = hz[1]
    near, gap = round(250 / step), round(30 / step)
    heights = [(decibels[i] - np.median(np.r_[decibels[i - near:i - gap], decibels[i + gap + 1:i + near + 1]]), hz[i])
               for i in np.flatnonzero((hz >= 4000) & (hz <= 10000))]
    return max(heights)


def speaker_accuracy(features, speakers):
    """How often a classifier trained on all the other lines names a line's speaker, and how often it names each
    speaker's own lines rightly."""
    from sklearn.linear_model import LogisticRegression
    from sklearn.model_selection import LeaveOneOut, cross_val_predict
    from sklearn.pipeline import make_pipeline
    from sklearn.preprocessing import StandardScaler

    classifier = make_pipeline(StandardScaler(), LogisticRegression(C=0.5, max_iter=5000))
    guessed = cross_val_predict(classifier, np.array(features), np.array(speakers), cv=LeaveOneOut())
    right = guessed == np.array(speakers)
    return right.mean(), {speaker: right[np.array(speakers) == speaker].mean() for speaker in sorted(set(speakers))}


def nearest_centroid(features, speakers):
    """Each speaker's share of lines that lie nearer the mean of that speaker's other lines than of any other speaker's:
    a plain test of the cepstra's means and spreads and the median pitch, each standardised."""
    x = np.array(features)[:, :-1]
    x = (x - x.mean(axis=0)) / x.std(axis=0)
    speakers = np.array(speakers)
    names = sorted(set(speakers))
    sums = {name: x[speakers == name].sum(axis=0) for name in names}
    counts = {name: (speakers == name).sum() for name in names}
    right = []
    for row, speaker in zip(x, speakers):
        centroids = [(sums[name] - row * (name == speaker)) / (counts[name] - (name == speaker)) for name in names]
        right.append(names[np.argmin([np.sum((row - centroid) ** 2) for centroid in centroids])] == speaker)
    return {name: np.mean(np.array(right)[speakers == name]) for name in names}


def largest_leap(x, speaker, language):
    """The largest pitch step between neighbouring voiced frames 5 ms apart, and how many exceed LEAP."""
    pitch = (MANDARIN if language == "zh" else ENGLISH)[speaker].pitch
    times, hz = praat.track(x, (max(50, pitch * 0.45), pitch * 2.2))
    voiced = envelope(x, 0.01)[np.minimum((times * RATE).astype(int), len(x) - 1)] > 0.05 * np.abs(x).max()
    neighbours = (np.diff(times) < 0.0051) & voiced[1:] & voiced[:-1]
    steps = np.abs(np.diff(12 * np.log2(hz)))[neighbours]
    return (steps.max() if len(steps) else 0), int((steps > LEAP).sum())
