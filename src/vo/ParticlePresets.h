// The named emitters of the cooking steps: liquids, grains and hot air.
#pragma once

#include "effect/ParticleSystem.h"

namespace wok::Constant {

enum class ParticlePreset {
    PARTICLE_GAN_LAN_YOU, ///< cooking oil
    PARTICLE_CU,          ///< vinegar and cooking wine
    PARTICLE_JIANG_YOU,   ///< soy sauce
    PARTICLE_FAN_QIE,     ///< tomato sauce
    PARTICLE_JIANG,       ///< minced ginger
    PARTICLE_SUAN_RONG,   ///< minced garlic
    PARTICLE_DAN_YE,      ///< beaten egg
    PARTICLE_MIAN_FEN,    ///< flour and starch
    PARTICLE_WATER,
    PARTICLE_GAO_TANG, ///< broth
    PARTICLE_SALT,
    PARTICLE_SUGAR,
    PARTICLE_HU_JIAO_FEN, ///< pepper powder
    PARTICLE_JIE_MO_FEN,  ///< bean paste
    PARTICLE_HUA_JIAO,    ///< Sichuan pepper
    PARTICLE_LA_JIAO,     ///< chili
    PARTICLE_HEI_HU_JIAO, ///< black pepper
    PARTICLE_HOT_AIR,
};
using enum ParticlePreset;

/// A new system, not yet started. The caller adds it to its view and places its emitter.
Ref<ParticleSystem> createParticle(ParticlePreset preset);
/// A pour of a liquid that has no preset, such as a juice.
Ref<ParticleSystem> createLiquid(const ParticleView& view);

} // namespace wok::Constant
