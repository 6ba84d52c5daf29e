// The title scene: it plays its intro, waits for Play, plays its exit and sends a bubbling "StartComplete".
#pragma once

#include "SceneActivity.h"

namespace wok {

class StartScene : public SceneActivity {
public:
    StartScene();

    void onStart() override;

private:
    void onPlayClicked();
    void onExitEnded();
};

} // namespace wok
