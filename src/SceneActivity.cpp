#include "SceneActivity.h"

#include "controller/HintController.h"
#include "controller/SoundHintController.h"
#include "controller/sound/SoundCtrller.h"

namespace wok {

void stopAllClips(Node& container) {
    if (auto* clip = container.asClip()) {
        if (clip->name.starts_with("exclude")) return;
        clip->freeze();
    }
    for (const Ref<Node>& child : container.children()) stopAllClips(*child);
}

void resumeAllClips(Node& container) {
    if (auto* clip = container.asClip()) clip->thaw();
    for (const Ref<Node>& child : container.children()) resumeAllClips(*child);
}

void showAlone(Node& scene) {
    for (const Ref<Node>& sibling : std::vector(scene.parent()->children())) {
        if (sibling.get() != &scene) sibling->removeFromParent();
    }
    scene.visible = true;
}

void silenceScene() {
    HintController::getInstance().removeAll();
    SoundHintController::getInstance().clear();
    SoundCtrller::getInstance().stopAllFxs();
}

} // namespace wok
