// Constant tables: the dishes, the activity states and the rule for English voices.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wok::Constant {

inline constexpr std::string_view FOOD_GONG_BAO_JI_DING = "宫保鸡丁";
inline constexpr std::string_view FOOD_MA_PO_DOU_FU = "麻婆豆腐";
inline constexpr std::string_view FOOD_JIAO_ZI = "饺子";
inline constexpr std::string_view FOOD_YANG_ZHOU_CHAO_FAN = "扬州炒饭";
inline constexpr std::string_view FOOD_CHUN_JUAN = "春卷";
inline constexpr std::string_view FOOD_YOU_MEN_DA_XIA = "油焖大虾";
inline constexpr std::string_view FOOD_YU_XIANG_ROU_SI = "鱼香肉丝";
inline constexpr std::string_view FOOD_XI_HONG_SHI_JI_DAN_TANG = "西红柿鸡蛋汤";
inline constexpr std::string_view FOOD_NIU_ROU_LA_MIAN = "牛肉拉面";
inline constexpr std::string_view FOOD_QING_ZHENG_LU_YU = "清蒸鲈鱼";

inline constexpr int kDishCount = 10;
/// By dish id, from 1.
inline std::string_view foodName(int dishId) {
    constexpr std::array<std::string_view, kDishCount> kNames{
        FOOD_GONG_BAO_JI_DING, FOOD_MA_PO_DOU_FU,    FOOD_JIAO_ZI,         FOOD_YANG_ZHOU_CHAO_FAN,
        FOOD_CHUN_JUAN,        FOOD_YOU_MEN_DA_XIA,  FOOD_YU_XIANG_ROU_SI, FOOD_XI_HONG_SHI_JI_DAN_TANG,
        FOOD_NIU_ROU_LA_MIAN,  FOOD_QING_ZHENG_LU_YU};
    return kNames.at(dishId - 1);
}

enum State { STATE_UNSET, STATE_STARTED, STATE_PAUSED, STATE_STOPPED };

/// The notes of the stirring game over which a bowl's content gets mixed.
inline constexpr int MUSIC_SYMBOLS = 20;

inline constexpr const char* SD_RABBIT_WELCOME = "sd_rabbit_welcome";

/// The name of the sound asset for a voice or effect id in the current language.
std::string getSoudId(const std::string& id);

} // namespace wok::Constant
