// Named records that outlive the run, one JSON file each.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace wok {

using Json = nlohmann::json;

/// Files are written on a thread of their own, since making one safe on disk can take longer than several frames.
class Store {
public:
    /// Records are a few hundred bytes.
    static constexpr std::uintmax_t kLargestRecord = 64 << 10;
    /// Of the copies of one record that were set aside; the oldest goes first.
    static constexpr int kDamagedKept = 3;
    /// How long the exit waits for the disk. A record that is not on it by then keeps its old file, whole.
    static constexpr std::chrono::milliseconds kExitWait{1200};

    /// Clears away the temporary files that a process killed while it saved left. One that does not keep its records
    /// only reads the folder: what is written stays in memory, for the reads that follow.
    explicit Store(std::filesystem::path folder, bool keeping = true);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// Writes the newest text of each record that waits or is kept for the exit, for at most `kExitWait`.
    ~Store();

    /// The record, or null if there is none. It does not wait for the disk: a record that is still being written is
    /// read from memory. One that is not a readable file of at most `kLargestRecord` bytes, not a JSON object, or that
    /// `isSound` rejects or throws on, is set aside as `<name>.json.<n>.damaged`, numbered upwards, and counts as
    /// absent; so is a link in place of the file, which is not followed.
    Json read(const std::string& name, const std::function<bool(const Json&)>& isSound);
    /// Soon replaces the file whole. A write that fails leaves the old file whole, and is tried again at exit.
    void write(const std::string& name, const Json& record);
    /// Keeps the record for the exit, unless a `write` comes first.
    void writeLater(const std::string& name, const Json& record);
    /// Waits until every record written so far is on disk, or has failed.
    void flush();

private:
    /// What the saver shares with the store; the saver keeps it if the exit cannot wait for it.
    struct Queue;

    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }
    /// The saver's thread.
    static void save(Queue& queue, const std::filesystem::path& folder);
    void setAside(const std::string& name);
    void traceFailures();

    std::filesystem::path folder_;
    bool keeping_;
    std::shared_ptr<Queue> queue_;
    std::jthread saver_;
};

} // namespace wok
