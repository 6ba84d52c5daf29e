/*
 * Gives a page its scrolling, its close button and its links. A derived page arranges its content
 * and then calls adopt, which lays the page out at once and again whenever the screen solution
 * notifies its listeners.
 */
#include "services/LinkPage.h"

#include "controller/ScreenSolution.h"
#include "platform/system/Outside.h"

namespace wok {

namespace {

/// In design units.
constexpr double kTapSlop = 30;

} // namespace

void LinkPage::adopt(Node& view) {
    slide_.emplace(view.child("content"), Axis::Y, 0, 0, 0, &view);
    view_ = refOf(view);
    view.visible = view.preload = false;
    view.child(closeButton_).on(event::click, *this, [this] { hide(); });
    view.on(event::pointerDown, *this, [this](const TouchEvent& touch) { pressedAt_ = touch.stagePt; });
    ScreenSolution::getInstance().addListener(&LinkPage::relayout, *this);
    // Needs slide_ and view_, which are set above.
    relayout();
}

void LinkPage::show() {
    if (!view_) return;
    slide_->reset();
    view_->visible = true;
}

void LinkPage::hide() {
    if (view_) view_->visible = false;
}

void LinkPage::link(Node& node, std::function<std::string()> address) {
    node.on(event::click, *this, [this, address = std::move(address)](const TouchEvent& touch) {
        // The slop scales with the screen: at a scale of 0.5 the finger may end up to 15 pixels
        // from where it went down.
        if (distance(pressedAt_, touch.stagePt) <= kTapSlop * ScreenSolution::getInstance().scale)
            openOutside(address());
    });
}

Node* LinkPage::childNamed(const Node& parent, const std::string& name) {
    // A dot separates the steps of a path, so a name with one could reach deeper than a direct
    // child.
    return name.empty() || name.find('.') != std::string::npos ? nullptr : parent.find(name);
}

void LinkPage::relayout() {
    const auto& screen = ScreenSolution::getInstance();
    view_->y = screen.yPlaceHolder;
    Node& bg = view_->child("bg");
    bg.scaleX = screen.scaleX;
    bg.scaleY = screen.scaleY;
    Node& close = view_->child(closeButton_);
    close.setScale(screen.scale);
    close.setPosition(closeButtonAt());

    Node& content = view_->child("content");
    content.setScale(screen.curW / screen.sw);
    const double height = content.bounds().bottom() * content.scaleY;
    // With a screen of 720, no offset, a slack of 10 and content 1500 high, the lowest y is -770.
    // Content that fits gives 0, which also keeps the bounds of the clamp below in order.
    slide_->minVal = std::min(0.0, screen.curH - screen.yPlaceHolder + slack_ - height);
    content.y = std::clamp(content.y, slide_->minVal, 0.0);
}

} // namespace wok
