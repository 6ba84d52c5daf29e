#include "MainApplication.h"

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "ui/ClipClasses.h"

namespace wok {

void launchGame() {
    bindClipClasses(runtime().clips());
    stage().addChild(makeClip("LaunchScreen"));
}

} // namespace wok
