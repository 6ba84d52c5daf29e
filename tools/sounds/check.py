"""Measurements of the finished files. Faults fail the check; misheard words are listed to be judged."""

import re
from pathlib import Path

import numpy as np

import mandarin
import praat
from audio import ASSETS, RATE, audible, duration, envelope, loudness, read, rms, run, scratch, to_db, write_wav
from catalogue import CATALOGUE, time_limit
from lines import MANDARIN, read_lines

RECOGNISER = Path("/usr/share/pocketsphinx/model/en-us")
MOST_BYTES = 12e6


def _load(name):
    return read(ASSETS / f"{name}.ogg")


def _seam_faults(x):
    """Compares the place where a loop joins with the rest of it."""
    joined = np.roll(x, len(x) // 2)
    seam = len(x) // 2
    bend = np.abs(np.diff(joined, 2))
    if bend[seam - 2:seam].max() > max(5 * rms(bend[seam - 500:seam + 500]), 0.004):
        yield "clicks where it loops"
    level = envelope(joined)
    if level[seam] < np.percentile(level, 2) / 2:
        yield "has a gap where it loops"


def signal_faults(name):
    asset, x = CATALOGUE[name], _load(name)
    faults = []
    if to_db(np.abs(x).max()) > -1:
        faults.append("is close to clipping")
    if abs(loudness(x) - asset.level) > 1.5:
        faults.append(f"is at {loudness(x):.1f} dB, not {asset.level}")
    first, last = audible(x, -48)
    if asset.loops:
        faults += _seam_faults(x)
    elif max(first, len(x) - last) > 0.03 * RATE:
        faults.append("starts or ends in silence")
    return [f"{name} {fault}" for fault in faults]


def _words(text):
    return re.findall(r"[a-z']+", text.lower())


def _edit_distance(said, heard):
    row = list(range(len(heard) + 1))
    for word in said:
        above, row = row, [row[0] + 1]
        for index, other in enumerate(heard):
            row.append(min(row[-1] + 1, above[index + 1] + 1, above[index] + (word != other)))
    return row[-1]


def recognise(line):
    """What a speech recogniser makes of an English line."""
    with scratch() as folder:
        x = np.pad(_load(line.english_name), RATE // 3)
        # The recogniser's front end needs a noise floor.
        write_wav(folder / "x.wav", x + np.random.default_rng(1).normal(0, 2e-4, len(x)), 16000)
        (folder / "list").write_text("x\n")
        run("pocketsphinx_batch", "-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav",
            "-ctl", folder / "list", "-hyp", folder / "heard", "-hmm", RECOGNISER / "en-us",
            "-lm", RECOGNISER / "en-us.lm.bin", "-dict", RECOGNISER / "cmudict-en-us.dict")
        return (folder / "heard").read_text().split("(")[0].strip()


def _has_tone(tone, semitones):
    """Whether a vowel's pitch, in semitones about the speaker's middle, has the shape of that tone."""
    start, middle, end = (np.median(third) for third in np.array_split(semitones, 3))
    return {1: abs(end - start) < 1.5 and middle > 2,
            2: end - start > 2,
            3: middle < -3.5,
            4: start - end > 2.5}[tone]


def tone_faults(line):
    """Tracks the pitch of a Mandarin line, spoken afresh so that each syllable's place is known."""
    if len(mandarin.parse(line.pinyin)) != len(re.findall(r"\w", line.hanzi)):
        return [f"{line.id}: the pinyin and the hanzi differ in length"]
    voice = MANDARIN[line.speaker]
    x, vowels = mandarin.perform(line.pinyin, voice)
    times, hz = praat.track(x, (voice.pitch * 0.55, voice.pitch * 1.8))
    faults = []
    for syllable, start, end in vowels:
        semitones = 12 * np.log2(hz[(times > start) & (times < end - 0.015)] / voice.pitch)
        if syllable.tone != mandarin.NEUTRAL and (len(semitones) < 6 or not _has_tone(syllable.tone, semitones)):
            faults.append(f"{line.id}: {syllable.pinyin}{syllable.tone} does not have its tone")
    return faults


def _report_english(lines, pool):
    errors = {}
    for line, heard in zip(lines, pool.map(recognise, lines)):
        said = _words(line.english)
        wrong = _edit_distance(said, _words(heard))
        errors.setdefault(line.speaker, []).append((wrong, len(said)))
        if wrong >= len(said) / 2:
            print(f"misheard {line.english_name}: '{line.english}' as '{heard}'")
    for speaker, counts in errors.items():
        wrong, total = np.sum(counts, axis=0)
        print(f"English, {speaker}: {wrong} of {total} words wrong")


def report(names, pool):
    lines = read_lines()
    _report_english([line for line in lines if line.english_name in names], pool)

    faults = sum(pool.map(signal_faults, names), [])
    faults += sum(pool.map(tone_faults, [line for line in lines if line.id in names]), [])
    for line in lines:
        for name in {line.id, line.english_name}.intersection(names):
            seconds = duration(_load(name))
            if seconds > time_limit(line) + 0.05:
                faults.append(f"{name} takes {seconds:.2f} s, not {time_limit(line)}")
    files = list(ASSETS.glob("*.ogg"))
    faults += [f"{file.name} has no source" for file in files if file.stem not in CATALOGUE]
    size = sum(file.stat().st_size for file in files)
    if size > MOST_BYTES:
        faults.append("the sounds are too large together")

    print(*faults, f"{len(names)} sounds checked, {len(faults)} faults; {size / 1e6:.1f} MB in all", sep="\n")
    return 1 if faults else 0
