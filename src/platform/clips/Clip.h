// A node with a timeline: numbered frames (from 1), labels, frame scripts, and children that come and go with them.
#pragma once

#include "platform/clips/ClipDef.h"
#include "platform/display/Node.h"

namespace wok {

class ClipLibrary;

/// What a clip is made from. A class bound to a symbol passes it on to Clip's constructor.
struct ClipSource {
    Ref<ClipLibrary> library;
    const ClipDef* def = nullptr;
    std::shared_ptr<const Variables> variables;
    int depth = 0;
};

/// A clip stands on frame 1 with that frame's children from its construction on, and plays while it is on the stage.
class Clip : public Node {
public:
    explicit Clip(ClipSource source);
    /// From the game's own library.
    explicit Clip(const std::string& symbol);

    Clip* asClip() override { return this; }
    const Clip* asClip() const override { return this; }
    const std::string& symbol() const { return source_.def->name; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return source_.def->frames; }
    bool isPlaying() const { return playing_; }
    /// The last label at or before the current frame; empty if none.
    std::string_view currentLabel() const;
    /// Throws AssetError if there is no such label.
    int frameOf(std::string_view label) const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// Stops it, so that `thaw` plays it again only if it was playing.
    void freeze() { frozen_ |= std::exchange(playing_, false); }
    void thaw() { playing_ |= std::exchange(frozen_, false); }
    // Frames are clamped to the timeline. Going to the current frame does not enter it again, and `gotoAndPlay` passes
    // over a `stop` that the file has on the frame it goes to.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void nextFrame() { gotoAndStop(frame_ + 1); }

    /// Runs `script` each time the playhead enters the frame, after the frame's children are in place. A script for
    /// frame 1 of a clip that has never moved also runs at once: its creation was that entry.
    void onFrame(int frame, const Owner& owner, const Callback& script);
    void onFrame(int frame, const Callback& script) { onFrame(frame, *this, script); }

    /// Moves every playing clip at or under `root` on by a frame.
    static void advanceAll(Node& root);
    void forEachUpcoming(const std::function<void(const Art&, double scale)>& report) const override;

protected:
    /// Reports what a new clip of the game's own library would show in its first moments.
    static void reportOpening(const std::string& symbol, double scale,
                              const std::function<void(const Art&, double)>& report);

private:
    struct Script {
        int frame;
        Lease lease;
        Callback run;
    };

    void advance();
    void seek(double time);
    void syncChildren();
    void create(std::size_t slot);
    int depthFor(std::size_t slot) const;
    void animate(double time);
    bool stopsAt(int frame) const;
    /// Whether its playhead moves on by itself, or follows one that does.
    bool movesOn() const;
    static void reportPlaced(const ClipSource& source, const Placement& placement, double scale,
                             const std::function<void(const Art&, double)>& report);

    ClipSource source_;
    /// The live child of each placement, or null.
    std::vector<Ref<Node>> slots_;
    std::vector<Script> scripts_;
    int frame_ = 1;
    bool playing_ = true;
    bool frozen_ = false;
    bool hasMoved_ = false;
    /// Its parent's playhead drives it.
    bool fitted_ = false;
};

} // namespace wok
