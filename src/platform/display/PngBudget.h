// Decodes the PNG pictures of one download, up to a total: a few kilobytes of PNG can stand for many megabytes.
#pragma once

#include "platform/display/Artwork.h"

namespace wok {

class PngBudget {
public:
    /// Throws AssetError for a broken picture, and for every picture from the one that passes the total on.
    Art decode(const std::string& name, std::string_view bytes) {
        const Art picture = pixelsLeft_ > 0 ? art::png(name, bytes) : nullptr;
        if (picture) pixelsLeft_ -= picture->bounds().width * picture->bounds().height;
        if (!picture || pixelsLeft_ < 0) throw AssetError(name + ": the pictures are too large together");
        return picture;
    }

private:
    double pixelsLeft_ = 16e6;
};

} // namespace wok
