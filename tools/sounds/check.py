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


def _voices(names, lines):
    """(line, language, file name) of every voice among the names."""
    for line in lines:
        for language, name in (("en", line.english_name), ("zh", line.id)):
            if name in names:
                yield line, language, name


def _each_twice(speakers):
    """Whether a classifier can learn every speaker from the lines left in."""
    return len(set(speakers)) > 1 and min(speakers.count(speaker) for speaker in speakers) > 1


def _counted(chosen, heard, units, show):
    """(wrong, said) by speaker, for the units that `units` makes of a text."""
    counts = {}
    for (line, name, _), text in zip(chosen, heard):
        said = line.english if name != line.id else line.hanzi
        wrong, total = listening.errors(units(said), units(text))
        counts.setdefault(line.speaker, []).append((wrong, total))
        if show and wrong:
            print(f"heard {name} as '{text.strip()}'")
    return {speaker: np.sum(pairs, axis=0) for speaker, pairs in counts.items()}


def _listen(names, revision, recognisers, pool):
    """Per language: errors by listener and speaker, the speaker classifier's accuracy, the pitch's leaps and the
    whistle. A revision's files are scored against the words of its own table."""
    voices = list(_voices(names, read_lines(revision)))
    sounds = pool.map(partial(listening.load, revision=revision), [name for _, _, name in voices])
    heard_at = [(voice, x) for voice, x in zip(voices, sounds) if x is not None]
    results = {}
    for language, units in (("en", listening.english_words), ("zh", listening.hanzi)):
        chosen = [(line, name, x) for (line, spoken, name), x in heard_at if spoken == language]
        if not chosen:
            continue
        measured = results[language] = {}
        for recogniser in recognisers:
            hearing = [voice for voice in chosen if recogniser.hears(voice[1], language)]
            if not hearing:
                continue
            heard = recogniser([x for _, _, x in hearing], language)
            show = revision is None and recogniser is recognisers[-1]
            measured[recogniser.name] = _counted(hearing, heard, units, show)
            if language == "zh":
                measured[f"{recogniser.name} tones"] = _counted(hearing, heard, listening.toned_syllables, False)
        features = pool.map(listening.voice_features, [x for _, _, x in chosen])
        speakers = [line.speaker for line, _, _ in chosen]
        leaps = pool.starmap(listening.largest_leap, [(x, line.speaker, language) for line, _, x in chosen])
        measured["whistle"] = {speaker: listening.whistle([x for line, _, x in chosen if line.speaker == speaker])
                               for speaker in set(speakers)}
        measured["whistle"]["all"] = listening.whistle([x for _, _, x in chosen])
        learnt = _each_twice(speakers)
        measured.update(speakers=listening.speaker_accuracy(features, speakers) if learnt else None,
                        centroids=listening.nearest_centroid(features, speakers) if learnt else None,
                        leap=max(leap for leap, _ in leaps), leaping=sum(count > 0 for _, count in leaps),
                        lines=len(leaps))
    return results


def _cell(old, new, show):
    """A measurement now, after the revision's if there is one."""
    shown = [show(results) for results in (old, new) if results is not None]
    return " → ".join(shown) if shown else "–"


def _share(counts, speaker):
    counts = list(counts.values()) if speaker == "all" else [counts[speaker]] if speaker in counts else []
    if not counts:
        return "–"
    wrong, total = np.sum(counts, axis=0)
    return f"{wrong / total:.1%}"


def _recalls(recalls, right=None):
    """The mean of the speakers' recalls and the lowest of them, after the share of lines told right if given."""
    lowest = min(recalls, key=recalls.get)
    told = f"{np.mean(list(recalls.values())):.0%}; {lowest} {recalls[lowest]:.0%}"
    return told if right is None else f"{right:.0%} ({told})"


def _tables(old, new, listeners):
    """Markdown tables: for each language the errors by speaker, then what tells the voices apart."""
    out = []
    for language, unit in (("en", "words"), ("zh", "characters")):
        if language not in new:
            continue
        before, now = old.get(language) if old is not None else None, new[language]
        measures = [(f"{unit} wrong, {listener}", listener) for listener in listeners]
        if language == "zh":
            measures += [(f"toned syllables wrong, {listener}", f"{listener} tones") for listener in listeners]
        said = {speaker: total for speaker, (_, total) in now[listeners[0]].items()}
        header = ["English" if language == "en" else "Mandarin", *(title for title, _ in measures),
                  "highest narrow line in 4–10 kHz"]
        out += ["", "| " + " | ".join(header) + " |", "|---" * len(header) + "|"]
        for speaker in [*MANDARIN, "all"]:
            total = sum(said.values()) if speaker == "all" else said.get(speaker)
            if total is None:
                continue
            row = [f"{'all speakers' if speaker == 'all' else speaker} ({total} {unit})"]
            row += [_cell(before, now, lambda results, key=key: _share(results.get(key, {}), speaker))
                    for _, key in measures]
            row.append(_cell(before, now, lambda results: "{:.1f} dB at {:.0f} Hz".format(*results["whistle"][speaker])
                              if speaker in results["whistle"] else "–"))
            out.append("| " + " | ".join(row) + " |")
    apart = [("speaker told apart by a classifier: lines (mean recall; lowest)",
              lambda results: "–" if results["speakers"] is None else _recalls(*results["speakers"][::-1])),
             ("speaker told apart by the nearest centroid: mean recall; lowest",
              lambda results: "–" if results["centroids"] is None else _recalls(results["centroids"])),
             ("largest pitch step in 5 ms; lines with one over 4 st",
              lambda results: f"{results['leap']:.1f} st; {results['leaping']} of {results['lines']}")]
    languages = [language for language in ("en", "zh") if language in new]
    out += ["", "| | " + " | ".join({"en": "English", "zh": "Mandarin"}[language] for language in languages) + " |",
            "|---" * (len(languages) + 1) + "|"]
    for title, show in apart:
        out.append(f"| {title} | " + " | ".join(_cell(old.get(language) if old is not None else None, new[language],
                                                       show) for language in languages) + " |")
    return "\n".join(out)


def report(names, pool, against=None, every_line=False):
    """Faults fail the check. With `against`, a git revision, its voices are measured beside the present ones. With
    `every_line`, the stronger recogniser hears every line in both languages, not its sample."""
    lines = read_lines()
    if any(True for _ in _voices(names, lines)):
        ids = [line.id for line in lines]
        recognisers = [listening.Recogniser(name, ids, every_line) for name in listening.RECOGNISERS]
        new = _listen(names, None, recognisers, pool)
        old = _listen(names, against, recognisers, pool) if against else None
        print("Words wrong (English), characters and toned syllables wrong (Mandarin), as "
              + (f"{against} → now" if against else "now") + ":", _tables(old, new, list(listening.RECOGNISERS)))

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
