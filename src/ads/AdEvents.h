// What the ad network bridge reports.
#pragma once

#include "platform/core/Events.h"

#include <nlohmann/json.hpp>

namespace wok {

struct SplashAdEvent : Event {
    static constexpr std::string_view AD_COMPLETE = "splash_complete";
    SplashAdEvent() : Event(AD_COMPLETE) {}
};

struct InterstitialAdEvent : Event {
    static constexpr std::string_view AD_COMPLETE = "interstitial_complete";
    explicit InterstitialAdEvent(bool ranToEnd) : Event(AD_COMPLETE), adShowed(ranToEnd) {}
    bool adShowed;
};

struct NativeAdEvent : Event {
    static constexpr std::string_view AD_COMPLETE = "ad_complete";
    NativeAdEvent() : Event(AD_COMPLETE) {}
};

struct BannerAdEvent : Event {
    static constexpr std::string_view BANNER_RECEIVED = "banner received";
    BannerAdEvent(int width, int height) : Event(BANNER_RECEIVED), screenWidth(width), adHeight(height) {}
    int screenWidth;
    int adHeight;
};

struct VideoAdEvent : Event {
    static constexpr std::string_view VIDEO_COMPLETE = "video_complete";
    static constexpr std::string_view VIDEO_Event = "video_event";
    VideoAdEvent(std::string_view eventType, nlohmann::json data) : Event(eventType), extraData(std::move(data)) {}
    nlohmann::json extraData;
};

/// Part of the extension's interface; the bridge sends none of these.
struct GdtBridgeEvent : Event {
    static constexpr std::string_view AD_EVENT = "GDTEvent";
    static constexpr std::string_view INTERSTITIAL_LOADED = "InterstitialLoaded";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "InterstitialDismissed";
    static constexpr std::string_view INTERSTITIAL_FAILED = "InterstitialFailed";
    using Event::Event;
};

} // namespace wok
