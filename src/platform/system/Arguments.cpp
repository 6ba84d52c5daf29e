#include "platform/system/Arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace wok {

namespace {

std::optional<int> parse(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool sound = error == std::errc() && end == text.data() + text.size() && value >= least && value <= most;
    return sound ? std::optional(value) : std::nullopt;
}

std::runtime_error unknown(const std::string& word) {
    return std::runtime_error("unknown option " + word + "; try --help");
}

} // namespace

bool Arguments::flag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Arguments::text(std::string_view name) {
    const auto it = std::ranges::find(words_, name);
    if (it == words_.end()) return std::nullopt;
    if (it + 1 == words_.end()) throw std::runtime_error(std::string(name) + " needs a value");
    std::string value = *(it + 1);
    words_.erase(it, it + 2);
    return value;
}

std::optional<int> Arguments::number(std::string_view name, int least, int most) {
    const std::optional<std::string> value = text(name);
    if (!value) return std::nullopt;
    if (const std::optional<int> parsed = parse(*value, least, most)) return parsed;
    throw std::runtime_error(std::string(name) + " needs a number from " + std::to_string(least) + " to " +
                             std::to_string(most));
}

std::optional<PixelSize> Arguments::size(std::string_view name) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const std::optional<std::string> value = text(name);
    if (!value) return std::nullopt;
    const auto cross = value->find('x');
    const auto width = parse(value->substr(0, cross), kSmallest, kLargest);
    const auto height = parse(value->substr(cross + 1), kSmallest, kLargest);
    if (cross != std::string::npos && width && height) return PixelSize{*width, *height};
    throw std::runtime_error(std::string(name) + " needs a size like 1280x720");
}

std::vector<std::string> Arguments::rest() const {
    for (const std::string& word : words_) {
        if (word.starts_with('-')) throw unknown(word);
    }
    return words_;
}

void Arguments::finish() const {
    if (!words_.empty()) throw unknown(words_.front());
}

} // namespace wok
