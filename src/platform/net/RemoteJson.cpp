#include "platform/net/RemoteJson.h"

namespace wok::remote {

namespace {

constexpr int kDeepest = 32;
/// What the game does for each entry, it does within one frame.
constexpr std::size_t kMostEntries = 1000;

bool isModest(const Json& value, int levelsLeft) {
    if (!value.is_structured()) return true;
    return levelsLeft > 0 && value.size() <= kMostEntries &&
           std::all_of(value.begin(), value.end(), [&](const Json& inner) { return isModest(inner, levelsLeft - 1); });
}

} // namespace

Json parse(std::string_view text) {
    Json value = Json::parse(text);
    if (!isModest(value, kDeepest)) throw std::runtime_error("the JSON is nested too deeply or has too long a list");
    return value;
}

const Json& field(const Json& object, const std::string& key) {
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::string text(const Json& object, const std::string& key) {
    const Json& value = field(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

int integer(const Json& object, const std::string& key) {
    const Json& value = field(object, key);
    const double number = value.is_number() ? value.get<double>() : 0;
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

const Json::array_t& list(const Json& object, const std::string& key) {
    static const Json::array_t none;
    const Json& value = field(object, key);
    return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

} // namespace wok::remote
