// The popup that announces a new cartoon, over a dimmed screen.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class NewVideoHint : public Owner, public Service<NewVideoHint> {
public:
    void init(Node& view, Node& container);
    void layout(double width, double height);
    void show();
    void hide() { wrapper_->removeFromParent(); }

private:
    Node* container_ = nullptr;
    /// Its artwork is the dimming, and its child the view.
    Ref<Node> wrapper_ = std::make_shared<Node>();
    Ref<Node> view_;
    double scale_ = 1;
};

} // namespace wok
