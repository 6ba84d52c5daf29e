#include "platform/core/Files.h"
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
    Rig rig({.dataFolder = folder.path()});
    const auto record = [](int n) { return Json{{"n", n}, {"filler", std::string(50'000 + n % 7 * 9'000, 'x')}}; };
    runtime().store().write("pile", record(0));
    runtime().store().flush();
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The saving thread of the game's own store is not in this process.
            Store store(folder.path());
            for (int n = 1;; ++n) store.write("pile", record(n));
        }
        usleep(random.between(0, 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const Json stored = rig.stored("pile");
        ASSERT_EQ(stored, record(stored.at("n")));
    }
}

TEST(StoreTest, EveryRecordReachesTheDiskByTheExitAndAFailedWriteIsTriedAgain) {
    namespace fs = std::filesystem;
    const Rig rig;
    const TempFolder folder;
    const auto onDisk = [&](const std::string& name) {
        return Json::parse(readFile(folder.path() / (name + ".json")).value_or("null"));
    };
    {
        Store store(folder.path());
        const fs::path blocker = folder.path() / "blocked.json.tmp";
        fs::create_directories(blocker);
        store.write("blocked", {{"n", 1}});
        store.flush();
        EXPECT_TRUE(onDisk("blocked").is_null());
        fs::remove(blocker);
        for (int n = 1; n <= 200; ++n) store.write("pile", {{"n", n}});
        store.writeLater("later", {{"n", 2}});
        store.writeLater("overtaken", {{"n", 3}});
        store.write("overtaken", {{"n", 4}});
    }
    EXPECT_EQ(onDisk("blocked"), (Json{{"n", 1}}));
    EXPECT_EQ(onDisk("pile"), (Json{{"n", 200}}));
    EXPECT_EQ(onDisk("later"), (Json{{"n", 2}}));
    EXPECT_EQ(onDisk("overtaken"), (Json{{"n", 4}}));
    EXPECT_EQ(rig.countTraced("cannot write record blocked"), 1);
}

} // namespace
} // namespace wok::test
