"""The neural model behind the Mandarin and the cat's English: Kokoro-82M, given phonemes and a speaker's numbers."""

import functools

import numpy as np
from scipy import signal

import models
from audio import HERE, RATE, unwhistled

MODEL = "onnx-community/Kokoro-82M-v1.0-ONNX"
MODEL_RATE = 24000
STYLES = HERE / "styles"  # the numbers that choose a speaker: each character's Mandarin, and the cat's English
# A character has one set of numbers for short lines and one for long, as the model's own voices change theirs with
# the length. The lines of this many phonemes or more are long: about half of the lines.
SHORTEST_LONG = 21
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


def read(phonemes, speaker, pace):
    """The speaker's own voice saying the phonemes, at the model's pitch, and the times (s) at which each phoneme
    starts, with the end of the last."""
    x, frames = _model()[0].run(None, inputs(phonemes, style(speaker, phonemes), pace))
    if frames.sum() * FRAME != x.shape[1]:
        raise RuntimeError(f"the network's {DURATIONS} is not the phonemes' durations")
    starts = np.maximum(np.cumsum(frames[0])[:-1] - LEAD, 0) * FRAME / MODEL_RATE
    return signal.resample_poly(unwhistled(x[0].astype(float), MODEL_RATE), RATE // 300, MODEL_RATE // 300), starts
