"""Mono signals as numpy arrays at one sample rate: files, filters, edges and levels."""

import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

RATE = 44100
WHISTLE_RESOLUTION = 4096  # samples in the spectra that find a vocoder's narrow lines: 5 to 6 Hz
HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets" / "sounds"


def run(*command, stdin=None):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode()}")
    return done.stdout


@contextmanager
def scratch():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)


def read(path):
    raw = run("sox", "-D", "-G", path, "-t", "f32", "-c", 1, "-r", RATE, "-")
    return np.frombuffer(raw, np.float32).astype(float)


def write_wav(path, x, rate=RATE):
    if rate != RATE:
        x = signal.resample_poly(x, rate, RATE)
    wavfile.write(path, rate, np.round(np.clip(x, -1, 1) * 32767).astype(np.int16))


def write_ogg(path, x, rate):
    with scratch() as folder:
        write_wav(folder / "x.wav", x, rate)
        # With a fixed serial number, a sound that has not changed keeps its bytes.
        run("oggenc", "-Q", "-q", 4, "--serial", 1, "-o", path, folder / "x.wav")


def samples(seconds):
    return round(seconds * RATE)


def duration(x):
    return len(x) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def to_db(amplitude):
    return 20 * np.log10(amplitude + 1e-9)


def rms(x):
    return np.sqrt(np.mean(x * x))


def curve(count, values):
    """Straight lines through evenly spaced values, as `count` numbers."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def mix(*parts):
    """The sum of (start in seconds, signal) parts."""
    out = np.zeros(max(samples(start) + len(x) for start, x in parts))
    for start, x in parts:
        out[samples(start):samples(start) + len(x)] += x
    return out


def fold(x, seconds):
    """A loop of that length: whatever rings past its end is laid over its start."""
    count = samples(seconds)
    return np.pad(x, (0, -len(x) % count)).reshape(-1, count).sum(axis=0)


def band(x, low, high, order=2):
    """A band-pass filter. It treats the signal as a ring, so a loop stays a loop."""
    hz = np.maximum(np.fft.rfftfreq(len(x), 1 / RATE), 1)
    response = ((1 + (low / hz) ** (2 * order)) * (1 + (hz / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(x) * response, len(x))


def band_once(x, low, high, order=2):
    """The same filter for a sound that does not loop."""
    return band(np.pad(x, samples(0.05)), low, high, order)[samples(0.05):-samples(0.05)]


def envelope(x, window=0.01):
    return np.sqrt(np.maximum(ndimage.uniform_filter1d(x * x, samples(window), mode="constant"), 0))


def fade(x, rise, fall):
    t = np.arange(len(x)) / RATE
    ramps = np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
    return x * np.sin(ramps * np.pi / 2) ** 2


def audible(x, floor=-42):
    """First and last sample that is within `floor` dB of the loudest moment."""
    level = envelope(x)
    return np.flatnonzero(level > level.max() * gain(floor))[[0, -1]]


def trim(x, floor=-42):
    first, last = audible(x, floor)
    return fade(x[first:last + 1], 0.002, 0.015)


def loudness(x):
    """Level in dB of the moments that sound, without the bass that a tablet cannot play."""
    level = envelope(band(x, 150, RATE, order=1), 0.05)
    return to_db(rms(level[level > level.max() * gain(-15)]))


def levelled(x, target, ceiling):
    """The signal at loudness `target`, with its peaks eased down to `ceiling` (both dB)."""
    span = samples(0.008)
    for _ in range(3):
        x = x * gain(target - loudness(x))
        room = np.minimum(1, gain(ceiling) / (np.abs(x) + 1e-9))
        room = ndimage.minimum_filter1d(room, 2 * span + 1, mode="wrap")
        for _ in range(2):
            room = ndimage.uniform_filter1d(room, span, mode="wrap")
        x = x * room
    return x


def unwhistled(x, rate):
    """The speech without the steady narrow lines that a neural vocoder adds above 3.5 kHz (most at multiples of its
    frame rate): every line that stands out of the speech's own pooled spectrum is brought down to its neighbourhood by
    a filter of the same shape. `rate` is the speech's own."""
    hz, power = signal.welch(x, rate, nperseg=WHISTLE_RESOLUTION, noverlap=WHISTLE_RESOLUTION * 3 // 4)
    decibels = 10 * np.log10(power + 1e-20)
    excess = decibels - ndimage.median_filter(decibels, round(500 / hz[1]) | 1, mode="nearest")
    excess = np.where((hz > 3500) & (excess > 1.5), excess, 0)
    padded = np.pad(x, WHISTLE_RESOLUTION)
    response = 10 ** (-np.interp(np.fft.rfftfreq(len(padded), 1 / rate), hz, excess) / 20)
    return np.fft.irfft(np.fft.rfft(padded) * response, len(padded))[WHISTLE_RESOLUTION:-WHISTLE_RESOLUTION]
