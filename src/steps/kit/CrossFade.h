// Layers of the content that give way to others, in one of two ways. A fade shows the new layers at a share of their
// alpha over an unfaded still of themselves, cut to where the old ones paint, so that the vessel never shows through
// the food. A spread shows them whole, but only inside patches that grow from where the change is made until they
// cover the content, while the old layers lie whole beneath: no picture is ever seen at half strength.
#pragma once

#include "platform/display/Node.h"
#include "steps/kit/SubStep.h"

namespace wok {

enum class Turn {
    /// For a look whose pieces stay and only change their colour.
    Fade,
    /// For food whose pieces change, whose colour would pass through grey, or that grows wider than the old.
    Spread,
};

class CrossFade {
public:
    /// The layers of `in` start transparent.
    CrossFade(KitStep& kitStep, Layers in, Layers out, Turn turn = Turn::Fade);

    /// A spread also grows from this point of the content, unless one grows near it already. Without any, it grows
    /// from the middle.
    void spreadFrom(Point contentPoint);
    /// `share` of the way from the old layers to the new ones.
    void show(double share);

private:
    struct Patch {
        Ref<Node> node;
        /// The share at which it was laid.
        double from = 0;
    };

    void fade(double share);
    void spread(double share);
    void layBed();
    void clearBed();
    void laySpread();
    void clearSpread();

    KitStep& step_;
    Layers in_;
    Layers out_;
    Turn turn_;
    double share_ = 0;
    std::vector<Ref<Node>> bed_;
    /// The mask of the new layers while they spread, and the patches in it.
    Ref<Node> spread_;
    std::vector<Patch> patches_;
    /// The old layers that lie above the new ones, which fade as those spread.
    Layers above_;
    /// How far from the content's middle its layers reach.
    double reach_ = 0;
};

} // namespace wok
