// The root of the game: it runs the start-up chain and owns the layers in which scenes and overlays live.
#pragma once

#include "SceneActivity.h"
#include "controller/MaskController.h"

namespace wok {

class GameApp;

class MainApplication : public Clip {
public:
    MainApplication();

    /// The title comes without a fade, after the logo and whenever the child goes home, so it is always kept ready.
    void forEachUpcoming(const std::function<void(const Art&, double scale)>& report) const override;

private:
    // The start-up chain, in order.
    void setUp();
    void onSplashEnded();
    void onLogoEnded();

    void showTitle();
    void goToGame();
    /// Leaves the game scene alone in the container.
    void finishFade();
    void returnHome();
    void jumpToRecipe(int dishId);

    void onTick(const TickInfo& tick);
    void onActivate();
    void onDeactivate();
    void relayout();

    Node& container_;
    Node& hintLayer_;
    Ref<SceneActivity> curActivity_;
    Ref<GameApp> game_;
    /// The fade from the title to the game, while it runs.
    std::unique_ptr<MaskDark> darkCtrl_;
};

/// Starts the game on the running runtime's stage.
void launchGame();

} // namespace wok
