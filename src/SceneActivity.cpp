#include "SceneActivity.h"

namespace wok {

void stopAllClips(Node& container) {
    if (auto* clip = dynamic_cast<Clip*>(&container)) {
        if (clip->name.starts_with("exclude")) return;
        clip->freeze();
    }
    for (const Ref<Node>& child : container.children()) stopAllClips(*child);
}

void resumeAllClips(Node& container) {
    if (auto* clip = dynamic_cast<Clip*>(&container)) clip->thaw();
    for (const Ref<Node>& child : container.children()) resumeAllClips(*child);
}

} // namespace wok
