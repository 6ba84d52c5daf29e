// The drops and grains of everything that is poured.
#pragma once

#include "effect/ParticleView.h"

namespace wok::particleViews {

// Defines the shared looks of the poured seasonings and liquids as constants. One group draws a
// TiaoWeiLiao shape with its own colour and size, the other takes its drops from a named clip
// through softDrops. As inline constants they are single objects, however many files include them.
inline const ParticleView SugarItem{TiaoWeiLiao{.radius = 5}};
// Fields that are not named keep the defaults of ParticleView and TiaoWeiLiao, so a change to
// those defaults shows here too.
inline const ParticleView JiangItem{.shape = TiaoWeiLiao{.color = 0xFCEB91}, .blur = 1, .blurRange = 2};
inline const ParticleView SuanRongItem{.shape = TiaoWeiLiao{.color = 0xFFF7EB}, .blur = 4, .blurRange = 4};
// Designated initialisers must follow the order in which the struct declares its members.
inline const ParticleView CuItem{.shape = TiaoWeiLiao{.color = 0xD38013, .radius = 20, .alpha = 0.5}, .flows = true};
inline const ParticleView JiangYouItem{.shape = TiaoWeiLiao{.color = 0x752323, .radius = 15}, .blur = 4, .flows = true};
inline const ParticleView FanQieItem{.shape = TiaoWeiLiao{.color = 0xC41904, .radius = 30}, .flows = true};
inline const ParticleView HuJiao{TiaoWeiLiao{.color = 0xAA6511}};
inline const ParticleView GanLanYouItem{.shape = TiaoWeiLiao{.color = 0xFAC900, .radius = 30}, .flows = true};
inline const ParticleView JieMe{TiaoWeiLiao{.color = 0xC42609}};

/// Any frame of the clip, softened so that the drops run together.
inline ParticleView softDrops(std::string clip) {
    // Here shape holds a clip's name instead of a TiaoWeiLiao.
    return {.shape = std::move(clip), .blur = 4, .blurRange = 4, .anyFrame = true, .flows = true};
}

// The string, not the constant's name, selects the clip.
inline const ParticleView EggItem = softDrops("EggItem");
inline const ParticleView GaoTangItem = softDrops("GaoTangItem");
inline const ParticleView WaterItem = softDrops("WaterItem");
inline const ParticleView XingRenFenItem = softDrops("XingRenFenItem");
inline const ParticleView NanGuaItem = softDrops("NanGuaItem");
inline const ParticleView BoCaiItem = softDrops("BoCaiItem");
inline const ParticleView ZiShuItem = softDrops("ZiShuItem");

} // namespace wok::particleViews
