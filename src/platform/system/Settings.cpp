#include "platform/system/Settings.h"

#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace wok {

namespace {

/// "line 3, column 7" for the byte at this place, counted from 1.
std::string whereIn(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::clamp<std::size_t>(byte, 1, text.size() + 1) - 1);
    const std::size_t lineStart = before.rfind('\n') + 1;
    return "line " + std::to_string(std::ranges::count(before, '\n') + 1) + ", column " +
           std::to_string(before.size() - lineStart + 1);
}

/// The line of the byte at this place and the one before it, numbered, each on a line of its own: where a comma is
/// missing, the parser stops only at what follows it.
std::string linesUpTo(std::string_view text, std::size_t byte) {
    const std::size_t place = std::clamp<std::size_t>(byte, 1, text.size() + 1) - 1;
    const auto last = std::ranges::count(text.substr(0, place), '\n');
    std::string shown;
    std::size_t start = 0;
    for (std::ptrdiff_t line = 0; line <= last && start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (line + 1 >= last)
            shown += "\n  " + std::to_string(line + 1) + " | " + std::string(text.substr(start, end - start));
        start = end + 1;
    }
    return shown;
}

/// The parser's words without its own numbering and place.
std::string reasonOf(const nlohmann::json::parse_error& error) {
    const std::string_view what = error.what();
    const std::size_t place = what.find("column ");
    const std::size_t reason = place == std::string_view::npos ? place : what.find(": ", place);
    return std::string(reason == std::string_view::npos ? what : what.substr(reason + 2));
}

} // namespace

Settings Settings::load(const std::filesystem::path& file) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(file.string() + ": " + what); };
    const std::optional<std::string> text = readFile(file);
    if (!text) throw fault("cannot read the settings file");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        throw fault("near " + whereIn(*text, error.byte) + ": this is not JSON: " + reasonOf(error) +
                    linesUpTo(*text, error.byte));
    }
    if (!json.is_object())
        throw fault(std::string("the settings must be one JSON object, in braces, and this is a JSON ") +
                    json.type_name());

    Settings settings;
    const std::map<std::string, std::string*> texts{
        {"webHost", &settings.webHost},     {"caFile", &settings.caFile},
        {"packageId", &settings.packageId}, {"packagerPrefix", &settings.packagerPrefix},
        {"storeHost", &settings.storeHost}, {"adExtensionId", &settings.adExtensionId}};
    for (const auto& [key, value] : json.items()) {
        if (key == "storeId") {
            if (!value.is_number_integer()) throw fault("storeId must be a whole number");
            settings.storeId = value;
        } else if (key == "paintWhole") {
            if (!value.is_boolean()) throw fault("paintWhole must be true or false");
            settings.paintWhole = value;
        } else if (key == "swapWhole") {
            if (!value.is_boolean()) throw fault("swapWhole must be true or false");
            settings.swapWhole = value.get<bool>();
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
