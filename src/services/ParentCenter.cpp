/*
 * Links the buttons whose names the app information lists when init runs; names without a button
 * are ignored.
 */
#include "services/ParentCenter.h"

#include "controller/ScreenSolution.h"
#include "platform/clips/Clip.h"
#include "services/ExternalResManager.h"
#include "vo/GameData.h"

namespace wok {

void ParentCenter::init(Node& view) {
    Clip& links = view.clip("content.contentView");
    links.gotoAndStop(GameData::lang);
    for (const auto& entry : ExternalResManager::getInstance().getParentMessageConfig()) {
        if (Node* button = childNamed(links, entry.first)) link(*button, [address = entry.second] { return address; });
    }
    adopt(view);
}

Point ParentCenter::closeButtonAt() const {
    constexpr Point kBackAt{119, 113};
    const auto& screen = ScreenSolution::getInstance();
    // Each axis has its own scale, as for the background in relayout: scales of 2 and 1.5 give
    // (238, 169.5).
    return {kBackAt.x * screen.scaleX, kBackAt.y * screen.scaleY};
}

} // namespace wok
