"""Measurements of the finished files. Faults fail the check; misheard words are listed to be judged."""

import re
from functools import partial

import numpy as np

import listening
import mandarin
from audio import ASSETS, RATE, audible, duration, envelope, loudness, read, rms, to_db
from catalogue import CATALOGUE, time_limit
from lines import MANDARIN, read_lines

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


def syllable_faults(line):
    """A Mandarin line must give every character its syllable, or the tones fall on the wrong words."""
    if len(mandarin.syllables(line.pinyin)) != len(re.findall(r"\w", line.hanzi)):
        return [f"{line.id}: the pinyin and the hanzi differ in length"]
    return []


def _voices(names):
    """(line, language, file name) of every voice among the names."""
    for line in read_lines():
        for language, name in (("en", line.english_name), ("zh", line.id)):
            if name in names:
                yield line, language, name


def _each_twice(speakers):
    """Whether a classifier can learn every speaker from the lines left in."""
    return len(set(speakers)) > 1 and min(speakers.count(speaker) for speaker in speakers) > 1


def _listen(voices, revision, recogniser, pool):
    """Per language: errors by speaker, the speaker classifier's accuracy and the pitch's leaps."""
    sounds = pool.map(partial(listening.load, revision=revision), [name for _, _, name in voices])
    heard_at = [(voice, x) for voice, x in zip(voices, sounds) if x is not None]
    results = {}
    for language, units in (("en", listening.english_words), ("zh", listening.hanzi)):
        chosen = [(line, name, x) for (line, spoken, name), x in heard_at if spoken == language]
        if not chosen:
            continue
        heard = recogniser([x for _, _, x in chosen], language)
        counts = {}
        for (line, name, _), text in zip(chosen, heard):
            said = units(line.english if language == "en" else line.hanzi)
            wrong, total = listening.errors(said, units(text))
            counts.setdefault(line.speaker, []).append((wrong, total))
            if revision is None and wrong:
                print(f"heard {name} as '{text.strip()}'")
        features = pool.map(listening.voice_features, [x for _, _, x in chosen])
        speakers = [line.speaker for line, _, _ in chosen]
        leaps = pool.starmap(listening.largest_leap, [(x, line.speaker, language) for line, _, x in chosen])
        results[language] = dict(
            errors={speaker: np.sum(pairs, axis=0) for speaker, pairs in counts.items()},
            speakers=listening.speaker_accuracy(features, speakers) if _each_twice(speakers) else None,
            leap=max(leap for leap, _ in leaps), leaping=sum(count > 0 for _, count in leaps), lines=len(leaps))
    return results


def _table(columns):
    """The measurements of each (title, language, results) column as a Markdown table."""
    def cell(results, language, row):
        measured = results.get(language)
        if measured is None:
            return "–"
        if row == "speaker":
            return "–" if measured["speakers"] is None else "{:.0%} ({:.0%})".format(*measured["speakers"])
        if row == "leap":
            return f"{measured['leap']:.1f} st; {measured['leaping']} of {measured['lines']}"
        counts = measured["errors"].values() if row == "all" else [measured["errors"].get(row)]
        counts = [count for count in counts if count is not None]
        if not counts:
            return "–"
        wrong, total = np.sum(counts, axis=0)
        return f"{wrong / total:.1%} of {total}"

    rows = [*MANDARIN, "all", "speaker", "leap"]
    titles = {"all": "all speakers", "speaker": "speaker told apart (mean recall)",
              "leap": "largest pitch step in 5 ms; lines with one over 4 st"}
    out = ["| | " + " | ".join(title for title, _, _ in columns) + " |", "|---" * (len(columns) + 1) + "|"]
    for row in rows:
        out.append(f"| {titles.get(row, row)} | " + " | ".join(cell(results, language, row)
                                                          for _, language, results in columns) + " |")
    return "\n".join(out)


def report(names, pool, against=None):
    """Faults fail the check. With `against`, a git revision, its voices are measured beside the present ones."""
    lines = read_lines()
    voices = list(_voices(names))
    if voices:
        recogniser = listening.Recogniser()
        new = _listen(voices, None, recogniser, pool)
        old = _listen(voices, against, recogniser, pool) if against else {}
        columns = [(f"{language_name} {age}", language, results)
                   for language, language_name in (("en", "English"), ("zh", "Mandarin"))
                   for age, results in (("before", old), ("now", new)) if results is new or against]
        print("Words wrong (English) or characters wrong (Mandarin), by speaker:", _table(columns), sep="\n")

    faults = sum(pool.map(signal_faults, names), [])
    faults += sum((syllable_faults(line) for line in lines if line.id in names), [])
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
