// Paints a draw list with SDL's GL renderer, from cached textures with premultiplied alpha.
#pragma once

#include "platform/window/TextureCache.h"

namespace wok {

class GpuPainter {
public:
    GpuPainter(SDL_Renderer& renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

    void paint(const DrawList& list);

private:
    /// Where drawing goes: the screen, or a texture that stands for the part of it from `origin` on.
    struct Target {
        SDL_Texture* texture = nullptr;
        Point origin;
        std::optional<Rect> clip;
    };

    void draw(const DrawOp& op);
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
    std::vector<Target> targets_;
    std::vector<SDL_Vertex> vertices_;
    /// One texture takes all the pictures of a video in turn; it holds `videoFrame_`.
    Texture video_;
    std::weak_ptr<const Artwork> videoFrame_;
    /// Scratch textures for masking, by depth in `targets_`.
    std::map<std::size_t, Texture> layers_;
};

} // namespace wok
