#include "support/host/StandInHost.h"

#include "platform/system/Folders.h"
#include "support/host/Certificate.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace wok::test {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr int kPatienceSeconds = 60;

} // namespace

struct StandInHost::Server {
    HostOptions options;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;

    /// Guards all below.
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::map<std::string, std::shared_ptr<const Reply>> replies;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::vector<std::string>> requests;

    /// False if the host stops first.
    bool waitUntilLifted(const std::string& path, Fault fault) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || faults[path] != fault; });
        return !stopping;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        std::unique_lock lock(mutex);
        requests[path].push_back(request.target);
        const Fault fault = faults[path];
        const std::shared_ptr<const Reply> reply = replies[path];
        lock.unlock();

        if (fault == Fault::ServerError || (fault == Fault::Hang && !waitUntilLifted(path, fault))) {
            response.status = 500;
        } else if (!reply) {
            response.status = 404;
        } else if (!reply->redirect.empty()) {
            response.set_redirect(reply->redirect);
        } else if (fault == Fault::Endless) {
            response.set_chunked_content_provider(reply->type, [](std::size_t, httplib::DataSink& sink) {
                const std::string blanks(1 << 16, ' ');
                return sink.write(blanks.data(), blanks.size());
            });
        } else if (!reply->body.empty()) {
            const auto send = [this, reply, fault, path](std::size_t from, std::size_t count, httplib::DataSink& sink) {
                const std::size_t half = reply->body.size() / 2;
                if (fault == Fault::Stall || fault == Fault::CutOff) {
                    if (from < half) count = std::min(count, half - from);
                    else if (fault == Fault::CutOff || !waitUntilLifted(path, fault)) return false;
                }
                return sink.write(reply->body.data() + from, count);
            };
            response.set_content_provider(reply->body.size(), reply->type, send);
        }
    }
};

StandInHost::StandInHost(HostOptions options) : server_(std::make_unique<Server>()) {
    server_->options = options;
    makeCertificate(folder_.path() / "certificate.pem", folder_.path() / "key.pem");
    start();
    serveSampleSite();
}

StandInHost::~StandInHost() { stop(); }

void StandInHost::start() {
    Server& server = *server_;
    server.stopping = false;
    server.http = server.options.secure ? std::make_unique<httplib::SSLServer>(settings().caFile.c_str(),
                                                                               (folder_.path() / "key.pem").c_str())
                                        : std::make_unique<httplib::Server>();
    // An idle connection would hold up `stop`.
    server.http->set_keep_alive_max_count(1);
    // The usual five seconds can pass on a busy machine.
    server.http->set_keep_alive_timeout(kPatienceSeconds);
    server.http->set_read_timeout(kPatienceSeconds);
    server.http->set_write_timeout(kPatienceSeconds);
    server.http->set_tcp_nodelay(true);
    server.http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.http->Get(".*", [&server](const auto& request, auto& response) { server.answer(request, response); });

    int& port = server.options.port;
    const bool bound =
        port ? server.http->bind_to_port(kLoopback, port) : (port = server.http->bind_to_any_port(kLoopback)) > 0;
    if (!bound) throw std::runtime_error("cannot listen on " + address());
    server.listener = std::thread([&server] { server.http->listen_after_bind(); });
    while (!server.http->is_running()) std::this_thread::yield();
}

void StandInHost::stop() {
    if (!server_->listener.joinable()) return;
    {
        const std::lock_guard lock(server_->mutex);
        server_->stopping = true;
    }
    server_->changed.notify_all();
    server_->http->stop();
    server_->listener.join();
}

void StandInHost::serveSampleSite() {
    const std::map<std::string, std::string> typeByExtension{
        {".php", kJson}, {".json", kJson}, {".html", "text/html; charset=utf-8"}, {".css", "text/css"}};
    constexpr std::string_view kPlaceholder = "{host}";
    for (auto [name, text] : filesUnder(WOK_SAMPLE_SITE)) {
        for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at)) {
            text.replace(at, kPlaceholder.size(), address());
        }
        const std::filesystem::path file = "/" + name;
        const std::filesystem::path path = file.stem() == "index" ? file.parent_path() / "" : file;
        serve(path, {text, typeByExtension.at(file.extension())});
    }
    const auto icons = filesUnder(folders::assets() / "pictures/services/apps");
    serve(kLibraryPath, {zipOf(icons), "application/zip"});
    for (const auto& [name, svg] : icons) serve("/appresource/icons/" + name, {svg, "image/svg+xml"});
}

void StandInHost::serveFirstThumb(const std::string& picture) {
    auto icons = filesUnder(folders::assets() / "pictures/services/apps");
    icons["train.svg"] = picture;
    serve(kLibraryPath, {zipOf(icons), "application/zip"});
}

std::map<std::string, std::string> StandInHost::hostilePictures() {
    return filesUnder(std::filesystem::path(WOK_SAMPLE_SITE).parent_path() / "hostile");
}

std::string StandInHost::address(const std::string& path) const {
    const HostOptions& options = server_->options;
    return std::string(options.secure ? "https://" : "http://") + kLoopback + ":" + std::to_string(options.port) + path;
}

Settings StandInHost::settings() const { return {.webHost = address(), .caFile = folder_.path() / "certificate.pem"}; }

void StandInHost::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(server_->mutex);
    server_->replies[path] = std::make_shared<Reply>(std::move(reply));
}

void StandInHost::patchAppInfo(const Json& patch) {
    const std::lock_guard lock(server_->mutex);
    std::shared_ptr<const Reply>& reply = server_->replies[kAppInfoPath];
    Json information = Json::parse(reply->body);
    information.merge_patch(patch);
    reply = std::make_shared<Reply>(Reply{information.dump(), kJson});
}

void StandInHost::inject(const std::string& path, Fault fault) {
    const std::lock_guard lock(server_->mutex);
    server_->faults[path] = fault;
    server_->changed.notify_all();
}

std::vector<std::string> StandInHost::requests(const std::string& path) const {
    const std::lock_guard lock(server_->mutex);
    return server_->requests[path];
}

} // namespace wok::test
