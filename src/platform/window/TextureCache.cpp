#include "platform/window/TextureCache.h"

#include "platform/Runtime.h"

namespace wok {

namespace {

using namespace std::chrono_literals;

// In the artwork's units: keeps the rounding of an inverted matrix from discarding a crop that is
// large enough.
constexpr double kRoundingError = 1e-6;
constexpr int kSweepMs = 100;
constexpr int kKeptUnwantedMs = 1000;
/// A picture from outside that finds no painter free in time is asked for this often at most.
constexpr int kMostTries = 3;
/// Uploading is the game thread's work, so it is spread over frames.
constexpr auto kUploadTimePerFrame = 4ms;

bool isCached(const Artwork& art) { return !art.solid() && !art.videoFrame(); }

/// Particles each have a blur of their own; a few steps stand for them all.
double roundedBlur(double blur) { return 2 * std::round(blur / 2); }

/// Rounds up to half an octave, counted from `unit`. What is shown smaller than `unit` / 8 is kept at that scale,
/// unless it came from outside: the size of such a picture says nothing of how it is shown.
double roundedScale(double scale, double unit, bool fromOutside) {
    // The 0.3 tolerates an enlargement of about 11% before the next step is taken: with a unit of
    // 1, a scale of 1.1 stays at 1, while 1.2 goes up to 1.41.
    const double halfOctaves = std::ceil(2 * std::log2(scale / unit) - 0.3);
    // The upper limit is 4 times the unit. The clamp also catches the minus infinity that the
    // logarithm of a scale of 0 gives.
    return unit * std::exp2(std::clamp(halfOctaves, fromOutside ? -60.0 : -6.0, 4.0) / 2);
}

/// A part of an opaque picture.
class Cropped : public Artwork {
public:
    Cropped(Art whole, const Rect& part) : whole_(std::move(whole)), part_(part) {}

    Rect bounds() const override { return part_; }
    // Holds without asking whole_, because versionsOf narrows the part for opaque artworks only.
    bool opaque() const override { return true; }
    bool fromOutside() const override { return whole_->fromOutside(); }
    void paint(_cairo* cr) const override { whole_->paint(cr); }
    void paintApart(_cairo* cr, outside::Painting& painting) const override { whole_->paintApart(cr, painting); }

private:
    Art whole_;
    Rect part_;
};

} // namespace

TextureCache::Versions& TextureCache::versionsOf(const Art& art, double blur) {
    Versions& versions = cache_[{art.get(), roundedBlur(blur)}];
    if (versions.art) return versions;
    // The key is the artwork's address; holding the artwork keeps that address from passing to
    // another one while this item stands.
    versions.art = art;
    // A background is drawn large enough for every shape of screen, and this one shows only its middle.
    constexpr Point kSparePixels{4, 4};
    // Half the screen in the artwork's units: for 1920 by 1080 at an art scale of 2, the middle
    // reaches 481 units to each side and 271 up and down.
    const Point reach = (screen_ + kSparePixels) * (0.5 / artScale_);
    const Rect whole = art->bounds();
    const Rect middle = Rect::spanning(whole.center() - reach, whole.center() + reach);
    versions.part = art->opaque() && blur == 0 ? whole.intersection(middle) : whole;
    return versions;
}

// Has to run before want, which would otherwise find an entry that lacks the part now showing.
void TextureCache::uncropFor(const DrawOp& op) {
    Versions& versions = versionsOf(op.art, op.blur);
    const Rect whole = op.art->bounds();
    if (versions.part == whole) return;
    const Rect shown = op.matrix.inverse().apply(op.area).intersection(whole);
    const Rect kept = versions.part.grown(kRoundingError);
    // Both rectangles are upright, so two opposite corners decide for the whole.
    if (kept.contains(shown.topLeft()) && kept.contains(shown.bottomRight())) return;
    versions.part = whole;
    versions.entries.clear();
}

TextureCache::Entry* TextureCache::want(const Art& art, double scale, double blur) {
    if (isGivenUp(art)) return nullptr;
    scale = roundedScale(scale, artScale_, art->fromOutside());
    Versions& versions = versionsOf(art, blur);
    std::list<Entry>& entries = versions.entries;
    // One step too large still looks sharp.
    auto entry = std::ranges::find_if(entries, [scale](const Entry& e) { return e.scale == scale; });
    // Steps lie a factor of about 1.41 apart, so the limit of 1.5 admits the next larger one but
    // not the one after it, at a factor of 2.
    if (entry == entries.end()) {
        entry =
            std::ranges::find_if(entries, [scale](const Entry& e) { return e.scale > scale && e.scale < 1.5 * scale; });
    }
    if (entry == entries.end()) {
        entry = entries.emplace(entries.end());
        entry->scale = scale;
        const Art part = versions.part == art->bounds() ? art : std::make_shared<Cropped>(art, versions.part);
        entry->job = std::make_shared<Workers::Job>(part, scale, roundedBlur(blur));
        entry->result = entry->job->result.get_future();
        workers_.add(entry->job);
    }
    // The sweep in update goes by this time, so asking again is what keeps an entry alive.
    entry->lastWantedMs = nowMs();
    return &*entry;
}

TextureCache::Entry* TextureCache::nearestReady(Versions& versions, double scale) {
    Entry* nearest = nullptr;
    for (Entry& entry : versions.entries) {
        // An entry that still has its job may lack some of its textures.
        if (entry.job) continue;
        if (!nearest || std::abs(entry.scale - scale) < std::abs(nearest->scale - scale)) nearest = &entry;
    }
    return nearest;
}

bool TextureCache::update(const Stage& stage, const DrawList& list) {
    artScale_ = stage.artScale;
    screen_ = stage.area().bottomRight();
    bool standsIn = false;
    for (const DrawOp& op : list) {
        if (!op.art || !isCached(*op.art) || isGivenUp(op.art)) continue;
        uncropFor(op);
        // Not null here, since pictures that were given up have just been skipped.
        const Entry* entry = want(op.art, op.matrix.scale(), op.blur);
        if (!entry->job) continue;
        workers_.hurry(entry->job);
        standsIn = true;
        if (Entry* other = nearestReady(versionsOf(op.art, op.blur), entry->scale)) other->lastWantedMs = nowMs();
    }
    // Comes before uploadFinished, so that a painting found here to have failed is not uploaded.
    lookAtPicturesFromOutside();
    if (nowMs() >= nextSweepMs_) {
        nextSweepMs_ = nowMs() + kSweepMs;
        // Comes before the removal below, because it renews the times of what the tree holds
        // without drawing it.
        lookAhead(stage, 1, 0);
        for (auto& [key, versions] : cache_) {
            if (versions.entries.empty()) continue;
            const std::int64_t latest =
                std::ranges::max_element(versions.entries, {}, &Entry::lastWantedMs)->lastWantedMs;
            versions.entries.remove_if([latest](const Entry& e) {
                // With a newer scale of the same picture in use, an entry goes after 100 ms; the
                // one wanted last stays for 1000 ms.
                const std::int64_t unwanted = nowMs() - e.lastWantedMs;
                // A picture that grows or shrinks leaves a trail of scales that nothing shows any more.
                return unwanted > kKeptUnwantedMs || (unwanted > kSweepMs && e.lastWantedMs < latest);
            });
        }
        // Has to precede the next line: the cache holds artworks too, and a use count of 1 means
        // that only outside_ is left.
        std::erase_if(cache_, [](const auto& item) { return item.second.entries.empty(); });
        std::erase_if(outside_, [](const auto& item) { return item.first.use_count() == 1; });
    }
    // The upload stands first because && would otherwise skip it whenever nothing on screen is
    // waiting.
    return uploadFinished() && standsIn;
}

void TextureCache::lookAhead(const Node& node, double scale, double blur) {
    if (!node.visible && !node.preload) return;
    // What stands at scale 0 is going to grow.
    const double own = std::max(std::abs(node.scaleX), std::abs(node.scaleY));
    // Scales multiply down the tree while blurs add up: a node at 0.5 within a parent at 2 is
    // asked for at 1.
    scale *= own > 0 ? own : 1;
    blur += node.blur;
    if (node.art && isCached(*node.art)) want(node.art, scale, blur);
    node.forEachUpcoming([&](const Art& art, double inner) { want(art, scale * inner, blur); });
    for (const Ref<Node>& child : node.children()) lookAhead(*child, scale, blur);
}

void TextureCache::lookAtPicturesFromOutside() {
    bool gaveUp = false;
    for (auto& [key, versions] : cache_) {
        if (!versions.art->fromOutside()) continue;
        for (auto entry = versions.entries.begin(); entry != versions.entries.end();) {
            // uploadStrip has already taken the result, so there is no painting left to watch.
            if (!entry->result.valid()) {
                ++entry;
                continue;
            }
            outside::Painting& painting = entry->job->painting;
            const bool painted = entry->result.wait_for(0ms) == std::future_status::ready;
            if (painted ? !painting.givenUp() : !painting.look(nowMs())) {
                ++entry;
                continue;
            }
            // Tries are counted for the artwork across all its scales and blurs. Twice a lack of
            // painters only drops the entry, so that want starts a new job; the third time the
            // picture is left out.
            Fate& fate = outside_[versions.art];
            // Another painting may find a painter free.
            if (painting.wantedAPainter() && ++fate.tries < kMostTries) {
                entry = versions.entries.erase(entry);
                continue;
            }
            fate.leftOut = true;
            trace("a picture from outside is left out: " + painting.reason());
            gaveUp = true;
            break;
        }
    }
    // Waits until the loop over cache_ is done, and removes the picture at every blur.
    if (gaveUp) std::erase_if(cache_, [this](const auto& item) { return isGivenUp(item.second.art); });
}

bool TextureCache::uploadFinished() {
    const auto deadline = std::chrono::steady_clock::now() + kUploadTimePerFrame;
    bool completed = false;
    for (auto& [key, versions] : cache_) {
        for (Entry& entry : versions.entries) {
            // A result that is no longer valid belongs to an entry that is finished or partly
            // uploaded; the latter goes on where it stopped.
            if (entry.result.valid() && entry.result.wait_for(0ms) != std::future_status::ready) continue;
            while (entry.job) {
                uploadStrip(entry);
                completed |= !entry.job;
                // Checked after each strip, so even a slow upload advances by at least one strip a
                // frame.
                if (std::chrono::steady_clock::now() > deadline) return completed;
            }
        }
    }
    return completed;
}

void TextureCache::uploadStrip(Entry& entry) {
    Pixels& pixels = entry.pixels;
    // True on the first call only, as get() empties the future. It also blocks until the worker is
    // done, which is how textureFor waits.
    if (entry.result.valid()) {
        auto [raster, strips] = entry.result.get();
        const Rect& area = raster.area;
        pixels = std::move(raster.pixels);
        entry.strips = std::move(strips);
        // An area 100 units wide from x = 10, held in 200 pixels, gives 0.5 units a pixel and puts
        // pixel 200 at 110.
        entry.toUnits = {area.width / std::max(1, pixels.width),   0,      0,
                         area.height / std::max(1, pixels.height), area.x, area.y};
    }
    if (entry.textures.size() < entry.strips.size()) {
        // The number of textures made so far is also the index of the next strip.
        const Rect& held = entry.strips[entry.textures.size()].held;
        const Texture& texture = entry.textures.emplace_back(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                                               SDL_TEXTUREACCESS_STATIC, pixels.width,
                                                                               static_cast<int>(held.height)));
        // A strip is held at the picture's full width, so its rows lie one after another and need
        // no copy.
        SDL_UpdateTexture(texture.get(), nullptr, &pixels.data[static_cast<std::size_t>(held.y) * pixels.width],
                          pixels.width * 4);
    }
    if (entry.textures.size() < entry.strips.size()) return;
    entry.job.reset();
    pixels = {};
}

// The reference stays valid until the next update at the earliest, since entries are dropped only
// there and the list does not move them.
const TextureCache::Entry& TextureCache::textureFor(const DrawOp& op) {
    Entry* entry = want(op.art, op.matrix.scale(), op.blur);
    if (!entry) return nothing_;
    if (!entry->job) return *entry;
    if (const Entry* standIn = nearestReady(versionsOf(op.art, op.blur), entry->scale)) return *standIn;
    if (op.art->fromOutside()) return nothing_;
    while (entry->job) uploadStrip(*entry);
    return *entry;
}

} // namespace wok
