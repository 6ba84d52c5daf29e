#include "platform/outside/Painters.h"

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
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace wok::outside {

namespace {

using namespace std::chrono_literals;

constexpr rlim_t kMostMemoryBytes = 320 << 20;
/// Of CPU time, in seconds: a painter that the game failed to kill ends by itself.
constexpr rlim_t kMostCpuSeconds = 3;
/// How often a painter's wait looks whether its picture has been given up.
constexpr auto kLookEvery = 20ms;

/// At most `kMostPainters` at once.
class Places {
public:
    /// False if the painting is given up first.
    bool take(const Painting& painting) {
        std::unique_lock lock(mutex_);
        for (; !painting.givenUp(); freed_.wait_for(lock, kLookEvery)) {
            if (taken_ < kMostPainters) {
                ++taken_;
                return true;
            }
        }
        return false;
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
        if (signal == SIGXCPU) return "it used up its painter's time";
        const char* name = sigabbrev_np(signal);
        return std::string("its painter was ended by SIG") + (name ? name : std::to_string(signal));
    }
    return WEXITSTATUS(status) == 1 ? "it cannot be painted" : "its painter failed";
}

/// One painter, for one picture.
class Painter {
public:
    Painter() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw AssetError("cannot make a socket");
        socket_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Whatever a library of the game left open without close-on-exec.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const std::string program = folders::modules() / painter::kProgram;
        std::string parent = std::to_string(getpid());
        char* arguments[] = {const_cast<char*>(program.c_str()), parent.data(), nullptr};
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, &attributes, arguments, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (failure != 0) {
            pid_ = 0;
            close(socket_);
            throw AssetError("cannot start " + program + ": " + std::strerror(failure));
        }
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() {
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

    /// False if the painter stopped first, or the painting was given up.
    bool send(const void* bytes, std::size_t size, const Painting& painting) {
        return move(size, painting, POLLOUT, [&](std::size_t done) {
            return ::send(socket_, static_cast<const char*>(bytes) + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        });
    }
    bool receive(void* bytes, std::size_t size, const Painting& painting) {
        return move(size, painting, POLLIN, [&](std::size_t done) {
            return recv(socket_, static_cast<char*>(bytes) + done, size - done, MSG_DONTWAIT);
        });
    }

    /// Why it stopped, once it has.
    std::string reap() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return describe(status);
    }

private:
    template <class Step> bool move(std::size_t size, const Painting& painting, short event, Step step) {
        for (std::size_t done = 0; done < size;) {
            if (painting.givenUp()) return false;
            pollfd watched{socket_, event, 0};
            if (poll(&watched, 1, static_cast<int>(kLookEvery.count())) <= 0) continue;
            const ssize_t moved = step(done);
            if (moved == 0 || (moved < 0 && errno != EAGAIN && errno != EINTR)) return false;
            done += static_cast<std::size_t>(std::max<ssize_t>(moved, 0));
        }
        return true;
    }

    pid_t pid_ = 0;
    int socket_ = -1;
};

/// Asks one painter, and takes its answer into `answer`, of `answerSize` bytes.
void ask(const painter::Request& request, std::string_view picture, void* answer, std::size_t answerSize,
         Painting& painting) {
    painting.awaitPainter();
    if (!places().take(painting)) throw AssetError(painting.reason());
    struct Place {
        ~Place() { places().give(); }
    } place;
    painting.takePainter();

    Painter painter;
    if (!painter.limit()) throw AssetError("its painter cannot be limited");
    const bool done = painter.send(&request, sizeof request, painting) &&
                      painter.send(picture.data(), picture.size(), painting) &&
                      painter.receive(answer, answerSize, painting);
    if (done) return;
    if (painting.givenUp()) throw AssetError(painting.reason());
    throw AssetError(painter.reap());
}

} // namespace

Pixels paint(std::string_view picture, double width, double height, const painter::Window& window, Painting& painting) {
    const painter::Request request{.width = width, .height = height, .window = window, .pictureBytes = picture.size()};
    if (!request.isSane()) throw AssetError("it is too large to paint");
    Pixels pixels(window.width, window.height);
    ask(request, picture, pixels.data.data(), pixels.data.size() * 4, painting);
    return pixels;
}

painter::Box measure(std::string_view svg, Painting& painting) {
    const painter::Request request{.kind = painter::Request::Kind::measure, .pictureBytes = svg.size()};
    if (!request.isSane()) throw AssetError("it is too large to read");
    painter::Box box;
    ask(request, svg, &box, sizeof box, painting);
    return box;
}

} // namespace wok::outside
