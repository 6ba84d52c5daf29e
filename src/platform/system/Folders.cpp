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

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// An installed program finds its files under its own prefix; one in the build tree finds them beside itself.
fs::path installedOrBeside(const char* underPrefix, const char* inBuildTree) {
    const fs::path program = programFolder();
    const fs::path installed = program.parent_path() / underPrefix;
    std::error_code error;
    return fs::is_directory(installed, error) ? installed : program / inBuildTree;
}

} // namespace

fs::path assets() { return installedOrBeside("share/little-wok", "assets"); }

fs::path modules() { return installedOrBeside("lib/little-wok", "."); }

fs::path data() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path config() { return userFolder("XDG_CONFIG_HOME", ".config"); }

} // namespace wok::folders
