// A whole runtime without a window: the shipped assets, a virtual clock, a seed, injected touches, and a record of what
// was heard and traced.
#pragma once

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/clips/Clip.h"
#include "platform/system/Store.h"
#include "support/OutsideRecord.h"

#include <set>

namespace wok::test {

/// A fresh folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Device desktop();
/// Takes several fingers and, like the desktop, lifts nothing above them.
Device touchScreen();
Device androidPhone();
Device iPad();

struct RigOptions {
    Device device = touchScreen();
    /// "zh-CN" for Chinese.
    std::string language = "en";
    int width = 1920;
    int height = 1080;
    std::uint64_t seed = 1;
    /// If not empty, the stored order queue at the start.
    std::vector<int> orders;
    /// If not empty, the dishes collected in earlier runs.
    std::vector<int> collected;
    Settings settings;
    /// Give two rigs the same folder, one after the other, for a restart; by default each has its own.
    std::filesystem::path dataFolder;
    bool printTrace = false;
    /// If set, it gets the sounds in place of the rig's record.
    AudioOutput* loudspeaker = nullptr;
};

/// Sounds by asset name, so with "_en" for most English voices.
class SoundRecord : public AudioOutput {
public:
    /// Every sound started so far, in order.
    std::vector<std::string> started;
    /// The sound of the video that was played last.
    std::shared_ptr<Soundtrack> soundtrack;

    int count(std::string_view name) const { return static_cast<int>(std::ranges::count(started, name)); }
    bool isPlaying(std::string_view name) const { return volumeOf(name).has_value(); }
    /// Of a sound that is playing.
    std::optional<double> volumeOf(std::string_view name) const;
    /// The endless sounds that are playing, music aside.
    std::set<std::string> loops() const;

    void play(SoundId id, const std::filesystem::path& file, const PlayOptions& options) override;
    void setVolume(SoundId id, double volume) override { live_.at(id).second.volume = volume; }
    void stop(SoundId id) override { live_.erase(id); }
    void ended(SoundId id) override { live_.erase(id); }
    void setSoundtrack(std::shared_ptr<Soundtrack> track) override { soundtrack = std::move(track); }

private:
    std::map<SoundId, std::pair<std::string, PlayOptions>> live_;
};

class Rig {
public:
    explicit Rig(const RigOptions& options = {});

    /// Starts the real game, as the program does.
    void launch();
    /// Instead of `launch`, for a test of one component: starts the shared services and gives a layer in design units.
    Node& startServices();

    void frame(double ms = Runtime::kFrameMs);
    void run(double seconds);
    /// False if the time ran out first.
    bool runUntil(const std::function<bool()>& done, double seconds = 30);
    /// For real sockets and threads: gives them frames in which the game's clock stands still, until `done`. False if
    /// that has not come after a long real wait.
    bool waitFor(const std::function<bool()>& done);
    /// Called after every frame.
    Callback afterFrame;
    /// The real time that the game has spent on frames and touches.
    std::chrono::nanoseconds busy{};

    /// From the design canvas to the stage; touches take stage points.
    static Point toStage(Point design);
    void press(Point p, int finger = 0);
    void move(Point p, int finger = 0);
    void release(Point p, int finger = 0);
    bool isPressing() const { return !fingersDown_.empty(); }
    void tap(Point p, int finger = 0);
    /// Taps where a touch reaches the node; throws if none does.
    void tap(const Node& node);
    /// Moves a finger that is down, frame by frame.
    void glide(Point from, Point to, int frames = 6, int finger = 0);
    /// Presses, glides and lifts.
    void drag(Point from, Point to, int frames = 6, int finger = 0);

    /// Whether it is on the stage, and neither it nor an ancestor is hidden or transparent.
    static bool shows(const Node& node);
    /// The first clip of this symbol, or node of this name, that shows; null if none.
    static Node* showing(std::string_view symbolOrName);
    /// A stage point at which a touch lands on or under the node.
    static std::optional<Point> spotOn(const Node& node);
    static Pixels screenshot();

    SoundRecord sounds;
    std::shared_ptr<OutsideRecord> outside = std::make_shared<OutsideRecord>();
    std::vector<std::string> traced;
    /// How many lines of the trace hold the text.
    int countTraced(std::string_view text) const;
    /// The record as it is on disk once the writes so far are done; null if there is none.
    Json stored(const std::string& recordName);

private:
    Environment prepare(const RigOptions& options);
    void timed(const Callback& work);

    std::set<int> fingersDown_;
    TempFolder ownFolder_;
    Runtime runtime_;
};

} // namespace wok::test
