// Ad requests with a completion callback.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class GDTController : public Owner, public Service<GDTController> {
public:
    /// Completes inside the call, without showing an ad.
    void showInterstitial(const Callback& callback = {}) {
        if (callback) callback();
    }
};

} // namespace wok
