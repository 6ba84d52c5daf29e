// The remote app information: what the maker's host says about its other apps, the cartoons and the parents' links.
#pragma once

#include "platform/display/Artwork.h"
#include "platform/net/RemoteJson.h"

namespace wok {

struct CrossPromoThumb {
    std::string id;
    /// The name of its picture in the promotion library.
    std::string view;
    /// Empty for none.
    std::string link;
    /// Set once the library has loaded, if it holds that picture.
    Art picture;
};

struct AppInfoConfig { // NOLINT(bugprone-exception-escape): the JSON library's destructor allocates
    struct Cover {
        int frame = 0;
        std::string link;
    };
    struct App {
        std::string name;
        std::string link;
    };

    std::string rate;
    std::vector<CrossPromoThumb> thumbs;
    std::string resURL;
    /// As they came, for the cartoon corner to read; null if absent.
    Json movieSetting;
    Json movies;
    std::vector<Cover> covers;
    std::vector<App> apps;
    /// Addresses by the name of their link on the parents' page.
    std::map<std::string, std::string> parentMessage;

    /// Throws std::exception unless the text is a JSON object. A field of the wrong kind counts as absent.
    static AppInfoConfig parse(std::string_view text);
};

} // namespace wok
