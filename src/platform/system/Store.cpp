#include "platform/system/Store.h"

#include "platform/Runtime.h"
#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace wok {

namespace fs = std::filesystem;

struct Store::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    /// For the saver, in turn; a newer text of a record replaces one that still waits.
    std::map<std::string, std::string> waiting;
    /// The one that the saver is writing.
    std::map<std::string, std::string>::node_type saving;
    /// Kept for the exit: those written later, and those whose write failed.
    std::map<std::string, std::string> later;
    /// Failed writes, with their reasons, that the game thread has yet to trace.
    std::vector<std::string> failures;
    /// The saver writes what waits, then stops.
    bool ending = false;
    /// The exit has stopped waiting: the saver puts no more files in place.
    bool abandoned = false;
};

namespace {

std::string textOf(const Json& record) { return record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"; }

} // namespace

void Store::save(Queue& queue, const fs::path& folder) {
    std::unique_lock lock(queue.mutex);
    for (;;) {
        queue.changed.wait(lock, [&] { return !queue.waiting.empty() || queue.ending; });
        if (queue.waiting.empty() || queue.abandoned) return;
        queue.saving = queue.waiting.extract(queue.waiting.begin());
        const std::string& name = queue.saving.key();
        lock.unlock();
        // A newer text that came while this one was made safe makes it obsolete.
        const std::error_code error = replaceFile(folder / (name + ".json"), queue.saving.mapped(), [&] {
            const std::lock_guard checking(queue.mutex);
            return !queue.abandoned && !queue.waiting.contains(name);
        });
        lock.lock();
        auto saved = std::move(queue.saving);
        const bool obsolete = queue.waiting.contains(saved.key()) || queue.later.contains(saved.key());
        if (error && error != std::errc::operation_canceled && !obsolete) {
            queue.failures.push_back(saved.key() + ": " + error.message());
            queue.later.insert(std::move(saved));
        }
        queue.changed.notify_all();
    }
}

Store::Store(fs::path folder, bool keeping)
    : folder_(std::move(folder)), keeping_(keeping), queue_(std::make_shared<Queue>()) {
    if (!keeping_) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (isTemporaryFile(entry.path()) && !entry.is_directory(error)) fs::remove(entry.path(), error);
    }
    saver_ = std::jthread([queue = queue_, folder = folder_] { save(*queue, folder); });
}

Store::~Store() {
    if (!keeping_) return;
    std::unique_lock lock(queue_->mutex);
    // Only the newest text of each record goes to disk: what is kept for the exit is newer than what waits.
    queue_->later.merge(queue_->waiting);
    queue_->waiting = std::exchange(queue_->later, {});
    queue_->ending = true;
    queue_->changed.notify_all();
    const bool saved =
        queue_->changed.wait_for(lock, kExitWait, [this] { return queue_->waiting.empty() && queue_->saving.empty(); });
    for (const auto& [name, text] : queue_->waiting)
        queue_->failures.push_back(name + ": the disk did not answer in time");
    if (!queue_->saving.empty()) queue_->failures.push_back(queue_->saving.key() + ": the disk did not answer in time");
    queue_->abandoned = true;
    lock.unlock();
    // A saver still held by the disk ends with the process; what it was writing keeps its old file.
    saved ? saver_.join() : saver_.detach();
    traceFailures();
}

Json Store::read(const std::string& name, const std::function<bool(const Json&)>& isSound) {
    std::optional<std::string> text;
    {
        const std::lock_guard lock(queue_->mutex);
        // One kept for the exit is newer than one that waits, which is newer than the one on its way.
        for (const auto* texts : {&queue_->later, &queue_->waiting}) {
            if (const auto found = texts->find(name); !text && found != texts->end()) text = found->second;
        }
        if (!text && !queue_->saving.empty() && queue_->saving.key() == name) text = queue_->saving.mapped();
    }
    const bool onDisk = !text;
    if (onDisk) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(fileOf(name), error))) return nullptr;
        text = readFile(fileOf(name), kLargestRecord, Links::refused);
    }
    std::string reason = "not a plain readable file of at most " + std::to_string(kLargestRecord) + " bytes";
    if (text) {
        try {
            Json record = Json::parse(*text);
            if (record.is_object() && isSound(record)) return record;
            reason = "impossible values";
        } catch (const Json::exception& fault) {
            reason = fault.what();
        }
    }
    trace("damaged record " + name + ": " + reason);
    if (onDisk && keeping_) setAside(name);
    return nullptr;
}

void Store::setAside(const std::string& name) {
    // Numbered upwards, so that the lowest is the oldest; one from before the numbering is older still.
    const std::string file = fileOf(name).filename().string();
    const std::string kept = ".damaged";
    std::map<int, fs::path> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string other = entry.path().filename().string();
        if (other == file + kept) copies[0] = entry.path();
        if (!other.starts_with(file + ".") || !other.ends_with(kept)) continue;
        const std::string number = other.substr(file.size() + 1, other.size() - file.size() - 1 - kept.size());
        if (!number.empty() && number.size() < 9 && number.find_first_not_of("0123456789") == std::string::npos)
            copies[std::stoi(number)] = entry.path();
    }
    const int next = copies.empty() ? 1 : copies.rbegin()->first + 1;
    fs::rename(fileOf(name), folder_ / (file + "." + std::to_string(next) + kept), error);
    if (error) return trace("cannot set aside record " + name + ": " + error.message());
    for (auto oldest = copies.begin(); std::ssize(copies) >= kDamagedKept; oldest = copies.erase(oldest)) {
        fs::remove_all(oldest->second, error);
    }
}

void Store::write(const std::string& name, const Json& record) {
    if (!keeping_) return writeLater(name, record);
    std::string text = textOf(record);
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->later.erase(name);
        queue_->waiting[name] = std::move(text);
    }
    queue_->changed.notify_all();
    traceFailures();
}

void Store::writeLater(const std::string& name, const Json& record) {
    std::string text = textOf(record);
    const std::lock_guard lock(queue_->mutex);
    queue_->later[name] = std::move(text);
}

void Store::flush() {
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [this] { return queue_->waiting.empty() && queue_->saving.empty(); });
}

void Store::traceFailures() {
    std::vector<std::string> failed;
    {
        const std::lock_guard lock(queue_->mutex);
        failed = std::exchange(queue_->failures, {});
    }
    for (const std::string& failure : failed) trace("cannot write record " + failure);
}

} // namespace wok
