/*
 * Starts the one running application, moves it on frame by frame and takes it down in a fixed
 * order. Objects handed to `keepUntilFrameEnds` live in `leaving_` until `step` or the destructor
 * lets them go.
 */
#include "platform/Runtime.h"

#include "platform/audio/Audio.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/system/DesktopOutside.h"
#include "platform/system/Store.h"

namespace wok {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Registration::Registration(Runtime& runtime) {
    if (current) throw std::logic_error("a runtime is already running");
    current = &runtime;
}

// A refused second runtime does not get here, since its registration threw, so the first stays
// current.
Runtime::Registration::~Registration() { current = nullptr; }

Runtime::Runtime(Environment environment)
    : environment_(std::move(environment)), descriptor_(AppDescriptor::load(environment_.assetFolder)),
      random_(environment_.seed), effectsRandom_(~environment_.seed),
      store_(std::make_unique<Store>(environment_.dataFolder, environment_.keepRecords)),
      audio_(std::make_unique<Audio>(environment_.assetFolder / "sounds", environment_.audioOutput)),
      clips_(ClipLibrary::fromFolder(environment_.assetFolder)),
      stage_(std::make_shared<Stage>(environment_.width, environment_.height)) {
    if (!environment_.outside) environment_.outside = std::make_shared<DesktopOutside>();
}

Runtime::~Runtime() {
    // The game goes first, while all that it stands on is still whole.
    stage_->removeChildren();
    while (!leaving_.empty()) std::exchange(leaving_, {}).clear();
    // Moved out first, so that the services are destroyed from a separate map and not while
    // `services_` itself is being cleared.
    std::exchange(services_, {}).clear();
    while (!leaving_.empty()) std::exchange(leaving_, {}).clear();
}

void Runtime::step(double ms) {
    nowMs_ += ms;
    audio_->advance(ms);
    tweens_.advance(ms / 1000);
    Clip::advanceAll(*stage_);
    stage_->dispatch(event::enterFrame);
    // Emptied before the objects die, so one that is handed in by a destructor waits for the end
    // of the next frame.
    std::exchange(leaving_, {}).clear();
}

Runtime& runtime() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

void trace(std::string_view line) {
    if (const auto& sink = runtime().environment().trace) sink(line);
}

} // namespace wok
