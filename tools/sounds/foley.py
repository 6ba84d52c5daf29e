"""What the effects are built from: noise, knocks, bubbles and bells. Every piece peaks near 1."""

import numpy as np
from scipy import signal

from audio import RATE, band, clock, curve, fade, fold, mix, rms, samples

_random = np.random.default_rng()


def seed(number):
    global _random
    _random = np.random.default_rng(number)


def between(low, high):
    """A random number, each octave equally likely."""
    return np.exp(_random.uniform(np.log(low), np.log(high)))


def _noise(seconds, low, high, order=2):
    x = band(_random.standard_normal(samples(seconds)), low, high, order)
    return x / rms(x)


def hiss(seconds, low, high):
    """Steady noise between two frequencies. It loops."""
    return _noise(seconds, low, high) / 3


def flutter(seconds, hz, depth):
    """A gain that wanders about 1, up to `hz` times a second. It loops."""
    return np.exp(depth * _noise(seconds, 1.5, hz, order=4))


def decay(seconds, time_constant, attack=0.001):
    return fade(np.exp(-clock(seconds) / time_constant), attack, seconds / 4)


def burst(time_constant, low, high, attack=0.0005):
    """Noise that dies away: a tick, a crack, a puff."""
    seconds = 6 * time_constant + attack
    return hiss(seconds, low, high) * decay(seconds, time_constant, attack)


def swish(seconds, centres, shape=(0, 1, 0.5, 0)):
    """Noise whose centre frequency moves through `centres`."""
    count = samples(seconds)
    place = curve(count, range(len(centres)))
    layers = (hiss(seconds, hz / 1.5, hz * 1.5) * np.maximum(0, 1 - abs(place - index))
              for index, hz in enumerate(centres))
    return sum(layers) * curve(count, shape) ** 1.5


def glide(hz, seconds):
    return np.sin(2 * np.pi * np.cumsum(curve(samples(seconds), hz)) / RATE)


def ring(hz, time_constant, partials):
    """A struck object. `partials` is (frequency ratio, strength) pairs; the higher die sooner."""
    seconds = 6 * time_constant
    x = sum(strength * glide([hz * ratio] * 2, seconds) * decay(seconds, time_constant / ratio ** 0.7)
            for ratio, strength in partials)
    return x / np.abs(x).max()


def wood(hz, time_constant=0.025):
    body = ring(hz, time_constant, [(1, 1), (1.62, 0.6), (2.57, 0.5), (4.1, 0.3)])
    return mix((0, body), (0, 0.4 * burst(0.003, hz, hz * 6)))


def metal(hz, time_constant):
    return ring(hz, time_constant, [(1, 1), (1.006, 0.5), (1.73, 0.45), (2.33, 0.3), (3.1, 0.1)])


def note(name):
    """The frequency of a natural note such as 'G5'."""
    return 440 * 2 ** (("C D EF G A B".index(name[0]) - 9) / 12 + int(name[1]) - 4)


def chime(notes, step, time_constant):
    """Small tuned bars, one every `step` seconds."""
    return mix(*((index * step, ring(note(name), time_constant, [(1, 1), (2, 0.12), (2.76, 0.1), (4, 0.03)]))
                 for index, name in enumerate(notes.split())))


def bubble(hz, rise=0.5, cycles=14, attack=0.001):
    """An air pocket in a liquid: a short tone that rises as it nears the surface."""
    seconds = 5 * cycles / hz
    return glide([hz, hz * (1 + rise), hz * (1 + 1.6 * rise)], seconds) * decay(seconds, cycles / hz, attack)


def scatter(seconds, per_second, make):
    """Pieces from `make` at random times and strengths."""
    starts = _random.uniform(0, seconds, round(seconds * per_second))
    return mix(*((start, between(0.2, 1) * make()) for start in starts))


def beat(seconds, count, make, looseness=0.15):
    """`count` pieces from `make`, about evenly spaced, as by hand."""
    step = seconds / count
    return mix(*(((index + _random.uniform(0, looseness)) * step, between(0.7, 1) * make()) for index in range(count)))


def grains(seconds, per_second, low, high):
    """Many tiny ticks: crumbs, crackle, spitting fat."""
    def tick():
        hz = between(low, high)
        return burst(between(0.0006, 0.002), hz / 1.4, hz * 1.4, attack=0.0002)
    return scatter(seconds, per_second, tick)


def shaped(x, shape):
    return x * curve(len(x), shape)


def loop(seconds, *layers):
    return sum(fold(layer, seconds) for layer in layers)


def room(x, wet=0.12):
    """The short echo of a small kitchen."""
    echo = burst(0.05, 300, 4500, attack=0.012)
    return mix((0, x), (0.008, wet * signal.fftconvolve(x, echo / np.linalg.norm(echo))))
