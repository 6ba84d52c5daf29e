#include "steps/cutting/CuttingStep.h"

#include "Log.h"
#include "controller/HintController.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"
#include "effect/ParticleSystem.h"

#include <numbers>

namespace wok {

namespace {

constexpr const char* kInstruction = "SD_YI_QI_QIE_SHI_CAI";
constexpr int kCutsPerIngredient = 5;
constexpr int kHintDelayMs = 1000;

// How far to the side things start or end.
constexpr double kBoardEntry = 1000;
constexpr double kIngredientSlide = 800;
constexpr double kEntryFadeSeconds = 0.15;
constexpr double kExit = 1920;

/// A finished ingredient stays for its stars, then slides away.
constexpr double kAdmireSeconds = 2;
constexpr double kLeaveSeconds = 0.5 * GameData::timeMulti;

/// The knife stops with its tip at the swipe's end.
constexpr double kBladeLength = 340;
constexpr double kShortestKnifeRun = 10;
constexpr double kKnifeSeconds = 0.5;
constexpr double kShredsMs = 100;
/// A knife still on the board swings to the next cut over an arc: so long, and at least so high.
constexpr double kSwingSeconds = 1.0 / 6;
constexpr double kSwingRise = 40;

constexpr EmitterSettings kShreds{.emitterVariance = {300, 200},
                                  .emitAngle = 90,
                                  .emitAngleVariance = 0,
                                  .speed = 100,
                                  .lifespan = 500,
                                  .lifespanVariance = 0,
                                  .startScale = 0.5,
                                  .startScaleVars = 0.3,
                                  .randomFrame = true,
                                  .createVars = 0};

constexpr EmitterSettings kStarTrail{.emitAngle = 0,
                                     .emitAngleVariance = 360,
                                     .speed = 100,
                                     .gravity = {0, 0},
                                     .lifespan = 500,
                                     .lifespanVariance = 0,
                                     .endAlpha = 0,
                                     .createVars = 0};

} // namespace

CuttingStep::CuttingStep(Clip& stepView, StepData& data, Recipe recipe)
    : SubTaskBase(stepView, data), recipe_(std::move(recipe)), ban_(retrieveView("ban")) {
    hideObjs(ban_);
    for (const CutItemInfo& item : recipe_.cutItems) hideObjs(retrieveView(item.view));
    container_->name = "container";
    cutEffectLayer_->name = "cutEffectLayer";
    view.addChildAt(container_, 1);
    view.addChildAt(cutEffectLayer_, 2);
    takeNextItem();
}

void CuttingStep::takeNextItem() {
    currentCutInfo_ = recipe_.cutItems.front();
    recipe_.cutItems.pop_front();
    currentView_ = refOf(retrieveView(currentCutInfo_.view));
}

void CuttingStep::onStart() {
    SubTaskBase::onStart();
    enter(ban_, kBoardEntry, 0);
    enter(*currentView_, kIngredientSlide, recipe_.entry.ingredientDelay, [this] { showIntro(); });
}

void CuttingStep::enter(Node& node, double fromRight, double delaySeconds, Callback done) {
    const TweenTo home{.x = node.x, .ease = recipe_.entry.ease, .delay = delaySeconds};
    node.visible = true;
    setProps(node, {.dx = fromRight, .alpha = 0});
    // Opaque within the first swing, and then for good: an elastic swing of the opacity would show the counter through
    // the board again after its arrival.
    tween(*this, node, kEntryFadeSeconds, {.alpha = 1, .ease = ease::linear, .delay = delaySeconds});
    tween(*this, node, recipe_.entry.seconds, home, std::move(done));
}

void CuttingStep::showIntro() {
    SoundHintController::getInstance().registerVoice(
        kInstruction, *this, {.onStart = [this] { onRepeatStart(); }, .onComplete = [this] { onRepeatComplete(); }});
    SoundCtrller::getInstance().showFx(kInstruction, *this,
                                       {.now = recipe_.introAtOnce, .onComplete = [this] { onIntroComplete(); }});
}

void CuttingStep::onIntroComplete() {
    HintController::getInstance().showSlide(recipe_.hintFrom, recipe_.hintTo, kHintDelayMs, *this);
    container_->addChild(currentView_);
    cutParticle_ = refOf(view.add<ParticleSystem>(ParticleView{"TPL_STAR_ITEM"}, kStarTrail));
    prepareShiCai();
}

void CuttingStep::prepareShiCai() {
    SoundHintController::getInstance().restart();
    cutCount_ = 0;
    cutCtrller_.emplace();
    cutCtrller_->addItem(CutItem(currentView_, LineVo::createVector(currentCutInfo_.polygons)));
    cutCtrller_->on(ExCutterController::kCutter, *this, [this](const CutterEvent& e) { handleCutEvent(*e._data); });
    MouseTouch::addEventListener(view, event::pointerDown, *this, [this](const TouchEvent& e) { beginSwipe(e); });
    if (const std::string voice(currentCutInfo_.food.soundId); !voice.empty()) {
        SoundCtrller::getInstance().showFxNow(voice);
    }
}

void CuttingStep::beginSwipe(const TouchEvent& touch) {
    HintController::getInstance().removeSlide(*this);
    const Point start = view.globalToLocal(touch.stagePt);
    finger_.follow(touch.touchId, guard([this](Point at) { cutParticle_->setEmitter(view.globalToLocal(at)); }),
                   guard([this, start](Point at) { endSwipe(view.localToGlobal(start), at); }));
    cutParticle_->setEmitter(start);
    cutParticle_->isStarting() ? cutParticle_->pause(false) : cutParticle_->start();
}

void CuttingStep::endSwipe(Point start, Point end) {
    if (cutCtrller_) cutCtrller_->doCut(start, end);
    cutParticle_->pause(true);
    if (cutCount_ >= kCutsPerIngredient) finishItem();
}

void CuttingStep::handleCutEvent(const CutterEventData& cut) {
    if (cut.action == ExCutterController::kValidCut) {
        ++cutCount_;
        swipeHasKnife_ = false;
    } else {
        showCutEffect(cut);
    }
}

void CuttingStep::showCutEffect(const CutterEventData& cut) {
    Node& layer = *cutEffectLayer_;
    const Point start = layer.globalToLocal(cut.cut1);
    const Point swipe = layer.globalToLocal(cut.cut2) - start;
    const Point pt1 = layer.globalToLocal(cut.pt1);
    const Point chord = layer.globalToLocal(cut.pt2) - pt1;
    const Point middle = pt1 + chord * 0.5;

    // One cleaver: a swipe that splits several pieces runs one knife along its path, and a knife still on the board
    // swings over in an arc to the next swipe.
    if (!std::exchange(swipeHasKnife_, true)) chopAlong(start, swipe);

    // The shreds fly from under the blade, as from under every knife.
    const Foodstuff& food = currentCutInfo_.food;
    const auto shreds = std::make_shared<ParticleSystem>(ParticleView{std::string(food.shreds)}, kShreds);
    layer.addChildAt(shreds, 0);
    shreds->setPosition(middle);
    shreds->start(kShredsMs);

    if (food.splash.empty()) return;
    Clip& splash = layer.add<Clip>(std::string(food.splash));
    splash.setPosition(middle);
    splash.rotation = toDegrees(chord.angle());
    splash.setScale(0);
    sequence(*this, splash, {{0.2, {.scale = 1}}, {1, {.alpha = 0.1}}}, [&splash] { splash.removeFromParent(); });
}

void CuttingStep::chopAlong(Point start, Point swipe) {
    const double rotation = toDegrees(swipe.angle()) - 90;
    const Point stop = start + Point::polar(std::max(swipe.length() - kBladeLength, kShortestKnifeRun), swipe.angle());
    const auto run = [this, stop](Clip& knife) {
        knife.gotoAndPlay(1);
        tween(*this, knife, kKnifeSeconds, {.x = stop.x, .y = stop.y}, [&knife] { knife.removeFromParent(); });
    };
    const Ref<Node> last = knife_.lock();
    if (!last) {
        Clip& knife = cutEffectLayer_->add<Clip>("TPL_KNIFE_CUT");
        knife_ = knife.weak_from_this();
        knife.setPosition(start);
        knife.rotation = rotation;
        return run(knife);
    }
    Clip& knife = *last->asClip();
    killTweensOf(knife);
    knifeSwing_.cancelPending();
    knife.gotoAndPlay("lift");
    const Point from = knife.position();
    const double turn = std::remainder(rotation - knife.rotation, 360);
    const double fromRotation = knife.rotation;
    const double rise = kSwingRise + (start - from).length() / 4;
    tweenValue(
        knifeSwing_, kSwingSeconds, {.ease = {Ease::Curve::InOut}},
        [&knife, from, start, turn, fromRotation, rise](double t) {
            knife.setPosition(from + (start - from) * t - Point{0, rise * std::sin(t * std::numbers::pi)});
            knife.rotation = fromRotation + turn * t;
        },
        [&knife, run] { run(knife); });
}

void CuttingStep::finishItem() {
    MouseTouch::removeEventListener(view, event::pointerDown, *this);
    cutCtrller_.reset();
    if (const std::string cut(currentCutInfo_.cut); !cut.empty()) {
        container_->removeChildren();
        container_->add<Clip>(cut).setPosition(currentView_->position());
    }
    if (recipe_.cutItems.empty()) {
        showStarsAt(recipe_.starsAt, recipe_.lastStars);
        LogApp::getInstance().logEvent(recipe_.endLabel);
        return taskComplete();
    }
    SoundHintController::getInstance().pause();
    showStarsAt(recipe_.starsAt);
    const double away = recipe_.leavesTo == Side::Left ? -kIngredientSlide : kIngredientSlide;
    tween(*this, *container_, kLeaveSeconds, {.x = away, .alpha = 0, .delay = kAdmireSeconds},
          [this] { checkNextCut(); });
}

void CuttingStep::checkNextCut() {
    container_->removeChildren();
    takeNextItem();
    container_->addChild(currentView_);
    currentView_->visible = true;
    container_->x = kIngredientSlide;
    tween(*this, *container_, recipe_.next.seconds, {.x = 0, .alpha = 1, .delay = recipe_.next.delay},
          [this] { prepareShiCai(); });
}

void CuttingStep::fadeOut() {
    SubTaskBase::fadeOut();
    tween(*this, ban_, recipe_.fadeOutSeconds, {.x = ban_.x - kExit, .alpha = 0});
    tween(*this, *container_, recipe_.fadeOutSeconds, {.x = container_->x - kExit, .alpha = 0}, [this] { realEnd(); });
}

} // namespace wok
