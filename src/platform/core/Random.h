// A seeded random stream that gives the same numbers with every standard library, so that a run can be replayed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace wok {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        // SplitMix64.
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }
    /// Uniform over `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(next() * (high - low + 1)); }
    bool chance(double probability) { return next() < probability; }

    template <class Range> void shuffle(Range& range) {
        for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) std::swap(range[i], range[between(0, i)]);
    }

private:
    std::uint64_t state_;
};

} // namespace wok
