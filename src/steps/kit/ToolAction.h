// The base of the sub-steps in which the child takes something from the tray: the tray comes in, and a touch anywhere
// on it puts the tool's proxy under the finger.
#pragma once

#include "controller/DragCtrller.h"
#include "steps/kit/SubStep.h"

namespace wok {

class ToolAction : public SubStep {
public:
    void start() override;

protected:
    /// `standsAs` is the part of the tray that hides while the tool is in hand; empty for the whole tray.
    ToolAction(KitStep& kitStep, const std::string& proxyName, std::string voice, std::string standsAs);

    /// The tray has arrived.
    virtual void initTool();
    /// By default it hides the tool on the tray.
    virtual void onGrab(Point stagePt);
    virtual void onMoveAfter() {}
    virtual void onStopAfter() = 0;
    Node& toolOnTray() const;

    Node& proxy;
    /// There from the tray's arrival until the sub-step resets it.
    std::optional<DragCtrller> dragCtrller;

private:
    bool onTouchBefore(DragCtrller& ctrl);

    std::string voice_;
    std::string standsAs_;
};

/// Shows a drag proxy, a child of the step's view, lifted above the finger, and hands it to the controller to move.
void takeInHand(DragCtrller& ctrl, Node& proxy);

} // namespace wok
