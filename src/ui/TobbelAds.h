// The house-ad panel, through which one step of each dish ends.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class TobbelAds : public Node, public Service<TobbelAds> {
public:
    /// Calls back inside the call, without showing anything.
    void show(const Callback& callback) {
        if (callback) callback();
    }
};

} // namespace wok
