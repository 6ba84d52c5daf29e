// The cartoon corner: loads its skin, builds its screens from it, opens and closes it over the game, and announces a
// new cartoon once. No screen of the game loads it.
#pragma once

#include "media/MovieEntry.h"
#include "platform/Runtime.h"

namespace wok {

class MoviesController : public Owner, public Singleton<MoviesController> {
public:
    /// Call it once, when the app information has arrived, with that information's `movies` and `movieSetting`. `asset`
    /// is the skin's address. `container` holds all the game's layers and stands unscaled at the screen's origin.
    void load(const std::string& asset, Node& container, const Json& movieConfig, const Json& movieSetting);
    bool isReady() const { return isReady_; }

    /// Opens the corner at its list, if it is ready.
    void show();
    void hide();
    /// Cartoons are numbered from 1.
    void playVideo(int number);

    const std::vector<MovieEntry>& getMoviesConfig() const { return movies_; }
    const MovieSetting& getMovieSetting() const { return setting_; }
    int getMoviesCount() const { return static_cast<int>(movies_.size()); }
    /// Counted from 0.
    const MovieEntry& getMovieConfig(int index) const { return movies_.at(index); }

    /// Allows the popup, now or when the skin arrives.
    void showNewVideoMessage();
    void stopShowNewVideo() { canShowNewVideoMessage_ = false; }
    void bindVideoBtn(Node& button);
    void unbindVideoBtn();

private:
    /// How the game stood when the corner opened.
    struct Covered {
        Orientation orientation;
        std::vector<std::pair<std::weak_ptr<Node>, bool>> visibility;
    };

    void readRecord();
    void writeRecord() const;
    void onSkin(ClipLibrary& pack);
    void layout();
    void announceNewVideo();
    /// False if it had been seen already.
    bool markSeen();

    Node* container_ = nullptr;
    std::vector<MovieEntry> movies_;
    MovieSetting setting_;
    bool isReady_ = false;
    std::string lastVideoId_;
    bool canShowNewVideoMessage_ = false;
    std::weak_ptr<Node> videoButton_;
    /// Set while the corner is open.
    std::optional<Covered> covered_;
};

} // namespace wok
