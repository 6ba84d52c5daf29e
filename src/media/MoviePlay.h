// The corner's second screen: the player, the strip of cartoons and the way back to the list. When a cartoon ends the
// next one begins.
#pragma once

#include "media/ThumbsList.h"
#include "media/VPlayerAndroid.h"

namespace wok {

class MoviePlay : public Owner, public Singleton<MoviePlay> {
public:
    /// The view must stand unscaled at the origin.
    void init(Node& view, Node& container);
    void layout(double width, double height);
    /// Opens the screen at this cartoon, counted from 1.
    void show(int number);

private:
    void play(int number);
    void back();
    void onFullScreen(bool full);
    void onBarShown(bool shown) { btnBack_->visible = shown || !isPad_; }
    /// Leaves a hole in the background, through which the video plane shows.
    void maskAround(const Rect& video, double width, double height);

    Node* container_ = nullptr;
    Ref<Node> view_;
    Ref<Node> bg_;
    Ref<Node> mask_;
    Ref<Node> btnBack_;
    Ref<Node> playerView_;
    std::optional<VPlayerAndroid> player_;
    std::optional<ThumbsList> strip_;
    bool isPad_ = false;
    /// The number of the cartoon that plays.
    int current_ = 1;
    Owner whileShown_;
};

} // namespace wok
