// Addresses on the maker's web host. Without a host in the settings, nothing asks for one.
#pragma once

#include "platform/Runtime.h"

namespace wok::webHost {

inline bool exists() { return !runtime().settings().webHost.empty(); }
/// `path` begins with a slash.
inline std::string address(const std::string& path) { return runtime().settings().webHost + path; }

/// A random decimal from 0 up to 1, which keeps caches from answering in the host's place.
inline std::string cacheValue() {
    constexpr int kBillion = 1'000'000'000;
    return "0." + std::to_string(kBillion + runtime().effectsRandom().between(0, kBillion - 1)).substr(1);
}

} // namespace wok::webHost
