#include "SceneActivity.h"

namespace wok {

void stopAllClips(Node& container) {
    if (auto* clip = dynamic_cast<Clip*>(&container)) {
        if (clip->name.starts_with("exclude")) return;
        clip->stop();
    }
    for (const Ref<Node>& child : container.children()) stopAllClips(*child);
}

} // namespace wok
