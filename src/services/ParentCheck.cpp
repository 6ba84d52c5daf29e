/*
 * Puts a sum with several answers to choose from, and runs a callback once the right one is
 * touched. ask starts a question, onChoice judges the touch, and complete hides the screen and
 * runs the callback; a wrong choice leads to a new question instead. show goes straight to
 * complete without a question. The pause after a choice runs on verdict_, which hide cancels, so a
 * closed screen does not answer later.
 */
#include "services/ParentCheck.h"

#include "controller/ScreenSolution.h"
#include "platform/clips/Clip.h"
#include "platform/display/TextField.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr int kLargestChoice = 98;
constexpr double kPraiseSeconds = 1;
constexpr double kSumX = 970;
constexpr double kShakeX = 1137;
constexpr double kShakeSeconds = 0.1;
constexpr Point kBackAt{119, 113};
constexpr const char* kSum = "content.inputView";
constexpr const char* kAnswerField = "content.inputView.answerView.numTxt";

std::string optionName(std::size_t index) { return "content.option" + std::to_string(index + 1); }

/// 1 to 11, the two ends half as likely as the rest.
int drawSummand() { return static_cast<int>(std::lround(runtime().random().next() * 10)) + 1; }

} // namespace

void ParentCheck::init(Node& view) {
    view_ = refOf(view);
    view.preload = false;
    hide();
    view.child("btnBack").on(event::click, *this, [this] { hide(); });
    ScreenSolution::getInstance().addListener(&ParentCheck::relayout, *this);
    relayout();
    view.clip("content.txtAskParents").gotoAndStop(GameData::lang);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        // The number is read at the touch, so these handlers serve every later question too.
        view.child(optionName(i)).on(event::pointerDown, *this, [this, i] { onChoice(choices_[i]); });
    }
}

void ParentCheck::show(Callback callback) {
    callback_ = std::move(callback);
    complete();
}

void ParentCheck::ask(Callback callback) {
    if (!view_) throw std::logic_error("the parental gate has no screen");
    // Drops a verdict still pending from an earlier question, which could otherwise complete this
    // one.
    hide();
    callback_ = std::move(callback);
    newQuestion();
}

void ParentCheck::hide() {
    if (!view_) return;
    verdict_.cancelPending();
    view_->visible = false;
    view_->touchChildren = true;
}

void ParentCheck::newQuestion() {
    Node& sum = view_->child(kSum);
    const int first = drawSummand();
    const int second = drawSummand();
    answer_ = first + second;
    // A shake ends at kShakeX, or anywhere if it was cancelled, so the sum is put back here.
    sum.x = kSumX;
    sum.child<TextField>("add1").setText(std::to_string(first));
    sum.child<TextField>("add2").setText(std::to_string(second));
    view_->child<TextField>(kAnswerField).setText("");

    // Filling every slot with the answer keeps it from being drawn again, because the count below
    // also sees the slots not yet drawn. For 5 + 7 a drawn 12 is rejected, while a 40 takes the
    // next slot and is then rejected itself if it comes again.
    choices_.fill(answer_);
    for (std::size_t drawn = 1; drawn < choices_.size();) {
        const int number = runtime().random().between(0, kLargestChoice);
        if (std::ranges::count(choices_, number) == 0) choices_[drawn++] = number;
    }
    runtime().random().shuffle(choices_);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        view_->child<TextField>(optionName(i) + ".numTxt").setText(std::to_string(choices_[i]));
    }
    view_->visible = view_->touchChildren = true;
}

void ParentCheck::onChoice(int number) {
    // Blocks a second choice while the verdict plays; newQuestion and hide allow touches again.
    view_->touchChildren = false;
    if (number == answer_) {
        view_->child<TextField>(kAnswerField).setText(std::to_string(answer_));
        delay(verdict_, kPraiseSeconds, [this] { complete(); });
    } else {
        sequence(verdict_, view_->child(kSum),
                 {{kShakeSeconds, {.x = kShakeX}}, {kShakeSeconds, {.x = kSumX}}, {kShakeSeconds, {.x = kShakeX}}},
                 [this] { newQuestion(); });
    }
}

void ParentCheck::complete() {
    hide();
    // The callback is emptied before it runs, so it runs once, and one that asks again keeps the
    // new callback it sets.
    if (callback_) std::exchange(callback_, {})();
}

void ParentCheck::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    screen.fit(view_->child("content"));
    view_->child("content.bg").setScale(screen.maxScale / screen.scale);
    Node& back = view_->child("btnBack");
    back.setScale(screen.scale);
    back.setPosition(kBackAt * screen.scale);
}

} // namespace wok
