#include "platform/window/TextureCache.h"

#include "platform/Runtime.h"

namespace wok {

namespace {

constexpr int kSweepMs = 100;
constexpr int kKeptUnwantedMs = 1000;
/// Uploading is the game thread's work, so it is spread over frames.
constexpr std::size_t kUploadPixelsPerFrame = 1'000'000;

bool isCached(const Artwork& art) { return !art.solid() && !art.videoFrame(); }

/// Particles each have a blur of their own; a few steps stand for them all.
double roundedBlur(double blur) { return 2 * std::round(blur / 2); }

/// Rounds up to half an octave, counted from `unit`.
double roundedScale(double scale, double unit) {
    const double halfOctaves = std::ceil(2 * std::log2(scale / unit) - 0.3);
    return unit * std::exp2(std::clamp(halfOctaves, -6.0, 4.0) / 2);
}

} // namespace

TextureCache::Versions& TextureCache::versionsOf(const Art& art, double blur) {
    Versions& versions = cache_[{art.get(), roundedBlur(blur)}];
    if (!versions.art) versions.art = art;
    return versions;
}

TextureCache::Entry& TextureCache::want(const Art& art, double scale, double blur) {
    scale = roundedScale(scale, artScale_);
    std::list<Entry>& entries = versionsOf(art, blur).entries;
    // One step too large still looks sharp.
    auto entry = std::ranges::find_if(entries, [scale](const Entry& e) { return e.scale == scale; });
    if (entry == entries.end()) {
        entry =
            std::ranges::find_if(entries, [scale](const Entry& e) { return e.scale > scale && e.scale < 1.5 * scale; });
    }
    if (entry == entries.end()) {
        entry = entries.emplace(entries.end());
        entry->scale = scale;
        entry->job = std::make_shared<Workers::Job>(art, scale, roundedBlur(blur));
        entry->result = entry->job->result.get_future();
        workers_.add(entry->job);
    }
    entry->lastWantedMs = nowMs();
    return *entry;
}

TextureCache::Entry* TextureCache::nearestReady(Versions& versions, double scale) {
    Entry* nearest = nullptr;
    for (Entry& entry : versions.entries) {
        if (entry.job) continue;
        if (!nearest || std::abs(entry.scale - scale) < std::abs(nearest->scale - scale)) nearest = &entry;
    }
    return nearest;
}

bool TextureCache::update(const Stage& stage, const DrawList& list) {
    artScale_ = stage.artScale;
    bool standsIn = false;
    for (const DrawOp& op : list) {
        if (!op.art || !isCached(*op.art)) continue;
        const Entry& entry = want(op.art, op.matrix.scale(), op.blur);
        if (!entry.job) continue;
        workers_.hurry(entry.job);
        standsIn = true;
        if (Entry* other = nearestReady(versionsOf(op.art, op.blur), entry.scale)) other->lastWantedMs = nowMs();
    }
    if (nowMs() >= nextSweepMs_) {
        nextSweepMs_ = nowMs() + kSweepMs;
        lookAhead(stage, 1, 0);
        for (auto& [key, versions] : cache_) {
            versions.entries.remove_if([](const Entry& e) { return nowMs() - e.lastWantedMs > kKeptUnwantedMs; });
        }
        std::erase_if(cache_, [](const auto& item) { return item.second.entries.empty(); });
    }
    return uploadFinished() && standsIn;
}

void TextureCache::lookAhead(const Node& node, double scale, double blur) {
    if (!node.visible && !node.preload) return;
    // What stands at scale 0 is going to grow.
    const double own = std::max(std::abs(node.scaleX), std::abs(node.scaleY));
    scale *= own > 0 ? own : 1;
    blur += node.blur;
    if (node.art && isCached(*node.art)) want(node.art, scale, blur);
    node.forEachUpcoming([&](const Art& art, double inner) { want(art, scale * inner, blur); });
    for (const Ref<Node>& child : node.children()) lookAhead(*child, scale, blur);
}

bool TextureCache::uploadFinished() {
    std::size_t pixels = 0;
    for (auto& [key, versions] : cache_) {
        for (Entry& entry : versions.entries) {
            if (!entry.job || entry.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            upload(entry);
            pixels += 1 + static_cast<std::size_t>(entry.area.width * entry.area.height * entry.scale * entry.scale);
            if (pixels > kUploadPixelsPerFrame) return true;
        }
    }
    return pixels > 0;
}

void TextureCache::upload(Entry& entry) {
    auto [raster, patches] = entry.result.get();
    entry.patches = std::move(patches);
    entry.job.reset();
    entry.area = raster.area;
    const Pixels& pixels = raster.pixels;
    if (pixels.data.empty()) return;
    entry.texture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (entry.texture) SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
}

const TextureCache::Entry& TextureCache::textureFor(const DrawOp& op) {
    Entry& entry = want(op.art, op.matrix.scale(), op.blur);
    if (!entry.job) return entry;
    if (const Entry* standIn = nearestReady(versionsOf(op.art, op.blur), entry.scale)) return *standIn;
    upload(entry);
    return entry;
}

} // namespace wok
