/*
 * Runs a clip's timeline over its placements, with one slot for each. Every move of the playhead
 * goes through `seek`, which creates and removes children when the frame changes, then applies
 * poses, then runs the frame's scripts. Fitted children are sought by their parent instead of
 * advancing by themselves. The same placements are also read ahead of time to report the pictures
 * that will soon be needed.
 */
#include "platform/clips/Clip.h"

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"

namespace wok {

namespace {

// Indexed by the same field numbers as `Pose` and the bitset, so the order must match theirs.
constexpr std::array<double Node::*, kPoseFields> kPoseMembers{&Node::x,      &Node::y,        &Node::scaleX,
                                                               &Node::scaleY, &Node::rotation, &Node::alpha};
/// How far ahead, in frames, a playing clip gets its pictures ready.
constexpr int kLookAhead = 60;

void applyPose(Node& node, const Pose& pose, std::bitset<kPoseFields> fields) {
    for (int field = 0; field < kPoseFields; ++field) {
        if (fields[field]) node.*kPoseMembers[field] = pose[field];
    }
}

// Text that starts with a positive number is a frame, anything else a label: "12" gives 12, while
// "walk" reads as 0 and is looked up. Six characters at most keep `atoi` within range.
int startFrameOf(const Placement& placement, const Clip& clip) {
    const int number = std::atoi(placement.startFrame.substr(0, 6).c_str());
    return number > 0 ? number : clip.frameOf(placement.startFrame);
}

void collectClips(Node& node, std::vector<Ref<Clip>>& clips) {
    auto* clip = node.asClip();
    if (clip && clip->isPlaying() && clip->totalFrames() > 1) clips.push_back(refOf(*clip));
    for (const Ref<Node>& child : node.children()) collectClips(*child, clips);
}

} // namespace

Clip::Clip(ClipSource source) : source_(std::move(source)), slots_(source_.def->placements.size()) {
    playing_ = !stopsAt(1);
    aliveRate = source_.def->aliveRate;
    syncChildren();
    animate(1);
}

Clip::Clip(const std::string& symbol) : Clip(runtime().clips().source(symbol)) {}

// Of several labels on the same frame, the one listed last wins.
std::string_view Clip::currentLabel() const {
    std::string_view current;
    int latest = 0;
    for (const auto& [label, frame] : source_.def->labels) {
        if (frame > frame_ || frame < latest) continue;
        current = label;
        latest = frame;
    }
    return current;
}

int Clip::frameOf(std::string_view label) const {
    for (const auto& [labelName, frame] : source_.def->labels) {
        if (labelName == label) return frame;
    }
    throw AssetError(source_.def->where + ": the clip has no label " + std::string(label));
}

// The state is set before seeking, so that a script on the target frame can still change it.
void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    seek(frame);
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    seek(frame);
}

void Clip::onFrame(int frame, const Owner& owner, const Callback& script) {
    // Scripts whose owner is gone are dropped here, whenever another is added.
    std::erase_if(scripts_, [](const Script& old) { return !old.lease.alive(); });
    scripts_.push_back({frame, owner.lease(), script});
    if (frame == 1 && !hasMoved_) script();
}

void Clip::advanceAll(Node& root) {
    // Collected first: a clip that a frame makes or moves shows that frame before it plays on.
    std::vector<Ref<Clip>> clips;
    collectClips(root, clips);
    std::vector<int> frames(clips.size());
    std::ranges::transform(clips, frames.begin(), &Clip::frame_);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Scripts of earlier clips may have stopped, moved or removed this one, so everything is
        // tested again. A clip collected on frame 5 and since sent to 10 stays on 10 this time.
        Clip& clip = *clips[i];
        if (clip.playing_ && !clip.fitted_ && clip.frame_ == frames[i] && root.contains(clip)) clip.advance();
    }
}

void Clip::advance() {
    // Wraps at the end: on frame 10 of 10, 10 % 10 + 1 = 1.
    const int next = frame_ % totalFrames() + 1;
    if (stopsAt(next)) playing_ = false;
    seek(next);
}

bool Clip::stopsAt(int frame) const { return std::ranges::count(source_.def->stops, frame) > 0; }

// Time may be fractional for fitted clips: 4.5 shows frame 4's children, but poses are taken at
// 4.5.
void Clip::seek(double time) {
    time = std::clamp(time, 1.0, 1.0 * totalFrames());
    const int frame = static_cast<int>(time);
    const bool entered = std::exchange(frame_, frame) != frame;
    if (entered) {
        hasMoved_ = true;
        syncChildren();
    }
    animate(time);
    if (!entered || scripts_.empty()) return;
    // A script may drop the last other reference to this clip.
    const Ref<Node> keepAlive = weak_from_this().lock();
    // Scripts may add to or prune `scripts_`, so the due ones are copied first. Leases are tested
    // just before each run, since one script can destroy the next one's owner.
    std::vector<Script> due;
    std::ranges::copy_if(scripts_, std::back_inserter(due), [frame](const Script& s) { return s.frame == frame; });
    for (const Script& script : due) {
        if (script.lease.alive()) script.run();
    }
}

void Clip::syncChildren() {
    const std::vector<Placement>& placements = source_.def->placements;
    // Newcomers first: those that leave still show them their place among children that code has added.
    bool created = false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] || !placements[i].holds(frame_)) continue;
        create(i);
        created = true;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] && !placements[i].holds(frame_)) std::exchange(slots_[i], nullptr)->removeFromParent();
    }
    if (!created) return;
    // Masks wait until all newcomers exist, as a mask may sit in a later slot than the child it
    // covers.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] && !placements[i].mask.empty()) slots_[i]->setMask(child(placements[i].mask));
    }
}

void Clip::create(std::size_t slot) {
    const Placement& placement = source_.def->placements[slot];
    const Ref<Node> node = source_.library->place(placement, source_);
    node->name = placement.name;
    // Sets all fields once. Later, `animate` writes only the animated ones, so changes that code
    // makes to the others last.
    applyPose(*node, placement.poseAt(frame_), std::bitset<kPoseFields>().set());
    node->tint = placement.tint;
    node->blur = placement.blur;
    if (placement.hidden) node->visible = false;
    if (!placement.touchable) node->touchable = false;
    if (auto* nested = node->asClip()) {
        nested->fitted_ = placement.fit;
        if (!placement.startFrame.empty()) {
            // Done before the node is added, so it joins the parent already on its start frame.
            nested->playing_ = !placement.startsStopped;
            nested->seek(startFrameOf(placement, *nested));
        }
    }
    const int depth = depthFor(slot);
    slots_[slot] = node;
    addChildAt(node, depth);
}

// Slots run from back to front. The new child goes right under the nearest present slot above it,
// else right over the nearest below, else on top. Children that code has moved to another parent
// are passed over.
int Clip::depthFor(std::size_t slot) const {
    const auto isHere = [this](const Ref<Node>& node) { return node && node->parent() == this; };
    const auto position = slots_.begin() + static_cast<std::ptrdiff_t>(slot);
    if (const auto above = std::find_if(position, slots_.end(), isHere); above != slots_.end()) return indexOf(**above);
    const auto below = std::find_if(std::make_reverse_iterator(position), slots_.rend(), isHere);
    return below == slots_.rend() ? numChildren() : indexOf(**below) + 1;
}

void Clip::animate(double time) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        const Placement& placement = source_.def->placements[i];
        if (placement.animated.any()) applyPose(*slots_[i], placement.poseAt(time), placement.animated);
        auto* nested = placement.fit ? slots_[i]->asClip() : nullptr;
        if (!nested) continue;
        // Maps the placement's frames onto the whole nested timeline. From 10 to 20 with 6 nested
        // frames, time 15 gives 1 + 5 * 5 / 10 = 3.5 and time 20 gives 6. The lower bound of 1
        // avoids dividing by zero for a single frame.
        const int span = std::max(1, std::min(placement.to, totalFrames()) - placement.from);
        nested->seek(1 + (time - placement.from) * (nested->totalFrames() - 1) / span);
    }
}

// A fitted clip asks its parent, and so on up to a clip that is not fitted.
bool Clip::movesOn() const {
    if (!fitted_) return playing_;
    const Clip* driver = parent() ? parent()->asClip() : nullptr;
    return driver && driver->movesOn();
}

void Clip::forEachUpcoming(const std::function<void(const Art&, double)>& report) const {
    // On frame 10 a moving clip reports placements that begin on 11 to 70, a standing one only
    // those on 11.
    const int horizon = frame_ + (movesOn() ? kLookAhead : 1);
    try {
        for (const Placement& placement : source_.def->placements) {
            if (placement.from > frame_ && placement.from <= horizon) reportPlaced(source_, placement, 1, report);
        }
    } catch (const AssetError&) {
        // It is reported when its frame comes.
        return;
    }
}

void Clip::reportOpening(const std::string& symbol, double scale,
                         const std::function<void(const Art&, double)>& report) {
    const ClipSource source = runtime().clips().source(symbol);
    for (const Placement& placement : source.def->placements) {
        if (placement.from <= kLookAhead) reportPlaced(source, placement, scale, report);
    }
}

void Clip::reportPlaced(const ClipSource& source, const Placement& placement, double scale,
                        const std::function<void(const Art&, double)>& report) {
    ClipLibrary& library = *source.library;
    library.spend(placement);
    double largest = 0;
    for (const KeyFrame& key : placement.keys) {
        largest = std::max({largest, std::abs(key.pose[kScaleX]), std::abs(key.pose[kScaleY])});
    }
    // Uses the largest size any key reaches, ignoring mirroring: scales 0.5 and -2 give 2. It
    // multiplies down through nested clips; if all are zero, the scale is left alone.
    scale *= largest > 0 ? largest : 1;
    if (const std::optional<ClipSource> inner = library.nested(placement, source)) {
        const int first = std::max(1, std::atoi(placement.startFrame.substr(0, 6).c_str()));
        for (const Placement& child : inner->def->placements) {
            if (child.holds(first)) reportPlaced(*inner, child, scale, report);
        }
    } else if (placement.kind == Placement::Kind::Symbol) {
        report(library.picture(library.resolve(placement, *source.variables)), scale);
    }
}

} // namespace wok
