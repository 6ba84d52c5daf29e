// Laying out a topping: piece after piece is taken from the tray and let go near a free place. One that misses is lost.
#pragma once

#include "steps/kit/ToolAction.h"

namespace wok {

struct Topping {
    /// One piece. Its width is how far from a place it may be let go.
    std::string proxy;
    std::string voice;
    /// The layer that marks the places, shown once the tray has arrived.
    std::string guide;
    /// Each is hidden while it is free.
    Layers places;
};

class PlaceAction : public ToolAction {
public:
    PlaceAction(KitStep& kitStep, Topping data);

private:
    void initTool() override;
    /// The tray stays in view, with the other pieces on it.
    void onGrab(Point) override {}
    void onMoveAfter() override;
    void onStopAfter() override;
    /// The nearest free place within reach of the piece in hand, or null.
    Node* findInZone() const;

    Topping data_;
    std::size_t count_ = 0;
    const Node* lastTarget_ = nullptr;
};

} // namespace wok
