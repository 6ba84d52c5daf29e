#include "platform/system/DesktopOutside.h"

#include <SDL.h>
#include <gio/gio.h>
#include <glib.h>

#include <chrono>

namespace wok {

namespace fs = std::filesystem;

namespace {

fs::path picturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return chosen ? fs::path(chosen) : fs::path(g_get_home_dir()) / "Pictures";
}

/// SDL cannot tell: it hands any address to the desktop's opener, which may give a store address to a browser.
bool hasProgramFor(const std::string& address) {
    const std::string scheme = address.substr(0, address.find(':'));
    GAppInfo* program = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (program) g_object_unref(program);
    return program != nullptr;
}

} // namespace

// SDL passes the address as one argument to the desktop's opener, and does not wait for it.
bool DesktopOutside::openAddress(const std::string& address) {
    return hasProgramFor(address) && SDL_OpenURL(address.c_str()) == 0;
}

bool DesktopOutside::addToAlbum(const std::string& name, std::string_view png) {
    const fs::path folder = album_.empty() ? picturesFolder() : album_;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (int number = 1;; ++number) {
        const fs::path path = folder / (name + (number > 1 ? "-" + std::to_string(number) : "") + ".png");
        // With "x" the opening fails if the file exists; with "e" no program that the game starts holds it.
        std::FILE* file = std::fopen(path.c_str(), "wbxe");
        if (!file && errno == EEXIST) continue;
        if (!file) return false;
        const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
        if (std::fclose(file) == 0 && written) return true;
        fs::remove(path, ignored);
        return false;
    }
}

double DesktopOutside::secondsSince1970() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace wok
