/*
 * Paints a picture by starting a painter process, sending it the request and the picture's bytes
 * over a socket, and reading the finished pixels back. The waits for a place, for sending and for
 * receiving share one Bounds, taken from the thread's Limit or else started with the call. A place
 * is taken before the process starts and given back only after it has been reaped. The process is
 * limited before it gets its first byte.
 */
#include "platform/display/PaintingApart.h"

#include "platform/display/Artwork.h"
#include "platform/system/Folders.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

extern char** environ;

namespace wok::apart {

namespace {

using namespace std::chrono_literals;

// 320 MiB, or 335,544,320 bytes, which still fits the int in which the shift is done.
constexpr rlim_t kMostMemoryBytes = 320 << 20;
/// Of CPU time, in seconds: a painter that the game failed to kill ends by itself.
constexpr rlim_t kMostCpuSeconds = 3;
/// How often a painter's wait looks whether its picture has been given up.
constexpr auto kLookEvery = 20ms;

struct Bounds {
    Clock::time_point deadline;
    const std::atomic<bool>* abandoned = nullptr;

    bool overdue() const { return Clock::now() >= deadline || (abandoned && *abandoned); }
    /// What is left of the time, up to `kLookEvery`, in milliseconds for `poll`.
    int pause() const {
        // Rounding up keeps the last fraction of a millisecond from becoming a wait of 0 that
        // spins: 0.3 ms left gives 1, and 45 ms gives 20. Past the deadline the clamp gives 0,
        // since a negative timeout would make `poll` wait without end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        return static_cast<int>(std::clamp(left, 0ms, std::chrono::milliseconds(kLookEvery)).count());
    }
};

thread_local std::optional<Bounds> tBounds;

/// At most `kMostPainters` at once.
class Places {
public:
    bool take(const Bounds& bounds) {
        std::unique_lock lock(mutex_);
        while (taken_ == kMostPainters) {
            if (bounds.overdue()) return false;
            // Setting `abandoned` notifies nobody, so the wait must end by itself to look at it.
            // After a false return no place is held, and `give` must not be called.
            freed_.wait_for(lock, kLookEvery);
        }
        ++taken_;
        return true;
    }
    void give() {
        const std::lock_guard lock(mutex_);
        --taken_;
        freed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int taken_ = 0;
};

/// Left to the end of the process, with the threads that may be waiting on it.
Places& places() {
    static auto* places = new Places;
    return *places;
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        // The soft CPU limit sends SIGXCPU; the hard one, a second later, sends SIGKILL and gets
        // the general message below.
        if (signal == SIGXCPU) return "it used up its painter's time";
        const char* name = sigabbrev_np(signal);
        return std::string("its painter was ended by SIG") + (name ? name : std::to_string(signal));
    }
    // Even an exit status of 0 counts as failure here, as this is asked only when the pixels did
    // not all arrive.
    return WEXITSTATUS(status) == 1 ? "it cannot be painted" : "its painter failed";
}

/// One painter, for one picture.
class Painter {
public:
    Painter() {
        int ends[2];
        // Close-on-exec keeps both ends out of other programs that the game starts. The copies
        // made by dup2 below lack the flag, so the painter keeps those.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw AssetError("cannot make a socket");
        socket_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        // A spawned process inherits blocked and ignored signals; both are reset so that the
        // painter's limits can end it.
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const std::string program = folders::modules() / painter::kProgram;
        std::string parent = std::to_string(getpid());
        char* arguments[] = {const_cast<char*>(program.c_str()), parent.data(), nullptr};
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, &attributes, arguments, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy left open, the game would not see the connection end when the painter
        // dies, and would wait until the deadline.
        close(ends[1]);
        if (failure != 0) {
            pid_ = 0;
            // The destructor does not run for a constructor that throws, so the socket is closed
            // here.
            close(socket_);
            throw AssetError("cannot start " + program + ": " + std::strerror(failure));
        }
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() {
        // After `reap` the id is 0, and killing process 0 would signal the game's own process
        // group.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(socket_);
    }

    /// Before the painter is given anything to read.
    bool limit() const {
        const auto set = [this](__rlimit_resource resource, rlim_t soft, rlim_t hard) {
            const rlimit value{soft, hard};
            return prlimit(pid_, resource, &value, nullptr) == 0;
        };
        return set(RLIMIT_AS, kMostMemoryBytes, kMostMemoryBytes) &&
               set(RLIMIT_CPU, kMostCpuSeconds, kMostCpuSeconds + 1) && set(RLIMIT_CORE, 0, 0);
    }

    /// False if the painter stopped first, or the time ran out.
    bool send(const char* bytes, std::size_t size, const Bounds& bounds) {
        return move(size, bounds, POLLOUT, [&](std::size_t done) {
            // Without MSG_NOSIGNAL, writing to a painter that has ended would raise SIGPIPE in the
            // game. MSG_DONTWAIT keeps a large send from blocking past the deadline when only part
            // of it fits.
            return ::send(socket_, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        });
    }
    bool receive(char* bytes, std::size_t size, const Bounds& bounds) {
        return move(size, bounds, POLLIN,
                    [&](std::size_t done) { return recv(socket_, bytes + done, size - done, MSG_DONTWAIT); });
    }

    /// Why it stopped, once it has.
    std::string reap() {
        int status = 0;
        // The id is cleared so that the destructor cannot kill another process that has since been
        // given the same number.
        waitpid(std::exchange(pid_, 0), &status, 0);
        return describe(status);
    }

private:
    template <class Step> bool move(std::size_t size, const Bounds& bounds, short event, Step step) {
        for (std::size_t done = 0; done < size;) {
            if (bounds.overdue()) return false;
            pollfd watched{socket_, event, 0};
            // A timeout or an interrupted wait goes round again, to look at the bounds. A hang-up
            // counts as ready, and the step then reports it.
            if (poll(&watched, 1, bounds.pause()) <= 0) continue;
            const ssize_t moved = step(done);
            if (moved == 0 || (moved < 0 && errno != EAGAIN && errno != EINTR)) return false;
            done += static_cast<std::size_t>(std::max<ssize_t>(moved, 0));
        }
        return true;
    }

    pid_t pid_ = 0;
    int socket_ = -1;
};

} // namespace

// Each thread has one slot, so limits do not nest: an inner one replaces the outer, and its end
// leaves none.
Limit::Limit(Clock::time_point deadline, const std::atomic<bool>& abandoned) { tBounds = {deadline, &abandoned}; }

Limit::~Limit() { tBounds.reset(); }

Pixels paint(std::string_view picture, double width, double height, const painter::Window& window) {
    const Bounds bounds = tBounds.value_or(Bounds{Clock::now() + kMostPainting});
    const painter::Request request{.width = width, .height = height, .window = window, .pictureBytes = picture.size()};
    if (!request.isSane()) throw AssetError("it is too large to paint");
    if (!places().take(bounds)) throw AssetError("no painter was free in time");
    // Declared before the painter and so destroyed after it: the place is freed only once the
    // process is gone, which keeps the count of processes within `kMostPainters`.
    struct Place {
        ~Place() { places().give(); }
    } place;

    Painter painter;
    if (!painter.limit()) throw AssetError("its painter cannot be limited");
    Pixels pixels(window.width, window.height);
    // The request goes first because it holds the length of the picture that follows. It travels
    // as raw memory, so both programs must agree on its layout.
    const bool done = painter.send(reinterpret_cast<const char*>(&request), sizeof request, bounds) &&
                      painter.send(picture.data(), picture.size(), bounds) &&
                      painter.receive(reinterpret_cast<char*>(pixels.data.data()), pixels.data.size() * 4, bounds);
    if (done) return pixels;
    // Asked before the deadline, because `overdue` is true for an abandoned picture too. What
    // remains after both is a painter that stopped by itself.
    if (bounds.abandoned && *bounds.abandoned) throw AssetError("it was given up");
    if (bounds.overdue()) {
        throw AssetError("it took over " + std::to_string(kMostPainting.count() / 1000) + " s to paint");
    }
    throw AssetError(painter.reap());
}

} // namespace wok::apart
