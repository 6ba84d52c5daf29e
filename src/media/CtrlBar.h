// The player's control bar: play and pause, a thumb that is dragged along a track, the time, and full screen.
#pragma once

#include "MouseTouch.h"
#include "platform/clips/Clip.h"
#include "platform/display/TextField.h"

namespace wok {

class VPlayerAndroid;

class CtrlBar : public Owner {
public:
    CtrlBar(Node& view, VPlayerAndroid& vp);

    /// For a new cartoon, whose duration is not known yet.
    void reset();
    // In seconds.
    void setDuration(double duration);
    void setTime(double time);
    /// From 0 to 1.
    void setProgress(double ratio);

    void setPlay() { playMc_->gotoAndStop(kPauseSign); }
    void setResume() { setPlay(); }
    void setPause() { playMc_->gotoAndStop(kPlaySign); }
    void setFinished() { setPause(); }

    /// Places the parts for the video's width, or in full screen for the stage's.
    void layout();

private:
    static constexpr int kPlaySign = 1;
    static constexpr int kPauseSign = 2;

    void toggleFullScreen();
    void onPlayTap();
    void onThumbPress(const TouchEvent& e);
    /// The played part ends `lead` of the thumb's width past the thumb's middle.
    void moveThumb(double x, double lead);
    std::string format(double seconds) const;

    VPlayerAndroid& vp_;
    Ref<Node> view_;
    Ref<Node> ctrlBarBg_;
    Ref<Clip> playMc_;
    Ref<Clip> btnFullScreen_;
    Ref<Node> thumb_;
    Ref<Node> pbarBg_;
    Ref<Node> pbarMask_;
    Ref<Node> progressBar_;
    Ref<TextField> timeTxt_;
    /// As the skin draws it, unscaled.
    double thumbWidth_;
    TouchFollower finger_;

    double duration_ = 0;
    double time_ = 0;
    double progress_ = 0;
    bool isFullScreen_ = false;
    double baseScale_ = 1;
    double thumbMin_ = 0;
    double thumbMax_ = 0;
};

} // namespace wok
