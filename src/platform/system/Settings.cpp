#include "platform/system/Settings.h"

#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

namespace wok {

Settings Settings::load(const std::filesystem::path& file) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(file.string() + ": " + what); };
    const std::optional<std::string> text = readFile(file);
    if (!text) throw fault("cannot read the settings file");
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) throw fault("the settings are not a JSON object");

    Settings settings;
    const std::map<std::string, std::string*> texts{
        {"webHost", &settings.webHost},     {"caFile", &settings.caFile},
        {"packageId", &settings.packageId}, {"packagerPrefix", &settings.packagerPrefix},
        {"storeHost", &settings.storeHost}, {"adExtensionId", &settings.adExtensionId}};
    for (const auto& [key, value] : json.items()) {
        if (key == "storeId") {
            if (!value.is_number_integer()) throw fault("storeId must be a whole number");
            settings.storeId = value;
        } else if (const auto field = texts.find(key); field == texts.end()) {
            throw fault("unknown setting " + nlohmann::json(key).dump());
        } else {
            if (!value.is_string()) throw fault(key + " must be a text");
            *field->second = value;
        }
    }
    if (!settings.webHost.empty() && !settings.webHost.starts_with("https://")) {
        throw fault("webHost must begin with https://");
    }
    while (settings.webHost.ends_with('/')) settings.webHost.pop_back();
    return settings;
}

} // namespace wok
