"""The line table, the cast that speaks it and the time that each line may take."""

import csv
import io
from dataclasses import dataclass

from audio import HERE, run


@dataclass(frozen=True)
class Voice:
    """One character in one language."""

    pitch: float  # Hz, the middle of the range
    formants: float  # above 1 is a smaller head than the source's
    pace: float  # above 1 is faster
    reader: str = ""  # the neural voice that an English character starts from; a Mandarin one has its own


# Seven readers, the clearest for the rabbit, who says most lines; each is moved no further than its animal needs. The
# cat reads with the Mandarin model's English, in numbers of its own (styles/cat_en.txt), which began as those of its
# Mandarin voice.
ENGLISH = {
    "rabbit": Voice(220, 1.03, 1.00, "kristin"),
    "bird": Voice(320, 1.08, 1.06, "cori"),
    "panda": Voice(100, 0.97, 0.92, "norman"),
    "monkey": Voice(300, 1.10, 1.08, "ljspeech"),
    "dog": Voice(180, 1.04, 1.20, "bryce"),
    "lion": Voice(88, 0.90, 0.94, "john"),
    "cat": Voice(270, 0.95, 1.00, "kokoro:cat_en"),
}

# Each character speaks with a style of its own (styles/), then is moved a little in pitch, head size and pace: further
# than this, the words suffer.
MANDARIN = {
    "rabbit": Voice(250, 1.00, 1.00, "rabbit"),
    "bird": Voice(300, 1.05, 1.03, "bird"),
    "panda": Voice(165, 0.95, 0.90, "panda"),
    "monkey": Voice(235, 1.06, 1.08, "monkey"),
    "dog": Voice(200, 0.98, 1.04, "dog"),
    "lion": Voice(150, 0.93, 0.94, "lion"),
    "cat": Voice(260, 0.97, 0.95, "cat"),
}

# Seconds until another voice starts (the reactions) or the speech bubble is open (the orders).
TIME_LIMITS = {
    r"SD_HAPPY_\d_[123]": 0.9,
    r"SD_CU_\d.*": 1.05,
    r"SD_HUA_JIAO_\d.*": 1.25,
    r"SD_(LA_JIAO|YAN)_\d.*": 1.55,
    r"SD_ORDER_[13]": 3.3,
    r"SD_ORDER_2": 5.3,
    r"SD_ORDER_[456]": 1.8,
}

# The game asks for these two English voices under other names (Constant::getSoudId).
BORROWED_NAMES = {
    "SD_ZHU_LA_MIAN": "sd_yimian_step2_en",
    "SD_DA_KAI_LU_ZHAO_ZUO_TANG_LA_JIA": "SD_YI_QI_ZUO_DIAO_YU_SHAO_en",
}


@dataclass(frozen=True)
class Line:
    id: str
    speaker: str
    english: str
    hanzi: str
    pinyin: str

    @property
    def english_name(self):
        return BORROWED_NAMES.get(self.id, self.id + "_en")


def read_lines(revision=None):
    """The table as it is, or as it was in a git revision."""
    if revision is None:
        text = (HERE / "lines.tsv").read_text(encoding="utf-8")
    else:
        text = run("git", "-C", HERE, "show", f"{revision}:./lines.tsv").decode()
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter="\t", quoting=csv.QUOTE_NONE))
    return [Line(*row) for row in rows[1:]]
