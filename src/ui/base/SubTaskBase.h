// The base of every cooking step: an activity that drives the clip its dish task hands it.
#pragma once

#include "IActivity.h"
#include "platform/clips/Clip.h"

namespace wok {

/// What the steps of one dish hand on to each other.
struct StepData {
    /// The angle of the pot's content, in degrees, for the seasoning step.
    double rotation = 0;
    /// The dumplings' wrapper colour: 1 pumpkin, 2 spinach, 3 violet sweet potato, 4 plain.
    int pi = 1;
};

/// The constructor prepares the clip and starts nothing. Whatever a step registers with itself as the owner ends when
/// it is destroyed, which may be at any moment.
class SubTaskBase : public EventDispatcher, public IActivity {
public:
    SubTaskBase(Clip& stepView, StepData& data) : view(stepView), extraData(data), keepView_(refOf(stepView)) {}

    /// The task's Done button was tapped.
    virtual void onDoneClicked() {}
    /// Stops every sound and all that is pending. A second call does nothing.
    void destroy();

    enum class Praise { Silent, Spoken };
    void showStarsAt(Point at, Praise praise = Praise::Spoken);

protected:
    struct Place {
        double x, y, rotation;
        Point position() const { return {x, y}; }
    };
    struct Props {
        double dx = 0;
        double dy = 0;
        std::optional<double> alpha;
    };

    /// The view's child of this name.
    template <class T = Node> T& retrieveView(std::string_view name) const { return view.child<T>(name); }
    /// Remembers where the art has put them, for `posOf`.
    template <class... Nodes> void savePos(const Nodes&... nodes) {
        (posObj_.insert_or_assign(&nodes, Place{nodes.x, nodes.y, nodes.rotation}), ...);
    }
    const Place& posOf(const Node& node) const { return posObj_.at(&node); }
    template <class... Nodes> static void hideObjs(Nodes&... nodes) { ((nodes.visible = false), ...); }
    static void setProps(Node& node, const Props& props);

    void requestShowDoneButton(bool show) { dispatch(show ? "RequestShowDoneButton" : "RequestHideDoneButton"); }
    // For the idle prompt: no touches while the instruction is repeated.
    void onRepeatStart() { view.touchable = false; }
    void onRepeatComplete() { view.touchable = true; }
    static void showJiangFx(bool on);

    /// The work is done: the fire stops, the closing effect plays, and then `fadeOut` runs.
    void taskComplete();
    /// Overrides call this first, take their parts away and end with `realEnd`.
    virtual void fadeOut();
    void realEnd() { dispatch(event::complete); }

    Clip& view;
    StepData& extraData;

private:
    Ref<Clip> keepView_;
    std::map<const Node*, Place> posObj_;
    bool isDestroyed_ = false;
};

} // namespace wok
