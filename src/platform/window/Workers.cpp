#include "platform/window/Workers.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace wok {

namespace {

/// The cores that the process may run on, which may be fewer than the machine has.
unsigned coresOfProcess() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return std::max(1U, std::thread::hardware_concurrency());
    return static_cast<unsigned>(CPU_COUNT(&cores));
}

/// Pictures got ready ahead yield to the frame being drawn, which shares the cores with them.
void yieldToDrawing() {
    constexpr int kLower = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + kLower);
}

} // namespace

Workers::Workers() {
    // Left to itself, glibc raises this threshold and then keeps the freed pixels of every thread's largest pictures.
    constexpr int kOwnMappingBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Fewer than the cores, so that the frame always has one; the rasteriser of the GL driver takes the others.
    const unsigned count = std::clamp(coresOfProcess() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([lane = own_] {
            yieldToDrawing();
            work(lane);
        });
    }
    // They wait on painters, and are left to end with the process.
    for (int i = 0; i < outside::kMostPainters; ++i) std::thread([lane = outside_] { work(lane); }).detach();
}

Workers::~Workers() {
    for (Lane* lane : {own_.get(), outside_.get()}) {
        const std::lock_guard lock(lane->mutex);
        lane->ending = true;
        lane->wake.notify_all();
    }
    for (std::thread& thread : threads_) thread.join();
}

void Workers::add(const std::shared_ptr<Job>& job) {
    Lane& lane = laneOf(*job);
    const std::lock_guard lock(lane.mutex);
    ++lane.unfinished;
    lane.waiting.push_back(job);
    lane.wake.notify_one();
}

void Workers::hurry(const std::shared_ptr<Job>& job) {
    Lane& lane = laneOf(*job);
    const std::lock_guard lock(lane.mutex);
    if (std::erase_if(lane.waiting, [&](const auto& other) { return other.lock() == job; }) > 0) {
        lane.waiting.push_front(job);
    }
}

bool Workers::isBusy() const { return own_->unfinished > 0 || outside_->unfinished > 0; }

Workers::Result Workers::rasterise(Job& job) {
    Raster raster = job.art->rasterise(job.scale, job.blur, job.art->fromOutside() ? &job.painting : nullptr);
    if (job.blur == 0) job.art->learnCoverage(raster);
    std::vector<Strip> strips = stripsOf(raster.pixels);
    return {std::move(raster), std::move(strips)};
}

void Workers::work(const std::shared_ptr<Lane>& lane) {
    std::unique_lock lock(lane->mutex);
    while (true) {
        lane->wake.wait(lock, [&] { return lane->ending || !lane->waiting.empty(); });
        if (lane->ending) return;
        std::shared_ptr<Job> job = lane->waiting.front().lock();
        lane->waiting.pop_front();
        lock.unlock();
        if (job && job->art->fromOutside()) {
            job->painting.begin();
            // Nothing from outside may end the game, not even by running out of memory.
            try {
                job->result.set_value(rasterise(*job));
            } catch (const std::exception& fault) {
                job->painting.giveUp(fault.what());
                job->result.set_value({});
            }
        } else if (job) {
            job->result.set_value(rasterise(*job));
        }
        job.reset();
        --lane->unfinished;
        lock.lock();
    }
}

} // namespace wok
