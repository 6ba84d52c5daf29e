// The cartoon corner's share of the stand-in host, made at build time by tools/cartoons/generate.
#pragma once

#include "support/host/StandInHost.h"

namespace wok::test {

inline constexpr const char* kSkinPath = "/cartoons/skin.zip";
/// Eight seconds in which each second has its own colour (red, green and blue in turn) and only the second has sound.
inline constexpr const char* kTestCardPath = "/cartoons/card.mp4";

/// Serves the skin, the test card and ten cartoons (as "/cartoons/3_en.mp4"), and lists those in the app information.
void serveCartoons(StandInHost& host);
std::map<std::string, std::string> skinFiles();

} // namespace wok::test
