// Runs the stand-in web host until it is interrupted, and writes settings that point the game at it.
#include "platform/core/Files.h"
#include "platform/system/Arguments.h"
#include "support/host/Cartoons.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <iostream>

namespace {

constexpr const char* kUsage = R"(Usage: standin [--port N] [--settings FILE] [--thumb FILE]
Serves the sample site over HTTPS on 127.0.0.1 until Ctrl+C.
  --port N         default: any free one
  --settings FILE  where to write the game's settings (default: a temporary file)
  --thumb FILE     a picture for the first tile of the promotion column, such as one of tests/support/host/hostile
)";

} // namespace

// Holds back the ending signals, starts the host, writes the settings and then sleeps until a
// signal comes. An exception on the way ends in exit code 1.
int main(int argc, char** argv) try {
    using namespace wok;
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    // Lives as long as main, because the default settings file lies in it while the host serves.
    const test::TempFolder folder;
    // The option's range starts at 1, so 0 can only mean that no port was given and any free one
    // will do.
    const int port = arguments.number("--port", 1, 65535).value_or(0);
    const std::string file = arguments.text("--settings").value_or(folder.path() / "settings.json");
    const std::optional<std::string> thumb = arguments.text("--thumb");
    arguments.finish();

    // Blocked before the host's threads start, so that only `sigwait` takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // A new thread inherits this mask from the thread that creates it. Unblocked, either signal
    // would by default end the process at once, without running destructors.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    test::StandInHost host({.port = port});
    test::serveCartoons(host);
    if (thumb) {
        const std::optional<std::string> picture = readFile(*thumb);
        if (!picture) throw std::runtime_error("cannot read " + *thumb);
        host.serveFirstThumb(*picture);
    }
    // The address is asked of the running host, not made from the option, as the port may have
    // been chosen only at its start.
    const Json settings{{"webHost", host.address()}, {"caFile", host.settings().caFile}};
    // A true result means failure here.
    if (replaceFile(std::filesystem::absolute(file), settings.dump(2)))
        throw std::runtime_error("cannot write " + file);
    // The flush in endl matters: the program blocks next, and buffered text would stay unseen in a
    // pipe.
    std::cout << "Serving " << host.address() << "\nStart the game with: --settings " << file << std::endl;
    int received = 0;
    // Either signal lets main end normally, so the host is destroyed first and the folder after
    // it.
    sigwait(&endings, &received);
} catch (const std::exception& fault) {
    std::cerr << "standin: " << fault.what() << '\n';
    return 1;
}
