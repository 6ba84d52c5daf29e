/*
 * Keeps listeners in the order added, each live as long as its lease. Removing one also clears its
 * lease, so a dispatch that still holds the entry skips it.
 */
#include "platform/core/Events.h"

namespace wok {

EventDispatcher::~EventDispatcher() {
    // A dispatch under way holds on to the entries; this ends it.
    for (const auto& entry : listeners_) entry->lease = {};
}

void EventDispatcher::on(std::string_view type, const Owner& owner, Handler handler) {
    off(type, owner);
    listeners_.push_back(std::make_shared<Entry>(Entry{std::string(type), owner.lease(), std::move(handler)}));
}

void EventDispatcher::off(std::string_view type, const Owner& owner) {
    const Lease lease = owner.lease();
    for (const auto& entry : listeners_) {
        if (entry->type == type && entry->lease == lease) entry->lease = {};
    }
    // Also drops entries of other types whose lease has ended.
    std::erase_if(listeners_, [](const auto& entry) { return !entry->lease.alive(); });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& e) { return e->type == type && e->lease.alive(); });
}

void EventDispatcher::dispatch(Event& e) {
    // Shared entries keep a running handler alive when it replaces itself, and the second loop
    // touches no member, so a handler may destroy this object.
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& entry : listeners_) {
        if (entry->type == e.type) due.push_back(entry);
    }
    for (const auto& entry : due) {
        if (entry->lease.alive()) entry->handler(e);
    }
}

} // namespace wok
