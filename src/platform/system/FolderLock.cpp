#include "platform/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

namespace wok {

namespace {

int holderIn(int descriptor) {
    char text[24]{};
    if (::pread(descriptor, text, sizeof text - 1, 0) <= 0) return 0;
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return 0;
    }
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ".lock";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A link, symbolic or hard, leads to someone else's file: it goes, and a file of the lock's own takes its place.
    // Neither a pipe nor a device holds the opening up. Not handed on to the programs that the process starts, which
    // could outlive it.
    int fault = ELOOP;
    for (int tries = 0; tries < 3; ++tries) {
        descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (descriptor_ < 0) {
            fault = errno;
            if (fault == ELOOP && ::unlink(file.c_str()) == 0) continue;
            break;
        }
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
            fault = EINVAL;
            break;
        }
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            fault = errno;
            break;
        }
        if (status.st_nlink <= 1) {
            // For a second start, which calls this process to the front; without it, that start only says why it
            // ends. Written before the rest is cut, so that on a full disk the old block is written over; where even
            // that fails, no number is left that names another process.
            const std::string holder = std::to_string(::getpid()) + "\n";
            const bool written = ::pwrite(descriptor_, holder.data(), holder.size(), 0) == std::ssize(holder);
            std::ignore = ::ftruncate(descriptor_, written ? static_cast<off_t>(holder.size()) : 0);
            return;
        }
        ::close(std::exchange(descriptor_, -1));
        if (::unlink(file.c_str()) != 0) {
            fault = errno;
            break;
        }
    }
    const int holder = descriptor_ >= 0 && fault == EWOULDBLOCK ? holderIn(descriptor_) : 0;
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (fault == EWOULDBLOCK)
        throw Taken("another copy is already running with the records in " + folder.string(), holder);
    throw Unusable("cannot lock the records in " + folder.string() + ": " + file.filename().string() + ": " +
                   (fault == EINVAL ? "not a plain file" : std::strerror(fault)));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace wok
