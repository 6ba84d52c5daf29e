#include "vo/Constant.h"

#include "vo/GameData.h"

#include <algorithm>
#include <map>

namespace wok::Constant {

namespace {

bool isNote(std::string_view id) {
    for (const std::string_view prefix : {"sd_yf_", "sd_yf4_"}) {
        if (!id.starts_with(prefix)) continue;
        const std::string_view digits = id.substr(prefix.size());
        return !digits.empty() && digits.size() <= 2 &&
               digits.find_first_not_of("0123456789") == std::string_view::npos;
    }
    return false;
}

bool servesBothLanguages(std::string_view id) {
    constexpr std::array kPrefixes{"SD_SAD", "SD_EFFECT", "fx", "FX", "Fx", "fX"};
    constexpr std::array kIds{"sd_wrong", "SD_DA_JI_DAN", "SD_QUILLMERE_EN", "SD_QUILLMERE_CN"};
    return std::ranges::any_of(kPrefixes, [id](const char* prefix) { return id.starts_with(prefix); }) ||
           std::ranges::count(kIds, id) > 0 || isNote(id);
}

} // namespace

std::string getSoudId(const std::string& id) {
    static const std::map<std::string, std::string> ENGLISH_SOUND{
        {"SD_ZHU_LA_MIAN", "sd_yimian_step2_en"},
        {"SD_DA_KAI_LU_ZHAO_ZUO_TANG_LA_JIA", "SD_YI_QI_ZUO_DIAO_YU_SHAO_en"}};
    if (GameData::lang != GameData::kEnglish || servesBothLanguages(id)) return id;
    const auto borrowed = ENGLISH_SOUND.find(id);
    return borrowed == ENGLISH_SOUND.end() ? id + "_en" : borrowed->second;
}

} // namespace wok::Constant
