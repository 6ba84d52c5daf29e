"""Fits each character's Mandarin numbers by gradient, one set for short lines and one for long.

The speech network is converted to PyTorch, so that a listener's certainty of a line's right characters can be followed
back to the 256 numbers that choose the speaker. Half of each character's lines of each length are fitted on; the other
half are left for judging the result with a stronger listener, which the fit never hears.

  generate fit [SPEAKER...]   fit the characters named (all by default) and write their numbers to styles/
"""

import functools
import os
import sys
import textwrap
import time

import numpy as np
import torch
from scipy import signal
from torch import nn

import kokoro
import mandarin
import praat
from lines import MANDARIN, read_lines

# whisper-small hears a line with its gradient in twice the time of whisper-base, but as a guide it found numbers that
# the stronger listener heard better; base, two lines a step, was a noisier guide that helped only the dog.
LISTENER = "openai/whisper-small"
THREADS = int(os.environ.get("FIT_THREADS", 5))
STEPS = 12
BATCH = None  # lines in each step; None is all the fitted lines of the set
LEARNING_RATE = 0.002
STAY = 4.0  # the weight of the change from the present numbers, as a share of their power
MOST_PITCH_SHIFT = 1.0  # semitones that the median pitch of the fitted lines may move
HALVINGS = 4  # times that fitted numbers which move it further are moved back halfway before they are given up
PITCH_LINES = 6  # of the fitted lines, those whose pitch is measured
MOST_APART = 3  # how much further than a nudge the converted network may be from the ONNX one
FITTED = "Fitted by gradient (fit.py) from the numbers that were there before."


def halves():
    """(lines fitted on, lines judged on) for each character and length: every other line of the table."""
    spoken = read_lines()
    split = {}
    for speaker in MANDARIN:
        for long in (False, True):
            chosen = [line for line in spoken if line.speaker == speaker
                      and kokoro.is_long(mandarin.phonemes(line.pinyin)) == long]
            split[speaker, long] = chosen[::2], chosen[1::2]
    return split


class _Lstm(nn.Module):
    """ONNX's bidirectional LSTM (gates input, output, forget, cell) as PyTorch's (input, forget, cell, output)."""

    def __init__(self, w, r, b):
        super().__init__()
        hidden = r.shape[-1]
        self.lstm = nn.LSTM(w.shape[-1], hidden, bidirectional=True)
        order = torch.cat([torch.arange(gate * hidden, (gate + 1) * hidden) for gate in (0, 2, 3, 1)])
        with torch.no_grad():
            for direction, suffix in enumerate(("", "_reverse")):
                getattr(self.lstm, f"weight_ih_l0{suffix}").copy_(w[direction][order])
                getattr(self.lstm, f"weight_hh_l0{suffix}").copy_(r[direction][order])
                getattr(self.lstm, f"bias_ih_l0{suffix}").copy_(b[direction][:4 * hidden][order])
                getattr(self.lstm, f"bias_hh_l0{suffix}").copy_(b[direction][4 * hidden:][order])

    def forward(self, x, h, c):
        y, (h, c) = self.lstm(x, (h, c))
        return y.view(y.shape[0], y.shape[1], 2, -1).permute(0, 2, 1, 3), h, c


class _Stft(nn.Module):
    """ONNX's one-sided STFT of a real signal, as [batch, frames, bins, real and imaginary]."""

    def __init__(self, step, window, length):
        super().__init__()
        self.step, self.length = step, length
        self.register_buffer("window", window)

    def forward(self, x):
        x = x[..., 0] if x.dim() == 3 else x
        spectrum = torch.fft.rfft(x.unfold(-1, self.length, self.step) * self.window)
        # The graph takes the phase as atan(imag / real) and turns it by half a circle on imag's sign, so where real is
        # negative, the sign of an imaginary part that is zero but for rounding decides between +π and -π, and the
        # network hears the difference. The first and last bins' are exactly zero here; the reference's transform
        # leaves them a rounding error, at the first bin about -4.5e-7 of the real part, at the last mostly negative.
        real = torch.where(spectrum.real == 0, 1e-12, spectrum.real)
        imag = spectrum.imag.clone()
        imag[..., 0] = -4.5e-7 * real[..., 0]
        imag[..., -1] = -1e-12
        return torch.stack([real, imag], -1)


class _Clamp(nn.Module):
    def __init__(self, low, high):
        super().__init__()
        self.low, self.high = low, high

    def forward(self, x):
        return torch.clamp(x, self.low, self.high)


@functools.cache
def network():
    """The speech network in PyTorch. The converter lacks some of the graph's newer operators, and reads two others
    wrongly (a clip with no upper bound, a cumulative sum forward); those are given here."""
    import onnx
    from huggingface_hub import hf_hub_download
    from onnx2torch import convert
    from onnx2torch.node_converters import registry
    from onnx2torch.node_converters.cumsum import OnnxCumSum
    from onnx2torch.node_converters.reduce import OnnxReduceStaticAxes
    from onnx2torch.utils.common import OnnxMapping, OperationConverterResult, get_const_value

    table = registry._CONVERTER_REGISTRY

    def key(operator, version):
        return registry.OperationDescription("", operator, version)

    # Newer versions that differ from the older only in types or attributes this graph does not use.
    for operator, new, old in (("Shape", 19, 15), ("ConstantOfShape", 20, 9), ("Equal", 19, 13), ("Cast", 19, 13),
                               ("Reshape", 19, 14), ("GreaterOrEqual", 16, 12), ("Resize", 19, 13), ("Pad", 19, 13),
                               ("ScatterND", 18, 16)):
        table[key(operator, new)] = table[key(operator, old)]

    def mapped(node, module, inputs):
        return OperationConverterResult(module, OnnxMapping(inputs=tuple(inputs), outputs=node.output_values))

    def constants(node, graph, names):
        return [get_const_value(name, graph) if name else None for name in names]

    table[key("Clip", 13)] = lambda node, graph: mapped(node, _Clamp(*(
        None if value is None else float(value) for value in constants(node, graph, (list(node.input_values[1:])
                                                                                     + ["", ""])[:2]))),
        node.input_values[:1])
    table[key("CumSum", 14)] = lambda node, graph: mapped(node, OnnxCumSum(
        bool(node.attributes.get("exclusive", 0)), bool(node.attributes.get("reverse", 0))), node.input_values)
    table[key("ReduceMean", 18)] = lambda node, graph: mapped(node, OnnxReduceStaticAxes(
        "ReduceMean", constants(node, graph, node.input_values[1:2])[0].tolist(), node.attributes.get("keepdims", 1)),
        node.input_values[:1])
    table[key("LSTM", 14)] = lambda node, graph: mapped(node, _Lstm(*constants(node, graph, node.input_values[1:4])),
                                                        [node.input_values[index] for index in (0, 5, 6)])
    table[key("STFT", 17)] = lambda node, graph: mapped(node, _Stft(*(
        value if index == 1 else int(value)
        for index, value in enumerate(constants(node, graph, node.input_values[1:4])))), node.input_values[:1])

    model = convert(onnx.load(hf_hub_download(kokoro.MODEL, "onnx/model.onnx"))).eval()
    model.requires_grad_(False)
    return model


def speak(phonemes, style, pace):
    """The network's 24 kHz samples, differentiable in the style."""
    ids = kokoro.inputs(phonemes, None, pace)["input_ids"]
    return network()(torch.from_numpy(ids), style, torch.tensor([pace], dtype=torch.float32))[0]


def reference(phonemes, style, pace):
    """The ONNX network's samples, as the generator makes them."""
    return kokoro._model()[0].run(None, kokoro.inputs(phonemes, style, pace))[0][0]


def conversion_check(listener, count=3):
    """Whether the PyTorch network says what the ONNX one says, and the listener hears what its own feature extractor
    gives it. The network's sine source turns rounding into phase, so samples cannot agree to rounding: what is
    compared is the log-mel spectrum, against how far the ONNX network's own output moves when its numbers are moved by
    a millionth."""
    rng = np.random.default_rng(0)
    apart = []
    for line in read_lines()[:count]:
        phonemes = mandarin.phonemes(line.pinyin)
        style, pace = kokoro.style(line.speaker, phonemes), MANDARIN[line.speaker].pace
        made = reference(phonemes, style, pace)
        nudged = reference(phonemes, style * (1 + 1e-6 * rng.standard_normal(style.shape, np.float32)), pace)
        x16 = signal.resample_poly(made, listener.up, listener.down)
        expected = listener.features(x16, sampling_rate=16000, return_tensors="np").input_features[0]
        with torch.no_grad():
            converted = speak(phonemes, torch.from_numpy(style), pace)
            resampled = listener.resampled(torch.from_numpy(made)).numpy()
            heard = listener.log_mel(torch.from_numpy(resampled)).numpy()
            mels = [listener.log_mel(listener.resampled(torch.from_numpy(x))).numpy() for x in (converted.numpy(),
                                                                                                nudged)]
        frames = len(made) * 100 // kokoro.MODEL_RATE
        # The log-mel is log10 of power, less 4 and over 4: a unit of it is 40 dB.
        converted_db, nudged_db = (40 * np.abs(mel - heard)[:, :frames].mean() for mel in mels)
        listening_error = max(np.abs(resampled - x16).max(), np.abs(heard - expected).max())
        print(f"{line.id}: the converted network's log-mel is {converted_db:.2f} dB from the ONNX one's on average, "
              f"a nudge of the numbers moves it {nudged_db:.2f} dB; the listener's own pieces differ by at most "
              f"{listening_error:.1e}")
        if listening_error > 1e-4:
            raise RuntimeError("the listener's resampling or log-mel differs from its feature extractor's")
        apart.append(converted_db / nudged_db)
    if max(apart) > MOST_APART:
        raise RuntimeError("the converted network does not say what the ONNX one says")


class Listener:
    """Whisper's certainty of a line's characters, from the model's own output, as a loss that can be followed back."""

    def __init__(self):
        from transformers import WhisperFeatureExtractor, WhisperForConditionalGeneration, WhisperTokenizer

        self.features = WhisperFeatureExtractor.from_pretrained(LISTENER)
        self.tokenizer = WhisperTokenizer.from_pretrained(LISTENER, language="zh", task="transcribe")
        self.model = WhisperForConditionalGeneration.from_pretrained(LISTENER, dtype=torch.float32).eval()
        self.model.requires_grad_(False)
        self.mel = torch.from_numpy(self.features.mel_filters).float()  # [bins, mel bands]
        # scipy's resample_poly from 24 to 16 kHz (up 2, down 3): its low-pass filter, led by its padding.
        self.up, self.down = 2, 3
        half = 10 * self.down
        kernel = signal.firwin(2 * half + 1, 1 / self.down, window=("kaiser", 5.0)) * self.up
        self.lead = self.down - half % self.down
        self.kernel = torch.from_numpy(np.r_[np.zeros(self.lead), kernel]).float()

    def resampled(self, x):
        """24 kHz to 16 kHz, as scipy's resample_poly does it."""
        stuffed = torch.zeros(len(x) * self.up, dtype=x.dtype).index_put((torch.arange(len(x)) * self.up,), x)
        taps = len(self.kernel)
        full = nn.functional.conv1d(stuffed.view(1, 1, -1), self.kernel.flip(0).view(1, 1, -1), padding=taps - 1)
        start = (10 * self.down + self.lead) // self.down
        return full.view(-1)[::self.down][start:start - (-len(x) * self.up // self.down)]

    def log_mel(self, x16):
        """The feature extractor's log-mel: 30 s padded, 25 ms Hann frames every 10 ms, log10, 8 decades, scaled."""
        padded = nn.functional.pad(x16, (0, self.features.n_samples - len(x16)))
        frames = torch.stft(padded, self.features.n_fft, self.features.hop_length,
                            window=torch.hann_window(self.features.n_fft), center=True, pad_mode="reflect",
                            return_complex=True)
        power = frames[:, :-1].abs() ** 2
        spectrum = torch.log10(torch.clamp(self.mel.T @ power, min=1e-10))
        spectrum = torch.maximum(spectrum, spectrum.max() - 8)
        return (spectrum + 4) / 4

    def loss(self, x24, text):
        """Teacher-forced cross-entropy of the text's tokens, after the prompt that asks for Mandarin."""
        tokens = torch.tensor([self.tokenizer(text).input_ids])
        prompt = len(self.tokenizer.prefix_tokens)
        features = self.log_mel(self.resampled(x24)).unsqueeze(0)
        logits = self.model(input_features=features, decoder_input_ids=tokens[:, :-1]).logits
        return nn.functional.cross_entropy(logits[0, prompt - 1:], tokens[0, prompt:])


def _median_pitch(lines, style, speaker):
    """The median pitch in semitones of the model's own voice in the lines, before the character's moves."""
    hz = np.concatenate([praat.track(signal.resample_poly(reference(phonemes, style, MANDARIN[speaker].pace),
                                                          441, 240), mandarin.PITCH_RANGE)[1]
                         for phonemes in lines])
    return 12 * np.log2(np.median(hz))


def fit(speaker, long, lines, listener, seed=0):
    """New numbers for one character and length, and the losses at the start and the end."""
    start = torch.from_numpy(kokoro.styles(speaker)[int(long)].copy()).view(1, -1)
    style = start.clone().requires_grad_(True)
    optimiser = torch.optim.Adam([style], lr=LEARNING_RATE)
    spoken = [(mandarin.phonemes(line.pinyin), line.hanzi) for line in lines]
    pace = MANDARIN[speaker].pace
    power = float(start.pow(2).mean())
    order = np.random.default_rng(seed)
    losses = []
    for step in range(STEPS):
        chosen = order.choice(len(spoken), min(BATCH or len(spoken), len(spoken)), replace=False)
        heard = sum(listener.loss(speak(spoken[index][0], style, pace), spoken[index][1]) for index in chosen)
        heard = heard / len(chosen)
        change = STAY * (style - start).pow(2).mean() / power
        optimiser.zero_grad()
        (heard + change).backward()
        optimiser.step()
        losses.append(heard.item())
        print(f"{speaker} {'long' if long else 'short'} step {step}: heard {heard.item():.3f}, change "
              f"{change.item():.4f}", flush=True)
    new = style.detach().numpy()[0]
    old = start.numpy()[0]
    new, shift = _within_register(spoken, old, new, speaker)
    print(f"{speaker} {'long' if long else 'short'}: median pitch moved {shift:+.2f} st", flush=True)
    return new, losses


def _within_register(spoken, old, new, speaker):
    """The fitted numbers, moved back halfway while they move the voice out of the character's register, and the
    shift that they were measured to give; today's numbers if no halving brings it within."""
    phonemes = [phoneme for phoneme, _ in spoken][:PITCH_LINES]
    before = _median_pitch(phonemes, old.reshape(1, -1), speaker)
    for _ in range(HALVINGS + 1):
        new = new.astype(np.float32)
        shift = _median_pitch(phonemes, new.reshape(1, -1), speaker) - before
        if abs(shift) <= MOST_PITCH_SHIFT:
            return new, shift
        new = (new + old) / 2
    return old, 0.0


def write_styles(speaker, sets, note):
    """The character's two sets as styles/ keeps them, after a note of where they came from."""
    header = (f"The {speaker}'s Mandarin voice: the 256 numbers that the speech model takes to choose a speaker (128 "
              f"for the timbre, then 128 for the rhythm and melody), for lines of fewer than {kokoro.SHORTEST_LONG} "
              f"phonemes, then for longer ones. {note}")
    with open(kokoro.STYLES / f"{speaker}.txt", "w") as file:
        file.write("".join(f"# {row}\n" for row in textwrap.wrap(header, 116)))
        np.savetxt(file, np.reshape(sets, (-1, 16)), fmt="%8.5f")


def main(speakers):
    torch.set_num_threads(THREADS)
    listener = Listener()
    conversion_check(listener)
    split = halves()
    for speaker in speakers or list(MANDARIN):
        started = time.monotonic()
        sets = [fit(speaker, long, split[speaker, long][0], listener)[0] for long in (False, True)]
        write_styles(speaker, sets, FITTED)
        print(f"{speaker}: fitted in {(time.monotonic() - started) / 60:.1f} minutes", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
