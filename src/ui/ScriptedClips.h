// Small clips that set themselves up on their first frame, most of them from the global state.
#pragma once

#include "controller/sound/SoundCtrller.h"
#include "platform/clips/Clip.h"
#include "vo/GameData.h"

namespace wok {

/// Stands on the frame that `value` names when the clip is made, or when it is sent back to its first frame.
template <const int& value> struct FramePicker : Clip {
    explicit FramePicker(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] { gotoAndStop(value); });
    }
};

using FoodHintClip = FramePicker<GameData::foodIdx>;
using MenuRecipeCard = FramePicker<GameData::foodIdx>;
using DishNameClip = FramePicker<GameData::foodIdx>;
using ServedDumplingClip = FramePicker<GameData::jiaoZiType>;
using ParentsButtonArt = FramePicker<GameData::lang>;
using NetworkTextArt = FramePicker<GameData::lang>;

struct DishClip : Clip {
    explicit DishClip(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] { clip("content").gotoAndStop(GameData::foodIdx); });
    }
};

struct SelfHidingClip : Clip {
    explicit SelfHidingClip(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] {
            stop();
            visible = false;
        });
    }
};

struct IosOnlyClip : Clip {
    explicit IosOnlyClip(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] { visible = GameData::isIOS(); });
    }
};

struct NoTouchDecorClip : Clip {
    explicit NoTouchDecorClip(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] { touchable = false; });
    }
};

/// Waits on its first frame until a step plays it.
struct EggCrackClip : Clip {
    static constexpr int kCrackFrame = 3;

    explicit EggCrackClip(ClipSource source) : Clip(std::move(source)) {
        onFrame(1, [this] { stop(); });
        onFrame(kCrackFrame, [] { SoundCtrller::getInstance().showFxNow("SD_DA_JI_DAN"); });
    }
};

} // namespace wok
