"""The neural model behind the Mandarin and the cat's English: Kokoro-82M, given phonemes and a speaker's numbers."""

import functools

import numpy as np
from scipy import ndimage, signal

import models
from audio import HERE, RATE

MODEL = "onnx-community/Kokoro-82M-v1.0-ONNX"
MODEL_RATE = 24000
STYLES = HERE / "styles"  # the numbers that choose a speaker, one file for each character
# A character has one set of numbers for short lines and one for long, as the model's own voices change theirs with
# the length. The lines of this many phonemes or more are long: about half of the lines.
SHORTEST_LONG = 21
WHISTLE_RESOLUTION = 4096  # samples in the spectra that find the vocoder's narrow lines: about 6 Hz
DURATIONS = "/encoder/Clip_output_0"  # the frames that the network gives each phoneme, the start and the end
FRAME = 600  # samples at the model's rate in one of those frames
LEAD = 2  # frames by which the sound runs ahead of those durations: its voicing starts about 45 ms before they say


@functools.cache
def _model():
    """The network in full precision (the quantised one is heard worse), telling also how long each phoneme lasts, and
    its phoneme numbers."""
    vocabulary = models.settings(MODEL, "tokenizer.json")["model"]["vocab"]
    return models.network(MODEL, "onnx/model.onnx", [DURATIONS]), vocabulary


def is_long(phonemes):
    return len(phonemes) >= SHORTEST_LONG


@functools.cache
def styles(speaker):
    """The character's numbers for short lines, then for long."""
    return np.loadtxt(STYLES / f"{speaker}.txt", dtype=np.float32).reshape(2, -1)


def style(speaker, phonemes):
    """The character's numbers for a line of these phonemes."""
    return styles(speaker)[int(is_long(phonemes))].reshape(1, -1)


def inputs(phonemes, numbers, pace):
    """What the network is given: the phonemes, the speaker's numbers and the pace."""
    vocabulary = _model()[1]
    ids = [0, *(vocabulary[phoneme] for phoneme in phonemes), 0]  # 0 marks the start and the end
    return {"input_ids": np.array([ids], np.int64), "style": numbers, "speed": np.array([pace], np.float32)}


def _unwhistled(x):
    """The speech without the steady narrow lines that the vocoder adds above 3.5 kHz (most at multiples of its
    80 Hz frame rate): every line that stands out of the line's own pooled spectrum is brought down to its
    neighbourhood by a filter of the same shape."""
    hz, power = signal.welch(x, MODEL_RATE, nperseg=WHISTLE_RESOLUTION, noverlap=WHISTLE_RESOLUTION * 3 // 4)
    decibels = 10 * np.log10(power + 1e-20)
    excess = decibels - ndimage.median_filter(decibels, round(500 / hz[1]) | 1, mode="nearest")
    excess = np.where((hz > 3500) & (excess > 1.5), excess, 0)
    padded = np.pad(x, WHISTLE_RESOLUTION)
    response = 10 ** (-np.interp(np.fft.rfftfreq(len(padded), 1 / MODEL_RATE), hz, excess) / 20)
    return np.fft.irfft(np.fft.rfft(padded) * response, len(padded))[WHISTLE_RESOLUTION:-WHISTLE_RESOLUTION]


def read(phonemes, speaker, pace):
    """The speaker's own voice saying the phonemes, at the model's pitch, and the times (s) at which each phoneme
    starts, with the end of the last."""
    x, frames = _model()[0].run(None, inputs(phonemes, style(speaker, phonemes), pace))
    if frames.sum() * FRAME != x.shape[1]:
        raise RuntimeError(f"the network's {DURATIONS} is not the phonemes' durations")
    starts = np.maximum(np.cumsum(frames[0])[:-1] - LEAD, 0) * FRAME / MODEL_RATE
    return signal.resample_poly(_unwhistled(x[0].astype(float)), RATE // 300, MODEL_RATE // 300), starts
