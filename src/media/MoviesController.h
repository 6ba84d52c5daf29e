// The cartoon corner's controller.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class MoviesController : public Owner, public Service<MoviesController> {
public:
    void showNewVideoMessage() {}
    void stopShowNewVideo() {}
    void unbindVideoBtn() {}
};

} // namespace wok
