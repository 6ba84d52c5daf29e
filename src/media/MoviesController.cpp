/*
 * Brings up the cartoon corner and switches between it and the game. `load` stores the setting and
 * the entries, then fetches the skin, from which `onSkin` builds the three screens. Until
 * `isReady_` is set, `show` does nothing and a request for the new-video message waits. While the
 * corner is open, `covered_` holds what `hide` needs to give the game its layers and orientation
 * back. The id of the newest cartoon already announced or seen is kept in the store, so that the
 * hint does not repeat.
 */
#include "media/MoviesController.h"

#include "Log.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "media/MovieList.h"
#include "media/MoviePlay.h"
#include "media/NewVideoHint.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/net/Http.h"

#include <nlohmann/json.hpp>

namespace wok {

namespace {

constexpr const char* kHintRecord = "tobbel_movie_hint";
constexpr const char* kSkinRoot = "VideoCornerPack";

} // namespace

void MoviesController::load(const std::string& asset, Node& container, const Json& movieConfig,
                            const Json& movieSetting) {
    const MovieSetting setting = MovieSetting::parse(movieSetting);
    // `buildPages` needs at least one cartoon per page. Without that nothing is stored or fetched.
    if (setting.limit < 1) return log(*this, "no usable movieSetting");
    setting_ = setting;
    container_ = &container;
    movies_ = MovieEntry::parseAll(movieConfig);
    readRecord();
    Http::getInstance().getPack(*this, asset,
                                {.onDone = [this](const Ref<ClipLibrary>& pack) { onSkin(*pack); },
                                 .onError = [this](const std::string& error) { log(*this, "res failed", error); }});
    log(*this, "load res", asset);
}

void MoviesController::readRecord() {
    // A record without "video" is accepted; one whose "video" is not text is refused.
    const Json record = runtime().store().read(
        kHintRecord, [](const Json& stored) { return !stored.contains("video") || stored.at("video").is_string(); });
    if (record.contains("video")) lastVideoId_ = record.at("video");
    else writeRecord();
}

void MoviesController::writeRecord() const { runtime().store().write(kHintRecord, {{"video", lastVideoId_}}); }

void MoviesController::onSkin(ClipLibrary& pack) {
    // An `AssetError` from any step in here is logged and returns before `isReady_` is set, so the
    // corner does not open half built.
    try {
        pack.verify(kSkinRoot);
        const Ref<Clip> root = pack.makeClip(kSkinRoot);
        log(*this, "res loaded");
        MovieList::getInstance().init(root->child("movieList"), *container_);
        MoviePlay::getInstance().init(root->child("moviesView"), *container_);
        NewVideoHint::getInstance().init(root->child("newMovieHint"), *container_);
    } catch (const AssetError& error) {
        return log(*this, "res failed", error.what());
    }
    layout();
    stage().on(event::resize, *this, [this] { layout(); });
    isReady_ = true;
    // The message was asked for while the skin was still on its way.
    if (canShowNewVideoMessage_) announceNewVideo();
    // A button bound before `load` took its visibility from the default setting, which is off.
    if (const Ref<Node> button = videoButton_.lock()) button->visible = setting_.isOn;
}

void MoviesController::layout() {
    // Always for landscape, to which `show` turns the stage.
    const double width = std::max(stage().width(), stage().height());
    // A stage of 1080 by 1920 is laid out as 1920 by 1080.
    const double height = std::min(stage().width(), stage().height());
    MovieList::getInstance().layout(width, height);
    MoviePlay::getInstance().layout(width, height);
    NewVideoHint::getInstance().layout(width, height);
}

void MoviesController::show() {
    // A second call while the corner is open would save every layer as hidden, and `hide` could
    // not bring them back.
    if (!isReady_ || covered_) return;
    // Opening the corner counts as seeing the newest cartoon, so no hint for it follows.
    markSeen();
    SoundCtrller::getInstance().videoMute(true);
    // Read before the stage is turned, since `hide` returns to it.
    const Orientation orientation = stage().orientation();
    covered_ = Covered{orientation};
    if (orientation == Orientation::Default || orientation == Orientation::UpsideDown) {
        stage().setOrientation(Orientation::RotatedRight);
    }
    for (const Ref<Node>& layer : container_->children()) {
        covered_->visibility.emplace_back(layer, std::exchange(layer->visible, false));
    }
    // Added after the loop, or the list would be hidden along with the game's layers.
    MovieList::getInstance().show();
}

void MoviesController::hide() {
    // Emptied at once, so that a second call finds nothing to restore.
    const std::optional<Covered> covered = std::exchange(covered_, std::nullopt);
    if (!covered) return;
    for (const auto& [saved, wasVisible] : covered->visibility) {
        // A layer that has gone in the meantime is skipped.
        if (const Ref<Node> layer = saved.lock()) layer->visible = wasVisible;
    }
    SoundCtrller::getInstance().videoMute(false);
    stage().setOrientation(covered->orientation);
}

void MoviesController::playVideo(int number) {
    MovieList::getInstance().hide();
    MoviePlay::getInstance().show(number);
}

// This call and the skin may come in either order; the later of the two makes the announcement.
void MoviesController::showNewVideoMessage() {
    canShowNewVideoMessage_ = true;
    if (isReady_) announceNewVideo();
}

void MoviesController::announceNewVideo() {
    log(*this, "newvideo", setting_.newVideo, "last", lastVideoId_);
    if (markSeen()) NewVideoHint::getInstance().show();
}

bool MoviesController::markSeen() {
    // Stores the new id and compares the old one with it. With "12" stored and "13" in the
    // setting, the first call writes "13" and returns true, and the next returns false.
    if (std::exchange(lastVideoId_, setting_.newVideo) == setting_.newVideo) return false;
    writeRecord();
    return true;
}

void MoviesController::bindVideoBtn(Node& button) {
    // Held weakly, so the corner does not keep a button alive after its scene.
    videoButton_ = button.weak_from_this();
    button.visible = setting_.isOn;
    MouseTouch::addEventListener(button, event::click, *this, [this] {
        LogApp::getInstance().logEvent("点击动画片按钮");
        show();
    });
}

void MoviesController::unbindVideoBtn() {
    // The binding is cleared even if the button has gone, and a second call does nothing.
    if (const Ref<Node> button = std::exchange(videoButton_, {}).lock()) {
        MouseTouch::removeEventListener(*button, event::click, *this);
    }
}

} // namespace wok
