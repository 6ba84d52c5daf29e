#include "platform/window/Changes.h"

namespace wok {

namespace {

using Kind = DrawOp::Kind;

/// Of the count that living things are due by.
constexpr int kFramesPerSecond = 60;
/// How far a change is looked for after an order that was taken out or put in.
constexpr std::size_t kLookAhead = 8;
/// Painting a rectangle costs a walk over the list and the setting up of its pixels, about what this many pixels cost.
constexpr double kPixelsOfAPass = 64 * 64 * 4;
/// Motion that can wait for a later frame: less than this in pixels, or in opacity.
constexpr double kUnseenShift = 0.5;
constexpr double kUnseenAlpha = 1.0 / 256;
/// The least step of a living thing's motion, in pixels or in opacity, unless its own rate is slower.
constexpr double kLivingStep = 1;
constexpr double kSeenAlphaStep = 1.0 / 64;

/// Orders that paint by themselves, or a masked group from its beginning to its end.
struct Item {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Item> itemsOf(const DrawList& list) {
    std::vector<Item> items;
    int masks = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Kind kind = list[i].kind;
        // Clips need no item: each order holds the area that it is clipped to.
        if (kind == Kind::Draw && masks == 0) items.push_back({i, i + 1});
        if (kind == Kind::BeginMasked && masks++ == 0) items.push_back({i, i});
        if (kind == Kind::EndMasked && --masks == 0) items.back().end = i + 1;
    }
    return items;
}

class Comparison {
public:
    Comparison(const PaintedList& before, const PaintedList& after)
        : before_(before), after_(after), old_(itemsOf(before.orders)), new_(itemsOf(after.orders)) {}

    std::vector<Rect> areas() {
        // What is kept keeps its order, so a pixel that only kept items cover shows as before.
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < old_.size() || j < new_.size()) {
            if (i < old_.size() && j < new_.size() && same(old_[i], new_[j])) {
                ++i;
                ++j;
            } else if (const std::size_t removed = j < new_.size() ? distance(old_, i, before_, new_[j], after_) : 0) {
                for (const std::size_t end = i + removed; i < end;) changed(before_, old_[i++]);
            } else if (const std::size_t added = i < old_.size() ? distance(new_, j, after_, old_[i], before_) : 0) {
                for (const std::size_t end = j + added; j < end;) changed(after_, new_[j++]);
            } else {
                if (i < old_.size()) changed(before_, old_[i++]);
                if (j < new_.size()) changed(after_, new_[j++]);
            }
        }
        return std::move(areas_);
    }

private:
    bool same(const Item& a, const Item& b) const { return equal(before_, a, after_, b); }

    static bool equal(const PaintedList& one, const Item& a, const PaintedList& other, const Item& b) {
        if (a.end - a.begin != b.end - b.begin) return false;
        for (std::size_t k = 0; k < a.end - a.begin; ++k) {
            if (one.orders[a.begin + k] != other.orders[b.begin + k]) return false;
            if (one.painted[a.begin + k] != other.painted[b.begin + k]) return false;
        }
        return true;
    }

    /// How many items after `from` come before the one that equals `item`; 0 if none does soon.
    static std::size_t distance(const std::vector<Item>& items, std::size_t from, const PaintedList& list,
                                const Item& item, const PaintedList& itemList) {
        for (std::size_t d = 1; d <= kLookAhead && from + d < items.size(); ++d) {
            if (equal(list, items[from + d], itemList, item)) return d;
        }
        return 0;
    }

    void changed(const PaintedList& list, const Item& item) {
        const Rect& covers = list.painted[item.begin].covers;
        if (!covers.empty()) areas_.push_back(covers);
    }

    const PaintedList& before_;
    const PaintedList& after_;
    std::vector<Item> old_;
    std::vector<Item> new_;
    std::vector<Rect> areas_;
};

double areaOf(const Rect& r) { return r.width * r.height; }

/// How far a point of the artwork moves, at most, from one matrix to the other.
double shift(const Matrix& a, const Matrix& b, const Rect& bounds) {
    double most = 0;
    for (const Point corner : bounds.corners()) most = std::max(most, distance(a.apply(corner), b.apply(corner)));
    return most;
}

/// How far an order's picture has moved, in pixels; a new picture, or a change of opacity that shows, is a full step.
double motion(const DrawOp& a, const DrawOp& b) {
    if (a.art != b.art || std::abs(a.alpha - b.alpha) >= kSeenAlphaStep) return kLivingStep;
    return a.art ? shift(a.matrix, b.matrix, a.art->bounds()) : 0;
}

/// Whether two orders belong to the same living thing, with what code steers under it where it stood.
bool sameLife(const DrawOp::Alive& a, const DrawOp::Alive& b) {
    if (a.matrix != b.matrix || a.alpha != b.alpha || a.rate != b.rate) return false;
    const Matrix& m = a.steered;
    const Matrix& n = b.steered;
    // What moves by less than can be seen may as well wait for the living thing's step.
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d &&
           distance({m.tx, m.ty}, {n.tx, n.ty}) * b.steeredScale < kUnseenShift;
}

bool alike(const DrawOp& a, const DrawOp& b) {
    if (a.kind != b.kind || a.art != b.art || a.tint != b.tint || a.blur != b.blur || a.area != b.area) return false;
    if (std::abs(a.alpha - b.alpha) >= kUnseenAlpha) return false;
    return a.matrix == b.matrix || (a.art && shift(a.matrix, b.matrix, a.art->bounds()) < kUnseenShift);
}

/// Orders in a row: those of one living thing (under the same outermost node with a rate), or one other order.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t size() const { return end - begin; }
};

std::vector<Run> runsOf(const DrawList& list) {
    std::vector<Run> runs;
    for (std::size_t begin = 0; begin < list.size();) {
        const DrawOp::Alive& root = list[begin].alive;
        std::size_t end = begin + 1;
        while (root.rate > 0 && end < list.size() && list[end].alive.rate > 0 &&
               list[end].alive.matrix == root.matrix && list[end].alive.alpha == root.alpha) {
            ++end;
        }
        runs.push_back({begin, end});
        begin = end;
    }
    return runs;
}

} // namespace

std::vector<Rect> changedAreas(const PaintedList& before, const PaintedList& after) {
    return Comparison(before, after).areas();
}

std::vector<Rect> joined(std::span<const Rect> areas, const Rect& screen, double most) {
    std::vector<Rect> result;
    double total = 0;
    for (Rect area : areas) {
        area = area.intersection(screen);
        if (area.empty()) continue;
        for (bool joining = true; joining;) {
            joining = false;
            for (auto it = result.begin(); it != result.end(); ++it) {
                const Rect both = area.united(*it);
                if (areaOf(both) > areaOf(area) + areaOf(*it) + kPixelsOfAPass) continue;
                total -= areaOf(*it);
                area = both;
                result.erase(it);
                joining = true;
                break;
            }
        }
        total += areaOf(area);
        result.push_back(area);
    }
    if (total > most * areaOf(screen)) return {screen};
    return result;
}

bool looksAlike(const DrawList& before, const DrawList& after) { return std::ranges::equal(before, after, alike); }

std::optional<DrawList> LivingSteps::due(const DrawList& before, const DrawList& after, std::int64_t frame) {
    // Where all is painted, each living thing is painted anew.
    const auto all = [&] {
        looked_ = frame;
        return std::nullopt;
    };
    const std::vector<Run> old = runsOf(before);
    const std::vector<Run> now = runsOf(after);
    const auto living = [](const DrawList& list, const Run& run) { return list[run.begin].alive.rate > 0; };
    // Each run of the one list with its run in the other, if it has one: a living thing may come or go, as a puff of
    // steam, and anything else is in both.
    const auto match = [&](std::size_t i, std::size_t j) {
        if (!living(before, old[i]) || !living(after, now[j])) return !living(before, old[i]) && !living(after, now[j]);
        return sameLife(before[old[i].begin].alive, after[now[j].begin].alive);
    };
    struct Pair {
        std::optional<Run> old;
        std::optional<Run> now;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0, j = 0; i < old.size() || j < now.size();) {
        const bool both = i < old.size() && j < now.size();
        if (both && match(i, j)) {
            pairs.push_back({old[i++], now[j++]});
        } else if (i < old.size() && living(before, old[i]) &&
                   (j == now.size() || (i + 1 < old.size() && match(i + 1, j)))) {
            pairs.push_back({old[i++], std::nullopt});
        } else if (j < now.size() && living(after, now[j]) &&
                   (i == old.size() || (j + 1 < now.size() && match(i, j + 1)))) {
            pairs.push_back({std::nullopt, now[j++]});
        } else {
            return all();
        }
    }
    // The living things that changed, with the frames between their pictures.
    struct Life {
        std::size_t pair;
        std::int64_t period;
        /// How far its parts have gone from where they show, in pixels.
        double moved;
    };
    std::vector<Life> changed;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto& [a, b] = pairs[k];
        int rate = 0;
        double moved = 0;
        if (!a || !b || a->size() != b->size()) {
            // A part that comes or goes, as a blink, is a full step of the thing.
            const auto rateOf = [&](const DrawList& list, const std::optional<Run>& run) {
                int most = 0;
                for (std::size_t i = run ? run->begin : 0; run && i < run->end; ++i)
                    most = std::max(most, list[i].alive.rate);
                return most;
            };
            rate = std::max(rateOf(before, a), rateOf(after, b));
            moved = kLivingStep;
        }
        for (std::size_t i = 0; a && b && a->size() == b->size() && i < a->size(); ++i) {
            const DrawOp& x = before[a->begin + i];
            const DrawOp& y = after[b->begin + i];
            if (x == y) continue;
            // The pose and the picture are the timeline's; a tint, a blur, a clip or what code steers is not.
            const bool alive = x.alive.rate > 0 && sameLife(x.alive, y.alive) && x.kind == y.kind && x.tint == y.tint &&
                               x.blur == y.blur && x.area == y.area;
            if (!alive) return all();
            rate = std::max(rate, y.alive.rate);
            moved = std::max(moved, motion(x, y));
        }
        if (rate > 0) changed.push_back({k, std::max(1, kFramesPerSecond / rate), moved});
    }
    if (changed.empty()) return after;
    // Frames are looked at as often as the quickest thing needs, and each of the others joins the first of them that
    // comes after its own time, so that no frame is painted for a slower one alone.
    const std::int64_t every = std::ranges::min(changed, {}, &Life::period).period;
    if (frame / every == looked_ / every) return before;
    std::vector<bool> late(pairs.size(), false);
    std::vector<bool> due(pairs.size(), false);
    for (const Life& life : changed) {
        // Slow motion steps less often than its rate allows, so as not to be painted for steps too small to see.
        late[life.pair] = frame / life.period == looked_ / life.period || life.moved < kLivingStep;
        due[life.pair] = !late[life.pair];
    }
    looked_ = frame;
    // Each run as it is now, or as it was where it is not due.
    DrawList result;
    result.reserve(after.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto& [a, b] = pairs[k];
        const auto& [list, run] = late[k] ? std::pair{&before, a} : std::pair{&after, b};
        if (run) result.insert(result.end(), list->begin() + run->begin, list->begin() + run->end);
        if (!due[k] || !a || !b || a->size() != b->size()) continue;
        // A part that has crept by less than a step waits for a larger one, so that a quick part does not repaint
        // slow ones; it stands within a pixel of the others.
        for (std::size_t i = 0; i < a->size(); ++i) {
            DrawOp& part = result[result.size() - a->size() + i];
            if (motion(before[a->begin + i], part) < kLivingStep) part = before[a->begin + i];
        }
    }
    return result;
}

} // namespace wok
