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

} // namespace

fs::path assets() {
    std::error_code error;
    fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/little-wok";
    return fs::is_directory(installed, error) ? installed : fs::path(WOK_SOURCE_ASSETS);
}

fs::path data() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path config() { return userFolder("XDG_CONFIG_HOME", ".config"); }

} // namespace wok::folders
