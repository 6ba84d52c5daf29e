// Drives the rabbit host, whose pose is its clip's label. It sends "RabbitEvent" with the actions "askComplete",
// "confirmComplete" and "ShangCaiComplete".
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

inline constexpr std::string_view kRabbitEvent = "RabbitEvent";

class Rabbit : public EventDispatcher {
public:
    static constexpr std::string_view LABEL_STAND = "stand";
    static constexpr std::string_view LABEL_TALK = "talk";
    static constexpr std::string_view LABEL_OPEN_MOUTH = "openMouth";
    static constexpr std::string_view LABEL_EAT = "eat";
    static constexpr std::string_view LABEL_SHANG_CAI = "shangCai";

    /// The clip must outlive this.
    explicit Rabbit(Clip& view);

    void stand() { view_.gotoAndStop(LABEL_STAND); }
    void talk() { view_.gotoAndStop(LABEL_TALK); }
    void listen() { view_.gotoAndStop("listen"); }
    void openMouth() { view_.gotoAndStop(LABEL_OPEN_MOUTH); }
    void eat() { view_.gotoAndStop(LABEL_EAT); }
    bool isStand() const { return view_.currentLabel() == LABEL_STAND; }
    bool isOpenMouth() const { return view_.currentLabel() == LABEL_OPEN_MOUTH; }
    bool isEat() const { return view_.currentLabel() == LABEL_EAT; }

    void ask4Order();
    void confirmOrder();
    /// Holds the current dish, ready to serve it.
    void prepareShangCai();
    /// Carries the dish to the table and waits there for `shangCaiBack2Stand`.
    void shangCai();
    void shangCaiBack2Stand() { view_.play(); }
    /// Says goodbye.
    void welcomeBack();
    /// Stands, and forgets what was to follow its voices; the rabbit can be used again.
    void destroy();

private:
    void say(const std::string& voice, Callback then);
    void send(const std::string& action);

    Clip& view_;
    Owner voices_;
};

} // namespace wok
