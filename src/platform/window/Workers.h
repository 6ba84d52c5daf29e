// A few threads that rasterise pictures while the game goes on. What came from outside has threads of its own, as many
// as it has painters, so that our own pictures are not held up, and the exit does not wait for it.
#pragma once

#include "platform/display/Artwork.h"
#include "platform/outside/Painting.h"
#include "platform/window/Strips.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace wok {

class Workers {
public:
    struct Result {
        Raster raster;
        std::vector<Strip> strips;
    };
    struct Job {
        Job(Art art, double scale, double blur) : art(std::move(art)), scale(scale), blur(blur) {}

        Art art;
        double scale;
        double blur;
        std::promise<Result> result;
        /// Of one from outside; the result is empty if it is given up.
        outside::Painting painting;
    };

    Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the pictures that are being rasterised, except those from outside.
    ~Workers();

    /// The job is dropped if the caller lets go of it before its turn.
    void add(const std::shared_ptr<Job>& job);
    /// Moves a waiting job to the front.
    void hurry(const std::shared_ptr<Job>& job);
    bool isBusy() const;

private:
    /// Jobs and the threads that take them; the threads share it, so one may outlive the workers.
    struct Lane {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::weak_ptr<Job>> waiting;
        std::atomic<int> unfinished = 0;
        bool ending = false;
    };

    static Result rasterise(Job& job);
    static void work(const std::shared_ptr<Lane>& lane);
    Lane& laneOf(const Job& job) const { return job.art->fromOutside() ? *outside_ : *own_; }

    std::shared_ptr<Lane> own_ = std::make_shared<Lane>();
    std::shared_ptr<Lane> outside_ = std::make_shared<Lane>();
    std::vector<std::thread> threads_;
};

} // namespace wok
