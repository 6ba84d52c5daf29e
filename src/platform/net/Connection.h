// Blocking HTTPS requests with verified certificates, for the thread of a download (see Http.h).
#pragma once

#include <atomic>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace wok {

struct HttpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An answer that arrived larger than its limit: asking again would bring the same.
struct AnswerTooLarge : HttpError {
    AnswerTooLarge() : HttpError("the answer is too large") {}
};

/// Begins the error for an address, or a redirection, that is not HTTPS; the address follows.
inline constexpr std::string_view kUnsupportedProtocol = "The protocol is not supported.: ";

/// Such an address is never reached through a proxy.
bool isOnThisMachine(const std::string& address);
/// The address that `reference` means on the page at `base`.
std::string resolveAddress(const std::string& base, const std::string& reference);

/// Its requests throw HttpError, also as soon as a stop is requested.
class Connection {
public:
    /// In bytes; the total is 0 while it is unknown.
    struct Progress {
        std::atomic<std::int64_t> loaded = 0;
        std::atomic<std::int64_t> total = 0;
    };

    Connection(std::string caFile, std::stop_token stop, Progress& progress)
        : caFile_(std::move(caFile)), stop_(std::move(stop)), progress_(progress) {}

    /// The body of a successful answer of at most `sizeLimit` bytes.
    std::string get(const std::string& address, std::size_t sizeLimit);
    /// Returns if the host gives any answer at all.
    void probe(const std::string& address);
    /// Requested once what is fetched is no longer wanted.
    const std::stop_token& stopToken() const { return stop_; }

private:
    class Request;

    std::string caFile_;
    std::stop_token stop_;
    Progress& progress_;
};

} // namespace wok
