#include "platform/net/Http.h"

#include "platform/clips/ClipLibrary.h"
#include "platform/net/Archive.h"

#include <thread>

namespace wok {

namespace {

constexpr std::size_t kLargestText = 512 << 10;
constexpr std::size_t kLargestPack = 16 << 20;

} // namespace

struct Http::Download {
    Lease owner;
    Callback onDone;
    std::function<void(const std::string&)> onError;
    std::function<void(const std::string&)> onUnreadable;
    std::function<void(double, double)> onProgress;
    std::int64_t reported = 0;

    Connection::Progress progress;
    // The thread's until `finished`.
    std::optional<std::string> error;
    bool unreadable = false;
    std::atomic<bool> finished = false;
    std::jthread thread;
};

Http::Http() {
    stage().on(event::enterFrame, *this, [this] { poll(); });
}

Http::~Http() = default;

void Http::getText(const Owner& owner, const std::string& address, DownloadCallbacks<std::string> callbacks) {
    const auto work = [address](Connection& connection) { return connection.get(address, kLargestText); };
    run(owner, work, std::move(callbacks));
}

void Http::getPack(const Owner& owner, const std::string& address, DownloadCallbacks<Ref<ClipLibrary>> callbacks) {
    const auto work = [address](Connection& connection) {
        return ClipLibrary::fromFiles(readArchive(connection.get(address, kLargestPack)), connection.stopToken());
    };
    run(owner, work, std::move(callbacks));
}

void Http::start(const Owner& owner, std::function<void(Connection&)> work, Callback onDone,
                 std::function<void(const std::string&)> onError, std::function<void(const std::string&)> onUnreadable,
                 std::function<void(double, double)> onProgress) {
    Download& download = downloads_.emplace_back();
    download.owner = owner.lease();
    download.onDone = std::move(onDone);
    download.onError = std::move(onError);
    download.onUnreadable = onUnreadable ? std::move(onUnreadable) : download.onError;
    download.onProgress = std::move(onProgress);
    download.thread = std::jthread(
        [&download, work = std::move(work), caFile = runtime().settings().caFile](const std::stop_token& stop) {
            try {
                Connection connection(caFile, stop, download.progress);
                work(connection);
            } catch (const AnswerTooLarge& fault) {
                download.error = fault.what();
                download.unreadable = true;
            } catch (const HttpError& fault) {
                download.error = fault.what();
            } catch (const std::exception& fault) {
                download.error = fault.what();
                download.unreadable = true;
            }
            download.finished = true;
        });
}

void Http::poll() {
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        Download& download = *it;
        const bool finished = download.finished;
        const std::int64_t loaded = download.progress.loaded;
        if (download.owner.alive() && download.onProgress && std::exchange(download.reported, loaded) != loaded) {
            download.onProgress(static_cast<double>(loaded), static_cast<double>(download.progress.total));
        }
        if (!download.owner.alive()) download.thread.request_stop();
        else if (finished && download.error)
            (download.unreadable ? download.onUnreadable : download.onError)(*download.error);
        else if (finished) download.onDone();
        it = finished ? downloads_.erase(it) : std::next(it);
    }
}

} // namespace wok
