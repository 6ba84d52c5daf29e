// Decides what the next customer orders: within a cycle of ten, across runs, no dish is asked for twice.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class ReceipController : public Service<ReceipController> {
public:
    void init();
    /// Takes the next dish off the queue.
    int getReceipId();
    /// For a dish started from the recipe book.
    void removeFoodIdx(int dishId);

private:
    void deal();

    std::vector<int> list_;
};

} // namespace wok
