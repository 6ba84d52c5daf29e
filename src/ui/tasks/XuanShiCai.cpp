/*
 * Plays picking turns, one after another, on the same set of clips. startFor clears the last turn
 * and deals options and silhouettes, then startTurn has the rabbit ask for them. A press goes
 * through pickUp to drop, and a good drop on to place, which counts up to the closing voice. Along
 * the way react turns input off and rabbitStands turns it back on. The voices, tweens and delays
 * of a turn belong to turn_, so cancelling that owner ends them together.
 */
#include "ui/tasks/XuanShiCai.h"

#include "Log.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "ui/StarBurst.h"

namespace wok {

namespace {

constexpr int kOptions = 6;
constexpr int kSlots = std::tuple_size_v<Receip>;
/// How near to its slot an ingredient must be dropped.
constexpr double kReach = 150;
constexpr double kFlyHomeSeconds = 0.2;
constexpr double kSwellSeconds = 0.3;
/// From the closing voice's end to the scene's completion.
constexpr double kClosingSeconds = 1;

void resetSilhouette(Node& silhouette, bool visible) {
    silhouette.setScale(1);
    silhouette.alpha = 1;
    silhouette.visible = visible;
}

} // namespace

XuanShiCai::XuanShiCai()
    : SceneActivity("XuanShiCai"), stand_(clip("stand")), talk_(clip("talk")), wrong_(clip("wrong")) {
    for (int i = 1; i <= kOptions; ++i) {
        Clip& view = clip("o" + std::to_string(i));
        Node& area = child("c" + std::to_string(i));
        // The area only lends the option its hit shape and takes no touches of its own.
        area.touchable = false;
        view.setHitArea(area);
        // A copy, because the listener captures it: a reference into options_ would dangle once
        // the vector grows.
        const Option option = options_.emplace_back(Option{&view, view.position()});
        MouseTouch::addEventListener(view, event::pointerDown, *this,
                                     [this, option](const TouchEvent& e) { pickUp(option, e); });
    }
    for (int i = 1; i <= kSlots; ++i) slots_.push_back(&child("s" + std::to_string(i)));
    // The frown ends by reaching its last frame, not with its voice; this is what brings input
    // back after a wrong drop.
    wrong_.onFrame(wrong_.totalFrames(), *this, [this] { rabbitStands(); });
    showRabbit(stand_);
    touchChildren = false;
}

void XuanShiCai::startFor(std::string_view foodName) {
    log(*this, foodName);
    // Cancelled before anything is dealt, so that no callback of the old turn can turn input on or
    // complete the scene during the new one.
    turn_.cancelPending();
    finger_.stop();
    for (const Ref<Node>& burst : std::exchange(bursts_, {})) burst->removeFromParent();
    touchChildren = false;
    placed_ = 0;
    rightOptions_ = receipOf(foodName);
    dealOptions();
    dealSlots();
    resumeAllClips(*this);
    // Comes after resumeAllClips, so that the rabbit is left stopped on frame 1 until startTurn
    // makes it talk.
    showRabbit(talk_);
}

void XuanShiCai::dealOptions() {
    std::vector<int> offered;
    for (int id = 1; id <= kShiCaiCount; ++id) {
        if (std::ranges::count(rightOptions_, id) == 0) offered.push_back(id);
    }
    runtime().random().shuffle(offered);
    // Of the 24 ingredients, 21 are not in the dish; the shuffle makes the first three of them a
    // random choice. The second shuffle then mixes the right ones in, so that they are not always
    // the last three options.
    offered.resize(kOptions - kSlots);
    offered.insert(offered.end(), rightOptions_.begin(), rightOptions_.end());
    runtime().random().shuffle(offered);
    for (int i = 0; i < kOptions; ++i) {
        Clip& view = *options_[i].view;
        view.setPosition(options_[i].home);
        view.visible = true;
        // The frame doubles as the ingredient's id: pickUp and drop read it back through
        // currentFrame.
        view.gotoAndStop(offered[i]);
    }
}

void XuanShiCai::dealSlots() {
    // This has to happen before the slots are filled, since drop uses an ingredient's index in
    // rightOptions_ as its slot number.
    runtime().random().shuffle(rightOptions_);
    for (int i = 0; i < kSlots; ++i) {
        Clip& silhouette = slots_[i]->clip("sItems");
        silhouette.gotoAndStop(rightOptions_[i]);
        // A turn cut off in mid-swell leaves the silhouette scaled and half faded, because the
        // tween's own reset never ran.
        resetSilhouette(silhouette, true);
        Clip& picture = slots_[i]->clip("dItems");
        picture.gotoAndStop(rightOptions_[i]);
        picture.visible = false;
    }
}

// Relies on an earlier startFor to have dealt the turn; it only starts the music and the rabbit.
void XuanShiCai::onStart() {
    SceneActivity::onStart();
    SoundCtrller::getInstance().showMusic("sd_bg_game");
    startTurn();
}

void XuanShiCai::restartFor(int dishId) {
    startFor(Constant::foodName(dishId));
    startTurn();
}

void XuanShiCai::startTurn() {
    react(talk_);
    const auto onComplete = [this] {
        trace("talk complete");
        rabbitStands();
    };
    SoundCtrller::getInstance().showFx("sd_rabbit_find_shicai", turn_, {.onComplete = onComplete});
}

void XuanShiCai::pickUp(const Option& option, const TouchEvent& touch) {
    // One finger at a time: a second press is ignored while the first is being followed.
    if (finger_.isFollowing()) return;
    Clip& view = *option.view;
    // It may still be flying home from the last try.
    killTweensOf(view);
    // The same lift is added at the press and on each move, so the picture keeps its distance from
    // the finger. drop measures from the lifted picture, not from the touch point.
    const Point lift{0, ScreenSolution::getInstance().dragOffsetY};
    view.y += lift.y;
    addChild(view);
    finger_.follow(
        touch.touchId, [this, &view, lift](Point at) { view.setPosition(globalToLocal(at) + lift); },
        [this, option](Point) { drop(option); });
    react(talk_);
    SoundCtrller::getInstance().showFx(shiCaiVoice(view.currentFrame()), turn_,
                                       {.onComplete = [this] { rabbitStands(); }});
}

void XuanShiCai::drop(const Option& option) {
    Clip& view = *option.view;
    // There are three outcomes. An ingredient the dish does not need brings the frown and flies
    // home. A needed one flies home without a frown if it is 150 or more from its own slot, even
    // when it lies on another. Nearer than that, it is placed.
    const auto wanted = std::ranges::find(rightOptions_, view.currentFrame());
    if (wanted == rightOptions_.end()) {
        SoundCtrller::getInstance().showFx("sd_wrong", turn_, {.onStart = [this] { react(wrong_); }});
    } else if (Node& slot = *slots_[wanted - rightOptions_.begin()];
               distance(slot.position(), view.position()) < kReach) {
        return place(option, slot);
    }
    tween(turn_, view, kFlyHomeSeconds, {.x = option.home.x, .y = option.home.y, .ease = ease::backOut(1.5)});
}

void XuanShiCai::place(const Option& option, Node& slot) {
    // The hidden option goes straight home, and the slot's own dItems picture takes its place on
    // screen.
    option.view->setPosition(option.home);
    option.view->visible = false;
    slot.child("dItems").visible = true;
    Node& silhouette = slot.child("sItems");
    // The silhouette swells and fades away, then is hidden at its normal scale and alpha.
    tween(turn_, silhouette, kSwellSeconds, {.scale = 1.2, .alpha = 0.5},
          [&silhouette] { resetSilhouette(silhouette, false); });
    // Kept so that startFor can take the bursts off the scene when the next turn is laid out.
    bursts_.push_back(refOf(add<StarBurst>("TPL_STAR_EFFECT1", slot.position())));

    auto& sounds = SoundCtrller::getInstance();
    sounds.showFxNow("SD_EFFECT_RIGHT_SHI_CAI");
    // Counted before the praise, because rabbitStands compares placed_ with kSlots. The third
    // ingredient skips the praise and goes to the closing voice.
    if (++placed_ == kSlots) return announceAllFound();
    sounds.showFx("sd_great" + std::to_string(runtime().random().between(1, 2)), turn_,
                  {.onStart = [this] { react(talk_); }, .onComplete = [this] { rabbitStands(); }});
}

void XuanShiCai::announceAllFound() {
    // react runs only when the voice starts, so input is turned off here for the time before that.
    touchChildren = false;
    const auto onComplete = [this] {
        // The rabbit stops talking but keeps this pose for the last second, without passing
        // through rabbitStands.
        talk_.gotoAndStop(1);
        delay(turn_, kClosingSeconds, [this] { dispatch(event::complete); });
    };
    SoundCtrller::getInstance().showFx("sd_rabbit_shicai_found", turn_,
                                       {.onStart = [this] { react(talk_); }, .onComplete = onComplete});
}

void XuanShiCai::showRabbit(Clip& pose) {
    for (Clip* each : {&stand_, &talk_, &wrong_}) each->visible = each == &pose;
    // Rewinding both lets react play a pose from its beginning. It also stops a hidden wrong_ from
    // running on to its last frame and calling rabbitStands too early.
    talk_.gotoAndStop(1);
    wrong_.gotoAndStop(1);
}

void XuanShiCai::react(Clip& pose) {
    touchChildren = false;
    showRabbit(pose);
    // Must follow showRabbit, which stops the clip.
    pose.play();
}

void XuanShiCai::rabbitStands() {
    showRabbit(stand_);
    // Once all three are placed, input stays off even if an earlier voice ends and calls this.
    touchChildren = placed_ < kSlots;
}

} // namespace wok
