// Slides a view along one axis under a finger.
#pragma once

#include "MouseTouch.h"
#include "controller/Glide.h"

namespace wok {

class SlideClient {
public:
    virtual ~SlideClient() = default;
    /// Comes at every release on the touch target, even after a long drag: the client decides what is a tap. Both
    /// points are in the coordinates of the view's parent.
    virtual void handleSlideTouch(Point press, Point release) = 0;
};

/// It must not outlive its view. A slide ends wherever its finger lifts.
class SlideCtrller : public Owner {
public:
    /// Presses on `touchTarget`, by default the view, start a slide.
    SlideCtrller(Node& view, Axis axis, double initVal, double min, double max, Node* touchTarget = nullptr);

    double minVal;
    double maxVal;
    SlideClient* client = nullptr;

    /// Tweens the view there; callers keep the value within the limits.
    void slideTo(double value) { glide_.slideTo(value); }
    /// Puts the view at its initial value at once.
    void reset();

private:
    void onPress(Node& target, const TouchEvent& e);
    void follow();
    void onRelease(const Node& target, Point stagePt);
    Point inParent(Point stagePt) const;

    Node& view_;
    Axis axis_;
    double& value_;
    double initVal_;
    Glide glide_{value_, minVal, maxVal};
    TouchFollower finger_;
    Point pressPt_;
    Point lastPt_;
    Point fingerOnStage_;
};

} // namespace wok
