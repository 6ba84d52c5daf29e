// The more-apps page: a carousel of covers, a grid of the maker's other apps and a rate button.
#pragma once

#include "core/Ticker.h"
#include "services/AppInfoConfig.h"
#include "services/LinkPage.h"

namespace wok {

class GameCenter : public LinkPage, public Service<GameCenter> {
public:
    GameCenter();
    /// Hands the page its screen, a `GameCenterView`, and fills it from the app information.
    void init(Node& view);
    /// The carousel goes on from where it stood.
    void show() override;
    void hide() override;

private:
    enum Step { STEP_WAIT = 1, STEP_FADE_OUT, STEP_FADE_IN };

    void setUpCarousel(Node& content);
    void arrangeApps(Node& grid);
    void onTick(const TickInfo& tick);
    Point closeButtonAt() const override;

    std::vector<AppInfoConfig::Cover> covers_;
    std::size_t curCoverId_ = 0;
    Step step_ = STEP_WAIT;
    /// Milliseconds left of the wait.
    double times_ = 0;
};

} // namespace wok
