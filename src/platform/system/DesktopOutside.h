// The outside world of a desktop: the default browser, the user's Pictures folder, and no native extensions.
#pragma once

#include "platform/system/Outside.h"

namespace wok {

class DesktopOutside : public Outside {
public:
    /// An empty `album` stands for the user's Pictures folder.
    explicit DesktopOutside(std::filesystem::path album = {}) : album_(std::move(album)) {}

    bool openAddress(const std::string& address) override;
    bool addToAlbum(const std::string& name, std::string_view png) override;
    std::shared_ptr<NativeExtension> openExtension(const std::string&) override { return nullptr; }
    double secondsSince1970() const override;

private:
    std::filesystem::path album_;
};

} // namespace wok
