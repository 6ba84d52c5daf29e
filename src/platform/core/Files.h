// Whole-file reading and crash-safe writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wok {

std::optional<std::string> readFile(const std::filesystem::path& file);
/// Whatever happens, the file afterwards holds either all of its old content or all of the new.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace wok
