// Gives another output its orders, in turn, on a thread of its own: decoding a voice takes as long as a frame.
#pragma once

#include "platform/audio/Audio.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace wok {

// Each call is queued as a closure and returns without waiting for the wrapped output, which the
// worker calls in posting order.
class ThreadedOutput : public AudioOutput {
public:
    explicit ThreadedOutput(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

    void play(SoundId id, const std::filesystem::path& file, const PlayOptions& options) override {
        // Captures copies, since the caller's arguments may be gone when the order runs.
        post([=, this] { output_->play(id, file, options); });
    }
    void setVolume(SoundId id, double volume) override {
        post([=, this] { output_->setVolume(id, volume); });
    }
    void stop(SoundId id) override {
        post([=, this] { output_->stop(id); });
    }
    void ended(SoundId id) override {
        post([=, this] { output_->ended(id); });
    }
    void setSoundtrack(std::shared_ptr<Soundtrack> soundtrack) override {
        post([=, this] { output_->setSoundtrack(soundtrack); });
    }

private:
    void post(Callback order) {
        const std::lock_guard lock(mutex_);
        orders_.push_back(std::move(order));
        wake_.notify_one();
    }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // With orders waiting, the wait returns true even after a stop request, hence the second
        // test. Orders still queued then are not run.
        while (wake_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
            const Callback order = std::move(orders_.front());
            orders_.pop_front();
            // Unlocked while the order runs, so that `post` never waits for a slow one.
            lock.unlock();
            order();
            lock.lock();
        }
    }

    std::unique_ptr<AudioOutput> output_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Callback> orders_;
    // Declared last: it starts when the other members exist, and is stopped and joined before they
    // are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace wok
