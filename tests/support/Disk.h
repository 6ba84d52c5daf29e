// Stands between the program and the disk under one folder, as a slow or failing disk would.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace wok::test {

/// Notes what is synced and renamed in the folder, in turn, and can make the syncs of new files slow, hold them until
/// it is told to let go, or fail them. One at a time.
class Disk {
public:
    explicit Disk(const std::filesystem::path& folder);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    /// Lets go, and waits until no thread is held any longer.
    ~Disk();

    void hold() { held_ = true; }
    void release() { held_ = false; }
    void slow(std::chrono::milliseconds each) { slowness_ = each; }
    /// Each sync of a new file then fails as a broken disk's does.
    void fail(bool failing) { failing_ = failing; }
    /// False if nothing came to be held.
    bool waitUntilHeld() const;
    /// As "sync a" for the new file of the record a, "put a" when it takes the old one's place, and "sync folder".
    std::vector<std::string> seen() const;
    /// The last new file that was synced.
    std::filesystem::path lastTemporary() const;

    /// What the calls to the disk go through; false for one that fails.
    static bool pass(const char* what, const std::filesystem::path& file);

private:
    bool syncNew(const std::filesystem::path& file);
    void note(std::string line);

    std::filesystem::path folder_;
    std::atomic<bool> held_ = false;
    std::atomic<bool> failing_ = false;
    std::atomic<std::chrono::milliseconds> slowness_{std::chrono::milliseconds(0)};
    std::atomic<int> holding_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
    std::filesystem::path lastTemporary_;
};

} // namespace wok::test
