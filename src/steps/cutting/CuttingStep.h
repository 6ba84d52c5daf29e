// The step in which the child swipes across one ingredient after another on the chopping board, five cuts each.
#pragma once

#include "MouseTouch.h"
#include "controller/ExCutterController.h"
#include "ui/base/SubTaskBase.h"
#include "vo/CutItemInfo.h"
#include "vo/GameData.h"

#include <deque>

namespace wok {

class ParticleSystem;

class CuttingStep : public SubTaskBase {
public:
    void onStart() override;

protected:
    enum class Side { Left, Right };
    /// How the board, and after it the first ingredient, come in.
    struct Entry {
        double seconds = 0.8 * GameData::timeMulti;
        double ingredientDelay = 0.8;
        Ease ease = ease::elasticOut;
    };
    /// How each later ingredient comes in.
    struct Arrival {
        double seconds = 0.5 * GameData::timeMulti;
        double delay = 0;
    };
    /// All in which the dishes differ.
    struct Recipe {
        std::deque<CutItemInfo> cutItems;
        Entry entry;
        /// Whether the instruction is spoken at once, rather than queued.
        bool introAtOnce = false;
        Point hintFrom{868, 174};
        Point hintTo{868, 750};
        Point starsAt{900, 500};
        /// Every ingredient before the last is praised.
        Praise lastStars = Praise::Spoken;
        Side leavesTo = Side::Left;
        Arrival next;
        double fadeOutSeconds = 0.8 * GameData::timeMulti;
        std::string endLabel;
    };

    CuttingStep(Clip& stepView, StepData& data, Recipe recipe);
    void fadeOut() override;

private:
    void takeNextItem();
    void enter(Node& node, double fromRight, double delaySeconds, Callback done = {});
    void showIntro();
    void onIntroComplete();
    void prepareShiCai();
    void beginSwipe(const TouchEvent& touch);
    void endSwipe(Point start, Point end);
    void handleCutEvent(const CutterEventData& cut);
    void showCutEffect(const CutterEventData& cut);
    /// Runs the knife along a swipe from its start, which is `swipe` long.
    void chopAlong(Point start, Point swipe);
    void finishItem();
    void checkNextCut();

    /// Its `cutItems` are those still to come.
    Recipe recipe_;
    Node& ban_;
    /// Holds the current ingredient and then its pieces.
    Ref<Node> container_ = std::make_shared<Node>();
    Ref<Node> cutEffectLayer_ = std::make_shared<Node>();
    /// The star trail behind the finger.
    Ref<ParticleSystem> cutParticle_;
    CutItemInfo currentCutInfo_;
    Ref<Node> currentView_;
    std::optional<ExCutterController> cutCtrller_;
    int cutCount_ = 0;
    /// The knife on the board, and whether the swipe being reported has placed it.
    std::weak_ptr<Node> knife_;
    bool swipeHasKnife_ = false;
    /// The knife's swing from one cut to the next.
    Owner knifeSwing_{Owner::PartOf{*this}};
    TouchFollower finger_;
};

} // namespace wok
