// Where the game's files are on this machine.
#pragma once

#include <filesystem>

namespace wok::folders {

/// The installed assets beside the program, else those of the source tree that it was built from.
std::filesystem::path assets();
/// The libraries that are loaded on demand: installed beside the program, else where they were built.
std::filesystem::path modules();
/// The stored records.
std::filesystem::path data();
std::filesystem::path config();

} // namespace wok::folders
