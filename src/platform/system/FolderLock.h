// Keeps a folder for one process at a time.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace wok {

/// Held until it is destroyed or the process ends, however it ends. The lock file names the process that holds it.
class FolderLock {
public:
    /// What the constructor throws when another process holds the folder.
    struct Taken : std::runtime_error {
        Taken(const std::string& what, int holder) : std::runtime_error(what), holder(holder) {}
        /// The process that holds it, or 0 where that is not known.
        int holder;
    };
    /// What it throws where no lock can be made there at all: a folder that cannot be written, say.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Taken if another process holds the folder, and Unusable if it cannot be locked. A link in place of the
    /// lock file is replaced, never written through.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

} // namespace wok
