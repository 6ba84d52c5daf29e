// Where the game's files are on this machine.
#pragma once

#include <filesystem>

namespace wok::folders {

/// The assets installed under the program's prefix, else those that the build tree links beside it.
std::filesystem::path assets();
/// The libraries that are loaded on demand: installed under the program's prefix, else beside it in the build tree.
std::filesystem::path modules();
/// The stored records.
std::filesystem::path data();
std::filesystem::path config();

} // namespace wok::folders
