// Gesture hints in the hint layer: a hand that taps a point, and one that slides between two. Points are the design
// canvas's, delays are milliseconds, and a hint that still waits ends with its owner.
#pragma once

#include "core/Ticker.h"
#include "platform/clips/Clip.h"

namespace wok {

class HintController : public Owner, public Service<HintController> {
public:
    void init(Node& layer);
    void showClick(Point at, int delayMs, const Owner& owner);
    void showSlide(Point from, Point to, int delayMs, const Owner& owner);
    // These hide the hand, whoever asked for it, and drop the owner's waiting hints.
    void removeClick(const Owner& owner) { remove(click_, owner); }
    void removeSlide(const Owner& owner) { remove(slide_, owner); }
    void removeAll();

private:
    struct Pending {
        std::int64_t delayMs;
        Lease owner;
        Callback show;
    };
    struct Hand {
        const char* name;
        Ref<Clip> view;
        std::vector<Pending> pending;
    };

    void onTick(const TickInfo& tick);
    static void request(Hand& hand, int delayMs, const Owner& owner, Callback show);
    static void remove(Hand& hand, const Owner& owner);
    static void hide(Hand& hand);
    Clip& reveal(Hand& hand, Point at);
    void slide(Point from, Point to);

    Ref<Node> container_;
    Hand click_{"clickView"};
    Hand slide_{"slideView"};
};

} // namespace wok
