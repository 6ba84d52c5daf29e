#include "ui/TobbelAds.h"

#include "ads/LongAbsence.h"
#include "controller/ScreenSolution.h"
#include "services/TobbelAdsConfig.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr Fill kDim{0x000000, 0.7};

} // namespace

TobbelAds::TobbelAds() : Clip("TobbelAds") {
    visible = false;
    preload = false;
    child("content.downloadSign").visible = GameData::isAndroid();
    child("content.btnClose").on(event::click, *this, [this] { close(); });
    child("content.adContainer").on(event::click, *this, [this] {
        isClickOut_ = true;
        close();
    });
    on(event::addedToStage, *this, [this] {
        ScreenSolution::getInstance().addListener(&TobbelAds::relayout, *this);
        onReturnFromLongAbsence(*this, [this] {
            if (!isClickOut_ && !visible) show();
        });
    });
}

void TobbelAds::close() {
    visible = false;
    curIdx_ = (curIdx_ + 1) % TobbelAdsConfig::config.size();
}

void TobbelAds::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    child("shape").art = art::rectangle(screen.screenRect(*this), kDim);
    Node& content = child("content");
    content.setScale(screen.minScale);
    content.setPosition((Point{screen.curW, screen.curH} - Point{screen.sw, screen.sh} * screen.minScale) * 0.5);
}

} // namespace wok
