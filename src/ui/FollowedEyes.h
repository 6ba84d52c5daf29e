// A pair of eyes whose pupils turn towards the finger, from when they are first shown until they leave the stage.
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

/// One pupil, in the coordinates of its pair of eyes.
struct EyeVo {
    Ref<Node> view;
    Point centerPt;
    /// The largest offset from the centre.
    double radius = 40;

    void update(Point pointer) const;
};

class FollowedEyes : public Clip {
public:
    explicit FollowedEyes(ClipSource source);

private:
    void startFollowing();

    std::vector<EyeVo> eyes_;
};

} // namespace wok
