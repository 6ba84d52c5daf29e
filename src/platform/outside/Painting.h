// One painting of a picture from outside, as the thread that paints it and the game's thread share it: where it
// stands, its time, and why it was given up.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace wok::outside {

/// How many paint at once.
inline constexpr int kMostPainters = 3;
/// From when its work begins until it is given up, on the game's clock.
inline constexpr std::int64_t kMostPaintingMs = 2000;

/// Its time is counted on the clock of whoever looks at it, from the first look after its work began. Once given up,
/// its painter is killed and it stays given up, for the first reason that it was given.
class Painting {
public:
    /// By the thread that paints it.
    void begin() { stage_ = Stage::begun; }
    void awaitPainter() { stage_ = Stage::awaitingPainter; }
    void takePainter() { stage_ = Stage::painted; }

    /// At `nowMs`: gives it up if its time is over. True once it is given up.
    bool look(std::int64_t nowMs);
    void giveUp(const std::string& why);
    bool givenUp() const { return givenUp_; }
    /// Once it is given up.
    std::string reason() const;
    /// Given up for want of a painter, which a later painting may find.
    bool wantedAPainter() const;

private:
    enum class Stage { waiting, begun, awaitingPainter, painted };

    std::atomic<Stage> stage_ = Stage::waiting;
    std::atomic<bool> givenUp_ = false;
    mutable std::mutex mutex_;
    std::optional<std::int64_t> begunMs_;
    std::string reason_;
    bool wantedAPainter_ = false;
};

} // namespace wok::outside
