#include "vo/ParticlePresets.h"

#include "ui/particleViews/ParticleViews.h"

namespace wok::Constant {

namespace {

constexpr EmitterSettings kLiquid{
    .emitAngle = 90,
    .emitAngleVariance = 90,
    .speed = 200,
    .lifespan = 1000,
    .lifespanVariance = 0,
    .startAlpha = 1,
    .endAlpha = 1,
    .startScale = 1.5,
    .startScaleVars = 1,
    .endScale = std::nullopt,
    .maxY = 800,
    .maxParticles = 100,
    .createVars = 0,
};

constexpr EmitterSettings kDeepLiquid = [] {
    EmitterSettings settings = kLiquid;
    settings.maxY = 820;
    return settings;
}();

constexpr EmitterSettings kGrain{
    .emitAngle = 90,
    .emitAngleVariance = 45,
    .speed = 200,
    .gravity = {0, 0},
    .lifespan = 1000,
    .lifespanVariance = 0,
    .fadeOut = 1500,
    .maxY = 790,
    .createVars = 0,
};

constexpr EmitterSettings kFineGrain = [] {
    EmitterSettings settings = kGrain;
    settings.startScale = 0.5;
    settings.startScaleVars = 0.5;
    return settings;
}();

constexpr EmitterSettings kHotAir{
    .emitterVariance = {300, 250},
    .emitAngle = -90,
    .emitAngleVariance = 0,
    .speed = 200,
    .gravity = {0, 0},
    .lifespan = 2000,
    .lifespanVariance = 0,
    .endAlpha = 0,
    .maxParticles = 4,
    .startParticles = 0,
};

Ref<ParticleSystem> make(const ParticleView& view, const EmitterSettings& settings) {
    return std::make_shared<ParticleSystem>(view, settings);
}

} // namespace

Ref<ParticleSystem> createParticle(ParticlePreset preset) {
    using namespace particleViews;
    switch (preset) {
    case PARTICLE_GAN_LAN_YOU: return make(GanLanYouItem, kLiquid);
    case PARTICLE_CU: return make(CuItem, kLiquid);
    case PARTICLE_JIANG_YOU: return make(JiangYouItem, kLiquid);
    case PARTICLE_FAN_QIE: return make(FanQieItem, kLiquid);
    case PARTICLE_JIANG: return make(JiangItem, kLiquid);
    case PARTICLE_SUAN_RONG: return make(SuanRongItem, kLiquid);
    case PARTICLE_DAN_YE: return make(EggItem, kLiquid);
    case PARTICLE_MIAN_FEN: return make(XingRenFenItem, kLiquid);
    case PARTICLE_WATER: return make(WaterItem, kDeepLiquid);
    case PARTICLE_GAO_TANG: return make(GaoTangItem, kDeepLiquid);
    case PARTICLE_SALT:
    case PARTICLE_SUGAR: return make(SugarItem, kGrain);
    case PARTICLE_HU_JIAO_FEN: return make(HuJiao, kGrain);
    case PARTICLE_JIE_MO_FEN: return make(JieMe, kGrain);
    case PARTICLE_HUA_JIAO: return make({"TPL_HUA_JIAO"}, kGrain);
    case PARTICLE_LA_JIAO: return make({"TPL_LA_JIAO_LI"}, kGrain);
    case PARTICLE_HEI_HU_JIAO: return make({"TPL_HEI_HU_JIAO"}, kFineGrain);
    case PARTICLE_HOT_AIR: return make({"TPL_HOT_AIR"}, kHotAir);
    }
    throw std::invalid_argument("no such particle preset");
}

Ref<ParticleSystem> createLiquid(const ParticleView& view) { return make(view, kLiquid); }

} // namespace wok::Constant
