// An event that carries a payload.
#pragma once

#include "platform/core/Events.h"

namespace wok {

/// Copies of the event share the one payload.
template <class Data> struct ExEvent : Event {
    ExEvent(std::string_view eventType, Data data, bool bubbling = false)
        : Event(eventType, bubbling), _data(std::make_shared<Data>(std::move(data))) {}

    std::shared_ptr<Data> _data;
};

/// Of "CustomerEvent", "RabbitEvent" and "HallEvent".
struct ActionEventData {
    std::string action;
};
using ActionEvent = ExEvent<ActionEventData>;

/// Of "JumpRecipe".
struct JumpRecipeData {
    int rid = 0;
};

} // namespace wok
