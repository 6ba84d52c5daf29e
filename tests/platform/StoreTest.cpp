#include "platform/core/Files.h"
#include "support/Disk.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>

namespace wok::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<fs::path> temporaryFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (isTemporaryFile(entry.path())) found.push_back(entry.path());
    }
    return found;
}

Json onDisk(const fs::path& folder, const std::string& name) {
    return Json::parse(readFile(folder / (name + ".json")).value_or("null"));
}

const auto anything = [](const Json&) { return true; };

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
    const Store next(folder.path());
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty()) << "what the killed ones were writing was left";
}

TEST(StoreTest, EveryRecordReachesTheDiskByTheExitAndAFailedWriteIsTracedAndTriedAgain) {
    const Rig rig;
    const TempFolder folder;
    {
        Store store(folder.path());
        const fs::path blocker = folder.path() / "blocked.json";
        fs::create_directories(blocker / "inside");
        store.write("blocked", {{"n", 1}});
        store.flush();
        store.write("pile", {{"n", 0}});
        EXPECT_EQ(rig.countTraced("cannot write record blocked: Is a directory"), 1);
        fs::remove_all(blocker);
        for (int n = 1; n <= 200; ++n) store.write("pile", {{"n", n}});
        store.writeLater("later", {{"n", 2}});
        store.writeLater("overtaken", {{"n", 3}});
        store.write("overtaken", {{"n", 4}});
    }
    EXPECT_EQ(onDisk(folder.path(), "blocked"), (Json{{"n", 1}}));
    EXPECT_EQ(onDisk(folder.path(), "pile"), (Json{{"n", 200}}));
    EXPECT_EQ(onDisk(folder.path(), "later"), (Json{{"n", 2}}));
    EXPECT_EQ(onDisk(folder.path(), "overtaken"), (Json{{"n", 4}}));
    EXPECT_EQ(rig.countTraced("cannot write record"), 1);
}

TEST(StoreTest, ARecordIsSafeOnDiskBeforeItTakesTheOldOnesPlaceAndTheFolderIsSyncedAfter) {
    const TempFolder folder;
    const Disk disk(folder.path());
    Store store(folder.path());
    store.write("a", {{"n", 1}});
    store.flush();
    EXPECT_THAT(disk.seen(), ElementsAre("sync a", "put a", "sync folder"));
}

TEST(StoreTest, NothingWhereATemporaryFileGoesCanBlockOrStopASave) {
    const Rig rig;
    const TempFolder folder;
    const Disk disk(folder.path());
    Store store(folder.path());
    store.write("a", {{"n", 1}});
    store.flush();
    // Where the next ones would go, as the last was named, and where they once went.
    std::string next = disk.lastTemporary().string();
    next = next.substr(0, next.rfind('-') + 1);
    const int used = std::stoi(disk.lastTemporary().string().substr(next.size()));
    auto nextPlace = [&, n = used]() mutable { return fs::path(next + std::to_string(++n) + ".tmp"); };
    ASSERT_EQ(mkfifo(nextPlace().c_str(), 0600), 0);
    fs::create_directories(nextPlace() / "inside");
    fs::create_symlink(folder.path() / "a.json.tmp", nextPlace());
    ASSERT_EQ(mkfifo((folder.path() / "a.json.tmp").c_str(), 0600), 0);

    store.write("a", {{"n", 2}});
    auto flushed = std::async(std::launch::async, [&] { store.flush(); });
    ASSERT_EQ(flushed.wait_for(10s), std::future_status::ready) << "the saver is blocked";
    EXPECT_EQ(onDisk(folder.path(), "a"), (Json{{"n", 2}}));
    store.write("a", {{"n", 3}});
    store.flush();
    EXPECT_EQ(onDisk(folder.path(), "a"), (Json{{"n", 3}}));
    EXPECT_EQ(rig.countTraced("cannot write"), 0);
}

TEST(StoreTest, AReadTakesWhatIsOnItsWayToTheDiskWithoutWaiting) {
    const Rig rig;
    const TempFolder folder;
    {
        Disk disk(folder.path());
        Store store(folder.path());
        store.write("a", {{"n", 1}});
        store.flush();
        disk.hold();
        store.write("a", {{"n", 2}});
        ASSERT_TRUE(disk.waitUntilHeld());
        store.write("b", {{"n", 3}});
        store.writeLater("c", {{"n", 4}});
        // Read beside the test, so that a read that waits for the disk fails it instead of holding it forever.
        auto read = std::async(std::launch::async, [&] {
            return std::vector{store.read("a", anything), store.read("b", anything), store.read("c", anything),
                               store.read("d", anything)};
        });
        const bool waited = read.wait_for(10s) != std::future_status::ready;
        disk.release();
        ASSERT_FALSE(waited) << "a read waited for the disk";
        EXPECT_THAT(read.get(), ElementsAre(Json{{"n", 2}}, Json{{"n", 3}}, Json{{"n", 4}}, nullptr));
    }
    Store store(folder.path());
    EXPECT_EQ(store.read("a", anything), (Json{{"n", 2}}));
    EXPECT_EQ(store.read("b", anything), (Json{{"n", 3}}));
    EXPECT_EQ(store.read("c", anything), (Json{{"n", 4}}));
}

TEST(StoreTest, OnASlowDiskTheExitSavesOnlyTheNewestTextOfEachRecord) {
    const TempFolder folder;
    Disk disk(folder.path());
    disk.slow(200ms);
    {
        Store store(folder.path());
        store.write("a", {{"n", 1}});
        store.write("b", {{"n", 1}});
        store.write("a", {{"n", 2}});
        store.writeLater("a", {{"n", 3}});
        store.write("b", {{"n", 2}});
    }
    std::vector<std::string> put;
    std::ranges::copy_if(disk.seen(), std::back_inserter(put), [](const std::string& seen) { return seen[0] == 'p'; });
    EXPECT_THAT(put, testing::UnorderedElementsAre("put a", "put b"));
    EXPECT_EQ(onDisk(folder.path(), "a"), (Json{{"n", 3}}));
    EXPECT_EQ(onDisk(folder.path(), "b"), (Json{{"n", 2}}));
}

TEST(StoreTest, WhenTheDiskDoesNotAnswerTheExitEndsAnywayAndEveryRecordStaysWhole) {
    const Rig rig;
    const TempFolder folder;
    replaceFile(folder.path() / "a.json", R"({"n":1})");
    Disk disk(folder.path());
    auto store = std::make_unique<Store>(folder.path());
    disk.hold();
    store->write("a", {{"n", 2}});
    store->writeLater("b", {{"n", 2}});
    ASSERT_TRUE(disk.waitUntilHeld());
    auto ended = std::async(std::launch::async, [&] { store.reset(); });
    const bool endedInTime = ended.wait_for(Store::kExitWait + 5s) == std::future_status::ready;
    disk.release();
    ASSERT_TRUE(endedInTime);
    EXPECT_EQ(onDisk(folder.path(), "a"), (Json{{"n", 1}}));
    EXPECT_EQ(onDisk(folder.path(), "b"), nullptr);
    EXPECT_EQ(rig.countTraced("cannot write record a: the disk did not answer in time"), 1);
    EXPECT_EQ(rig.countTraced("cannot write record b: the disk did not answer in time"), 1);
    for (int tries = 0; tries < 1000 && !temporaryFilesIn(folder.path()).empty(); ++tries) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty()) << "the saver that the exit left went on";
    EXPECT_EQ(onDisk(folder.path(), "a"), (Json{{"n", 1}}));
}

TEST(StoreTest, ADamagedRecordIsSetAsideBesideTheEarlierOnesAndTheOldestGoFirst) {
    const Rig rig;
    const TempFolder folder;
    replaceFile(folder.path() / "a.json.damaged", "from before");
    Store store(folder.path());
    for (int damage = 1; damage <= 4; ++damage) {
        replaceFile(folder.path() / "a.json", "damage " + std::to_string(damage));
        EXPECT_TRUE(store.read("a", anything).is_null());
    }
    std::map<std::string, std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        kept[entry.path().filename().string()] = readFile(entry.path()).value_or("");
    }
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"a.json.2.damaged", "damage 2"},
                                                        {"a.json.3.damaged", "damage 3"},
                                                        {"a.json.4.damaged", "damage 4"}}));
}

TEST(StoreTest, ALinkInPlaceOfARecordIsSetAsideUnreadAndWhatItLeadsToIsLeftAsItWas) {
    const Rig rig;
    const TempFolder folder;
    const TempFolder elsewhere;
    for (const std::string name : {"a", "b"}) replaceFile(elsewhere.path() / (name + ".json"), R"({"n":1})");
    fs::create_symlink(elsewhere.path() / "a.json", folder.path() / "a.json");
    fs::create_symlink(elsewhere.path() / "none.json", folder.path() / "dangling.json");
    fs::create_symlink(elsewhere.path() / "b.json", folder.path() / "b.json");
    Store store(folder.path());
    EXPECT_TRUE(store.read("a", anything).is_null());
    EXPECT_TRUE(store.read("dangling", anything).is_null());
    EXPECT_TRUE(fs::is_symlink(folder.path() / "a.json.1.damaged"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.json.1.damaged"));
    store.write("b", {{"n", 2}});
    store.flush();
    EXPECT_FALSE(fs::is_symlink(folder.path() / "b.json"));
    EXPECT_EQ(onDisk(folder.path(), "b"), (Json{{"n", 2}}));
    EXPECT_EQ(onDisk(elsewhere.path(), "a"), (Json{{"n", 1}}));
    EXPECT_EQ(onDisk(elsewhere.path(), "b"), (Json{{"n", 1}}));
}

TEST(StoreTest, AStoreThatDoesNotKeepItsRecordsReadsThemAndChangesNothingOnDisk) {
    const Rig rig;
    const TempFolder folder;
    replaceFile(folder.path() / "a.json", R"({"n":1})");
    replaceFile(folder.path() / "damaged.json", "damaged");
    replaceFile(folder.path() / "left.json.1-1.tmp", "left by a killed game");
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            found[entry.path().filename().string()] = readFile(entry.path()).value_or("");
        return found;
    };
    const auto before = files();
    {
        Store store(folder.path(), false);
        EXPECT_EQ(store.read("a", anything), (Json{{"n", 1}}));
        EXPECT_TRUE(store.read("damaged", anything).is_null());
        store.write("a", {{"n", 2}});
        store.write("b", {{"n", 3}});
        store.writeLater("c", {{"n", 4}});
        store.flush();
        EXPECT_EQ(store.read("a", anything), (Json{{"n", 2}}));
        EXPECT_EQ(store.read("b", anything), (Json{{"n", 3}}));
        EXPECT_EQ(store.read("c", anything), (Json{{"n", 4}}));
        EXPECT_EQ(files(), before);
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(rig.countTraced("cannot write"), 0);
}

} // namespace
} // namespace wok::test
