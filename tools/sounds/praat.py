"""Pitch tracking and overlap-add resynthesis, done by Praat."""

import numpy as np
from scipy import signal

from audio import HERE, duration, read, run, samples, scratch, write_wav

# Seconds of silence at each end: Praat cannot analyse the very ends of a sound, nor make it more than three times as long.
MARGIN = 0.2


def _praat(script, *arguments):
    return run("praat_nogui", "--no-pref-files", "--run", HERE / script, *arguments)


def _write_tier(folder, kind, seconds, points):
    rows = [f"{time + MARGIN} {value}" for time, value in points]
    header = ['File type = "ooTextFile"', f'Object class = "{kind}"', f"0 {seconds + 2 * MARGIN} {len(rows)}"]
    (folder / kind).write_text("\n".join(header + rows) + "\n")


def track(x, pitch_range):
    """Times and pitches (Hz) of the voiced frames."""
    with scratch() as folder:
        write_wav(folder / "x.wav", np.pad(x, samples(MARGIN)))
        rows = np.array(_praat("pitch.praat", folder / "x.wav", *pitch_range).split(), float).reshape(-1, 2)
    return rows[:, 0] - MARGIN, rows[:, 1]


def reshape(x, pitch_range, melody, formants, stretch=()):
    """The voice with a new melody, timing and head size.

    `melody` is (time, Hz) points; `stretch` is (from, to, factor) spans. Both are in the time of `x`.
    """
    edge = 0.0005
    timing = [(-edge, 1), *((time, by) for start, end, by in stretch if end > start + edge
                            for time in (start, end - edge)), (duration(x), 1)]
    with scratch() as folder:
        write_wav(folder / "source.wav", np.pad(x, samples(MARGIN)) * 0.5 / np.abs(x).max())
        # Resampling moves the formants; the tiers allow for what it does to pitch and time.
        _write_tier(folder, "PitchTier", duration(x), [(time, hz / formants) for time, hz in melody])
        _write_tier(folder, "DurationTier", duration(x), [(time, by * formants) for time, by in timing])
        _praat("reshape.praat", folder, *pitch_range)
        result = signal.resample_poly(read(folder / "result.wav"), 100, round(100 * formants))
    return result[samples(MARGIN):-samples(MARGIN)]
