// Cuts an ingredient, and the pieces already cut from it, along swipes. It reports through "Cutter" events.
#pragma once

#include "events/ExEvent.h"
#include "vo/CutItem.h"

namespace wok {

/// The points are on the stage.
struct CutterEventData {
    /// "cutterPoint" for each item that a swipe splits, then "validCut", without points, once for the swipe.
    std::string action;
    /// Where the cut crossed the item's outline.
    Point pt1, pt2;
    /// The swipe's start and end.
    Point cut1, cut2;
};
using CutterEvent = ExEvent<CutterEventData>;

class ExCutterController : public EventDispatcher {
public:
    static constexpr std::string_view kCutter = "Cutter";
    static constexpr const char* kCutterPoint = "cutterPoint";
    static constexpr const char* kValidCut = "validCut";

    /// The item's view must have a parent; its pieces take its place there.
    void addItem(CutItem item) { items_.push_back(std::move(item)); }
    /// Takes stage points. A swipe that splits nothing is neither heard nor reported.
    void doCut(Point start, Point end);

private:
    std::vector<CutItem> items_;
};

} // namespace wok
