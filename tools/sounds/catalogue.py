"""Every asset by name: how it is made, how loud it is and whether it loops."""

import re
import zlib
from dataclasses import dataclass, replace
from functools import partial
from typing import Callable

import english
import foley
import mandarin
import music
from audio import HERE, RATE, band_once, duration, levelled, mix, read, trim
from cries import CALLS, CRIES
from effects import RECIPES
from lines import ENGLISH, MANDARIN, TIME_LIMITS, read_lines

# Levels in dB. The game plays music at a fifth of its volume, so the tracks are made loud.
VOICE_LEVEL, NOTE_LEVEL, JINGLE_LEVEL, MUSIC_LEVEL = -19, -22, -22, -16
CEILING, MUSIC_CEILING = -6, -2.5
VOICE_RATE = 22050
MOST_HURRY = 1.3  # a line that is still too long at this pace needs fewer words
CALL_PAUSE = 0.3  # seconds between an animal's call and its words, so that the call is not taken for a word


@dataclass(frozen=True)
class Asset:
    name: str
    make: Callable
    level: float
    loops: bool = False
    rate: int = RATE
    ceiling: float = CEILING

    def render(self):
        foley.seed(zlib.crc32(self.name.encode()))
        recording = HERE / "recordings" / f"{self.name}.wav"
        x = read(recording) if recording.exists() else self.make()
        return levelled(x if self.loops else trim(x), self.level, self.ceiling)


def time_limit(line):
    return next((seconds for pattern, seconds in TIME_LIMITS.items() if re.fullmatch(pattern, line.id)), 4)


def _spoken(line, speak, text, voice):
    """The line, hurried if it would overrun its time."""
    call = CALLS[line.speaker]() if line.id.startswith("SD_ORDER_") else None
    start = 0 if call is None else duration(call) + CALL_PAUSE
    words, pace = speak(text, voice), voice.pace
    # Speech does not shorten in proportion to its pace, so a line is hurried again while it overruns.
    for _ in range(3):
        hurry = duration(words) / (time_limit(line) - start)
        if hurry <= 1 or pace >= voice.pace * MOST_HURRY:
            break
        pace = min(pace * hurry * 1.03, voice.pace * MOST_HURRY)
        words = speak(text, replace(voice, pace=pace))
    words = levelled(band_once(words, 70, 9000), VOICE_LEVEL, CEILING)
    return words if call is None else mix((0, levelled(call, VOICE_LEVEL - 2, CEILING)), (start, words))


def _assets():
    for line in read_lines():
        for name, speak, text, cast in ((line.id, mandarin.speak, line.pinyin, MANDARIN),
                                        (line.english_name, english.speak, line.english, ENGLISH)):
            yield Asset(name, partial(_spoken, line, speak, text, cast[line.speaker]), VOICE_LEVEL, rate=VOICE_RATE)
    for name, cry in CRIES.items():
        yield Asset(name, cry, VOICE_LEVEL - 1, rate=VOICE_RATE)
    for name, (recipe, level, loops) in RECIPES.items():
        yield Asset(name, recipe, level, loops)
    for name in music.JINGLES:
        yield Asset(name, partial(music.jingle, name), JINGLE_LEVEL)
    for number in range(1, music.STIRRING_NOTES + 1):
        yield Asset(f"sd_yf4_{number}", partial(music.stirring_note, number), NOTE_LEVEL)
    for name in music.TRACKS:
        yield Asset(name, partial(music.track, name), MUSIC_LEVEL, loops=True, ceiling=MUSIC_CEILING)


CATALOGUE = {asset.name: asset for asset in _assets()}
