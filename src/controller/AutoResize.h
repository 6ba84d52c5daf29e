// Keeps one element of an overlay placed against the screen's edges as the fit changes.
#pragma once

#include "platform/display/Node.h"

namespace wok {

/// Takes the target's place and scale as its design. It works until the target leaves the stage.
class AutoResize : public Owner {
public:
    enum Policy {
        /// The design position stretches with the screen.
        TYPE_AUTO = 1,
        /// The distance to an edge of the design canvas is kept.
        TYPE_RELATIVE
    };

    explicit AutoResize(Node& target);
    void setXPolicy(Policy type, double edge = 0);
    void setYPolicy(Policy type, double edge = 0);
    void update();

private:
    void begin();

    Ref<Node> target_;
    Point design_;
    Point baseScale_;
    Policy xType_ = TYPE_AUTO;
    Policy yType_ = TYPE_AUTO;
    Point edge_;
};

} // namespace wok
