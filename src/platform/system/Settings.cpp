#include "platform/system/Settings.h"

#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace wok {

namespace {

using nlohmann::json;

/// Settings are a few lines; a larger file is not read at all.
constexpr std::uintmax_t kLargestFile = 1 << 20;
/// Of a line, a key or the parser's words that a message quotes.
constexpr std::size_t kQuoted = 60;

/// At most `bytes` of the text, whole characters, from its start or, with `fromEnd`, up to its end; a mark shows where
/// something was left out.
std::string excerpt(std::string_view text, bool fromEnd = false, std::size_t bytes = kQuoted) {
    if (text.size() <= bytes) return std::string(text);
    std::size_t cut = fromEnd ? text.size() - bytes : bytes;
    // Not inside a character of UTF-8.
    const auto within = [&] { return (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; };
    while (fromEnd && cut < text.size() && within()) ++cut;
    while (!fromEnd && cut > 0 && within()) --cut;
    return fromEnd ? "…" + std::string(text.substr(cut)) : std::string(text.substr(0, cut)) + "…";
}

/// The line of the byte at this place, counted from 1, and where that line begins.
std::pair<std::size_t, std::size_t> lineAt(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    return {std::ranges::count(before, '\n') + 1, before.rfind('\n') + 1};
}

/// "near line 3, column 7: " and the reason, then the line of the byte before this place and the line before it,
/// numbered, each on a line of its own: where a comma is missing, the parser stops only at what follows it. Of a long
/// line, only its part up to the place is shown.
std::string near(std::string_view text, std::size_t place, const std::string& reason) {
    const std::size_t at = std::clamp<std::size_t>(place, 1, text.size() + 1) - 1;
    const auto [line, start] = lineAt(text, at);
    std::string said =
        "near line " + std::to_string(line) + ", column " + std::to_string(at - start + 1) + ": " + reason;
    const auto show = [&](std::size_t number, std::size_t from, std::size_t to) {
        said += "\n  " + std::to_string(number) + " | " + excerpt(text.substr(from, to - from), true);
    };
    if (line > 1) show(line - 1, start > 1 ? text.rfind('\n', start - 2) + 1 : 0, start - 1);
    const std::size_t end = std::min(text.find('\n', at), text.size());
    show(line, start, end - start <= kQuoted ? end : std::min(at + 1, end));
    return said;
}

/// The parser's words without its own numbering and place.
std::string reasonOf(const json::exception& error) {
    std::string_view what = error.what();
    if (const std::size_t named = what.find("] "); named != std::string_view::npos) what.remove_prefix(named + 2);
    if (const std::size_t place = what.find("column "); place != std::string_view::npos) {
        if (const std::size_t reason = what.find(": ", place); reason != std::string_view::npos)
            what.remove_prefix(reason + 2);
    }
    return excerpt(what, false, 2 * kQuoted);
}

/// Finds where the parser gave up, and why, in a text that is not JSON.
struct FaultFinder : json::json_sax_t {
    std::size_t place = 0;
    std::string reason = "it ends too soon";

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        place = position;
        reason = reasonOf(error);
        return false;
    }
};

/// Where each key of the outermost object of a JSON text begins; of a key given twice, the last, which is the one kept.
std::map<std::string, std::size_t> placesOfKeys(std::string_view text) {
    std::map<std::string, std::size_t> places;
    int depth = 0;
    bool keyNext = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            if (depth == 1 && keyNext) places[json::parse(text.substr(at, end + 1 - at)).get<std::string>()] = at;
            keyNext = false;
            at = end;
        } else if (c == '{' || c == '[') {
            keyNext = ++depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',') {
            keyNext = depth == 1;
        }
    }
    return places;
}

} // namespace

Settings Settings::load(const std::filesystem::path& file) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(file.string() + ": " + what); };
    const std::optional<std::string> text = readFile(file, kLargestFile);
    if (!text) {
        std::error_code error;
        if (std::filesystem::file_size(file, error) > kLargestFile && !error)
            throw fault("larger than 1 MB, which settings never are");
        throw fault("cannot read the settings file");
    }
    const json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        FaultFinder finder;
        json::sax_parse(*text, &finder);
        throw fault(near(*text, finder.place, "this is not JSON: " + finder.reason));
    }
    if (!parsed.is_object())
        throw fault(std::string("the settings must be one JSON object, in braces, and this is a JSON ") +
                    parsed.type_name());

    const std::map<std::string, std::size_t> places = placesOfKeys(*text);
    const auto faultAt = [&](const std::string& key, const std::string& what) {
        const auto place = places.find(key);
        return fault(
            place == places.end() ? what : "line " + std::to_string(lineAt(*text, place->second).first) + ": " + what);
    };
    Settings settings;
    const std::map<std::string, std::string*> texts{
        {"webHost", &settings.webHost},     {"caFile", &settings.caFile},
        {"packageId", &settings.packageId}, {"packagerPrefix", &settings.packagerPrefix},
        {"storeHost", &settings.storeHost}, {"adExtensionId", &settings.adExtensionId}};
    for (const auto& [key, value] : parsed.items()) {
        if (key == "storeId") {
            if (!value.is_number_integer()) throw faultAt(key, "storeId must be a whole number");
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
                throw faultAt(key, "storeId is too large");
            settings.storeId = value;
        } else if (key == "paintWhole") {
            if (!value.is_boolean()) throw faultAt(key, "paintWhole must be true or false");
            settings.paintWhole = value;
        } else if (key == "swapWhole") {
            if (!value.is_boolean()) throw faultAt(key, "swapWhole must be true or false");
            settings.swapWhole = value.get<bool>();
        } else if (const auto field = texts.find(key); field == texts.end()) {
            throw faultAt(key, "unknown setting " + excerpt(json(key).dump()));
        } else {
            if (!value.is_string()) throw faultAt(key, key + " must be a text");
            *field->second = value;
        }
    }
    if (!settings.webHost.empty() && !settings.webHost.starts_with("https://")) {
        throw faultAt("webHost", "webHost must begin with https://");
    }
    while (settings.webHost.ends_with('/')) settings.webHost.pop_back();
    return settings;
}

} // namespace wok
