// What the app information says about the cartoons.
#pragma once

#include "platform/system/Store.h"

#include <vector>

namespace wok {

/// The corner speaks Chinese on every Chinese device, whereas the game does so only for the simplified script.
bool isCornerChinese();

struct MovieEntry {
    struct Version {
        /// The stream's address.
        std::string movie;
        /// The running time, shown as it stands.
        std::string time;
    };
    Version zh;
    Version en;

    const Version& local() const { return isCornerChinese() ? zh : en; }
    /// What is missing from an entry is left empty, so that the later cartoons keep their numbers.
    static std::vector<MovieEntry> parseAll(const Json& movies);
};

struct MovieSetting {
    bool isOn = false;
    /// The id of the newest cartoon.
    std::string newVideo;
    /// Cartoons per page; 0 if the setting gives none.
    int limit = 0;

    static MovieSetting parse(const Json& setting);
};

} // namespace wok
