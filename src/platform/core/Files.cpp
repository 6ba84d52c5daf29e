#include "platform/core/Files.h"

#include "platform/core/Descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace wok {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

std::error_code lastError() { return {errno, std::system_category()}; }

/// A new file beside the one that it is to replace, open for writing.
int createTemporary(const fs::path& file, fs::path& temporary) {
    static std::atomic<unsigned> made = 0;
    for (int tries = 0; tries < 100; ++tries) {
        temporary = file.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(made++) +
                    std::string(kTemporaryEnd);
        // Never an existing one: neither a pipe that would block, nor a link that leads elsewhere.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

/// So that the new name survives a power cut. Some file systems cannot sync a folder; the file is in place all the
/// same.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> readFile(const fs::path& file, std::uintmax_t sizeLimit, Links links) {
    // Never a pipe or a device, which could block or have no end.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::refused ? O_NOFOLLOW : 0));
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && std::uintmax_t(status.st_size) <= sizeLimit)
        content.emplace();
    // To its end, which lies beyond the size that the system gives for some, as those of processes.
    constexpr std::size_t kPiece = 64 << 10;
    while (content) {
        const std::size_t size = content->size();
        content->resize(size + kPiece);
        const ssize_t got = ::read(fd, content->data() + size, kPiece);
        content->resize(size + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || content->size() > sizeLimit) content.reset();
        if (got <= 0) break;
    }
    ::close(fd);
    // Many files are read and kept, most of them far smaller than the piece that was made room for.
    if (content) content->shrink_to_fit();
    return content;
}

std::error_code replaceFile(const fs::path& file, std::string_view content, const std::function<bool()>& stillWanted) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::path temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0) return lastError();
    if (!writeWhole(fd, content.data(), content.size()) || ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && stillWanted && !stillWanted()) error = std::make_error_code(std::errc::operation_canceled);
    if (!error && ::rename(temporary.c_str(), file.c_str()) == 0) {
        syncFolder(file.parent_path());
        return {};
    }
    if (!error) error = lastError();
    ::unlink(temporary.c_str());
    return error;
}

bool isTemporaryFile(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(kTemporaryEnd)) return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kTemporaryEnd.size());
    const std::size_t mark = stem.rfind('.');
    return mark != std::string_view::npos && mark + 1 < stem.size() &&
           stem.find_first_not_of("0123456789-", mark + 1) == std::string_view::npos;
}

} // namespace wok
