#include "platform/system/Device.h"

#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

namespace wok {

std::string languageOfLocale(std::string_view locale) {
    std::string language(locale.substr(0, locale.find_first_of(".@:")));
    std::ranges::replace(language, '_', '-');
    return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return languageOfLocale(value);
    }
    return "en";
}

AppDescriptor AppDescriptor::load(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "application.json";
    const auto json = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    if (!json.is_object()) throw std::runtime_error("cannot read " + file.string());
    return {json.at("id"), json.at("versionNumber"), json.at("aspectRatio")};
}

} // namespace wok
