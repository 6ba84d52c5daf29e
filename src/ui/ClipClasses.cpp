#include "ui/ClipClasses.h"

#include "platform/clips/ClipLibrary.h"

namespace wok {

void bindClipClasses([[maybe_unused]] ClipLibrary& clips) {
    // The opening screens and the hall.

    // The overlays.

    // The kitchen.
}

} // namespace wok
