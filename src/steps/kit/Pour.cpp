#include "steps/kit/Pour.h"

namespace wok::pours {

Pour oil() {
    return {.proxy = "youShao",
            .standsAs = "tool_you.shao",
            .voice = "SD_YOU",
            .particle = Constant::PARTICLE_GAN_LAN_YOU,
            .emitter = {-100, 50},
            .zone = {330, 1209, 880},
            .sound = "FX_DAO_OIL",
            .layer = "oil"};
}

Pour kettle() {
    return {.proxy = "drag_hu",
            .voice = "SD_SHUI",
            .particle = Constant::PARTICLE_WATER,
            .emitter = {-180, 190},
            .zone = {423, 1300, 766},
            .sound = "FX_DAO_WATER",
            .tilt = -30,
            .tiltEase = ease::linear,
            .layer = "water",
            .grow = Grow::Scale};
}

Pour salt() {
    return {.proxy = "drag_yan",
            .standsAs = "tool_yan.tool",
            .voice = "SD_YAN",
            .particle = Constant::PARTICLE_SALT,
            .emitter = {-189, 133},
            .zone = {755, PourZone::kNoRightSide, 720},
            .sound = "FX_DAO_FEN",
            .layer = "yan",
            .grow = Grow::Scale};
}

Pour sugar() {
    return {.proxy = "drag_tang",
            .standsAs = "tool_tang.tool",
            .voice = "SD_TANG",
            .particle = Constant::PARTICLE_SUGAR,
            .emitter = {-189, 133},
            .zone = {755, PourZone::kNoRightSide, 720},
            .sound = "FX_DAO_FEN",
            .layer = "tang",
            .grow = Grow::Scale};
}

Pour vinegar() {
    return {.proxy = "drag_cu",
            .voice = "SD_CU",
            .particle = Constant::PARTICLE_CU,
            .emitter = {-190, 0},
            .zone = {799, 1534, 894},
            .sound = "FX_DAO_OIL",
            .tilt = -31,
            .layer = "cu",
            .grow = Grow::Scale};
}

Pour wine() {
    return {.proxy = "drag_liaoJiu",
            .voice = "SD_LIAO_JIU",
            .particle = Constant::PARTICLE_CU,
            .emitter = {-190, 0},
            .zone = {799, 1534, 894},
            .sound = "FX_DAO_OIL",
            .tilt = -31,
            .layer = "liaoJiu",
            .grow = Grow::Scale};
}

Pour soySauce() {
    return {.proxy = "drag_jiangYou",
            .voice = "SD_JIANG_YOU",
            .particle = Constant::PARTICLE_JIANG_YOU,
            .emitter = {-150, 0},
            .zone = {735, 1503, 910},
            .sound = "FX_DAO_OIL",
            .tilt = -31,
            .layer = "jiangYou",
            .grow = Grow::Scale};
}

Pour pepper() {
    return {.proxy = "drag_huJiao",
            .voice = "SD_HU_JIAO_FEN",
            .particle = Constant::PARTICLE_HU_JIAO_FEN,
            .emitter = {-160, 40},
            .zone = {735, 1503, 910},
            .sound = "FX_DAO_FEN",
            .tilt = -100,
            .layer = "huJiao",
            .grow = Grow::Scale};
}

Pour ginger() {
    return {.proxy = "drag_jiang",
            .voice = "SD_JIANG",
            .particle = Constant::PARTICLE_JIANG,
            .emitter = {-150, 120},
            .zone = {464, 1240, 748},
            .sound = "FX_DAO_FEN",
            .layer = "jiang",
            .grow = Grow::Scale};
}

Pour garlic() {
    return {.proxy = "drag_suan",
            .voice = "SD_SUAN_MO",
            .particle = Constant::PARTICLE_SUAN_RONG,
            .emitter = {-150, 120},
            .zone = {464, 1240, 748},
            .sound = "FX_DAO_FEN",
            .layer = "suan",
            .grow = Grow::Scale};
}

Pour beanPaste() {
    return {.proxy = "drag_douBanJiang",
            .standsAs = "tool_douBanJiang.shao",
            .voice = "SD_DOU_BAN_JIANG",
            .particle = Constant::PARTICLE_JIE_MO_FEN,
            .emitter = {-190, 140},
            .zone = {412, 1240, 748},
            .sound = "FX_DAO_DOU_BAN_JIANG",
            .layer = "douBanJiang",
            .grow = Grow::Scale};
}

Pour egg() {
    return {.proxy = "drag_danYe",
            .voice = "SD_JI_DAN",
            .particle = Constant::PARTICLE_DAN_YE,
            .emitter = {-100, 50},
            .zone = {330, 1209, 880},
            .sound = "FX_DAO_OIL",
            .layer = "egg",
            .grow = Grow::Scale};
}

} // namespace wok::pours
