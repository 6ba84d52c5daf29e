// A member of the display tree: it has a transform, may show an artwork, and holds children that are drawn above it.
#pragma once

#include "platform/core/Events.h"
#include "platform/display/Artwork.h"

namespace wok {

class Clip;

template <class T> using Ref = std::shared_ptr<T>;

/// Nodes are made with std::make_shared. One that is taken out of the tree lives until the end of the frame, so a plain
/// reference is safe within a handler; keep a Ref to a node that its parent's timeline may drop.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    explicit Node(Art artwork = nullptr) : art(std::move(artwork)) {}
    ~Node() override;

    std::string name;
    Art art;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees.
    double rotation = 0;
    /// Shown clamped to 0 to 1. What is fully transparent takes no touches.
    double alpha = 1;
    bool visible = true;
    /// Multiplies the colours of everything under it.
    Rgb tint = kWhite;
    /// Softens each artwork under it by this many of its units.
    double blur = 0;
    /// Shows only this part of the node's coordinates, with the rectangle's corner at the node's position.
    std::optional<Rect> scrollRect;
    /// False: touches pass through the node and everything under it.
    bool touchable = true;
    /// False: touches on its children land on the node itself.
    bool touchChildren = true;
    /// Whether its pictures are kept ready while it is hidden. Overlays that are seldom opened save the memory.
    bool preload = true;
    /// The frames a second that are enough for the motion under it, where that motion only shows that it is alive:
    /// breathing, swaying, blinking. 0 where motion needs every frame. What moves the node itself needs every frame.
    int aliveRate = 0;
    /// Moved by code under a node with an `aliveRate`, as eyes that follow the finger: its own motion shows at once.
    bool steered = false;

    Point position() const { return {x, y}; }
    void setPosition(Point p);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // The tree.
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Node& childAt(int index) const { return *children_.at(index); }
    /// -1 if it is no child.
    int indexOf(const Node& child) const;
    bool onStage() const;
    /// Whether `other` is this node or lies under it.
    bool contains(const Node& other) const;
    /// Adding takes the child from its old parent.
    void addChild(Ref<Node> child) { addChildAt(std::move(child), numChildren()); }
    void addChild(Node& child) { addChild(child.shared_from_this()); }
    void addChildAt(Ref<Node> child, int index);
    /// Makes a child and adds it on top.
    template <class T = Node, class... Args> T& add(Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }
    void removeFromParent();
    void removeChildren();

    // Children by name; "tools.tool_you.shao" descends. `child` and `clip` throw AssetError where `find` gives null.
    Node* find(std::string_view path) const;
    template <class T = Node> T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (!found) throwMissing(path);
        return *found;
    }
    Clip& clip(std::string_view path) const;
    /// The names from the top of the tree down, for messages.
    std::string path() const;

    // Coordinates. "Global" ones are the stage's pixels.
    /// From the node's coordinates to its parent's.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }
    /// The box around its artwork and all its children, hidden ones included, in its own coordinates or through `to`.
    Rect bounds(const Matrix& to = {}) const;
    Rect globalBounds() const { return bounds(globalMatrix()); }

    // Hit tests.
    bool hitsBox(Point global) const { return globalBounds().contains(global); }
    bool overlaps(const Node& other) const { return globalBounds().intersects(other.globalBounds()); }
    /// Whether it or a visible node under it is painted at the point.
    bool hitsShape(Point global) const { return paintsAt(globalToLocal(global)); }
    /// The node at or under this one on which a touch at the point of its own coordinates lands.
    Node* touchTarget(Point local);
    /// The node takes touches where `area` is painted (visible or not), wherever that stands, and nowhere else.
    void setHitArea(Node& area) { hitArea_ = area.weak_from_this(); }

    /// Shows the node only where `mask`, a sibling, is painted; the mask itself is no longer drawn or touched.
    void setMask(Node& mask);
    void clearMask() { mask_.reset(); }
    const Node* mask() const { return mask_.lock().get(); }
    bool isMask() const { return isMask_; }

    /// A bubbling event goes on to the listeners of each ancestor.
    void dispatch(Event& e) override;
    using EventDispatcher::dispatch;

    /// Tweens of this node hold a lease on it.
    Owner& tweens() { return tweens_; }
    /// Reports the artworks that the node will show soon, each with its scale in the node's coordinates.
    virtual void forEachUpcoming(const std::function<void(const Art&, double scale)>&) const {}
    /// Null unless it is a clip. Each frame looks at every node for this, and a cast would take half the frame's time.
    virtual Clip* asClip() { return nullptr; }
    virtual const Clip* asClip() const { return nullptr; }

protected:
    virtual bool isStage() const { return false; }

private:
    [[noreturn]] void throwMissing(std::string_view path) const;
    void announce(std::string_view type);
    void unlink();
    bool paintsAt(Point local) const;
    std::optional<Point> reach(const Node& child, Point local) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::weak_ptr<Node> mask_;
    std::weak_ptr<Node> hitArea_;
    bool isMask_ = false;
    Owner tweens_;
};

/// A Ref to a node that is in hand as a plain reference.
template <class T> Ref<T> refOf(T& node) { return std::static_pointer_cast<T>(node.shared_from_this()); }

} // namespace wok
