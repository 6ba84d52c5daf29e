// The maker's other apps, for the house-ad panel.
#pragma once

#include <array>
#include <string_view>

namespace wok {

struct TobbelAdsConfig {
    struct Entry {
        /// The package id with its store's suffix.
        std::string_view id;
        /// The name of its picture.
        std::string_view def;
    };
    struct StorePage {
        std::string_view id;
        std::string_view address;
    };

    static constexpr std::array<Entry, 5> config{{
        {"example.quillmere.train.huawei", "services/apps/train"},
        {"example.quillmere.fish.huawei", "services/apps/fish"},
        {"example.quillmere.paint.huawei", "services/apps/paint"},
        {"example.quillmere.garden.huawei", "services/apps/garden"},
        {"example.quillmere.rocket.huawei", "services/apps/rocket"},
    }};
    static constexpr std::array<StorePage, 6> IDS{{
        {"example.quillmere.train", "market://details?id=example.quillmere.train"},
        {"example.quillmere.fish", "market://details?id=example.quillmere.fish"},
        {"example.quillmere.paint", "market://details?id=example.quillmere.paint"},
        {"example.quillmere.garden", "market://details?id=example.quillmere.garden"},
        {"example.quillmere.rocket", "market://details?id=example.quillmere.rocket"},
        {"example.quillmere.drum", "market://details?id=example.quillmere.drum"},
    }};
};

} // namespace wok
