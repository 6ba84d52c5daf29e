/*
 * Answers from two fixed tables: the three ingredients of a dish by its name, and an ingredient's
 * voice by its ShiCai number.
 */
#include "ui/tasks/ShiCai.h"

#include "vo/Constant.h"

#include <map>

namespace wok {

Receip receipOf(std::string_view foodName) {
    using namespace Constant;
    // Built once, on the first call. The keys are views, so the text behind them must outlive the
    // map.
    static const std::map<std::string_view, Receip> receips{
        {FOOD_GONG_BAO_JI_DING, {SC_HU_LUO_BO, SC_HUANG_GUA, SC_JI_ROU}},
        {FOOD_MA_PO_DOU_FU, {SC_DOU_FU, SC_ZHU_ROU, SC_DOU_BAN_JIANG}},
        {FOOD_JIAO_ZI, {SC_BAI_CAI, SC_ZHU_ROU, SC_CONG}},
        {FOOD_YANG_ZHOU_CHAO_FAN, {SC_MI_FAN, SC_JI_DAN, SC_HUO_TUI}},
        {FOOD_CHUN_JUAN, {SC_ZHU_ROU, SC_XIANG_GU, SC_CHUN_JUAN_PI}},
        {FOOD_YOU_MEN_DA_XIA, {SC_XIA, SC_FAN_QIE_JIANG, SC_YOU}},
        {FOOD_YU_XIANG_ROU_SI, {SC_ZHU_ROU, SC_HEI_MU_ER, SC_SUN}},
        {FOOD_XI_HONG_SHI_JI_DAN_TANG, {SC_XI_HONG_SHI, SC_JI_DAN, SC_CONG}},
        {FOOD_NIU_ROU_LA_MIAN, {SC_LA_MIAN, SC_NIU_ROU, SC_XIANG_CAI}},
        {FOOD_QING_ZHENG_LU_YU, {SC_FISH, SC_CONG, SC_YOU}},
    };
    return receips.at(foodName);
}

std::string shiCaiVoice(int id) {
    // The order must match the ShiCai enum, whatever the spelling: SC_MI_FAN is 12, so it reads
    // index 11 and gives SD_DA_MI. Too few names would still compile and leave null pointers at
    // the end.
    static constexpr std::array<const char*, kShiCaiCount> SD_IDS{
        "HU_LUO_BO", "HUANG_GUA", "NIU_ROU",     "FAN_QIE", "YAN",       "DOU_BAN_JIANG", "ZHU_ROU",      "DOU_FU",
        "BAI_CAI",   "CONG",      "JI_DAN",      "DA_MI",   "HUO_TUI",   "XIANG_GU",      "CHUN_JUAN_PI", "XIA",
        "MU_ER",     "SUN",       "XI_HONG_SHI", "LA_MIAN", "XIANG_CAI", "LU_YU",         "YOU",          "JI_ROU"};
    // An id of 0 or above kShiCaiCount makes at throw std::out_of_range.
    return std::string("SD_") + SD_IDS.at(id - 1);
}

} // namespace wok
