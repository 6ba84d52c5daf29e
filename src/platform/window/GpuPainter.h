// Paints a draw list with SDL's GL renderer, from cached textures with premultiplied alpha. Where little changes, it
// paints again only the rectangles in which a new list differs from the one painted last: straight onto the screen
// where that keeps its pixels from one frame to the next, and else into a frame that it keeps and copies to the screen.
// Where most of the screen changes, or where it is told to, it paints all of it onto the screen.
#pragma once

#include "platform/window/Changes.h"

namespace wok {

class GpuPainter {
public:
    enum class Way {
        /// Where what is painted on the screen stays there after it is shown.
        ontoAKeptScreen,
        intoAKeptFrame,
        whole
    };

    GpuPainter(SDL_Renderer& renderer, TextureCache& textures, Way way)
        : renderer_(renderer), textures_(textures), way_(way) {}

    /// Paints the frame where it differs from the list, and gives the pixels painted. Unless textures changed, nothing
    /// is painted where the list is the same, or while it only moves by less than can be seen; and where only living
    /// things move, each is painted anew at its own rate.
    double paint(DrawList list, bool texturesChanged);
    Way way() const { return way_; }
    /// Paints the whole frame next time.
    void forget() { shown_.reset(); }
    /// What the screen shows, where living things may stand as they were in an earlier list. Empty before the first.
    const DrawList& painted() const;
    /// Brings what was painted to the screen.
    void show();
    /// Where the screen changed in the last frame painted.
    std::span<const Rect> changed() const { return areas_; }

private:
    /// Where drawing goes: the screen or the frame, or a texture that stands for the part of it from `origin` on.
    struct Target {
        SDL_Texture* texture = nullptr;
        Point origin;
        /// The pixels that may change, as the screen's.
        Rect clip;
        /// For a layer: the area of the frame that it stands for.
        Rect area;
        /// A masked group for which no layers could be made: it is only clipped to the mask's bounds.
        bool unmasked = false;
    };

    Painted place(const DrawOp& op);
    /// The whole pixels that a drawn order of a texture or a colour paints opaque for sure; empty if none.
    static Rect hiddenBy(const DrawOp& op, const TextureCache::Entry* entry);
    /// Makes the kept frame where it is missing; false where it cannot be made.
    bool makeFrame();
    void prepareLayers(const DrawList& list);
    /// Paints the area of the screen onto it, or into the frame.
    void paintArea(const PaintedList& list, const Rect& area, SDL_Texture* target);
    void draw(const DrawOp& op, const TextureCache::Entry* entry);
    SDL_Texture* textureOfFrame(const Art& frame);
    void filter(SDL_Texture* texture, bool nearest);
    /// Draws those patches of a texture that covers `area`; without a texture, in the tint's colour.
    void quads(const DrawOp& op, SDL_Texture* texture, const Rect& area, std::span<const Rect> patches,
               SDL_BlendMode mode);
    void push(const Target& target);
    Target pop();
    void apply();
    void pushLayer(const Rect& area);
    void endMasked();
    void copy(const Target& layer, SDL_BlendMode mode);

    SDL_Renderer& renderer_;
    TextureCache& textures_;
    const Way way_;
    SDL_Point size_{};
    Texture frame_;
    /// Whether the kept frame holds what was painted last, rather than the screen alone.
    bool kept_ = false;
    /// The frame could not be made at this size: each is painted whole.
    bool noFrame_ = false;
    bool toldOfFrame_ = false;
    bool toldOfLayers_ = false;
    /// What was painted last, and where.
    std::optional<PaintedList> shown_;
    std::vector<Rect> areas_;
    /// The list of the last frame that was left unpainted.
    DrawList waiting_;
    LivingSteps livingSteps_;
    std::vector<Target> targets_;
    std::vector<SDL_Vertex> vertices_;
    /// One texture takes all the pictures of a video in turn; it holds `videoFrame_`.
    Texture video_;
    std::weak_ptr<const Artwork> videoFrame_;
    /// Scratch textures for masking, by depth in `targets_`.
    std::map<std::size_t, Texture> layers_;
};

} // namespace wok
