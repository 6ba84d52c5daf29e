#include "steps/kit/CrossFade.h"

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "steps/kit/KitStep.h"

namespace wok {

namespace {

/// The patch picture is nowhere nearer its middle than this.
constexpr double kPatchRadius = 95;
/// How wide a patch is when it is laid: about the spatula's blade.
constexpr double kFirstRadius = 60;
/// A new patch is laid only this far from the middle of every other.
constexpr double kPatchSpacing = 120;

/// A picture of the node as it looks now, whole, that neither plays nor takes touches.
Ref<Node> still(const Node& node) {
    const auto copy = std::make_shared<Node>(node.art);
    copy->name = node.name + "Still";
    copy->setPosition(node.position());
    copy->scaleX = node.scaleX;
    copy->scaleY = node.scaleY;
    copy->rotation = node.rotation;
    copy->alpha = node.alpha;
    copy->visible = node.visible;
    copy->tint = node.tint;
    copy->touchable = false;
    for (const Ref<Node>& child : node.children()) {
        if (!child->isMask()) copy->addChild(still(*child));
    }
    return copy;
}

} // namespace

CrossFade::CrossFade(KitStep& kitStep, Layers in, Layers out, Turn turn)
    : step_(kitStep), in_(std::move(in)), out_(std::move(out)), turn_(turn) {
    step_.setAlpha(in_, 0);
}

void CrossFade::show(double share) {
    share_ = std::clamp(share, 0.0, 1.0);
    if (turn_ == Turn::Fade) fade(share_);
    else spread(share_);
}

void CrossFade::fade(double share) {
    step_.setAlpha(in_, share);
    step_.setAlpha(out_, 1 - share);
    if (share >= 1) clearBed();
    else if (share > 0 && bed_.empty()) layBed();
}

void CrossFade::spread(double share) {
    if (share >= 1) {
        clearSpread();
        step_.setAlpha(in_, 1);
        step_.setAlpha(out_, 0);
        return;
    }
    if (share <= 0) return;
    if (!spread_) laySpread();
    if (patches_.empty()) spreadFrom({});
    step_.setAlpha(above_, 1 - share);
    for (const Patch& patch : patches_) {
        const double grown = (share - patch.from) / (1 - patch.from);
        const double full = std::hypot(patch.node->x, patch.node->y) + reach_;
        patch.node->setScale((kFirstRadius + (full - kFirstRadius) * grown) / kPatchRadius);
    }
}

void CrossFade::spreadFrom(Point contentPoint) {
    if (turn_ != Turn::Spread || share_ >= 1) return;
    if (!spread_) laySpread();
    const auto near = [&](const Patch& patch) {
        return std::hypot(patch.node->x - contentPoint.x, patch.node->y - contentPoint.y) < kPatchSpacing;
    };
    if (std::ranges::any_of(patches_, near)) return;
    const auto patch = std::make_shared<Node>(runtime().clips().picture("kitchen/turn-patch"));
    patch->setPosition(contentPoint);
    patch->setScale(kFirstRadius / kPatchRadius);
    spread_->addChild(patch);
    patches_.push_back({.node = patch, .from = share_});
}

void CrossFade::laySpread() {
    // The new layers show whole where the patches are; the old ones under them stay whole until the end, and those
    // above them fade as the new ones come.
    Node& content = step_.productView;
    spread_ = std::make_shared<Node>();
    spread_->name = "spread";
    spread_->touchable = false;
    content.addChild(spread_);
    int firstIn = content.numChildren();
    for (const std::string& name : in_) {
        Node& layer = step_.layer(name);
        layer.alpha = 1;
        layer.setMask(*spread_);
        firstIn = std::min(firstIn, content.indexOf(layer));
        for (const Point corner : layer.bounds(layer.matrix()).corners())
            reach_ = std::max(reach_, std::hypot(corner.x, corner.y));
    }
    for (const std::string& name : out_) {
        if (content.indexOf(step_.layer(name)) > firstIn) above_.push_back(name);
    }
}

void CrossFade::clearSpread() {
    for (const std::string& name : in_) step_.layer(name).clearMask();
    if (spread_) spread_->removeFromParent();
    spread_.reset();
    patches_.clear();
}

void CrossFade::layBed() {
    // Under the lowest of the old layers that lie under the new ones: those above the new ones fade from on top. Only
    // where the old layers paint, since elsewhere there was nothing to see through before.
    Node& content = step_.productView;
    const auto indexOf = [&](const std::string& name) { return content.indexOf(step_.layer(name)); };
    int firstIn = content.numChildren();
    for (const std::string& name : in_) firstIn = std::min(firstIn, indexOf(name));
    const auto mask = std::make_shared<Node>();
    int under = firstIn;
    for (const std::string& name : out_) {
        const int index = indexOf(name);
        if (index < 0 || index >= firstIn) continue;
        under = std::min(under, index);
        mask->addChild(still(step_.layer(name)));
    }
    if (firstIn < 0 || under == firstIn) return;
    const auto bed = std::make_shared<Node>();
    bed->touchable = false;
    for (const std::string& name : in_) {
        bed->addChild(still(step_.layer(name)));
        bed->children().back()->alpha = 1;
    }
    content.addChildAt(mask, under);
    content.addChildAt(bed, under + 1);
    bed->setMask(*mask);
    bed_ = {mask, bed};
}

void CrossFade::clearBed() {
    for (const Ref<Node>& copy : std::exchange(bed_, {})) copy->removeFromParent();
}

} // namespace wok
