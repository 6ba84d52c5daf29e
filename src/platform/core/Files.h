// Whole-file reading and crash-safe writing.
#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace wok {

/// Whether a symbolic link in place of a file is followed to what it names.
enum class Links { followed, refused };

/// Nothing if it is not a file that can be read, or if it holds more than `sizeLimit` bytes.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::uintmax_t sizeLimit = std::numeric_limits<std::uintmax_t>::max(),
                                    Links links = Links::followed);
/// Whatever happens, the file afterwards holds either all of its old content or all of the new. The new content goes
/// into a temporary file of a name that nothing else holds, so whatever lies about cannot block or stop it. Once it is
/// safe on disk, `stillWanted` may call the replacement off: it then gives `operation_canceled`.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content,
                            const std::function<bool()>& stillWanted = {});
/// Whether the name is one that `replaceFile` gives its temporary files, which a process killed in its midst leaves.
bool isTemporaryFile(const std::filesystem::path& file);

} // namespace wok
