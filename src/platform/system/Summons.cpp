#include "platform/system/Summons.h"

#include "platform/core/Files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace wok::summons {

namespace {

constexpr int kSignal = SIGUSR1;

std::atomic<bool> pending = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

/// The name that the kernel gives the process: that of its program.
std::string nameOf(const std::string& process) { return readFile("/proc/" + process + "/comm").value_or(""); }

} // namespace

void listen() {
    struct sigaction action {};
    action.sa_handler = [](int) { pending = true; };
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(kSignal, &action, nullptr);
}

bool taken() { return pending.exchange(false); }

bool send(int process) {
    // Another program that has come by the same number would be ended by the signal.
    if (process <= 0 || process == ::getpid() || nameOf(std::to_string(process)) != nameOf("self")) return false;
    return ::kill(process, kSignal) == 0;
}

} // namespace wok::summons
