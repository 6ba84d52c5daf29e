#include "platform/system/Tethered.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace wok {

void runTethered(const std::function<void()>& work) {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return work();
    if (child == 0) {
        // A group of its own, which it ends whole when the parent's death is signalled to it.
        ::setpgid(0, 0);
        struct sigaction ending {};
        ending.sa_handler = [](int) { ::kill(0, SIGKILL); };
        sigemptyset(&ending.sa_mask);
        ::sigaction(SIGTERM, &ending, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        work();
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace wok
