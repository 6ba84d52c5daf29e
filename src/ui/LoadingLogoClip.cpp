#include "ui/LoadingLogoClip.h"

#include "controller/sound/SoundCtrller.h"
#include "vo/GameData.h"

namespace wok {

namespace {

constexpr int kSkippableFrame = 2;
constexpr int kJingleFrame = 408;
constexpr int kEndFrame = 480;

} // namespace

LoadingLogoClip::LoadingLogoClip(ClipSource source) : Clip(std::move(source)) {
    onFrame(kSkippableFrame, [this] { on(event::pointerDown, *this, [this] { gotoAndPlay(kJingleFrame - 1); }); });
    onFrame(kJingleFrame, [this] {
        off(event::pointerDown, *this);
        const bool english = GameData::lang == GameData::kEnglish;
        SoundCtrller::getInstance().showFxNow(english ? "SD_QUILLMERE_EN" : "SD_QUILLMERE_CN");
    });
    onFrame(kEndFrame, [this] {
        stop();
        dispatch("LoadCompleted", true);
    });
}

} // namespace wok
