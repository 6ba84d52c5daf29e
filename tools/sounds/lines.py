"""The line table, the cast that speaks it and the time that each line may take."""

import csv
from dataclasses import dataclass

from audio import HERE


@dataclass(frozen=True)
class Voice:
    """One character in one language."""

    pitch: float  # Hz, the middle of the range
    formants: float  # above 1 is a smaller head than the source's
    pace: float  # above 1 is faster
    flite: str = ""  # the source of an English voice


# slt already has a small head: raising its formants doubles a recogniser's errors.
ENGLISH = {
    "rabbit": Voice(220, 0.93, 0.95, "slt"),
    "bird": Voice(260, 1.24, 1.02, "rms"),
    "panda": Voice(118, 1.04, 0.90, "rms"),
    "monkey": Voice(190, 1.15, 1.02, "awb"),
    "dog": Voice(128, 1.00, 0.95, "awb"),
    "lion": Voice(84, 0.97, 1.00, "rms"),
    "cat": Voice(165, 0.88, 0.90, "slt"),
}

MANDARIN = {
    "rabbit": Voice(295, 1.00, 1.00),
    "bird": Voice(390, 1.14, 1.12),
    "panda": Voice(155, 0.84, 0.88),
    "monkey": Voice(255, 1.08, 1.16),
    "dog": Voice(185, 0.89, 1.04),
    "lion": Voice(118, 0.77, 0.96),
    "cat": Voice(335, 0.96, 0.96),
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


def read_lines():
    with open(HERE / "lines.tsv", encoding="utf-8", newline="") as table:
        rows = list(csv.reader(table, delimiter="\t", quoting=csv.QUOTE_NONE))
    return [Line(*row) for row in rows[1:]]
