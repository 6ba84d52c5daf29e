#include "platform/window/Workers.h"

#include <malloc.h>

namespace wok {

Workers::Workers() {
    // Left to itself, glibc raises this threshold and then keeps the freed pixels of every thread's largest pictures.
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex_);
    ++unfinished_;
    waiting_.push_back(job);
    wake_.notify_one();
}

void Workers::hurry(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex_);
    if (std::erase_if(waiting_, [&](const auto& other) { return other.lock() == job; }) > 0) waiting_.push_front(job);
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<Job> job = waiting_.front().lock();
        waiting_.pop_front();
        lock.unlock();
        if (job) {
            Raster raster = job->art->rasterise(job->scale, job->blur);
            if (job->blur == 0) job->art->learnCoverage(raster);
            std::vector<Strip> strips = stripsOf(raster.pixels);
            job->result.set_value({std::move(raster), std::move(strips)});
        }
        job.reset();
        --unfinished_;
        lock.lock();
    }
}

} // namespace wok
