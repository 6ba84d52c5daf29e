// What the game may know about the machine it runs on and about its own package.
#pragma once

#include <filesystem>
#include <string>

namespace wok {

struct Device {
    std::string os = "Linux";
    std::string manufacturer = "Linux desktop";
    /// As in "zh-CN".
    std::string language = "en";
    /// Pixels per inch of a screen that is touched; with a mouse no finger hides anything, which 72 stands for.
    double dpi = 72;
    bool hasTouch = false;
    /// Whether video can show beneath the display tree.
    bool hasVideoPlane = true;
};

/// "zh_CN.UTF-8" gives "zh-CN".
std::string languageOfLocale(std::string_view locale);
/// From the locale variables of the environment.
std::string systemLanguage();

struct AppDescriptor {
    std::string id;
    std::string versionNumber;
    std::string aspectRatio;

    /// Reads `application.json` of the assets.
    static AppDescriptor load(const std::filesystem::path& assets);
};

} // namespace wok
