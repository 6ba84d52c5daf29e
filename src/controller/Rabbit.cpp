#include "controller/Rabbit.h"

#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "ui/RabbitClip.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr std::string_view kGoodbyeLabel = "welcomeBack";
constexpr int kQuestions = 5;
constexpr int kServingLines = 2;

std::string oneOf(const char* prefix, int count) {
    return prefix + std::to_string(runtime().random().between(1, count));
}

} // namespace

Rabbit::Rabbit(Clip& view) : view_(view) {
    stand();
    view_.on(RabbitClip::kShangCaiComplete, *this, [this] { send(RabbitClip::kShangCaiComplete); });
    view_.on(RabbitClip::kBackComplete, *this, [this] { stand(); });
}

void Rabbit::ask4Order() {
    say(oneOf("SD_ASK_", kQuestions), [this] {
        listen();
        send("askComplete");
    });
}

void Rabbit::confirmOrder() {
    say("SD_RABBIT_CONFIRM_" + std::to_string(GameData::foodIdx), [this] {
        stand();
        send("confirmComplete");
    });
}

void Rabbit::prepareShangCai() {
    // Leaving the pose first makes the dish on the tray afresh.
    view_.gotoAndStop(1);
    view_.gotoAndStop(LABEL_SHANG_CAI);
}

void Rabbit::shangCai() {
    SoundCtrller::getInstance().showFx(oneOf("sd_food_completed", kServingLines));
    view_.gotoAndPlay(LABEL_SHANG_CAI);
}

void Rabbit::welcomeBack() {
    view_.gotoAndStop(kGoodbyeLabel);
    // A quick child may be feeding the rabbit by the time the voice ends.
    const auto stopWaving = [this] {
        if (view_.currentLabel() == kGoodbyeLabel) stand();
    };
    SoundCtrller::getInstance().showFx("SD_WELCOME_BACK", voices_, {.now = true, .onComplete = stopWaving});
}

void Rabbit::destroy() {
    voices_.cancelPending();
    stand();
}

void Rabbit::say(const std::string& voice, Callback then) {
    talk();
    SoundCtrller::getInstance().showFx(voice, voices_, {.onComplete = std::move(then)});
}

void Rabbit::send(const std::string& action) { dispatch(ActionEvent(kRabbitEvent, {action})); }

} // namespace wok
