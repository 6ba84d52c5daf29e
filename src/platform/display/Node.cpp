/*
 * Keeps the display tree's links, transforms, hit tests and event delivery. A parent owns its
 * children through Refs while the way up is a plain pointer, so addChildAt, unlink and the
 * destructor must keep both sides in step. Touches and hit tests go down the tree through inverse
 * matrices, with reach giving the point in each child's coordinates or ruling the child out.
 * Entering the stage is announced after the node is linked, leaving it before the node is
 * unlinked.
 */
#include "platform/display/Node.h"

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

Node::~Node() {
    // A child may outlive its parent through another Ref, and its plain pointer up must not
    // dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point p) {
    x = p.x;
    y = p.y;
}

int Node::indexOf(const Node& child) const {
    const auto it = std::ranges::find(children_, &child, &Ref<Node>::get);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

bool Node::onStage() const { return parent_ ? parent_->onStage() : isStage(); }

bool Node::contains(const Node& other) const { return &other == this || (other.parent_ && contains(*other.parent_)); }

void Node::addChildAt(Ref<Node> child, int index) {
    // Moving about on the stage is neither leaving nor entering it.
    const bool staysOnStage = child->onStage() && onStage();
    staysOnStage ? child->unlink() : child->removeFromParent();
    child->parent_ = this;
    // The index is clamped after the child has left its old place: moving one of this node's three
    // children to index 3 finds two left and puts it at 2, on top. The copy keeps the child alive
    // if a listener takes it out again.
    const Ref<Node> added =
        *children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    if (!staysOnStage && onStage()) added->announce(event::addedToStage);
}

void Node::removeFromParent() {
    if (!parent_) return;
    runtime().keepUntilFrameEnds(shared_from_this());
    if (onStage()) announce(event::removedFromStage);
    unlink();
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::unlink() {
    // Clearing the pointer first makes a second call do nothing, as when a listener has already
    // removed the node. The erase may drop the last Ref, so nothing may touch the node after it.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        parent->children_.erase(parent->children_.begin() + parent->indexOf(*this));
    }
}

void Node::announce(std::string_view type) {
    // Children that a listener adds get their own announcement.
    const std::vector<Ref<Node>> present = children_;
    dispatch(type);
    for (const Ref<Node>& child : present) {
        // A listener may have moved the child elsewhere meanwhile, so it is skipped here.
        if (child->parent_ == this) child->announce(type);
    }
}

Node* Node::find(std::string_view path) const {
    const auto dot = path.find('.');
    for (const Ref<Node>& child : children_) {
        if (child->name != path.substr(0, dot)) continue;
        // Only the first child of a matching name is searched further: if it lacks the rest of the
        // path, a second child of that name is not tried.
        return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
    }
    return nullptr;
}

Clip& Node::clip(std::string_view path) const { return child<Clip>(path); }

std::string Node::path() const {
    const auto* clip = asClip();
    const std::string own = name.empty() && clip ? clip->symbol() : name;
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || own.empty() ? above + own : above + "." + own;
}

void Node::throwMissing(std::string_view childPath) const {
    throw AssetError(path() + (find(childPath) ? ": the wrong kind of child is named " : ": no child is named ") +
                     std::string(childPath));
}

Matrix Node::matrix() const {
    const Point turn = rotation == 0 ? Point{1, 0} : Point::polar(1, toRadians(rotation));
    const Matrix m{turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY, x, y};
    // The rectangle's corner is moved to the origin before scaling and turning: with a corner at
    // (100, 0) and a position of (10, 20), the point (100, 0) shows at (10, 20).
    return scrollRect ? m * Matrix::translation(scrollRect->topLeft() * -1) : m;
}

Matrix Node::globalMatrix() const { return parent_ ? parent_->globalMatrix() * matrix() : matrix(); }

Rect Node::bounds(const Matrix& to) const {
    if (scrollRect) return to.apply(*scrollRect);
    Rect box = art ? to.apply(art->bounds()) : Rect{};
    for (const Ref<Node>& child : children_) box = box.united(child->bounds(to * child->matrix()));
    return box;
}

/// The point in the child's coordinates, unless the child cannot show there.
std::optional<Point> Node::reach(const Node& child, Point local) const {
    const Matrix m = child.matrix();
    if (!child.visible || child.alpha <= 0 || child.isMask_ || !m.invertible()) return std::nullopt;
    const Point inner = m.inverse().apply(local);
    if (child.scrollRect && !child.scrollRect->contains(inner)) return std::nullopt;
    const Node* mask = child.mask();
    // The mask is a sibling, so its matrix starts from the same parent coordinates as `local`.
    if (mask && !mask->paintsAt(mask->matrix().inverse().apply(local))) return std::nullopt;
    return inner;
}

bool Node::paintsAt(Point local) const {
    if (art && art->covers(local)) return true;
    return std::ranges::any_of(children_, [&](const Ref<Node>& child) {
        const std::optional<Point> inner = reach(*child, local);
        return inner && child->paintsAt(*inner);
    });
}

Node* Node::touchTarget(Point local) {
    if (!touchable) return nullptr;
    if (const Ref<Node> area = hitArea_.lock()) return area->hitsShape(localToGlobal(local)) ? this : nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const std::optional<Point> inner = reach(**it, local);
        // A child that yields no target does not block the touch; the search goes on to the one
        // drawn below it.
        if (Node* target = inner ? (*it)->touchTarget(*inner) : nullptr) return touchChildren ? target : this;
    }
    return art && art->covers(local) ? this : nullptr;
}

void Node::setMask(Node& mask) {
    mask_ = mask.weak_from_this();
    mask.isMask_ = true;
}

void Node::dispatch(Event& e) {
    e.target = this;
    // The way up is fixed, and kept alive, before any listener can change the tree.
    std::vector<std::pair<Node*, Ref<Node>>> way;
    for (Node* node = this; node; node = e.bubbles ? node->parent_ : nullptr) {
        way.emplace_back(node, node->weak_from_this().lock());
    }
    // The qualified call reaches only that node's own listeners; the virtual one would start the
    // whole way again.
    for (const auto& [node, keepAlive] : way) node->EventDispatcher::dispatch(e);
}

} // namespace wok
