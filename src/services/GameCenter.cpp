/*
 * Fills the page once, in init, from what the app information holds at that moment: the covers are
 * copied, and the tiles already in the grid are matched to the listed apps by name. After that the
 * ticker drives the carousel through onTick, a cycle of waiting, fading out and fading in. The
 * ticker is listened to only between show and hide, so a hidden page keeps its step, its cover and
 * the time left.
 */
#include "services/GameCenter.h"

#include "controller/ScreenSolution.h"
#include "platform/clips/Clip.h"
#include "services/ExternalResManager.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr double kCoverMs = 5000;
constexpr double kFadeMs = 1000;
constexpr double kFadedOutAlpha = 0.2;
constexpr double kFadedInAlpha = 0.9;
constexpr Point kGridPitch{978, 394};
constexpr Point kCloseAt{79, 81};
constexpr double kScrollSlack = 10;

void showLanguage(const Node& parent, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) parent.clip(name).gotoAndStop(GameData::lang);
}

} // namespace

GameCenter::GameCenter() : LinkPage("btnClose", kScrollSlack) {}

void GameCenter::init(Node& view) {
    Node& content = view.child("content");
    showLanguage(content, {"btnDownload", "rateView.doulike", "rateView.btnRate"});
    setUpCarousel(content);
    link(content.child("rateView.btnRate"), [] { return ExternalResManager::getInstance().getRateURL(); });
    Node& grid = content.child("apps");
    arrangeApps(grid);
    // Measured after arrangeApps has removed the unlisted tiles, so the rate view sits right below
    // those that remain.
    content.child("rateView").y = grid.y + grid.bounds().height;
    adopt(view);
}

void GameCenter::setUpCarousel(Node& content) {
    covers_ = ExternalResManager::getInstance().getCoversConfig();
    curCoverId_ = 0;
    step_ = STEP_WAIT;
    times_ = kCoverMs;
    if (covers_.empty()) return;
    content.clip("covers").gotoAndStop(covers_.front().frame);
    // Reads the current cover at the moment of the tap, so one handler serves the whole carousel.
    const auto shownLink = [this] { return covers_[curCoverId_].link; };
    link(content.child("btnDownload"), shownLink);
    if (!GameData::isAndroid()) link(content.child("covers"), shownLink);
}

void GameCenter::arrangeApps(Node& grid) {
    std::vector<Ref<Node>> unlisted = grid.children();
    int position = 0;
    for (const AppInfoConfig::App& app : ExternalResManager::getInstance().getAppsConfig()) {
        Node* tile = childNamed(grid, app.name);
        // A tile leaves unlisted when it is placed, so an app listed twice finds nothing to erase
        // the second time and is skipped. Skipped apps do not use up a position, which leaves no
        // gaps in the grid.
        if (!tile || std::erase(unlisted, refOf(*tile)) == 0) continue;
        const auto [row, column] = std::div(position++, 2);
        // Rows of two: position 3 is row 1, column 1, which puts the tile at (978, 394).
        tile->setPosition({column * kGridPitch.x, row * kGridPitch.y});
        showLanguage(*tile, {"desc", "dl"});
        link(GameData::isAndroid() ? tile->child("dl") : *tile, [address = app.link] { return address; });
    }
    for (const Ref<Node>& tile : unlisted) tile->removeFromParent();
}

void GameCenter::show() {
    LinkPage::show();
    // Without covers onTick must not run, since it takes the remainder by their number.
    if (!covers_.empty()) Ticker::getInstance().addListener(&GameCenter::onTick, *this);
}

void GameCenter::hide() {
    LinkPage::hide();
    Ticker::getInstance().removeListener(&GameCenter::onTick, *this);
}

void GameCenter::onTick(const TickInfo& tick) {
    Clip& covers = view_->clip("content.covers");
    switch (step_) {
    case STEP_WAIT:
        times_ -= tick.dt;
        if (times_ <= 0) step_ = STEP_FADE_OUT;
        break;
    case STEP_FADE_OUT:
        covers.alpha -= tick.dt / kFadeMs;
        // The fade ends early and jumps the rest: from 1 down to 0.2 takes about 800 ms, then the
        // frame changes at alpha 0. Fading in likewise runs to 0.9 in about 900 ms and jumps to 1,
        // so a cover's whole cycle lasts about 6.7 seconds.
        if (covers.alpha > kFadedOutAlpha) break;
        covers.alpha = 0;
        curCoverId_ = (curCoverId_ + 1) % covers_.size();
        covers.gotoAndStop(covers_[curCoverId_].frame);
        step_ = STEP_FADE_IN;
        break;
    case STEP_FADE_IN:
        covers.alpha += tick.dt / kFadeMs;
        if (covers.alpha < kFadedInAlpha) break;
        covers.alpha = 1;
        times_ = kCoverMs;
        step_ = STEP_WAIT;
        break;
    }
}

Point GameCenter::closeButtonAt() const { return kCloseAt * ScreenSolution::getInstance().scale; }

} // namespace wok
