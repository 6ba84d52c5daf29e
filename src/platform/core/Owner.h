// Ties tweens, delays, listeners and sound callbacks to the object that asked for them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace wok {

using Callback = std::function<void()>;

/// What a pending callback holds of its owner: it may run only while the lease is alive.
class Lease {
public:
    Lease() = default;
    explicit Lease(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }
    bool operator==(const Lease& other) const {
        return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
    }

private:
    std::weak_ptr<const void> token_;
};

/// Derive from it, or keep one as a member for a group of callbacks that is cancelled on its own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lease lease() const { return Lease(token_); }
    /// Ends everything registered under this owner so far, as its destruction would.
    void cancelPending() { token_ = std::make_shared<char>(); }

    /// Wraps a callback so that it does nothing once this owner has gone or cancelled it.
    template <class Fn> auto guard(Fn fn) const {
        return [lease = lease(), fn = std::move(fn)](auto&&... args) {
            if (lease.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace wok
