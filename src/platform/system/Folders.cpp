#include "platform/system/Folders.h"

#include <cstdlib>

namespace wok::folders {

namespace fs = std::filesystem;

namespace {

fs::path userFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "little-wok";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "little-wok";
}

fs::path installedOr(const char* underPrefix, const char* fallback) {
    std::error_code error;
    fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / underPrefix;
    return fs::is_directory(installed, error) ? installed : fs::path(fallback);
}

} // namespace

fs::path assets() { return installedOr("share/little-wok", WOK_SOURCE_ASSETS); }

fs::path modules() { return installedOr("lib/little-wok", WOK_BUILT_MODULES); }

fs::path data() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path config() { return userFolder("XDG_CONFIG_HOME", ".config"); }

} // namespace wok::folders
