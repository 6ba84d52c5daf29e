// Reads a downloaded zip archive in memory. Entry names are only keys: nothing is written, followed or run.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wok {

/// The plain files by name. Throws std::runtime_error if the archive is damaged or unpacks to too much.
std::map<std::string, std::string> readArchive(std::string_view bytes);

} // namespace wok
