// A few threads that rasterise pictures while the game goes on.
#pragma once

#include "platform/display/Artwork.h"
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
        Art art;
        double scale = 1;
        double blur = 0;
        std::promise<Result> result;
    };

    Workers();
    /// The job is dropped if the caller lets go of it before its turn.
    void add(const std::shared_ptr<Job>& job);
    /// Moves a waiting job to the front.
    void hurry(const std::shared_ptr<Job>& job);
    bool isBusy() const { return unfinished_ > 0; }

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<Job>> waiting_;
    std::atomic<int> unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace wok
