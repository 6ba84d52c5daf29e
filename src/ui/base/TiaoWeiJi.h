// The seasoning rack: six bottles, numbered from 1, and one progress bar that stands over the bottle in use. It knows
// nothing of what the bottles hold.
#pragma once

#include "platform/clips/Clip.h"

#include <array>

namespace wok {

class TiaoWeiJi : public Clip {
public:
    static constexpr int kBottles = 6;

    explicit TiaoWeiJi(ClipSource source);

    /// Slides the bottles in, pair by pair.
    void show();
    /// The number of the first bottle whose box holds the stage point.
    std::optional<int> findTarget(Point stagePt) const;
    /// Its child `shao` is the spoon that rests in it.
    Node& bottle(int number) const;
    /// Shows the bar over that bottle.
    void initProgress(int number, double ratio);
    void setProgress(double ratio);

private:
    std::array<double, kBottles> homeX_{};
    Node& progressBar_;
    Clip& emicon_;
};

} // namespace wok
