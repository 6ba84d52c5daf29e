// The ingredients on offer in picking, and the three that each dish needs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wok {

/// The value is also the ingredient's frame in the pictures of the options and the slots.
enum ShiCai {
    SC_HU_LUO_BO = 1, // carrot
    SC_HUANG_GUA,     // cucumber
    SC_NIU_ROU,       // beef
    SC_FAN_QIE_JIANG, // tomato sauce
    SC_YAN,           // salt
    SC_DOU_BAN_JIANG, // bean paste
    SC_ZHU_ROU,       // pork
    SC_DOU_FU,        // tofu
    SC_BAI_CAI,       // napa cabbage
    SC_CONG,          // scallion
    SC_JI_DAN,        // egg
    SC_MI_FAN,        // rice
    SC_HUO_TUI,       // ham
    SC_XIANG_GU,      // shiitake
    SC_CHUN_JUAN_PI,  // spring-roll wrapper
    SC_XIA,           // prawn
    SC_HEI_MU_ER,     // wood ear
    SC_SUN,           // bamboo shoot
    SC_XI_HONG_SHI,   // tomato
    SC_LA_MIAN,       // noodles
    SC_XIANG_CAI,     // coriander
    SC_FISH,          // sea bass
    SC_YOU,           // oil
    SC_JI_ROU,        // chicken
};
inline constexpr int kShiCaiCount = SC_JI_ROU;

using Receip = std::array<int, 3>;

/// By the dish's name; throws std::out_of_range for an unknown one.
Receip receipOf(std::string_view foodName);
/// The voice that names the ingredient.
std::string shiCaiVoice(int id);

} // namespace wok
