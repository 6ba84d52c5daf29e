#include "platform/window/GpuPainter.h"

#include <array>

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
    const SDL_BlendMode mode = op.art->opaque() && op.alpha >= 1 && op.blur == 0 ? SDL_BLENDMODE_NONE : kOver;
    if (const std::optional<Fill> fill = op.art->solid()) {
        SDL_SetRenderDrawBlendMode(&renderer_, mode);
        return quad(nullptr, op.art->bounds(), op.matrix, multiply(fill->color, op.tint), fill->alpha * op.alpha);
    }
    if (op.art->videoFrame()) {
        SDL_Texture* texture = textureOfFrame(op.art);
        SDL_SetTextureBlendMode(texture, mode);
        return quad(texture, op.art->bounds(), op.matrix, op.tint, op.alpha);
    }
    const TextureCache::Entry& entry = textures_.textureFor(op);
    if (!entry.texture) return;
    SDL_SetTextureBlendMode(entry.texture.get(), mode);
    quad(entry.texture.get(), entry.area, op.matrix, op.tint, op.alpha);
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

void GpuPainter::quad(SDL_Texture* texture, const Rect& area, const Matrix& matrix, Rgb color, double alpha) {
    const auto channel = [&](int shift) { return static_cast<Uint8>(std::lround(((color >> shift) & 0xFF) * alpha)); };
    const SDL_Color premultiplied{channel(16), channel(8), channel(0), static_cast<Uint8>(std::lround(255 * alpha))};
    const auto corner = [&](float u, float v) {
        const Point p = matrix.apply(Point{area.x + u * area.width, area.y + v * area.height}) - targets_.back().origin;
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, premultiplied, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    constexpr std::array kTriangles{0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(&renderer_, texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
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
