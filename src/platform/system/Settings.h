// What whoever ships the game can set without rebuilding it; the README lists the keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wok {

struct Settings {
    /// Base address of the maker's host; empty for none, and then no connection is ever opened.
    std::string webHost;
    /// A certificate to trust.
    std::string caFile;
    std::int64_t storeId = 0;
    std::string packageId = "example.quillmere.littlewok";
    /// What the packager puts before the application's id.
    std::string packagerPrefix;
    /// Of the store's review pages on iOS.
    std::string storeHost = "store.example";
    std::string adExtensionId = "example.quillmere.ads";
    /// Paints each frame whole, where painting only what changed leaves faults on the screen.
    bool paintWhole = false;
    /// Whether each frame is swapped whole, in step with the display, rather than only what changed copied to it;
    /// unset, the renderer decides: whole on a graphics card, and what changed where the CPU draws.
    std::optional<bool> swapWhole;

    /// Throws std::runtime_error with one line that names the file and the fault.
    static Settings load(const std::filesystem::path& file);
};

} // namespace wok
