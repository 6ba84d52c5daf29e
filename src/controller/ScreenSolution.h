// Fits the design canvas, whole and centred, into the screen, and says so with the message "RESIZE".
#pragma once

#include "core/Listener.h"
#include "platform/Runtime.h"

namespace wok {

class ScreenSolution : public Service<ScreenSolution> {
public:
    /// The design canvas.
    double sw = 0, sh = 0;
    /// The screen, in pixels.
    double curW = 0, curH = 0;
    /// The uniform fit, and where the canvas's corner lies on the screen.
    double scale = 1, xOffset = 0, yOffset = 0;
    /// The screen's size over the canvas's, per axis.
    double scaleX = 1, scaleY = 1, maxScale = 1, minScale = 1;
    /// A squarish screen.
    bool isPad = false;
    /// Added to a dragged thing's y (zero or negative), so that the finger does not hide it.
    double dragOffsetY = 0;
    /// Pixels kept free at the top.
    double yPlaceHolder = 0;

    void init(double designWidth, double designHeight);
    void update(double width, double height);
    /// Makes the node's coordinates those of the design canvas; its parent must work in screen pixels.
    void fit(Node& layer) const;

    /// As in `addListener(&Thing::relayout, *this)`.
    template <class Method, class T> void addListener(Method callback, T& owner) {
        listener_.addListener(kMessage, callback, owner);
    }
    template <class Method> void removeListener(Method callback, const Owner& owner) {
        listener_.removeListener(kMessage, callback, owner);
    }

    // The screen's corners in the container's coordinates.
    Point getTopLeft(const Node& container) const { return container.globalToLocal({0, yPlaceHolder}); }
    Point getTopRight(const Node& container) const { return container.globalToLocal({curW, yPlaceHolder}); }
    Point getBottomRight(const Node& container) const { return container.globalToLocal({curW, curH}); }
    Rect screenRect(const Node& container) const {
        return Rect::spanning(getTopLeft(container), getBottomRight(container));
    }

private:
    static constexpr const char* kMessage = "RESIZE";
    Listener<> listener_;
};

} // namespace wok
