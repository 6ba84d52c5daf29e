#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace wok::test {
namespace {

TEST(StoreTest, AProcessKilledWhileItSavesLeavesAWholeRecord) {
    const TempFolder folder;
    const Rig rig({.dataFolder = folder.path()});
    const auto record = [](int n) { return Json{{"n", n}, {"filler", std::string(50'000 + n % 7 * 9'000, 'x')}}; };
    runtime().store().write("pile", record(0));
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int n = 1;; ++n) runtime().store().write("pile", record(n));
        }
        usleep(random.between(0, 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const Json stored = rig.stored("pile");
        ASSERT_EQ(stored, record(stored.at("n")));
    }
}

} // namespace
} // namespace wok::test
