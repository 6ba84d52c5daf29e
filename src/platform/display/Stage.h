// The top of the display tree: it has the screen's size in pixels and turns raw input into events.
#pragma once

#include "platform/display/Node.h"

#include <map>

namespace wok {

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

class Stage : public Node {
public:
    /// The touch id of the mouse; fingers have ids from 0 up.
    static constexpr int kMouseId = -1;

    Stage(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rect area() const { return {0, 0, 1.0 * width_, 1.0 * height_}; }
    /// Where the mouse or a finger last was.
    Point pointer() const { return pointer_; }
    bool isActive() const { return active_; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);
    /// What a touch at this point would land on; the stage itself if nothing.
    Node& targetAt(Point p);

    /// Pixels per unit at which most pictures are shown; they are rasterised exactly at this scale.
    double artScale = 1;

    // What the window, or a test, reports.
    void resize(int width, int height);
    /// Losing focus releases every held touch, without a tap.
    void setActive(bool active);
    void touchDown(int id, Point p);
    /// Also the mouse's moves while its button is up.
    void touchMove(int id, Point p);
    void touchUp(int id, Point p) { release(id, p, true); }
    /// Returns whether a listener consumed the key.
    bool pressKey(Key key);

protected:
    bool isStage() const override { return true; }

private:
    struct Touch {
        Point at;
        /// The node pressed and its ancestors: an animation may have replaced the node itself by the release.
        std::vector<std::weak_ptr<Node>> pressed;
        bool isPointer = false;
    };
    void release(int id, Point p, bool mayTap);
    static void send(Node& target, int id, const Touch& touch, std::string_view touchType,
                     std::string_view pointerType);

    int width_;
    int height_;
    Point pointer_;
    bool active_ = true;
    Orientation orientation_ = Orientation::Default;
    std::map<int, Touch> touches_;
};

} // namespace wok
