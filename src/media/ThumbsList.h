// The strip of cartoon tiles beside the player: along the bottom of a tablet, down the right of a phone.
#pragma once

#include "controller/SlideCtrller.h"
#include "media/Skin.h"

namespace wok {

struct ThumbEvent : Event {
    static constexpr std::string_view THUMB_CLICKED = "thumb clicked";

    explicit ThumbEvent(int cartoon) : Event(THUMB_CLICKED), thumbId(cartoon) {}
    /// The cartoon's number, from 1.
    int thumbId;
};

/// Sends a ThumbEvent for a tap on any tile but the one that is playing.
class ThumbsList : public EventDispatcher, public SlideClient {
public:
    /// Along a tablet's bottom, in design units.
    static constexpr double kPadHeight = 300;

    explicit ThumbsList(Node& view);

    void layout(double width, double height, double scale, bool pad);
    /// Marks that cartoon's tile and scrolls it towards the middle.
    void setPlayed(int number);
    void show() { view_->visible = true; }
    void hide() { view_->visible = false; }
    void handleSlideTouch(Point press, Point release) override;

private:
    Ref<Node> view_;
    Ref<Node> listBg_;
    /// Carries the tiles, and scrolls.
    Node& holder_;
    std::vector<skin::Tile> tiles_;
    Axis axis_ = Axis::Y;
    /// The screen's size along the axis.
    double screenLength_ = 0;
    std::optional<SlideCtrller> slide_;
};

} // namespace wok
