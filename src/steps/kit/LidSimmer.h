// Simmering: a lid and a timer dial come down, the dial's hand turns for a while, and they fly off the cooked food.
#pragma once

#include "steps/kit/Motion.h"
#include "steps/kit/SubStep.h"

namespace wok {

struct Simmer {
    /// A way in, from transparent.
    struct Entrance {
        /// From its place; without it, from above the screen.
        std::optional<Point> offset;
        Motion motion;
    };

    std::string lid = "guoGai";
    Entrance lidEnters{.motion = {0.5, ease::linear, 0.5}};
    Entrance clockEnters{.motion = {slowed(0.5), ease::backOut(1.5), 1}};
    double leaveSeconds = slowed(0.5);
    /// From the dial's landing on.
    bool bubbles = true;
    // When the time is up.
    std::string endSound;
    Layers hides;
    Layers shows;
    Callback onTimeUp;
};

class LidSimmer : public SubStep {
public:
    LidSimmer(KitStep& kitStep, Simmer data);
    void start() override;
    void onTick(const TickInfo& tick) override;

private:
    void enter(Node& part, const Simmer::Entrance& entrance, Callback landed = {});
    void onHeatComplete();

    Simmer data_;
    Node& lid_;
    Node& clock_;
    int times_ = 0;
    bool running_ = false;
};

} // namespace wok
