// What differs between two painted draw lists, in rectangles of the screen.
#pragma once

#include "platform/window/TextureCache.h"

namespace wok {

/// How an order of a draw list was painted.
struct Painted {
    /// The whole pixels that it may have touched; for a masked group, those of all of it.
    Rect covers;
    const TextureCache::Entry* texture = nullptr;

    bool operator==(const Painted&) const = default;
};

/// A draw list with what each of its orders painted.
struct PaintedList {
    DrawList orders;
    std::vector<Painted> painted;
    /// The orders that paint the screen itself opaque over a rectangle, in their order, with the whole pixels of it
    /// that nothing under them shows through.
    std::vector<std::pair<std::size_t, Rect>> hiding;
};

/// Where `after` paints other pixels than `before`: the old and the new place of each order or masked group that
/// changed, was taken out or was put in.
std::vector<Rect> changedAreas(const PaintedList& before, const PaintedList& after);

/// Joins the rectangles that would take less time painted as one; all of `screen` once they cover more than the share
/// `most` of it.
std::vector<Rect> joined(std::span<const Rect> areas, const Rect& screen, double most);

/// Whether each order of `after` stands less than a pixel from its place in `before`, looking alike, so that a frame
/// can wait for a larger step.
bool looksAlike(const DrawList& before, const DrawList& after);

/// Which steps of living things (see `Node::aliveRate`) are due, from frame to frame of the game's time, counted 60 a
/// second however often frames are painted.
class LivingSteps {
public:
    /// Where `after` differs from `before` only by motion that shows something alive: `after`, except that each living
    /// thing that is not due at `frame` stands as in `before`. The quickest thing that changed sets the frames that are
    /// looked at, and a slower one is due on the first of those after each step of its own rate, once its parts have
    /// moved about a pixel or show another picture. All the orders of a thing change together. Nothing where something
    /// else changed, such as what carries a living thing or what code steers under it.
    std::optional<DrawList> due(const DrawList& before, const DrawList& after, std::int64_t frame);

private:
    /// The last frame at which living things were looked at.
    std::int64_t looked_ = 0;
};

} // namespace wok
