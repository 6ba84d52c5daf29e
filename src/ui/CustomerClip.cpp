#include "ui/CustomerClip.h"

#include "events/ExEvent.h"

namespace wok {

CustomerClip::CustomerClip(ClipSource source, const EndFrames& endFrames) : Clip(std::move(source)) {
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        onFrame(endFrames[i], [this, action = kActions[i]] {
            stop();
            dispatch(ActionEvent(kCustomerEvent, {action}, true));
        });
    }
}

} // namespace wok
