// What must hold on every frame of the real game, whatever the child does.
#pragma once

#include "support/Rig.h"

namespace wok::test {

class Watchdog : public Owner {
public:
    explicit Watchdog(const Rig& rig);
    /// Throws std::runtime_error that says what is wrong.
    void check();
    int jumps() const { return jumps_; }

private:
    void readTrace();
    void checkDish(const std::string& place) const;
    void checkLoops(const std::string& place) const;

    const Rig& rig_;
    std::size_t linesRead_ = 0;
    /// The dish last ordered, or chosen in the recipe book.
    int chosen_ = 0;
    int jumps_ = 0;
    std::string lastPlace_;
};

} // namespace wok::test
