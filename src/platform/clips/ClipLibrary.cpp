/*
 * Builds a library of clip definitions and pictures, then makes display nodes from it. Both
 * loaders add all clips before expanding includes, because an include may name a clip from a later
 * file; making nodes relies on no include being left. A ClipSource carries the library, a
 * definition, the variables in force and the nesting depth from parent to child. An empty
 * `pictureFolder_` marks a pack: it turns off disk lookups and turns on the count of placed
 * children.
 */
#include "platform/clips/ClipLibrary.h"

#include "platform/Runtime.h"
#include "platform/core/Files.h"
#include "platform/display/TextField.h"
#include "platform/outside/Picture.h"

namespace wok {

namespace fs = std::filesystem;

namespace {

// A clip that holds itself, or multiplies without end, runs into these.
constexpr int kDeepest = 40;
constexpr int kMostChildren = 20000;

// Insertion skips keys that exist, so the inner value wins: {a=1} within {a=2, b=3} gives {a=1,
// b=3}.
Variables merged(Variables inner, const Variables& outer) {
    inner.insert(outer.begin(), outer.end());
    return inner;
}

} // namespace

Ref<ClipLibrary> ClipLibrary::fromFolder(const fs::path& assets) {
    auto library = std::make_shared<ClipLibrary>();
    library->pictureFolder_ = fs::absolute(assets / "pictures");
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "clips", error)) {
        if (entry.path().extension() != ".clip") continue;
        library->addClips(entry.path().lexically_relative(assets), readFile(entry.path()).value_or(""));
    }
    // A folder that cannot be opened gives an end iterator: the loop is skipped and the failure is
    // noticed only here.
    if (error) throw AssetError("cannot read " + (assets / "clips").string());
    library->expandAllIncludes();
    return library;
}

Ref<ClipLibrary> ClipLibrary::fromFiles(const Files& files, const std::stop_token& stop) {
    constexpr std::string_view kPictures = "pictures/";
    auto library = std::make_shared<ClipLibrary>();
    for (const auto& [name, content] : files) {
        if (name.ends_with(".clip")) {
            library->addClips(name, content);
        } else if (name.ends_with(".svg") || name.ends_with(".png")) {
            // "pictures/ui/close.svg" becomes "ui/close", the form of symbol that `pictureFile`
            // looks up in a folder.
            std::string symbol = name.substr(0, name.rfind('.'));
            if (symbol.starts_with(kPictures)) symbol.erase(0, kPictures.size());
            // One bad picture leaves the rest of the pack in use.
            try {
                // The right side runs first, so a refused picture leaves no empty entry for
                // `picture` to find. Files come in name order, so a.svg replaces a.png, the same
                // preference as in `pictureFile`.
                library->pictures_[symbol] = outside::picture(name, content, stop);
            } catch (const AssetError& fault) {
                library->refused_[symbol] = fault.what();
            }
        }
    }
    library->expandAllIncludes();
    return library;
}

void ClipLibrary::addClips(const std::string& fileName, std::string_view source) {
    for (ClipDef& def : parseClips(fileName, source)) {
        const auto [it, isNew] = clips_.try_emplace(def.name);
        if (!isNew) throw AssetError(def.where + ": " + def.name + " is already defined at " + it->second.where);
        it->second = std::move(def);
    }
}

void ClipLibrary::expandAllIncludes() {
    for (auto& [name, def] : clips_) expandIncludes(def, 0);
    // What loading used up must not count against the first frame.
    placed_ = 0;
}

// Works depth first, so an included clip is already flat when its placements are copied, and
// expanding it again changes nothing. A cycle throws once the depth passes 40, so it never reaches
// the assignment at the end, which would replace the vector that an outer call is iterating.
void ClipLibrary::expandIncludes(ClipDef& def, int depth) {
    if (depth > kDeepest) throw AssetError(def.where + ": the clip includes itself");
    std::vector<Placement> expanded;
    for (const Placement& placement : def.placements) {
        spend(placement);
        if (placement.group) expandIncludes(*placement.group, depth + 1);
        if (placement.kind != Placement::Kind::Include) {
            expanded.push_back(placement);
            continue;
        }
        const auto included = clips_.find(placement.symbol);
        if (included == clips_.end()) throw AssetError(placement.where + ": no clip is named " + placement.symbol);
        expandIncludes(included->second, depth + 1);
        for (Placement copy : included->second.placements) {
            spend(placement);
            // Of the include's line only the variables pass to the copies, and a copy's own value
            // wins.
            copy.variables = merged(copy.variables, placement.variables);
            expanded.push_back(std::move(copy));
        }
        if (std::ssize(expanded) > kMostChildren) throw AssetError(placement.where + ": too many children");
    }
    def.placements = std::move(expanded);
}

std::optional<fs::path> ClipLibrary::pictureFile(const std::string& symbol) const {
    if (pictureFolder_.empty()) return std::nullopt;
    for (const char* extension : {".svg", ".png"}) {
        std::error_code error;
        if (fs::path file = pictureFolder_ / (symbol + extension); fs::exists(file, error)) return file;
    }
    return std::nullopt;
}

bool ClipLibrary::has(const std::string& symbol) const {
    return clips_.contains(symbol) || pictures_.contains(symbol) || pictureFile(symbol);
}

Art ClipLibrary::picture(const std::string& symbol) {
    if (const auto known = pictures_.find(symbol); known != pictures_.end()) return known->second;
    const std::optional<fs::path> file = pictureFile(symbol);
    if (const auto refused = refused_.find(symbol); refused != refused_.end()) throw AssetError(refused->second);
    if (!file) throw AssetError("no picture or clip is named " + symbol);
    std::string content = readFile(*file).value_or("");
    Art picture =
        file->extension() == ".svg" ? art::svg(symbol, std::move(content), pictureFolder_) : art::png(symbol, content);
    // Stored only once decoding has succeeded, so a failure is tried again on the next call.
    return pictures_[symbol] = std::move(picture);
}

// The pointer stays valid because map nodes do not move and the source holds the library.
// Variables are copied, so a later `setVariable` leaves this source unchanged.
ClipSource ClipLibrary::source(const std::string& symbol) {
    const auto def = clips_.find(symbol);
    if (def == clips_.end()) throw AssetError("no clip is named " + symbol);
    return {shared_from_this(), &def->second, std::make_shared<Variables>(variables_)};
}

Ref<Node> ClipLibrary::make(const std::string& symbol) {
    if (clips_.contains(symbol)) return makeClip(symbol);
    return std::make_shared<Node>(picture(symbol));
}

Ref<Clip> ClipLibrary::instantiate(const ClipSource& source) {
    const auto factory = factories_.find(source.def->className);
    return factory == factories_.end() ? std::make_shared<Clip>(source) : factory->second(source);
}

// With lang=en, "ui/$lang-flag" becomes "ui/en-flag": the name ends at the first character that is
// no letter or digit.
std::string ClipLibrary::resolve(const Placement& placement, const Variables& variables) const {
    std::string symbol = placement.symbol;
    for (auto at = symbol.find('$'); at != std::string::npos; at = symbol.find('$', at)) {
        auto end = at + 1;
        while (end < symbol.size() && std::isalnum(static_cast<unsigned char>(symbol[end]))) ++end;
        const std::string name = symbol.substr(at + 1, end - at - 1);
        const Variables& scope = placement.variables.contains(name) ? placement.variables : variables;
        const auto value = scope.find(name);
        if (value == scope.end()) throw AssetError(placement.where + ": $" + name + " is not set");
        symbol.replace(at, end - at, value->second);
        // Goes on after the inserted value, so a "$" within it is not expanded and the loop must
        // end.
        at += value->second.size();
    }
    return symbol;
}

// Text, boxes and pictures leave `def` null and give nothing. The child shares its parent's
// variables unless the placement sets some; then it gets a merged map of its own, so siblings are
// unaffected.
std::optional<ClipSource> ClipLibrary::nested(const Placement& placement, const ClipSource& parent) {
    ClipSource source{parent.library, placement.group.get(), parent.variables, parent.depth + 1};
    if (placement.kind == Placement::Kind::Symbol) {
        const auto def = clips_.find(resolve(placement, *parent.variables));
        if (def != clips_.end()) source.def = &def->second;
    }
    if (!source.def) return std::nullopt;
    if (source.depth > kDeepest) throw AssetError(placement.where + ": the clip holds itself");
    if (!placement.variables.empty()) {
        source.variables = std::make_shared<Variables>(merged(placement.variables, *parent.variables));
    }
    return source;
}

void ClipLibrary::verify(const ClipSource& source) {
    const std::vector<Placement>& placements = source.def->placements;
    for (const Placement& placement : placements) {
        spendThisFrame(placement);
        const auto isItsMask = [&](const Placement& other) {
            // A placement's frames are one unbroken range, so holding both ends means holding all
            // between. For frames 5 to 20, masks over 1 to 10 and 11 to 30 do not add up.
            return other.name == placement.mask && other.holds(placement.from) && other.holds(placement.to);
        };
        if (!placement.mask.empty() && std::ranges::none_of(placements, isItsMask)) {
            throw AssetError(placement.where + ": its mask is not always there");
        }
        if (const std::optional<ClipSource> inner = nested(placement, source)) {
            const std::string& start = placement.startFrame;
            // Six characters are at most 999999, so `atoi` cannot overflow. "12" counts as a frame
            // number; "open" gives 0 and is looked up as a label on a temporary clip.
            if (!start.empty() && std::atoi(start.substr(0, 6).c_str()) <= 0) Clip(*inner).frameOf(start);
            verify(*inner);
        } else if (placement.kind == Placement::Kind::Symbol) {
            picture(resolve(placement, *source.variables));
        }
    }
}

/// Keeps a pack whose clips multiply from eating the frame, or the thread that reads it.
void ClipLibrary::spend(const Placement& placement) {
    if (pictureFolder_.empty() && ++placed_ > kMostChildren) throw AssetError(placement.where + ": too many children");
}

void ClipLibrary::spendThisFrame(const Placement& placement) {
    // A changed clock reading starts a new count; children placed under one reading add up, and
    // the 20001st throws.
    if (pictureFolder_.empty() && std::exchange(placedAt_, nowMs()) != nowMs()) placed_ = 0;
    spend(placement);
}

Ref<Node> ClipLibrary::place(const Placement& placement, const ClipSource& parent) {
    spendThisFrame(placement);
    if (placement.box) return std::make_shared<Node>(placement.box);
    if (placement.kind == Placement::Kind::Text) {
        // `at` finds the key because `variables_` starts with it and `merged` drops none.
        const bool chinese = parent.variables->at("lang") == "zh";
        return std::make_shared<TextField>(chinese ? placement.chineseText : placement.text, placement.style);
    }
    if (const std::optional<ClipSource> source = nested(placement, parent)) return instantiate(*source);
    const std::string symbol = resolve(placement, *parent.variables);
    // Checked here so that the message names the placement's line, which `picture` does not know.
    if (!has(symbol)) throw AssetError(placement.where + ": no picture or clip is named " + symbol);
    return std::make_shared<Node>(picture(symbol));
}

Ref<Clip> makeClip(const std::string& symbol) { return runtime().clips().makeClip(symbol); }

} // namespace wok
