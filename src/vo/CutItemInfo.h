// One ingredient of a cutting step.
#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace wok {

/// What is heard and seen of a kind of food on the board, whichever dish it is for.
struct Foodstuff {
    /// The voice that names it; empty for none.
    std::string_view soundId;
    /// The clip of the morsels that spray from a cut.
    std::string_view shreds;
    /// The clip of the juice that squirts from a cut; empty for none.
    std::string_view splash;
};

struct CutItemInfo {
    /// Its name in the step's clip.
    std::string_view view;
    Foodstuff food;
    /// Its outline, in its own coordinates; if empty, its bounds.
    std::span<const Point> polygons;
    /// The clip that its pieces give way to once it is cut, as they fall apart into what the dish wants of it; empty
    /// to leave the pieces as they lie.
    std::string_view cut;
};

} // namespace wok
