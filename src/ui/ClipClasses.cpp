#include "ui/ClipClasses.h"

#include "platform/clips/ClipLibrary.h"
#include "ui/base/JiaoZiZhiTools.h"

namespace wok {

void bindClipClasses(ClipLibrary& clips) {
    // The opening screens and the hall.

    // The overlays.

    // The kitchen.
    clips.bind<JiaoZiZhiTools>("JiaoZiZhiTools");
}

} // namespace wok
