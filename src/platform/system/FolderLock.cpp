#include "platform/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
    // Not handed on to the programs that the process starts, which could outlive it.
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        // For a second start, which calls this process to the front. Without it, that start only says why it ends.
        const std::string holder = std::to_string(::getpid()) + "\n";
        if (::ftruncate(descriptor_, 0) == 0) std::ignore = ::pwrite(descriptor_, holder.data(), holder.size(), 0);
        return;
    }
    const int fault = errno;
    const int holder = descriptor_ >= 0 && fault == EWOULDBLOCK ? holderIn(descriptor_) : 0;
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (fault == EWOULDBLOCK)
        throw Taken("another copy is already running with the records in " + folder.string(), holder);
    // Unlocked, two copies would each overwrite what the other stored.
    throw std::runtime_error("cannot lock the records in " + folder.string() + ": " + file.filename().string() + ": " +
                             std::strerror(fault));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace wok
