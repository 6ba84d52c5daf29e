// The overlay above the scenes: the home and recipe-book buttons in the game, the promotion column on the title.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class CrossPromo : public Node, public Service<CrossPromo> {
public:
    void setAsGame(bool = true) {}
    void showHomeBtn(bool) {}
    void showCollectionBtn(bool) {}
};

} // namespace wok
