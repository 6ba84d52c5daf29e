#include "support/host/Cartoons.h"

#include <nlohmann/json.hpp>

namespace wok::test {

std::map<std::string, std::string> skinFiles() { return filesUnder(WOK_CARTOONS "/skin"); }

void serveCartoons(StandInHost& host) {
    constexpr int kCartoons = 10;
    host.serve(kSkinPath, {zipOf(skinFiles()), "application/zip"});
    for (const auto& [name, bytes] : filesUnder(WOK_CARTOONS)) {
        if (name.ends_with(".mp4")) host.serve("/cartoons/" + name, {bytes, "video/mp4"});
    }
    Json movies;
    for (int index = 0; index < kCartoons; ++index) {
        for (const std::string language : {"zh", "en"}) {
            const std::string path = "/cartoons/" + std::to_string(index + 1) + "_" + language + ".mp4";
            movies[index][language] = {{"movie", host.address(path)}, {"time", "00:04"}};
        }
    }
    host.patchAppInfo({{"movies", movies}, {"movieSetting", {{"status", "on"}, {"newVideo", "10"}, {"limit", 6}}}});
}

} // namespace wok::test
