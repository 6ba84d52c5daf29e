// The operations and events of a stream player that is built on the skin's player view.
#pragma once

#include "platform/display/Node.h"

namespace wok {

/// It sends `event::complete` when a cartoon has played to its end.
class VPlayer : public EventDispatcher {
public:
    static constexpr std::string_view kBarShow = "ContrlBarShow";
    static constexpr std::string_view kBarHide = "ContrlBarHide";
    static constexpr std::string_view kFullScreen = "FullScreen";
    static constexpr std::string_view kNormalScreen = "NormalScreen";
    /// In the player view's own units.
    static constexpr Rect kVideoArea{44, 50, 1280, 720};

    virtual void playVideo(const std::string& /*url*/) {}
    /// The view has been placed and given this scale.
    virtual void layout(double /*scale*/) {}
    virtual void onActive(bool /*active*/) {}
    virtual void reShow() {}
    /// Ends the cartoon; the player can play again.
    virtual void destroy() {}
    virtual void setFullScreen(bool full) { dispatch(full ? kFullScreen : kNormalScreen); }

protected:
    void onPlayComplete() { dispatch(event::complete); }
    void onCtrlBarShow(bool show) { dispatch(show ? kBarShow : kBarHide); }
};

} // namespace wok
