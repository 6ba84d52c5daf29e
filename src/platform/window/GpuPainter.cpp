/*
 * Turns draw lists into SDL render calls, held to the rectangles that changed. `paint` decides
 * whether a list needs painting, notes what each order covers and which opaque parts hide others,
 * and gives each changed rectangle to `paintArea`. That walks the orders with the stack
 * `targets_`, whose top says where drawing goes, how it is shifted and how it is clipped. Clips
 * and masked groups push and pop this stack, so their orders must come in pairs. `prepareLayers`
 * counts the same depths beforehand, to have the scratch textures ready. What went into the kept
 * frame reaches the screen only through `show`.
 */
#include "platform/window/GpuPainter.h"

#include "platform/Runtime.h"

#include <numeric>

namespace wok {

namespace {

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Colours are already multiplied by their alpha, so the source is added in full and only what lies
// below is weakened.
const SDL_BlendMode kOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Adds nothing of the source and multiplies what is there, colour and alpha alike, by the source's
// alpha. A mask of alpha 0.25 turns a premultiplied 200 into 50.
const SDL_BlendMode kKeepWhereCovered = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

using Kind = DrawOp::Kind;

/// The whole pixels that the rectangle touches.
SDL_Rect pixelsOf(const Rect& r, Point origin) {
    const Rect whole = Rect{r.x - origin.x, r.y - origin.y, r.width, r.height}.wholePixels();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

/// Whether each pixel of a texture lands on one of the screen, so that there is nothing to filter.
bool fitsPixels(const Rect& texture, const Rect& box) {
    // In pixels: a box that starts at 10.02 still counts as fitting, one at 10.05 is filtered.
    constexpr double kUnseen = 1.0 / 32;
    return std::max({std::abs(box.x - std::round(box.x)), std::abs(box.y - std::round(box.y)),
                     std::abs(box.width - texture.width), std::abs(box.height - texture.height)}) < kUnseen;
}

/// Past this share of the screen, painting it whole costs less: where the screen keeps its pixels, and where a kept
/// frame is copied to it. On Mesa's CPU driver that copy costs about as much as painting the hall whole.
constexpr double kMostOfAKeptScreen = 0.7;
/// What of `r` lies outside `hidden`, where that is a rectangle; otherwise all of `r`.
Rect without(const Rect& r, const Rect& hidden) {
    // An example: from a picture in rows 0 to 50, a cover of the same width over rows 0 to 20
    // leaves rows 20 to 50. A cover in a corner or across the middle would leave no single
    // rectangle, so all of `r` stays, which costs time but loses no pixels.
    const Rect both = r.intersection(hidden);
    if (both.empty()) return r;
    if (both == r) return {};
    if (both.x == r.x && both.width == r.width) {
        if (both.y == r.y) return {r.x, both.bottom(), r.width, r.bottom() - both.bottom()};
        if (both.bottom() == r.bottom()) return {r.x, r.y, r.width, both.y - r.y};
    }
    if (both.y == r.y && both.height == r.height) {
        if (both.x == r.x) return {both.right(), r.y, r.right() - both.right(), r.height};
        if (both.right() == r.right()) return {r.x, r.y, both.x - r.x, r.height};
    }
    return r;
}

/// How the order changes the depth of masked groups that the orders after it lie in.
int maskedDepthChange(const DrawOp& op) {
    return static_cast<int>(op.kind == Kind::BeginMasked) - static_cast<int>(op.kind == Kind::EndMasked);
}

/// Of the game's time, in which living things take their steps.
std::int64_t framesAt(std::int64_t ms) { return std::llround(static_cast<double>(ms) * 60 / 1000); }
// For painting into the kept frame: on a screen of 1000 by 1000, areas of more than 100,000 pixels
// become the whole screen, and `paint` then goes past the frame and its copy.
constexpr double kMostOfACopiedFrame = 0.1;

} // namespace

double GpuPainter::paint(DrawList list, bool texturesChanged) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
    // The frame and the places of the old list belong to the old size. A frame that could not be
    // made before gets another try at the new one.
    if (size.x != size_.x || size.y != size_.y) {
        size_ = size;
        frame_.reset();
        noFrame_ = false;
        shown_.reset();
    }
    // With changed textures the same orders can give other pixels, so these shortcuts, which
    // compare orders alone, are passed over.
    if (shown_ && !texturesChanged) {
        if (list == shown_->orders) return 0;
        // What moves too little to be seen waits for a larger step, unless it has come to rest.
        if (list != waiting_ && looksAlike(shown_->orders, list)) {
            // `shown_` stays as it is, so small steps add up: at 0.4 pixels a frame, 0.4 and 0.8
            // wait and 1.2 is painted. A list that comes a second time equals `waiting_` and is
            // not held back again.
            waiting_ = std::move(list);
            return 0;
        }
        // Motion that only shows life is painted as often as each living thing needs.
        if (std::optional<DrawList> due = livingSteps_.due(shown_->orders, list, framesAt(nowMs()))) {
            if (*due == shown_->orders) return 0;
            list = std::move(*due);
        }
    }
    waiting_.clear();

    PaintedList next{.orders = std::move(list)};
    prepareLayers(next.orders);
    next.painted.reserve(next.orders.size());
    // Within a masked group what is drawn is cut by the mask, and the mask itself is not drawn.
    int masked = 0;
    for (const DrawOp& op : next.orders) {
        // Each order gets an entry, even one that draws nothing, because `paintArea` looks up both
        // lists by the same index.
        next.painted.push_back(place(op));
        masked += maskedDepthChange(op);
        if (masked > 0 || op.kind != Kind::Draw) continue;
        if (const Rect hidden = hiddenBy(op, next.painted.back().texture); !hidden.empty())
            next.hiding.emplace_back(next.painted.size() - 1, hidden);
    }
    const Rect screen{0, 0, 1.0 * size.x, 1.0 * size.y};
    const bool keepsPixels = way_ == Way::ontoAKeptScreen;
    std::vector<Rect> areas =
        shown_ && way_ != Way::whole
            ? joined(changedAreas(*shown_, next), screen, keepsPixels ? kMostOfAKeptScreen : kMostOfACopiedFrame)
            : std::vector{screen};
    // The orders differ but no pixel does. The new list still becomes the one to compare with,
    // while `areas_` keeps telling of the last frame that was painted.
    if (areas.empty()) {
        shown_ = std::move(next);
        return 0;
    }
    const bool whole = areas.size() == 1 && areas.front() == screen;
    if (keepsPixels) {
        for (const Rect& area : areas) paintArea(next, area, nullptr);
    } else if (whole || !makeFrame()) {
        // The copy of the frame would cost as much as a layer of pictures.
        areas = {screen};
        paintArea(next, screen, nullptr);
    } else {
        // The frame is new or lacks what was last painted straight onto the screen, so painting
        // only the changed parts would leave old pixels around them. `whole` stays false here, and
        // so the frame counts as kept below.
        if (!kept_) areas = {screen};
        for (const Rect& area : areas) paintArea(next, area, frame_.get());
    }
    kept_ = !keepsPixels && !whole && frame_;
    shown_ = std::move(next);
    areas_ = std::move(areas);
    return std::transform_reduce(areas_.begin(), areas_.end(), 0.0, std::plus{},
                                 [](const Rect& r) { return r.width * r.height; });
}

// Tries once for each size: `noFrame_` remembers a failure until the size changes. The message is
// traced only the first time, as `toldOfFrame_` is not reset.
bool GpuPainter::makeFrame() {
    if (frame_ || noFrame_) return frame_ != nullptr;
    frame_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size_.x, size_.y));
    if (!frame_) {
        noFrame_ = true;
        if (std::exchange(toldOfFrame_, true)) return false;
        trace(std::string("no frame of the screen's size can be kept (") + SDL_GetError() +
              "): each frame is painted whole");
        return false;
    }
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
    return true;
}

// The reference leads into `shown_`, so it holds only until the next `paint` or `forget`.
const DrawList& GpuPainter::painted() const {
    static const DrawList nothing;
    return shown_ ? shown_->orders : nothing;
}

void GpuPainter::show() {
    if (!kept_) return;
    // `paintArea` leaves its own target and clip set, and the copy needs the whole screen.
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, frame_.get(), nullptr, nullptr);
}

// Gives the pixels that an order may touch, cut by its own area. Orders that only steer the stack
// get empty ones. `toUnits` takes texture pixels to the units of the art, and the order's matrix
// takes those to the screen. Plain colours and video pictures carry no entry, as `draw` handles
// them without the cache.
Painted GpuPainter::place(const DrawOp& op) {
    if (op.kind == Kind::BeginMasked) return {.covers = op.area.wholePixels()};
    if (op.kind != Kind::Draw) return {};
    const Rect clip = op.area.wholePixels();
    if (op.art->solid() || op.art->videoFrame()) {
        return {.covers = op.matrix.apply(op.art->bounds()).wholePixels().intersection(clip)};
    }
    const TextureCache::Entry& entry = textures_.textureFor(op);
    Rect pixels;
    for (const Strip& strip : entry.strips) pixels = pixels.united(strip.shown);
    return {.covers = (op.matrix * entry.toUnits).apply(pixels).wholePixels().intersection(clip), .texture = &entry};
}

// Must never claim too much, or `paintArea` would leave out something that shows. So edges are
// rounded inward: 10.3 to 50.7 becomes 11 to 50. Anything faded, blurred, turned or from a video
// hides nothing.
Rect GpuPainter::hiddenBy(const DrawOp& op, const TextureCache::Entry* entry) {
    if (op.alpha < 1 || op.blur > 0 || !isUpright(op.matrix) || op.art->videoFrame()) return {};
    // Inside the whole pixels of an opaque rectangle, and clear of the texels that filtering blends in at its edge.
    const auto inside = [&](const Rect& r, double margin) {
        const double left = std::ceil(r.x) + margin;
        const double top = std::ceil(r.y) + margin;
        const double right = std::floor(r.right()) - margin;
        const double bottom = std::floor(r.bottom()) - margin;
        if (right <= left || bottom <= top) return Rect{};
        return Rect{left, top, right - left, bottom - top}.intersection(op.area.wholePixels());
    };
    if (op.art->solid()) return op.art->opaque() ? inside(op.matrix.apply(op.art->bounds()), 0) : Rect{};
    if (!entry) return {};
    const Matrix toScreen = op.matrix * entry->toUnits;
    // Screen pixels for each texel. At a scale of 2.5 the margin is 1 + 3 = 4 pixels on each side.
    const double texel = std::max(std::abs(toScreen.a), std::abs(toScreen.d));
    Rect largest;
    for (const Strip& strip : entry->strips) {
        for (const Rect& r : strip.opaque) {
            const Rect hidden = inside(toScreen.apply(r), 1 + std::ceil(texel));
            // Only one rectangle is kept for each order, so the largest patch wins.
            if (hidden.width * hidden.height > largest.width * largest.height) largest = hidden;
        }
    }
    return largest;
}

void GpuPainter::prepareLayers(const DrawList& list) {
    // Grown in big steps, so that a mask that swells does not make a texture a frame; and before painting, so that
    // each rectangle of a frame is painted with layers of one size.
    constexpr int kStep = 256;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer_, &info);
    const auto grown = [&](int had, int needed, int most) {
        // Needing 300 gives 512, and so does needing 256. A side that is already larger keeps its
        // size when only the other must grow.
        const int wanted = std::max(had, (needed / kStep + 1) * kStep);
        // The limit cuts the spare room but never what is needed. A limit of 0 counts as none.
        return most > 0 ? std::min(wanted, std::max(most, needed)) : wanted;
    };
    const auto grow = [&](std::size_t depth, const Rect& area) {
        const SDL_Rect needed = pixelsOf(area, {});
        // The entry is made even if it stays null, because `paintArea` looks it up with `at`,
        // which would throw without it.
        Texture& layer = layers_[depth];
        int width = 0;
        int height = 0;
        if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
        if (width >= needed.w && height >= needed.h) return;
        layer.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      grown(width, needed.w, info.max_texture_width),
                                      grown(height, needed.h, info.max_texture_height)));
        if (!layer && !toldOfLayers_) {
            toldOfLayers_ = true;
            trace(std::string("no layer for a mask can be made (") + SDL_GetError() +
                  "): a masked picture shows within the mask's bounds instead");
        }
    };
    // Depths as in `targets_`, where the frame is the first.
    std::size_t depth = 1;
    for (const DrawOp& op : list) {
        switch (op.kind) {
        case Kind::Draw: break;
        case Kind::PushClip: ++depth; break;
        case Kind::PopClip: --depth; break;
        // A group takes two layers, the picture's at this depth and the mask's one above. Directly
        // on the frame these are 1 and 2, within one clip 2 and 3. Groups at the same depth use
        // the same layers in turn, so each must fit the largest of them.
        case Kind::BeginMasked:
            grow(depth, op.area);
            grow(depth + 1, op.area);
            ++depth;
            break;
        case Kind::BeginMask: ++depth; break;
        case Kind::EndMasked: depth -= 2; break;
        }
    }
}

void GpuPainter::paintArea(const PaintedList& list, const Rect& area, SDL_Texture* target) {
    targets_.clear();
    push({.texture = target, .clip = area});
    const SDL_Rect pixels = pixelsOf(area, {});
    // The area starts out opaque black, without blending, so that nothing of the last frame shows
    // through translucent pictures. SDL_RenderClear takes no notice of the clip, so it is only for
    // an area that is the whole screen.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing all is quicker than filling all.
    if (area == Rect{0, 0, 1.0 * size_.x, 1.0 * size_.y}) SDL_RenderClear(&renderer_);
    else SDL_RenderFillRect(&renderer_, &pixels);
    // Masked groups that lie outside the area are passed over whole.
    int passing = 0;
    auto hiding = list.hiding.begin();
    for (std::size_t i = 0; i < list.orders.size(); ++i) {
        const DrawOp& op = list.orders[i];
        if (passing > 0) {
            // The end of the skipped group brings the count back to 0 and is itself passed over,
            // so nothing is popped that was never pushed.
            passing += maskedDepthChange(op);
            continue;
        }
        // Any push or pop can make this reference invalid, so it must not be read after one.
        const Target& target = targets_.back();
        switch (op.kind) {
        case Kind::Draw: {
            while (hiding != list.hiding.end() && hiding->first <= i) ++hiding;
            const Rect shown = list.painted[i].covers.intersection(target.clip);
            if (shown.empty()) break;
            // What lies under an opaque picture above it is not painted.
            Rect seen = shown;
            // Two opaque pictures that cover the left and the right half leave nothing, and the
            // order is not drawn at all.
            for (auto above = hiding; above != list.hiding.end() && !seen.empty(); ++above) {
                seen = without(seen, above->second);
            }
            if (seen == shown) {
                draw(op, list.painted[i].texture);
            } else if (!seen.empty()) {
                // The narrower clip holds for this one order.
                push({target.texture, target.origin, seen, target.area});
                draw(op, list.painted[i].texture);
                pop();
            }
            break;
        }
        case Kind::PushClip:
            push({target.texture, target.origin, target.clip.intersection(op.area), target.area});
            break;
        case Kind::PopClip: pop(); break;
        case Kind::BeginMasked:
            // A group is skipped, painted into its two layers, or, if either could not be made,
            // drawn straight to the current target within the mask's bounds.
            if (!op.area.intersects(target.clip)) passing = 1;
            else if (layers_.at(targets_.size()) && layers_.at(targets_.size() + 1)) pushLayer(op.area);
            else push({target.texture, target.origin, target.clip.intersection(op.area), target.area, true});
            break;
        case Kind::BeginMask:
            if (target.unmasked) {
                // Without layers the mask has no use: its clip is dropped here, and its orders are
                // skipped up to the end of the group.
                pop();
                passing = 1;
            } else {
                pushLayer(target.area);
            }
            break;
        case Kind::EndMasked: endMasked(); break;
        }
    }
}

void GpuPainter::draw(const DrawOp& op, const TextureCache::Entry* entry) {
    // For patches without translucent pixels: at full alpha they can replace what is below, which
    // spares the blending.
    const SDL_BlendMode overOpaque = op.alpha >= 1 ? SDL_BLENDMODE_NONE : kOver;
    const SDL_BlendMode overall = op.art->opaque() && op.blur == 0 ? overOpaque : kOver;
    const Rect bounds = op.art->bounds();
    if (const std::optional<Fill> fill = op.art->solid()) {
        const DrawOp filled{
            .matrix = op.matrix, .alpha = op.alpha * fill->alpha, .tint = multiply(fill->color, op.tint)};
        return quads(filled, nullptr, bounds, {&bounds, 1}, overall);
    }
    if (op.art->videoFrame()) return quads(op, textureOfFrame(op.art), bounds, {&bounds, 1}, overall);

    // From here on coordinates are texture pixels, as the strips are given in them.
    const DrawOp inPixels{.matrix = op.matrix * entry->toUnits, .alpha = op.alpha, .tint = op.tint};
    for (std::size_t i = 0; i < entry->strips.size(); ++i) {
        const Strip& strip = entry->strips[i];
        SDL_Texture* texture = entry->textures[i].get();
        // A strip without a texture or without anything visible is left out.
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
    // `current` starts as `wanted`, so a query that fails changes nothing.
    SDL_GetTextureScaleMode(texture, &current);
    if (current == wanted) return;
    // The change would also reach the quads that are still queued.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

SDL_Texture* GpuPainter::textureOfFrame(const Art& frame) {
    // The weak pointer does not keep the picture alive, and once that is gone it gives null, so a
    // new picture at the same address is not taken for the old one.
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
    // The row length is in bytes, four for each pixel: 640 pixels make 2560.
    SDL_UpdateTexture(video_.get(), nullptr, pixels.data.data(), pixels.width * 4);
    return video_.get();
}

void GpuPainter::quads(const DrawOp& op, SDL_Texture* texture, const Rect& area, std::span<const Rect> patches,
                       SDL_BlendMode mode) {
    // An empty area would also mean dividing by zero in `corner`.
    if (patches.empty() || area.empty()) return;
    // A channel of 200 at alpha 0.5 becomes 100, and the vertex alpha 128. The alpha must lie
    // within 0 to 1, since a larger product would wrap in a Uint8.
    const auto faded = [&](Rgb channel) { return static_cast<Uint8>(std::lround((channel & 0xFF) * op.alpha)); };
    const SDL_Color premultiplied{faded(op.tint >> 16), faded(op.tint >> 8), faded(op.tint), faded(0xFF)};
    const auto floats = [](Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    // Positions are shifted by the target's origin, and texture coordinates run from 0 to 1 across
    // `area`: with a strip from 1000 to 1500, a corner at 1250 gets 0.5.
    const auto corner = [&](double x, double y) {
        return SDL_Vertex{floats(op.matrix.apply(Point{x, y}) - targets_.back().origin), premultiplied,
                          floats({(x - area.x) / area.width, (y - area.y) / area.height})};
    };
    vertices_.clear();
    for (const Rect& r : patches) {
        // Two triangles share this diagonal, so each patch gives six vertices.
        const SDL_Vertex topRight = corner(r.right(), r.y);
        const SDL_Vertex bottomLeft = corner(r.x, r.bottom());
        vertices_.insert(vertices_.end(),
                         {corner(r.x, r.y), topRight, bottomLeft, topRight, corner(r.right(), r.bottom()), bottomLeft});
    }
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void GpuPainter::push(const Target& target) {
    targets_.push_back(target);
    apply();
}

// Gives a copy, for `endMasked` to paint from. Another target must remain below, as `apply` reads
// the new top; the first one that `paintArea` pushes is never popped.
GpuPainter::Target GpuPainter::pop() {
    const Target left = targets_.back();
    targets_.pop_back();
    apply();
    return left;
}

void GpuPainter::apply() {
    const Target& target = targets_.back();
    // The target comes first, because SDL keeps a clip for each target and would otherwise set it
    // on the one being left.
    SDL_SetRenderTarget(&renderer_, target.texture);
    const SDL_Rect clip = pixelsOf(target.clip, target.origin);
    SDL_RenderSetClipRect(&renderer_, &clip);
}

// The layer's top left texel stands for the first whole pixel of `area`. The stack's size before
// the push picks the same layer as `prepareLayers` made for this depth.
void GpuPainter::pushLayer(const Rect& area) {
    const SDL_Rect needed = pixelsOf(area, {});
    // `area` may lie within `targets_` itself, as it does for a mask, so it is copied here and
    // must not be read after the push.
    push({layers_.at(targets_.size()).get(),
          {1.0 * needed.x, 1.0 * needed.y},
          area.intersection(targets_.back().clip),
          area});
    // Only what the clip holds is ever drawn or copied.
    const SDL_Rect cleared = pixelsOf(targets_.back().clip, targets_.back().origin);
    // Blending would leave the pixels of the layer's last use in place, as a transparent colour
    // changes nothing; they have to be overwritten.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(&renderer_, &cleared);
}

// The mask is on top and is copied first, onto the picture's layer, which it cuts. The second pop
// takes that layer and lays it over what is below the group. The mask's clip equals the picture's,
// so pixels where no mask was drawn are wiped too.
void GpuPainter::endMasked() {
    copy(pop(), kKeepWhereCovered);
    copy(pop(), kOver);
}

void GpuPainter::copy(const Target& layer, SDL_BlendMode mode) {
    // The same pixels as each target counts them: one at 130 is at 30 in a layer from 100 and at
    // 110 in one from 20. Both rectangles have one size, so nothing is scaled.
    const SDL_Rect from = pixelsOf(layer.clip, layer.origin);
    const SDL_Rect to = pixelsOf(layer.clip, targets_.back().origin);
    SDL_SetTextureBlendMode(layer.texture, mode);
    SDL_RenderCopy(&renderer_, layer.texture, &from, &to);
}

} // namespace wok
