#include "platform/net/Connection.h"

#include "platform/core/Releaser.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <memory>

namespace wok {

namespace {

constexpr int kMostRedirections = 5;
/// A host that takes this long to connect, or then to send anything, has failed.
constexpr long kPatienceSeconds = 20;
constexpr int kPollMs = 1000;

using Url = std::unique_ptr<CURLU, Releaser<curl_url_cleanup>>;

std::string partOf(const Url& url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, 0);
    const std::unique_ptr<char, Releaser<curl_free>> owned(text);
    return text ? text : "";
}

bool setAddress(const Url& url, const std::string& address) {
    return curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

} // namespace

bool isOnThisMachine(const std::string& address) {
    const Url url(curl_url());
    setAddress(url, address);
    const std::string host = partOf(url, CURLUPART_HOST);
    return host == "127.0.0.1" || host == "localhost";
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    const auto mark = reference.find_first_of(":/?#");
    if (mark != std::string::npos && reference[mark] == ':') return reference;
    const Url url(curl_url());
    return setAddress(url, base) && setAddress(url, reference) ? partOf(url, CURLUPART_URL) : reference;
}

class Connection::Request {
public:
    Request(Connection& connection, const std::string& address, std::size_t sizeLimit)
        : connection_(connection), sizeLimit_(sizeLimit) {
        if (!address.starts_with("https://")) throw HttpError(std::string(kUnsupportedProtocol) + address);
        if (!easy_ || !multi_) throw HttpError("cannot make a request");
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
        set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sizeLimit));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that is under way.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Request::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_OPENSOCKETFUNCTION, &Request::openSocket);
        if (!connection.caFile_.empty()) set(CURLOPT_CAINFO, connection.caFile_.c_str());
        if (isOnThisMachine(address)) set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }

    /// Closed on exec, so that no program that the game starts holds it.
    static curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address) {
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    template <class Value> void set(CURLoption option, Value value) { curl_easy_setopt(easy_.get(), option, value); }

    template <class Value> Value info(CURLINFO which) const {
        Value value{};
        curl_easy_getinfo(easy_.get(), which, &value);
        return value;
    }

    std::string perform() {
        const CURLcode code = transfer();
        if (code == CURLE_OK) return std::move(body_);
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) throw AnswerTooLarge();
        throw HttpError(curl_easy_strerror(code));
    }

private:
    CURLcode transfer() {
        const std::stop_token& stop = connection_.stop_;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        curl_multi_add_handle(multi_.get(), easy_.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMs, nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return code;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& request = *static_cast<Request*>(self);
        if (request.body_.size() + count > request.sizeLimit_) return 0;
        request.body_.append(bytes, count);
        Progress& progress = request.connection_.progress_;
        progress.total = std::max<curl_off_t>(0, request.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        progress.loaded = std::ssize(request.body_);
        return count;
    }

    Connection& connection_;
    std::size_t sizeLimit_;
    std::string body_;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy_{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi_{curl_multi_init()};
};

std::string Connection::get(const std::string& address, std::size_t sizeLimit) {
    constexpr long kOk = 200;
    std::string target = address;
    for (int redirections = 0; redirections <= kMostRedirections; ++redirections) {
        Request request(*this, target, sizeLimit);
        std::string body = request.perform();
        const long status = request.info<long>(CURLINFO_RESPONSE_CODE);
        if (status == kOk) return body;
        const char* next = request.info<const char*>(CURLINFO_REDIRECT_URL);
        if (!next) throw HttpError("the host answered " + std::to_string(status));
        target = next;
    }
    throw HttpError("too many redirections");
}

void Connection::probe(const std::string& address) {
    Request request(*this, address, 0);
    request.set(CURLOPT_NOBODY, 1L);
    request.perform();
}

} // namespace wok
