// The world beyond the game's window: other apps, the photo album, the calendar and native extensions.
#pragma once

#include "platform/system/Store.h"

#include <memory>

namespace wok {

/// A library of the device that is called by function name and answers with status messages between frames.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;
    /// `arguments` is an array.
    virtual Json call(const std::string& function, const Json& arguments) = 0;

    std::function<void(const std::string& code, const std::string& level)> onStatus;
};

class Outside {
public:
    virtual ~Outside() = default;

    /// The game calls `openOutside`, which vets the address first.
    virtual bool openAddress(const std::string& address) = 0;
    /// Adds a PNG picture under this name, or a numbered one if it is taken. False if it was not saved.
    virtual bool addToAlbum(const std::string& name, std::string_view png) = 0;
    /// Null if the device has no such extension.
    virtual std::shared_ptr<NativeExtension> openExtension(const std::string& id) = 0;
    virtual double secondsSince1970() const = 0;
};

/// Hands a web, mail or store address to the system; any other is refused, since addresses come from the network.
void openOutside(const std::string& address);

} // namespace wok
