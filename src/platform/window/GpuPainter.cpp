#include "platform/window/GpuPainter.h"

namespace wok {

namespace {

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

const SDL_BlendMode kOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode kKeepWhereCovered = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

/// The whole pixels that the rectangle touches.
SDL_Rect pixelsOf(const Rect& r, Point origin) {
    const int left = static_cast<int>(std::floor(r.x - origin.x));
    const int top = static_cast<int>(std::floor(r.y - origin.y));
    return {left, top, static_cast<int>(std::ceil(r.right() - origin.x)) - left,
            static_cast<int>(std::ceil(r.bottom() - origin.y)) - top};
}

/// Whether each pixel of a texture lands on one of the screen, so that there is nothing to filter.
bool fitsPixels(const Rect& texture, const Rect& box) {
    constexpr double kUnseen = 1.0 / 32;
    return std::max({std::abs(box.x - std::round(box.x)), std::abs(box.y - std::round(box.y)),
                     std::abs(box.width - texture.width), std::abs(box.height - texture.height)}) < kUnseen;
}

} // namespace

void GpuPainter::paint(const DrawList& list) {
    targets_.clear();
    push({});
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    for (const DrawOp& op : list) {
        switch (op.kind) {
        case DrawOp::Kind::Draw: draw(op); break;
        case DrawOp::Kind::PushClip: push({targets_.back().texture, targets_.back().origin, op.area}); break;
        case DrawOp::Kind::PopClip: pop(); break;
        case DrawOp::Kind::BeginMasked: pushLayer(op.area); break;
        case DrawOp::Kind::BeginMask: pushLayer(targets_.back().clip.value()); break;
        case DrawOp::Kind::EndMasked: endMasked(); break;
        }
    }
}

void GpuPainter::draw(const DrawOp& op) {
    const SDL_BlendMode overOpaque = op.alpha >= 1 ? SDL_BLENDMODE_NONE : kOver;
    const SDL_BlendMode overall = op.art->opaque() && op.blur == 0 ? overOpaque : kOver;
    const Rect bounds = op.art->bounds();
    if (const std::optional<Fill> fill = op.art->solid()) {
        const DrawOp filled{
            .matrix = op.matrix, .alpha = op.alpha * fill->alpha, .tint = multiply(fill->color, op.tint)};
        return quads(filled, nullptr, bounds, {&bounds, 1}, overall);
    }
    if (op.art->videoFrame()) return quads(op, textureOfFrame(op.art), bounds, {&bounds, 1}, overall);

    const TextureCache::Entry& entry = textures_.textureFor(op);
    const DrawOp inPixels{.matrix = op.matrix * entry.toUnits, .alpha = op.alpha, .tint = op.tint};
    for (std::size_t i = 0; i < entry.strips.size(); ++i) {
        const Strip& strip = entry.strips[i];
        SDL_Texture* texture = entry.textures[i].get();
        if (!texture || (strip.opaque.empty() && strip.translucent.empty())) continue;
        const bool upright = isUpright(op.matrix);
        filter(texture, upright && fitsPixels(strip.held, inPixels.matrix.apply(strip.held)));
        if (upright && overall == kOver) {
            quads(inPixels, texture, strip.held, strip.opaque, overOpaque);
            quads(inPixels, texture, strip.held, strip.translucent, kOver);
        } else {
            // An opaque picture needs no patches, and turned ones would leave cracks between them.
            quads(inPixels, texture, strip.held, {&strip.shown, 1}, overall);
        }
    }
}

void GpuPainter::filter(SDL_Texture* texture, bool nearest) {
    const SDL_ScaleMode wanted = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(texture, &current);
    if (current == wanted) return;
    // The change would also reach the quads that are still queued.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

SDL_Texture* GpuPainter::textureOfFrame(const Art& frame) {
    if (videoFrame_.lock() == frame) return video_.get();
    videoFrame_ = frame;
    const Pixels& pixels = *frame->videoFrame();
    int width = 0;
    int height = 0;
    if (video_) SDL_QueryTexture(video_.get(), nullptr, nullptr, &width, &height);
    if (width != pixels.width || height != pixels.height) {
        video_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                       pixels.height));
    }
    SDL_UpdateTexture(video_.get(), nullptr, pixels.data.data(), pixels.width * 4);
    return video_.get();
}

void GpuPainter::quads(const DrawOp& op, SDL_Texture* texture, const Rect& area, std::span<const Rect> patches,
                       SDL_BlendMode mode) {
    if (patches.empty() || area.empty()) return;
    const auto faded = [&](Rgb channel) { return static_cast<Uint8>(std::lround((channel & 0xFF) * op.alpha)); };
    const SDL_Color premultiplied{faded(op.tint >> 16), faded(op.tint >> 8), faded(op.tint), faded(0xFF)};
    const auto floats = [](Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    const auto corner = [&](double x, double y) {
        return SDL_Vertex{floats(op.matrix.apply(Point{x, y}) - targets_.back().origin), premultiplied,
                          floats({(x - area.x) / area.width, (y - area.y) / area.height})};
    };
    vertices_.clear();
    for (const Rect& r : patches) {
        const SDL_Vertex topRight = corner(r.right(), r.y);
        const SDL_Vertex bottomLeft = corner(r.x, r.bottom());
        vertices_.insert(vertices_.end(),
                         {corner(r.x, r.y), topRight, bottomLeft, topRight, corner(r.right(), r.bottom()), bottomLeft});
    }
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void GpuPainter::push(const Target& target) {
    targets_.push_back(target);
    apply();
}

GpuPainter::Target GpuPainter::pop() {
    const Target left = targets_.back();
    targets_.pop_back();
    apply();
    return left;
}

void GpuPainter::apply() {
    const Target& target = targets_.back();
    SDL_SetRenderTarget(&renderer_, target.texture);
    const SDL_Rect clip = pixelsOf(target.clip.value_or(Rect{}), target.origin);
    SDL_RenderSetClipRect(&renderer_, target.clip ? &clip : nullptr);
}

void GpuPainter::pushLayer(const Rect& area) {
    // Grown in big steps, so that a mask that swells does not make a texture a frame.
    constexpr int kStep = 256;
    const SDL_Rect needed = pixelsOf(area, {});
    Texture& layer = layers_[targets_.size()];
    int width = 0;
    int height = 0;
    if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
    if (width < needed.w || height < needed.h) {
        layer.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      std::max(width, (needed.w / kStep + 1) * kStep),
                                      std::max(height, (needed.h / kStep + 1) * kStep)));
    }
    push({layer.get(), {1.0 * needed.x, 1.0 * needed.y}, area});
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
}

void GpuPainter::endMasked() {
    copy(pop(), kKeepWhereCovered);
    copy(pop(), kOver);
}

void GpuPainter::copy(const Target& layer, SDL_BlendMode mode) {
    const SDL_Rect from = pixelsOf(layer.clip.value(), layer.origin);
    const SDL_Rect to = pixelsOf(layer.clip.value(), targets_.back().origin);
    SDL_SetTextureBlendMode(layer.texture, mode);
    SDL_RenderCopy(&renderer_, layer.texture, &from, &to);
}

} // namespace wok
