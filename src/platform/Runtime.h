// One running application: its clock, stage, sounds, records and services. Time, chance and the outside world are
// handed in, so the window and the tests run the very same game. One exists at a time, on one thread.
#pragma once

#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/display/Stage.h"
#include "platform/system/Device.h"
#include "platform/system/Settings.h"

#include <typeindex>

namespace wok {

class Audio;
class AudioOutput;
class ClipLibrary;
class Outside;
class Store;

struct Environment {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    /// False reads the records there and writes nothing: where they cannot be kept for this process alone.
    bool keepRecords = true;
    Device device;
    Settings settings;
    int width = 1920;
    int height = 1080;
    std::uint64_t seed = 1;
    /// Null plays silently.
    AudioOutput* audioOutput = nullptr;
    /// Null stands for this desktop.
    std::shared_ptr<Outside> outside;
    /// Takes each line of the trace.
    std::function<void(std::string_view)> trace;
};

class Runtime {
public:
    static constexpr double kFrameMs = 1000.0 / 60;

    explicit Runtime(Environment environment);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame: sounds that end, tweens, timelines, then the stage's `enterFrame`.
    void step(double ms = kFrameMs);
    /// Milliseconds since the start; it moves only from frame to frame.
    std::int64_t nowMs() const { return std::llround(nowMs_); }

    const Environment& environment() const { return environment_; }
    const Device& device() const { return environment_.device; }
    const Settings& settings() const { return environment_.settings; }
    const AppDescriptor& descriptor() const { return descriptor_; }
    Stage& stage() { return *stage_; }
    ClipLibrary& clips() { return *clips_; }
    Audio& audio() { return *audio_; }
    Store& store() { return *store_; }
    Outside& outside() { return *environment_.outside; }
    Tweens& tweens() { return tweens_; }
    /// For what decides the game.
    Random& random() { return random_; }
    /// For what only decorates it, so that a change to an effect does not change a replay.
    Random& effectsRandom() { return effectsRandom_; }

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Lets go of an object that may still be in the middle of a call.
    void keepUntilFrameEnds(std::shared_ptr<const void> object) { leaving_.push_back(std::move(object)); }

    /// The one T of this run, made on first use. Its destructor must not reach for other services.
    template <class T> T& service() {
        std::shared_ptr<void>& slot = services_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    template <class T> bool hasService() const {
        const auto slot = services_.find(typeid(T));
        return slot != services_.end() && slot->second;
    }

private:
    /// Makes this the current runtime for as long as any other member lives.
    struct Registration {
        explicit Registration(Runtime& runtime);
        ~Registration();
    } registration_{*this};

    Environment environment_;
    AppDescriptor descriptor_;
    double nowMs_ = 0;
    bool quitting_ = false;
    Random random_;
    Random effectsRandom_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Audio> audio_;
    Ref<ClipLibrary> clips_;
    std::vector<std::shared_ptr<const void>> leaving_;
    Tweens tweens_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    Ref<Stage> stage_;
};

Runtime& runtime();
inline Stage& stage() { return runtime().stage(); }
inline std::int64_t nowMs() { return runtime().nowMs(); }
void trace(std::string_view line);

/// Gives a class its `getInstance`; the running application owns the instance.
template <class T> struct Service {
    static T& getInstance() { return runtime().service<T>(); }
};

/// A service that refuses to be made a second time.
template <class T> struct Singleton : Service<T> {
    Singleton() {
        if (runtime().hasService<T>()) throw std::logic_error("singleton. use getInstance() instead");
    }
};

} // namespace wok
