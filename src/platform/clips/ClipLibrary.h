// The pictures and clips of the game, or of a downloaded pack, by symbol name.
#pragma once

#include "platform/clips/Clip.h"

#include <stop_token>

namespace wok {

/// Everything here throws AssetError for what is missing or broken. Clips keep their library alive.
class ClipLibrary : public std::enable_shared_from_this<ClipLibrary> {
public:
    /// File contents by path, as in "clips/menu.clip" and "pictures/ui/close.svg".
    using Files = std::map<std::string, std::string>;

    /// Reads every clip under `assets`/clips; pictures are read from `assets`/pictures when first used.
    static Ref<ClipLibrary> fromFolder(const std::filesystem::path& assets);
    /// Takes the files as data only: their names never become paths and their pictures can refer to nothing. Once
    /// `stop` is requested, no more of its pictures are measured.
    static Ref<ClipLibrary> fromFiles(const Files& files, const std::stop_token& stop = {});

    /// Clips of this name, or with `class=` this name, are made as a T, whose constructor takes a ClipSource.
    template <class T> void bind(const std::string& className) {
        factories_[className] = [](const ClipSource& source) { return std::make_shared<T>(source); };
    }
    /// Sets a variable for all clips made from now on; "lang" also chooses the language of their texts.
    void setVariable(const std::string& name, const std::string& value) { variables_[name] = value; }

    bool has(const std::string& symbol) const;
    /// Throws now what the clip, or one within it, would throw on a later frame.
    void verify(const std::string& symbol) { verify(source(symbol)); }
    Art picture(const std::string& symbol);
    ClipSource source(const std::string& symbol);
    /// A new clip of its bound class, or a node that shows the picture.
    Ref<Node> make(const std::string& symbol);
    Ref<Clip> makeClip(const std::string& symbol) { return instantiate(source(symbol)); }

private:
    friend class Clip;

    void addClips(const std::string& fileName, std::string_view source);
    void expandAllIncludes();
    void expandIncludes(ClipDef& def, int depth);
    std::optional<std::filesystem::path> pictureFile(const std::string& symbol) const;
    Ref<Clip> instantiate(const ClipSource& source);
    /// The symbol with its variables filled in.
    std::string resolve(const Placement& placement, const Variables& variables) const;
    /// What to make the placed clip from; nothing if it places no clip.
    std::optional<ClipSource> nested(const Placement& placement, const ClipSource& parent);
    void verify(const ClipSource& source);
    void spend(const Placement& placement);
    void spendThisFrame(const Placement& placement);
    Ref<Node> place(const Placement& placement, const ClipSource& parent);

    std::filesystem::path pictureFolder_;
    std::map<std::string, ClipDef> clips_;
    std::map<std::string, Art> pictures_;
    /// For a pack: why each picture that it was refused was refused.
    std::map<std::string, std::string> refused_;
    std::map<std::string, std::function<Ref<Clip>(const ClipSource&)>> factories_;
    Variables variables_{{"lang", "en"}};
    /// For a pack: the children that it has placed at the moment `placedAt_` of the clock.
    int placed_ = 0;
    std::int64_t placedAt_ = 0;
};

/// A new clip from the game's own library.
Ref<Clip> makeClip(const std::string& symbol);

} // namespace wok
