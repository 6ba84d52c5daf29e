"""What a listener could tell from the voice lines: the words, the speaker and the smoothness of the pitch.

A recogniser writes down each line, a classifier guesses who speaks it from the others, and a pitch tracker finds
the largest leap between two voiced frames. Any version of the files can be measured, so old and new compare.
"""

import functools
import re
import subprocess

import numpy as np
from scipy import signal
from scipy.fft import dct

import praat
from audio import ASSETS, RATE, envelope, read, scratch
from lines import ENGLISH, MANDARIN

RECOGNISER = "openai/whisper-small"
THREADS = 5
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


class Recogniser:
    def __init__(self):
        import torch
        import transformers
        from transformers import WhisperForConditionalGeneration, WhisperProcessor

        transformers.logging.set_verbosity_error()
        transformers.logging.disable_progress_bar()
        torch.set_num_threads(THREADS)
        self.torch = torch
        self.processor = WhisperProcessor.from_pretrained(RECOGNISER)
        self.model = WhisperForConditionalGeneration.from_pretrained(RECOGNISER).eval()

    def __call__(self, sounds, language, batch=8):
        heard = []
        for first in range(0, len(sounds), batch):
            clips = [signal.resample_poly(x, HEARING_RATE, RATE) for x in sounds[first:first + batch]]
            features = self.processor(clips, sampling_rate=HEARING_RATE, return_tensors="pt").input_features
            with self.torch.inference_mode():
                tokens = self.model.generate(features, language=language, task="transcribe", max_new_tokens=48)
            heard += self.processor.batch_decode(tokens, skip_special_tokens=True)
        return heard


SPELLINGS = {"szechuan": "sichuan", "szechwan": "sichuan"}  # other ways of writing what was said


@functools.cache
def _normaliser():
    from transformers import WhisperTokenizer

    return WhisperTokenizer.from_pretrained(RECOGNISER).normalize


def english_words(text):
    """The words as the recogniser's own normaliser writes them, so that "I'm" and "I am" are the same words."""
    return [SPELLINGS.get(word, word) for word in _normaliser()(text).split()]


def hanzi(text):
    import zhconv

    return re.findall(r"[\u4e00-\u9fff]", zhconv.convert(text, "zh-cn"))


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


def speaker_accuracy(features, speakers):
    """How often a classifier trained on all the other lines names a line's speaker, and its mean recall."""
    from sklearn.linear_model import LogisticRegression
    from sklearn.model_selection import LeaveOneOut, cross_val_predict
    from sklearn.pipeline import make_pipeline
    from sklearn.preprocessing import StandardScaler

    classifier = make_pipeline(StandardScaler(), LogisticRegression(C=0.5, max_iter=5000))
    guessed = cross_val_predict(classifier, np.array(features), np.array(speakers), cv=LeaveOneOut())
    right = guessed == np.array(speakers)
    recalls = [right[np.array(speakers) == speaker].mean() for speaker in sorted(set(speakers))]
    return right.mean(), np.mean(recalls)


def largest_leap(x, speaker, language):
    """The largest pitch step between neighbouring voiced frames 5 ms apart, and how many exceed LEAP."""
    pitch = (MANDARIN if language == "zh" else ENGLISH)[speaker].pitch
    times, hz = praat.track(x, (max(50, pitch * 0.45), pitch * 2.2))
    voiced = envelope(x, 0.01)[np.minimum((times * RATE).astype(int), len(x) - 1)] > 0.05 * np.abs(x).max()
    neighbours = (np.diff(times) < 0.0051) & voiced[1:] & voiced[:-1]
    steps = np.abs(np.diff(12 * np.log2(hz)))[neighbours]
    return (steps.max() if len(steps) else 0), int((steps > LEAP).sum())
