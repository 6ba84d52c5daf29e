// The house-ad panel, through which one step of each dish ends. It never becomes visible.
#pragma once

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

class TobbelAds : public Clip, public Service<TobbelAds> {
public:
    TobbelAds();

    /// Calls back inside the call, without showing anything.
    void show(const Callback& callback = {}) {
        if (callback) callback();
    }

private:
    void close();
    void relayout();

    /// The current entry of `TobbelAdsConfig::config`.
    std::size_t curIdx_ = 0;
    bool isClickOut_ = false;
};

} // namespace wok
