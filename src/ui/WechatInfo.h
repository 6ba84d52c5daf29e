// The panel with the maker's QR code: a long press on the code saves it to the photo album, any other press closes it.
#pragma once

#include "MouseTouch.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

class WechatInfo : public Clip, public Service<WechatInfo> {
public:
    WechatInfo();
    void show();

private:
    void onPress(const TouchEvent& touch);
    void save() const;
    void relayout();

    /// The picture file's bytes.
    std::optional<std::string> wechatPng_;
    TouchFollower finger_;
    Owner hold_;
};

/// The title's corner button, which opens the panel.
class ButtonWechat : public Clip {
public:
    explicit ButtonWechat(ClipSource source) : Clip(std::move(source)) {
        MouseTouch::addEventListener(*this, event::click, *this, [] { WechatInfo::getInstance().show(); });
    }
};

} // namespace wok
