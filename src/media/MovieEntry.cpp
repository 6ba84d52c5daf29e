/*
 * Turns the JSON about the cartoons into plain structs, one per array element and in the same
 * order.
 */
#include "media/MovieEntry.h"

#include "platform/Runtime.h"
#include "platform/net/RemoteJson.h"

namespace wok {

namespace {

MovieEntry::Version versionOf(const Json& entry, const std::string& language) {
    const Json& version = remote::field(entry, language);
    return {remote::text(version, "movie"), remote::text(version, "time")};
}

} // namespace

// Looks for "zh" anywhere in the language, so zh-TW counts as well as zh-CN.
bool isCornerChinese() { return runtime().device().language.find("zh") != std::string::npos; }

std::vector<MovieEntry> MovieEntry::parseAll(const Json& movies) {
    std::vector<MovieEntry> entries;
    // Anything but an array gives an empty list.
    if (!movies.is_array()) return entries;
    for (const Json& entry : movies) entries.push_back({versionOf(entry, "zh"), versionOf(entry, "en")});
    return entries;
}

MovieSetting MovieSetting::parse(const Json& setting) {
    // Only the exact text "on" counts as on.
    return {.isOn = remote::text(setting, "status") == "on",
            .newVideo = remote::text(setting, "newVideo"),
            .limit = remote::integer(setting, "limit")};
}

} // namespace wok
