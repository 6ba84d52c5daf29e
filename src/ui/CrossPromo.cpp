#include "ui/CrossPromo.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/net/Connection.h"
#include "platform/system/Outside.h"
#include "platform/web/WebView.h"
#include "services/ExternalResManager.h"
#include "services/WebHost.h"
#include "ui/Collections.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr Point kCanvas{1920, 1080};
constexpr double kHomeDelaySeconds = 2;
/// From this frame on the home button is leaving or gone.
constexpr int kHomeExitFrame = 50;
constexpr double kNarrowestWideScreen = 1.5;

constexpr double kColumnX = 120;
constexpr double kTilePitch = 200;
constexpr double kTilePictureSide = 160;
constexpr double kTileBounce = 1.1;
constexpr double kTileBounceSeconds = 0.3;

/// One picture of the promotion column, which opens its link.
class PromoTile : public Clip {
public:
    PromoTile(int position, const CrossPromoThumb& thumb) : Clip("TPL_CP" + std::to_string(position % 2 + 1)) {
        name = "c" + std::to_string(position);
        // Only where its picture shows: a tile whose picture is not painted yet, or never will be, takes no touch.
        setHitArea(child("c"));
        if (thumb.picture) frame(thumb.picture);
        MouseTouch::addEventListener(*this, event::click, *this, [this, link = thumb.link] {
            rest();
            sequence(*this, *this,
                     {{kTileBounceSeconds, {.scale = kTileBounce * initScale_}},
                      {kTileBounceSeconds, {.scale = initScale_}}});
            openOutside(link);
        });
    }

    void place(Point at, double scale) {
        initScale_ = scale;
        rest();
        setPosition(at);
    }

private:
    /// The picture comes from outside, in any size and with its origin anywhere.
    void frame(const Art& picture) {
        const Rect box = picture->bounds();
        Node& holder = child("c").add(picture);
        holder.setScale(kTilePictureSide / std::max(box.width, box.height));
        holder.setPosition(box.center() * -holder.scaleX);
    }
    void rest() {
        killTweensOf(*this);
        setScale(initScale_);
    }

    double initScale_ = 1;
};

} // namespace

CrossPromo::CrossPromo() : Clip("CrossPromo"), cpItemsLayer_(child("cpItemsLayer")) {
    visible = false;
    anchor("btnHome", {kCanvas.x, 0});
    anchor("btnCollection", {0, 0});
    anchor("btnMore", kCanvas);
    anchor("btnParent", {0, kCanvas.y});
    anchor("wechat", kCanvas);

    MouseTouch::addEventListener(child("btnHome"), event::click, *this,
                                 [this] { GameData::onTapCount([this] { dispatch("Back2Main", true); }); });
    MouseTouch::addEventListener(child("btnCollection"), event::click, *this, [] {
        GameData::onTapCount();
        Collections::getInstance().show();
    });
    MouseTouch::addEventListener(child("btnParent"), event::click, *this,
                                 [this] { showWebPage("/appresource/pages/forparents.html"); });
    on(event::addedToStage, *this, [this] {
        ScreenSolution::getInstance().addListener(&CrossPromo::relayout, *this);
        if (ExternalResManager::getInstance().isResReady) initCrosspromos();
        relayout();
    });
}

void CrossPromo::anchor(std::string_view childName, Point corner) {
    AutoResize& placement = anchors_.emplace_back(child(childName));
    placement.setXPolicy(AutoResize::TYPE_RELATIVE, corner.x);
    placement.setYPolicy(AutoResize::TYPE_RELATIVE, corner.y);
}

void CrossPromo::setAsGame(bool isGame) {
    if (!isGame && cpItemsLayer_.numChildren() > 0) initCrosspromos();
    child("btnParent").visible = false;
    child("btnMore").visible = cpItemsLayer_.visible = !isGame;
    child("btnHome").visible = child("btnCollection").visible = isGame;
    visible = true;
}

void CrossPromo::showHomeBtn(bool show) {
    homeOffered_ = false;
    homeEntrance_.cancelPending();
    Clip& button = clip("btnHome.btn");
    if (show) {
        delay(homeEntrance_, kHomeDelaySeconds, [this, &button] {
            homeOffered_ = true;
            button.gotoAndPlay(1);
        });
    } else if (button.currentFrame() < kHomeExitFrame) button.gotoAndPlay("hide");
}

void CrossPromo::showCollectionBtn(bool show) {
    const auto& screen = ScreenSolution::getInstance();
    if (screen.curW / screen.curH >= kNarrowestWideScreen) child("btnCollection").visible = show;
}

void CrossPromo::initCrosspromos() {
    cpItemsLayer_.removeChildren();
    const int count = ScreenSolution::getInstance().isPad ? 5 : 4;
    for (const CrossPromoThumb& thumb : ExternalResManager::getInstance().getCrossPromoConfig(count))
        cpItemsLayer_.add<PromoTile>(cpItemsLayer_.numChildren(), thumb);
    placeTiles();
}

void CrossPromo::placeTiles() {
    const auto& screen = ScreenSolution::getInstance();
    const int count = cpItemsLayer_.numChildren();
    const double pitch = kTilePitch * screen.scale;
    const double gap = (screen.curH - count * pitch) / (count + 1);
    for (int position = 0; position < count; ++position) {
        static_cast<PromoTile&>(cpItemsLayer_.childAt(position))
            .place({kColumnX * screen.scaleX, gap + position * (pitch + gap) + pitch / 2}, screen.scale);
    }
}

void CrossPromo::showMoreAppsPage() {
    showWebPage("/appresource/pages/moreapps-huawei.html#id=" + ExternalResManager::getInstance().curAppId);
}

void CrossPromo::showWebPage(const std::string& path) {
    if (!webHost::exists()) return;
    if (!webView_) {
        webView_ = std::make_shared<WebView>();
        webView_->onNavigate = [&view = *webView_](const std::string& address) {
            if (address.find(WebView::kBlank) == std::string::npos) return openOutside(address);
            view.stopLoading();
            view.removeFromParent();
        };
        webView_->onError = [](const std::string& text) {
            if (text.starts_with(kUnsupportedProtocol)) openOutside(text.substr(kUnsupportedProtocol.size()));
        };
    }
    stage().addChild(webView_);
    relayout();
    webView_->load(webHost::address(path));
}

void CrossPromo::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    cpItemsLayer_.y = screen.yPlaceHolder;
    placeTiles();
    if (webView_) webView_->setViewPort(screen.screenRect(stage()));
}

} // namespace wok
