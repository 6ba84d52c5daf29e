/*
 * Splits one line into bare words and name=value options, then hands them out. Each taker removes
 * what it returns, so `finish`, called last, can report whatever the reader did not recognise.
 * Text becomes a number, frame or colour only when all of it parses, and failures throw with the
 * line's place in front.
 */
#include "platform/clips/ClipLine.h"

#include <charconv>
#include <utility>

namespace wok {

namespace {

// "\r" is a blank, so lines that end in CR LF read like the others.
constexpr std::string_view kBlanks = " \t\r";

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

// Refuses leftovers: "12px" stops at "p", short of the end.
template <class T, class... Base> bool parse(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

ClipLine::ClipLine(std::string where, std::string_view text) : where_(std::move(where)) {
    std::size_t at = text.find_first_not_of(kBlanks);
    if (at != std::string_view::npos) indent_ = static_cast<int>(at);
    // "#" starts a comment only where a token would begin, so color=#FFC83D keeps its value. A
    // blank line leaves `at` at npos and skips the loop.
    for (; at < text.size() && text[at] != '#'; at = text.find_first_not_of(kBlanks, at)) {
        std::optional<std::string> option;
        std::string word;
        bool quoted = false;
        for (; at < text.size() && (quoted || !isBlank(text[at])); ++at) {
            if (text[at] == '"') {
                quoted = !quoted;
            } else if (text[at] == '=' && !quoted && !option) {
                // The first bare "=" ends the name; later ones belong to the value, so a=b=c sets
                // a to "b=c".
                option = std::exchange(word, {});
            } else if (text[at] == '\\' && quoted && at + 1 < text.size()) {
                word += text[++at] == 'n' ? '\n' : text[at];
            } else {
                word += text[at];
            }
        }
        if (quoted) fail("a quotation is not closed");
        if (!option) words_.push_back(word);
        else if (!options_.emplace(*option, word).second) fail("'" + *option + "' is given twice");
    }
}

std::string ClipLine::takeWord(const std::string& what) {
    if (words_.empty()) fail("expected " + what);
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

// Removes equal words wherever they stand, so a flag must be taken before `takeWord` could reach
// it.
bool ClipLine::takeFlag(std::string_view flag) { return std::erase(words_, flag) > 0; }

std::optional<std::string> ClipLine::take(std::string_view option) {
    const auto it = options_.find(option);
    if (it == options_.end()) return std::nullopt;
    return std::move(options_.extract(it).mapped());
}

std::vector<double> ClipLine::takeNumbers(std::string_view option, std::size_t least, std::size_t most) {
    const std::optional<std::string> list = take(option);
    if (!list) return {};
    std::vector<double> numbers;
    // For "10," the size is 3 and `start` reaches 3, so "<=" reads one more, empty item and fails
    // instead of dropping it.
    for (std::size_t start = 0; start <= list->size();) {
        const std::size_t end = std::min(list->find(',', start), list->size());
        numbers.push_back(number(std::string_view(*list).substr(start, end - start)));
        start = end + 1;
    }
    if (numbers.size() < least || numbers.size() > most)
        fail("wrong count of numbers in '" + std::string(option) + "'");
    return numbers;
}

std::optional<double> ClipLine::takeNumber(std::string_view option) {
    const std::vector<double> numbers = takeNumbers(option, 1, 1);
    return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

Variables ClipLine::takeVariables() {
    Variables variables;
    for (const auto& [name, value] : options_) {
        if (name.starts_with('$')) variables[name.substr(1)] = value;
    }
    std::erase_if(options_, [](const auto& option) { return option.first.starts_with('$'); });
    return variables;
}

void ClipLine::finish() const {
    if (!blank()) fail("unexpected '" + (words_.empty() ? options_.begin()->first : words_.front()) + "'");
}

double ClipLine::number(std::string_view text) const {
    constexpr double kLargest = 1e5;
    double value = 0;
    // The negated comparison also catches NaN, which `from_chars` accepts as "nan".
    if (!parse(text, value) || !(std::abs(value) <= kLargest)) fail("'" + std::string(text) + "' is not a number");
    return value;
}

int ClipLine::frame(std::string_view text) const {
    int value = 0;
    // `kLastFrame`, the default end of a placement, is itself refused: 99999 is the largest frame.
    if (!parse(text, value) || value < 1 || value >= Placement::kLastFrame) {
        fail("'" + std::string(text) + "' is not a frame number");
    }
    return value;
}

Rgb ClipLine::color(std::string_view text) const {
    Rgb value = 0;
    if (text.size() != 7 || text[0] != '#' || !parse(text.substr(1), value, 16)) {
        fail("'" + std::string(text) + "' is not a colour like #FFC83D");
    }
    return value;
}

} // namespace wok
