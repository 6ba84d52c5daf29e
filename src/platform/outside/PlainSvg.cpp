#include "platform/outside/PlainSvg.h"

#include "platform/core/Releaser.h"

#include <glib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace wok::outside {

namespace {

constexpr std::size_t kLargestSvg = 256 << 10;
/// Work is counted in elements drawn; a long attribute counts as one more for every `kBytesPerWork`.
constexpr double kMostWork = 5000;
constexpr double kBytesPerWork = 100;
/// Where an outline crosses itself, filling it costs about the square of its length, and laying out a text about the
/// square of its letters: each counts as the square of how many of these it holds.
constexpr double kOutlineBytesPerSquare = 200;
constexpr double kLettersPerSquare = 20;
/// Dashes cut an outline into as many pieces as its length on the screen holds, which is not known here: a dashed shape
/// counts as this much work, and a dashed path as this much more for every byte of its outline.
constexpr double kDashedShapeWork = 1600;
constexpr double kDashedWorkPerByte = 100;
constexpr int kDeepest = 40;

bool isPlainElement(std::string_view name) {
    static const std::set<std::string_view> plain{
        "svg",    "g",     "defs",   "use",  "symbol",         "title",          "desc",
        "path",   "rect",  "circle", "line", "ellipse",        "polyline",       "polygon",
        "text",   "tspan", "stop",   "mask", "linearGradient", "radialGradient", "clipPath",
        "pattern"};
    return plain.contains(name);
}

bool isIdCharacter(char c) {
    return !g_ascii_isspace(c) && std::string_view("#()'\";,").find(c) == std::string_view::npos;
}

bool mentions(std::string_view text, std::string_view lowerCaseWord) {
    const auto same = [](char inText, char inWord) { return g_ascii_tolower(inText) == inWord; };
    return std::search(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(), same) != text.end();
}

/// An XML declaration whose encoding, if it names one, is UTF-8: that is all that the check reads, and the SVG
/// library would read the bytes in any other that it names.
bool isUtf8Declaration(std::string_view text) {
    constexpr std::string_view kStart = "<?xml";
    if (!text.starts_with(kStart) || !text.ends_with("?>") || text.size() < kStart.size() + 3 ||
        !g_ascii_isspace(text[kStart.size()]))
        return false;
    std::string_view rest = text.substr(kStart.size(), text.size() - kStart.size() - 2);
    const auto skipSpace = [&rest] {
        while (!rest.empty() && g_ascii_isspace(rest.front())) rest.remove_prefix(1);
    };
    // Each is a name, an equals sign and a quoted value.
    for (skipSpace(); !rest.empty(); skipSpace()) {
        const std::size_t nameEnd = std::min(rest.find('='), rest.find_first_of(" \t\r\n"));
        if (nameEnd == std::string_view::npos) return false;
        const std::string_view name = rest.substr(0, nameEnd);
        rest.remove_prefix(nameEnd);
        skipSpace();
        if (!rest.starts_with('=')) return false;
        rest.remove_prefix(1);
        skipSpace();
        if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) return false;
        const std::size_t valueEnd = rest.find(rest.front(), 1);
        if (valueEnd == std::string_view::npos) return false;
        const std::string_view value = rest.substr(1, valueEnd - 1);
        rest.remove_prefix(valueEnd + 1);
        if (name == "encoding" && !(value.size() == 5 && mentions(value, "utf-8"))) return false;
    }
    return true;
}

/// An SVG's elements and their references to one another, from which the work of drawing it is reckoned.
class Outline {
public:
    static bool isPlain(std::string_view source) {
        if (source.size() > kLargestSvg) return false;
        Outline outline;
        const GMarkupParser parser{
            .start_element = onStart, .end_element = onEnd, .text = onText, .passthrough = onOther};
        const std::unique_ptr<GMarkupParseContext, Releaser<g_markup_parse_context_free>> context(
            g_markup_parse_context_new(&parser, {}, &outline, nullptr));
        return g_markup_parse_context_parse(context.get(), source.data(), std::ssize(source), nullptr) &&
               g_markup_parse_context_end_parse(context.get(), nullptr) && !outline.refused_ &&
               outline.workOf(0, 0) <= kMostWork;
    }

private:
    struct Element {
        double ownWork = 1;
        double outlineBytes = 0;
        bool isText = false;
        bool dashes = false;
        double letters = 0;
        std::vector<std::size_t> children;
        /// The ids that it draws once, and those that it applies to all that it holds (paints, clips and masks).
        std::vector<std::string> uses;
        std::vector<std::string> applies;
    };

    static void onStart(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* self,
                        GError**) {
        auto& outline = *static_cast<Outline*>(self);
        const std::string_view tag(name);
        outline.refused_ |= !isPlainElement(tag);
        outline.openElement().children.push_back(outline.elements_.size());
        outline.open_.push_back(outline.elements_.size());
        outline.elements_.emplace_back().isText = tag == "text" || tag == "tspan";
        for (; *keys; ++keys, ++values) outline.addAttribute(*keys, *values);
    }
    static void onEnd(GMarkupParseContext*, const char*, void* self, GError**) {
        static_cast<Outline*>(self)->open_.pop_back();
    }
    static void onText(GMarkupParseContext*, const char*, gsize size, void* self, GError**) {
        Element& element = static_cast<Outline*>(self)->openElement();
        if (element.isText) element.letters += static_cast<double>(size);
    }
    /// Entities, style sheets and other encodings would hide elements from this check.
    static void onOther(GMarkupParseContext*, const char* bytes, gsize size, void* self, GError**) {
        const std::string_view text(bytes, size);
        static_cast<Outline*>(self)->refused_ |= !isUtf8Declaration(text) && !text.starts_with("<!--");
    }

    void addAttribute(std::string_view key, std::string_view value) {
        Element& element = elements_.back();
        element.ownWork += static_cast<double>(value.size()) / kBytesPerWork;
        if (key == "d" || key == "points") element.outlineBytes += static_cast<double>(value.size());
        element.dashes |= key == "stroke-dasharray" || (key == "style" && mentions(value, "dasharray"));
        refused_ |= key == "filter" || (key == "style" && mentions(value, "filter")) || mentions(value, "\\");
        if (key == "id") {
            refused_ |= !std::ranges::all_of(value, isIdCharacter);
            byId_.emplace(value, elements_.size() - 1);
        }
        for (auto at = value.find('#'); at != std::string_view::npos; at = value.find('#', at + 1)) {
            const std::string_view rest = value.substr(at + 1);
            (key.ends_with("href") ? element.uses : element.applies)
                .emplace_back(rest.begin(), std::ranges::find_if_not(rest, isIdCharacter));
        }
    }

    Element& openElement() { return elements_[open_.back()]; }

    /// Dashes pass on to all that an element holds or uses.
    double workOf(std::size_t index, int depth, bool dashed = false) {
        if (depth > kDeepest || ++visits_ > kMostWork) return kMostWork + 1;
        const Element& element = elements_[index];
        dashed |= element.dashes;
        const auto workOfAll = [&](const std::vector<std::string>& ids, bool passedOn) {
            double work = 0;
            for (const std::string& id : ids) {
                const auto found = byId_.find(id);
                if (found != byId_.end()) work += workOf(found->second, depth + 1, passedOn);
            }
            return work;
        };
        const auto squared = [](double x) { return x * x; };
        double work = element.ownWork + element.letters + squared(element.outlineBytes / kOutlineBytesPerSquare) +
                      squared(element.letters / kLettersPerSquare);
        if (dashed && element.children.empty()) work += kDashedShapeWork + kDashedWorkPerByte * element.outlineBytes;
        work += workOfAll(element.uses, dashed);
        for (const std::size_t child : element.children) work += workOf(child, depth + 1, dashed);
        return work * (1 + workOfAll(element.applies, false));
    }

    /// The first stands for the document.
    std::vector<Element> elements_{1};
    std::vector<std::size_t> open_{0};
    std::map<std::string, std::size_t> byId_;
    bool refused_ = false;
    double visits_ = 0;
};

} // namespace

bool isPlainSvg(std::string_view source) { return Outline::isPlain(source); }

} // namespace wok::outside
