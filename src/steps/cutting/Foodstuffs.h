// The foods that are cut on the board, and the outlines of those that are not cut by their bounds.
#pragma once

#include "vo/CutItemInfo.h"

namespace wok::food {

inline constexpr Foodstuff kCabbage{"SD_BAI_CAI", "TPL_BAI_CAI_XIE"};
inline constexpr Foodstuff kPork{"SD_ZHU_ROU", "TPL_ZHU_ROU_XIE"};
inline constexpr Foodstuff kScallion{"SD_CONG", "TPL_CONG_XIE"};
inline constexpr Foodstuff kGinger{"SD_JIANG", "TPL_JIANG_XIE"};
inline constexpr Foodstuff kCarrot{"SD_HU_LUO_BO", "TPL_HU_LUO_BO_XIE"};
inline constexpr Foodstuff kShiitake{"SD_XIANG_GU", "TPL_XIANG_GU_XIE"};
inline constexpr Foodstuff kChicken{"SD_JI_ROU", "TPL_JI_ROU_XIE"};
inline constexpr Foodstuff kCucumber{"SD_HUANG_GUA", "TPL_HUANG_GUA_XIE"};
inline constexpr Foodstuff kTofu{"SD_DOU_FU", "TPL_DOU_FU_XIE"};
inline constexpr Foodstuff kBeef{"SD_NIU_ROU", "TPL_NIU_ROU_XIE"};
inline constexpr Foodstuff kCoriander{"SD_XIANG_CAI", "TPL_XIANG_CAI_XIE"};
inline constexpr Foodstuff kRadish{"SD_BAI_LUO_BO", "TPL_LUO_BO_XIE"};
inline constexpr Foodstuff kTomato{"SD_XI_HONG_SHI", "TPL_XI_HONG_SHI_XIE", "TPL_CUT_FAN_QIE"};
inline constexpr Foodstuff kGarlic{"SD_SUAN", "TPL_SUAN_XIE"};
inline constexpr Foodstuff kHam{"SD_HUO_TUI", "TPL_HUO_TUI_XIE"};
inline constexpr Foodstuff kShrimp{"SD_XIA", "TPL_XIA_XIE"};
inline constexpr Foodstuff kWoodEar{"SD_MU_ER", "TPL_HEI_MU_ER_XIE"};
inline constexpr Foodstuff kBambooShoot{"SD_SUN", "TPL_SUN_XIE"};
inline constexpr Foodstuff kGreenPepper{"SD_QING_JIAO", "TPL_QING_JIAO_XIE"};

/// The same food, arriving without its name being spoken.
constexpr Foodstuff unannounced(Foodstuff food) {
    food.soundId = {};
    return food;
}

// The pictures in assets/pictures/food must stay inside these: the first cut trims off what sticks out.
inline constexpr Point kCabbageOutline[]{{-315, -175}, {-108, -155}, {33, -274},  {193, -231}, {355, 9},
                                         {119, 283},   {-67, 229},   {-122, 127}, {-286, 158}, {-333, 35}};
inline constexpr Point kPorkOutline[]{{-280, -61}, {89, -226}, {298, -66}, {250, 113}, {46, 190}, {-236, 138}};
inline constexpr Point kScallionOutline[]{{-379, -81}, {0, -81}, {382, -148}, {384, 147}, {-50, 56}, {-376, 74}};
inline constexpr Point kGingerOutline[]{{-106, -196}, {-12, -196}, {37, -89},  {261, -88},  {261, 30},    {136, 110},
                                        {-186, 202},  {-276, 92},  {-192, 34}, {-193, -85}, {-134, -130}, {-133, -176}};
inline constexpr Point kCorianderOutline[]{{-373, -32}, {14, -95},   {83, -233},  {189, -250}, {239, -164},
                                           {298, -166}, {337, -110}, {360, -110}, {391, 30},   {368, 145},
                                           {126, 254},  {17, 167},   {44, 64},    {-155, 33},  {-370, 30}};
inline constexpr Point kRadishOutline[]{{-341, 50}, {-263, -145}, {14, -182}, {108, -288}, {198, -280},
                                        {349, -10}, {298, 189},   {145, 287}, {-19, 136},  {-183, 212}};

} // namespace wok::food
