// Transitions from one view to the next, which end with the event "MaskComplete". Destroying one halts it.
#pragma once

#include "platform/display/Node.h"

namespace wok {

class MaskController : public EventDispatcher {
public:
    /// Both views are already on the stage; the transition's layer goes on top of the current view's parent.
    MaskController(Node& curView, Node& nextView);
    virtual void start() = 0;
    /// Halts where it is, and leaves its layer in place.
    void stop() { cancelPending(); }
    /// The view under the transition's layer: the current one until the swap, then the next.
    Node& shownView() const { return curView->visible ? *curView : *nextView; }

protected:
    Rect viewRect() const;

    Ref<Node> curView;
    Ref<Node> nextView;
    Ref<Node> maskContainer = std::make_shared<Node>();
};

/// A fade through black.
class MaskDark : public MaskController {
public:
    /// `alsoDark` lies above the transition's layer, yet darkens and brightens with the screen.
    MaskDark(Node& curView, Node& nextView, std::vector<Ref<Node>> alsoDark = {});
    /// Gives `alsoDark` its colours back, also where the fade was halted.
    ~MaskDark() override;
    void start() override;

private:
    void cover();
    /// 0 shows the views as they are, 1 is black.
    void darken(double level);

    std::vector<Ref<Node>> alsoDark_;
};

} // namespace wok
