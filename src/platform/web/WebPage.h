// A web page, fetched and laid out once at a fixed width. It has text, boxes, pictures and links, and runs no script.
#pragma once

#include "platform/display/Artwork.h"

namespace wok {

class Connection;

/// Its units are CSS pixels.
struct WebPage {
    static constexpr int kWidth = 960;

    struct Link {
        Rect box;
        std::string address;
    };

    Rgb background = kWhite;
    double height = 0;
    /// The page in bands from the top, so that only what is in view needs a texture.
    std::vector<Art> bands;
    std::vector<Link> links;

    /// Blocks, and throws std::exception if the page cannot be had; a picture or style sheet that cannot is left out.
    static WebPage fetch(Connection& connection, const std::string& address);
};

} // namespace wok
