// A full-screen page for parents: a background `bg`, a `content` that scrolls, and links that open outside the app.
#pragma once

#include "controller/SlideCtrller.h"
#include "platform/Runtime.h"

namespace wok {

class LinkPage : public Owner {
public:
    /// Opens the page at the top of its scroll. A page that has been given no screen stays closed.
    virtual void show();
    virtual void hide();

protected:
    /// The scroll stops `slack` pixels before the content has all come into view.
    LinkPage(std::string closeButton, double slack) : closeButton_(std::move(closeButton)), slack_(slack) {}

    /// Takes over the screen, hidden, once its content has been arranged.
    void adopt(Node& view);
    /// A tap opens the address; a finger that has scrolled the page does not.
    void link(Node& node, std::function<std::string()> address);
    /// A direct child by a name that comes from outside; null if there is none.
    static Node* childNamed(const Node& parent, const std::string& name);
    /// In pixels.
    virtual Point closeButtonAt() const = 0;

    Ref<Node> view_;

private:
    void relayout();

    std::string closeButton_;
    double slack_;
    std::optional<SlideCtrller> slide_;
    Point pressedAt_;
};

} // namespace wok
