#include "platform/system/Store.h"

#include "platform/Runtime.h"
#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

namespace wok {

namespace {

std::string textOf(const Json& record) { return record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"; }

} // namespace

Store::Store(std::filesystem::path folder)
    : folder_(std::move(folder)), saver_([this](const std::stop_token& stop) { save(stop); }) {}

Store::~Store() {
    saver_.request_stop();
    // The saver empties the queue before it stops.
    saver_.join();
    for (const auto& [name, text] : unsaved_) replaceFile(fileOf(name), text);
}

Json Store::read(const std::string& name, const std::function<bool(const Json&)>& isSound) {
    flush();
    const std::optional<std::string> text = readFile(fileOf(name));
    if (!text) return nullptr;
    std::string reason = "impossible values";
    try {
        Json record = Json::parse(*text);
        if (record.is_object() && isSound(record)) return record;
    } catch (const Json::exception& error) {
        reason = error.what();
    }
    trace("damaged record " + name + ": " + reason);
    std::error_code ignored;
    std::filesystem::rename(fileOf(name), fileOf(name).string() + ".damaged", ignored);
    return nullptr;
}

void Store::write(const std::string& name, const Json& record) {
    std::string text = textOf(record);
    std::vector<std::string> failed;
    {
        const std::lock_guard lock(mutex_);
        failed = std::exchange(failures_, {});
        unsaved_.erase(name);
        queued_[name] = std::move(text);
    }
    changed_.notify_all();
    for (const std::string& failure : failed) trace("cannot write record " + failure);
}

void Store::writeLater(const std::string& name, const Json& record) {
    std::string text = textOf(record);
    const std::lock_guard lock(mutex_);
    unsaved_[name] = std::move(text);
}

void Store::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty() && !saving_; });
}

void Store::save(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queued_.empty(); })) {
        auto next = queued_.extract(queued_.begin());
        saving_ = true;
        lock.unlock();
        const bool saved = replaceFile(fileOf(next.key()), next.mapped());
        lock.lock();
        saving_ = false;
        // A newer text, waiting or kept for the exit, makes a failed one obsolete.
        if (!saved && !queued_.contains(next.key()) && !unsaved_.contains(next.key())) {
            failures_.push_back(next.key());
            unsaved_.insert(std::move(next));
        }
        changed_.notify_all();
    }
}

} // namespace wok
