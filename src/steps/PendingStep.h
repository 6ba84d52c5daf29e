// Stands in for a step that is not written yet, and passes on to the next.
#pragma once

#include "ui/base/SubTaskBase.h"

namespace wok {

struct PendingStep : SubTaskBase {
    using SubTaskBase::SubTaskBase;
    void onStart() override {
        delay(*this, 0.1, [this] { realEnd(); });
    }
};

} // namespace wok
