// The ingredient-picking scene: of six ingredients, the child drags the dish's three onto their silhouettes. It sends
// `event::complete` when all three are in place. One scene serves every dish.
#pragma once

#include "MouseTouch.h"
#include "SceneActivity.h"
#include "ui/tasks/ShiCai.h"

namespace wok {

class XuanShiCai : public SceneActivity {
public:
    XuanShiCai();

    /// Lays out a turn for the dish of this name, without starting it. Whatever the last turn left pending ends.
    void startFor(std::string_view foodName);
    void onStart() override;
    /// Lays out a turn for the dish of this id, and starts it at once.
    void restartFor(int dishId);

private:
    struct Option {
        Clip* view;
        /// Where the art has put it.
        Point home;
    };

    void dealOptions();
    void dealSlots();
    void startTurn();
    void pickUp(const Option& option, const TouchEvent& touch);
    void drop(const Option& option);
    void place(const Option& option, Node& slot);
    void announceAllFound();

    void showRabbit(Clip& pose);
    /// Input is off while the rabbit talks or frowns, and comes on when it stands again.
    void react(Clip& pose);
    void rabbitStands();

    Clip& stand_;
    Clip& talk_;
    Clip& wrong_;
    std::vector<Option> options_;
    std::vector<Node*> slots_;
    std::vector<Ref<Node>> bursts_;
    /// In slot order.
    Receip rightOptions_{};
    int placed_ = 0;
    TouchFollower finger_;
    /// Of the turn's voices, tweens and delays.
    Owner turn_;
};

} // namespace wok
