"""One recipe for each effect. Times are seconds, frequencies Hz and levels dB (voices are at -19)."""

import numpy as np

from audio import band, band_once, clock, mix
from foley import (beat, between, bubble, burst, chime, decay, flutter, glide, grains, hiss, loop, metal, room,
                   scatter, shaped, swish, wood)

RECIPES = {}  # asset name: (recipe, level, whether it loops)


def effect(name, level, loops=False):
    def register(recipe):
        # Taking off the very top keeps noise soft on small speakers.
        soften = band if loops else band_once
        RECIPES[name] = (lambda: soften(recipe(), 60, 7500, order=3), level, loops)
        return recipe
    return register


# The stove

@effect("FX_FIRE", -35, loops=True)
def gas_flame():
    """Runs under whole steps, voices included, so it stays low and even."""
    return loop(6, hiss(6, 110, 520) * flutter(6, 11, 0.22),
                0.16 * hiss(6, 900, 4000) * flutter(6, 4, 0.12),
                0.6 * grains(6, 22, 1200, 4500))


@effect("FX_ZHA_CHUN_JUAN", -27, loops=True)
def deep_frying():
    return loop(4, 0.3 * hiss(4, 2200, 6500) * flutter(4, 30, 0.25),
                0.8 * grains(4, 420, 1800, 6500),
                1.5 * grains(4, 14, 900, 3000),
                0.13 * scatter(4, 70, lambda: bubble(between(450, 1700), cycles=7)))


# Pouring

@effect("FX_DAO_WATER", -25, loops=True)
def pouring_water():
    return loop(3, 0.55 * scatter(3, 170, lambda: bubble(between(600, 2600))),
                0.2 * scatter(3, 220, lambda: bubble(between(2400, 5500))),
                0.7 * scatter(3, 16, lambda: bubble(between(300, 620), cycles=10)),
                0.3 * hiss(3, 700, 4500) * flutter(3, 22, 0.35))


@effect("FX_DAO_OIL", -26, loops=True)
def pouring_oil():
    """Thicker than water: fewer, lower bubbles that die sooner. Sauces use it too."""
    return loop(3, 0.7 * scatter(3, 55, lambda: bubble(between(380, 1150), 0.4, 8, 0.003)),
                0.8 * beat(3, 16, lambda: bubble(between(240, 340), 0.6, 8, 0.008), 0.5),
                0.12 * scatter(3, 60, lambda: bubble(between(1200, 2600), cycles=8)),
                0.14 * hiss(3, 400, 1800) * flutter(3, 14, 0.35))


@effect("FX_DAO_FEN", -28, loops=True)
def shaking_powder():
    def shake():
        return mix((0, swish(0.17, [3000, 4800, 4000], (0, 1, 0.6, 0.25, 0))),
                   (0.02, 1.1 * shaped(grains(0.2, 450, 2500, 7000), [1, 0.5, 0])))
    return loop(2.4, beat(2.4, 10, shake, 0.08), 0.35 * grains(2.4, 260, 2500, 6500))


@effect("FX_DAO_DOU_BAN_JIANG", -27, loops=True)
def spooning_paste():
    """Soft dollops with coarse bits in them, since chili and peppercorns use it too."""
    def dollop():
        return mix((0, 0.35 * swish(0.11, [600, 1500]) * flutter(0.11, 90, 0.5)),
                   (0.07, bubble(between(230, 340), 0.7, 7, 0.004)),
                   (0.07, 0.5 * burst(0.014, 400, 2200)),
                   (0.09, 0.7 * shaped(grains(0.15, 130, 1200, 3800), [1, 0])))
    return loop(2.7, beat(2.7, 9, dollop, 0.3), 0.4 * grains(2.7, 80, 1500, 4500))


@effect("SD_EFFECT_JIANG", -27, loops=True)
def glugging_bottle():
    def glug():
        hz = between(270, 330)
        return mix((0, bubble(hz, 0.55, 11, 0.012)), (0.06, 0.35 * bubble(hz * 2.1, 0.5, 12, 0.004)))
    return loop(2.1, beat(2.1, 10, glug, 0.12))


@effect("FX_DAO_MIAN_FEN", -28)
def tipping_flour():
    return mix((0, 0.9 * shaped(grains(0.25, 160, 1000, 4000), [1, 0.8, 0])),
               (0.05, swish(1.55, [1300, 2400, 2000, 1400], (0, 1, 0.9, 0.85, 0.7, 0)) * flutter(1.55, 9, 0.2)),
               (0.18, 0.9 * burst(0.07, 120, 550, attack=0.03)))


# Hands and tools

@effect("fx_cut", -23)
def chop():
    return room(mix((0, 0.3 * swish(0.06, [4500, 2400], (0, 0.7, 1))),
                    (0.02, 0.8 * grains(0.045, 700, 1300, 4800)),
                    (0.06, wood(290, 0.022)), (0.06, 0.5 * wood(760, 0.012))))


@effect("SD_DA_JI_DAN", -24)
def egg_crack():
    return room(mix((0, 0.7 * wood(1250, 0.006)), (0, 0.08 * metal(1900, 0.05)),
                    (0.11, 0.8 * wood(1050, 0.007)),
                    (0.115, 1.6 * shaped(grains(0.13, 330, 1500, 5500), [1, 0.6, 0.1])),
                    (0.26, 0.15 * swish(0.16, [1800, 800]) * flutter(0.16, 80, 0.4)),
                    (0.4, 0.55 * bubble(290, 0.8, 9, 0.004)), (0.4, 0.25 * burst(0.012, 500, 2500))))


@effect("FX_BAO_JIAO_ZI", -24)
def pinching_pleats():
    def pinch(hz):
        return mix((0, 0.4 * swish(0.06, [900, 1900])), (0.03, bubble(hz, 0.35, 8, 0.005)))
    return room(mix(*((0.13 * index, pinch(hz)) for index, hz in enumerate((392, 440, 494, 587)))))


@effect("FX_GAN_HAO_MIAN_PI", -24)
def wrapper_slides_away():
    return room(mix((0, burst(0.018, 180, 900)), (0.02, 0.7 * swish(0.3, [700, 1300, 2600])),
                    (0.1, 0.3 * chime("D6 G6", 0.09, 0.09))))


@effect("FX_CLICK", -24)
def pat():
    """A finger on dough."""
    return room(mix((0, glide([520, 300, 250, 240], 0.14) * decay(0.14, 0.03, 0.002)),
                    (0, 0.6 * burst(0.007, 600, 2600))))


@effect("FX_TIME_OVER", -23)
def kitchen_timer():
    strikes = [(0.045 * index, (0.5 + 0.2 * (index % 2)) * metal(1568, 0.05)) for index in range(8)]
    return room(mix(*strikes, (0.36, metal(1568, 0.16))))


@effect("FX_EAT", -25, loops=True)
def munching():
    """Feeding the rabbit plays it from 0.1 s, so the first bite comes just after that."""
    def bite(crisp):
        return mix((0, crisp * 1.5 * shaped(grains(0.11, 600, 900, 4200), [1, 0.7, 0.1])),
                   (0, 0.7 * burst(0.025, 180, 800, attack=0.006)),
                   (0.06, 0.25 * swish(0.17, [900, 450]) * flutter(0.17, 60, 0.4)),
                   (0.07, 0.12 * shaped(glide([260, 230, 190], 0.15), [0, 1, 0.6, 0])))
    return loop(1.6, mix(*((0.11 + 0.32 * index, bite(crisp)) for index, crisp in enumerate((1, 0.7, 0.55, 0.85, 0.5)))))


# The hall

@effect("SD_EFFECT_DOOR", -26)
def sliding_door():
    rolling = hiss(0.5, 160, 900) * (1 + 0.5 * np.sin(2 * np.pi * 24 * clock(0.5))) + 0.15 * hiss(0.5, 1200, 3000)
    return room(mix((0, 0.5 * wood(900, 0.008)), (0.05, 0.4 * wood(620, 0.01)),
                    (0.07, 0.55 * shaped(rolling, [0, 0.8, 1, 0.9, 0.4])),
                    (0.56, wood(190, 0.035)), (0.63, 0.25 * wood(240, 0.02))), 0.2)


@effect("FX_WELCOME", -24)
def door_chime():
    return room(mix((0, chime("G5", 0, 0.25)), (0.3, chime("E5", 0, 0.3)), (0.3, 0.25 * chime("E6", 0, 0.15))))


@effect("SD_EFFECT_GOT_MONEY", -24)
def coins():
    def clink():
        return mix((0, metal(between(2100, 3300), between(0.025, 0.06))), (0, 0.5 * burst(0.002, 2000, 6000)))
    return room(mix((0, shaped(beat(0.45, 11, clink, 0.9), [1, 0.9, 0.4])), (0.36, 0.6 * chime("D6 A6", 0.08, 0.13))))


# Menus and books

@effect("FX_BUTTON", -22)
def button():
    return room(mix((0, bubble(400, 0.9, 12, 0.002)), (0.07, 0.5 * chime("G5 D6", 0.07, 0.07))))


@effect("FX_SHOW_MENU", -24)
def menu_opens():
    return room(mix((0, swish(0.28, [600, 1400, 3000], (0, 0.7, 1, 0))), (0.12, 0.3 * chime("D5 G5 A5 D6", 0.055, 0.08))))


@effect("FX_FAN_SHU", -26)
def page_turn():
    return room(mix((0, 0.7 * shaped(grains(0.14, 220, 1500, 5500), [0.5, 1, 0.3])),
                    (0.04, swish(0.3, [1400, 3400, 2000], (0, 0.6, 1, 0.2)) * flutter(0.3, 45, 0.35)),
                    (0.32, 0.9 * burst(0.016, 250, 2200, attack=0.003))))


@effect("FX_CLOSE_COLLECTION", -25)
def book_shuts():
    return room(mix((0, 0.3 * swish(0.16, [2400, 900], (0, 0.6, 1))),
                    (0.15, 1.3 * burst(0.022, 140, 1100)), (0.15, 0.6 * wood(200, 0.025))))


@effect("FX_CLOSE_SHOUJI", -25)
def tree_closes():
    return room(mix((0, 0.6 * swish(0.25, [2600, 1300, 600])), (0.03, 0.35 * chime("D6 A5 G5", 0.07, 0.07))))


@effect("FX_RIGHT", -23)
def piece_in_place():
    return room(mix((0, 0.7 * bubble(480, 0.6, 9)), (0.03, chime("B5 E6", 0.08, 0.08))))


@effect("SD_EFFECT_RIGHT_SHI_CAI", -24)
def right_ingredient():
    glitter = scatter(0.3, 40, lambda: metal(between(2800, 4200), 0.025))
    return room(mix((0, chime("G5 B5 D6 G6", 0.06, 0.11)), (0.15, 0.1 * shaped(glitter, [0, 1, 0.5, 0]))))
