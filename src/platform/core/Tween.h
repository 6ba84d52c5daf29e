// Tweens, sequences and delayed calls. Times are real seconds; all end silently with their owner or their node.
#pragma once

#include "platform/core/Ease.h"
#include "platform/core/Owner.h"

#include <list>
#include <optional>
#include <vector>

namespace wok {

class Node;

/// Where a tween takes a node; what is left out does not change. Start values are read when the delay has passed, and
/// from then on older tweens of the node let go of these properties.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    /// Starts from the node's rotation taken within -180 to 180.
    std::optional<double> rotation;
    std::optional<double> alpha;
    Ease ease;
    double delay = 0;
};

struct TweenLeg {
    double seconds;
    TweenTo to;
};

struct ValueTween {
    double from = 0;
    double to = 1;
    Ease ease;
    double delay = 0;
};

void tween(const Owner& owner, Node& node, double seconds, const TweenTo& to, Callback done = {});
/// Runs the legs one after the other.
void sequence(const Owner& owner, Node& node, std::vector<TweenLeg> legs, Callback done = {});
void tweenValue(const Owner& owner, double seconds, const ValueTween& range, std::function<void(double)> apply,
                Callback done = {});
/// To cancel one call on its own, give it an Owner member of its own.
void delay(const Owner& owner, double seconds, Callback call);
/// Leaves the node where it is; the tweens' callbacks never come.
void killTweensOf(Node& node);

/// The running tweens of one runtime.
class Tweens {
public:
    struct Track {
        double* value;
        double to;
        double from = 0;
        bool isAngle = false;
    };
    struct Tween {
        Lease owner;
        Lease target;
        double delay = 0;
        double seconds = 0;
        Ease ease;
        std::vector<Track> tracks;
        std::function<void(double)> onProgress;
        Callback done;
        double elapsed = 0;
        bool started = false;
    };

    void add(Tween tween) { running_.push_back(std::move(tween)); }
    void advance(double seconds);

private:
    void start(Tween& tween);
    std::list<Tween> running_;
};

} // namespace wok
