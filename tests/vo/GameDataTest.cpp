/*
 * Checks what the game keeps between runs: the recipes got, the carrot count and the queue of
 * dishes to order, each a JSON record in a temporary folder. A restart replaces the rig but keeps
 * the folder, so what is read afterwards comes from disk. Damage is made by writing over the files
 * between two runs. The language tests at the end need no folder and look only at how sound ids
 * are chosen.
 */
#include "vo/GameData.h"
#include "controller/ReceipController.h"
#include "platform/core/Files.h"
#include "support/Disk.h"
#include "support/Rig.h"
#include "vo/Constant.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wok::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* kBook = "fern_quay_collection";
constexpr const char* kCarrots = "bramble_ton_huluobo";
constexpr const char* kQueue = "receip_index_data_brambleton1";

struct GameDataTest : testing::Test {
    // GameData is static and outlives the rig, so init has to run again after the new rig is up.
    // The seed goes up with each run, which gives every restart its own but repeatable chance.
    void restart() {
        rig.reset();
        rig.emplace(RigOptions{.seed = ++runs, .dataFolder = folder.path()});
        GameData::init();
    }
    fs::path fileOf(const std::string& record) const { return folder.path() / (record + ".json"); }

    TempFolder folder;
    std::optional<Rig> rig;
    std::uint64_t runs = 0;
};

TEST_F(GameDataTest, ProgressSurvivesARestart) {
    restart();
    // Getting dish 4 again changes nothing: the newest stands first, and 7 stays ahead of 4.
    for (const int dish : {4, 7, 4}) GameData::onRecipeGot(dish);
    GameData::huLuoBoCount = 12;
    GameData::huLuoBoDetail[2] = true;
    GameData::saveHuLuoBo();
    restart();
    EXPECT_THAT(GameData::gotRecipes, ElementsAre(7, 4));
    EXPECT_THAT(GameData::ungotRecipes, ElementsAre(1, 2, 3, 5, 6, 8, 9, 10));
    EXPECT_EQ(GameData::collectionIdx, 2);
    EXPECT_EQ(GameData::huLuoBoCount, 12);
    EXPECT_THAT(GameData::huLuoBoDetail, ElementsAre(false, false, true, false, false, false, false));
}

TEST_F(GameDataTest, NoDishIsOrderedTwiceInACycleAcrossRestartsAndJumps) {
    restart();
    // With 5 taken out, nine dishes are left for nine customers.
    ReceipController::getInstance().removeFoodIdx(5);
    std::set<int> ordered;
    for (int customer = 0; customer < 9; ++customer) {
        restart();
        ordered.insert(ReceipController::getInstance().getReceipId());
    }
    EXPECT_THAT(ordered, ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 10));
    // The cycle is used up, so this order opens a new one: ten dishes less the one handed out
    // leaves nine.
    ReceipController::getInstance().getReceipId();
    EXPECT_EQ(rig->stored(kQueue).at("list").size(), 9);
}

TEST_F(GameDataTest, ADamagedRecordIsSetAsideAndTheOthersAreKept) {
    // In turn, text cut short, a dish out of range, a dish twice, a missing list, wrong types or
    // values, an empty file, and lastly a readable record padded beyond the size limit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {kBook, R"({"got":[2],"ungot":[1,3,4,5)"},
        {kBook, R"({"got":[99],"ungot":[1,2,3,4,5,6,7,8,9]})"},
        {kBook, R"({"got":[2,2],"ungot":[1,3,4,5,6,7,8,9]})"},
        {kBook, R"({"got":[2]})"},
        {kCarrots, R"({"version":"1","count":-1,"detail":[]})"},
        {kCarrots, R"({"version":"1","count":"3","detail":[]})"},
        {kCarrots, ""},
        {kQueue, R"({"version":"4","list":[1.5]})"},
        {kQueue, "[4]"},
        {kCarrots, R"({"version":"1","count":9,"detail":[true,true,true,true,true,true,true]})" +
                       std::string(Store::kLargestRecord, ' ')},
    };
    // The folder lasts through all cases, so the number in the name of the set-aside file rises
    // for each record separately.
    std::map<std::string, int> damages;
    for (const auto& [record, damage] : cases) {
        SCOPED_TRACE(damage);
        restart();
        GameData::onRecipeGot(3);
        GameData::huLuoBoCount = 5;
        GameData::saveHuLuoBo();
        // Waiting writes must land first, or a late one could replace the damage.
        runtime().store().flush();
        replaceFile(fileOf(record), damage);
        restart();
        EXPECT_EQ(readFile(fileOf(record).string() + "." + std::to_string(++damages[record]) + ".damaged"), damage);
        EXPECT_EQ(GameData::collectionIdx, record == kBook ? 0 : 1);
        EXPECT_EQ(GameData::huLuoBoCount, record == kCarrots ? 0 : 5);
        EXPECT_EQ(rig->stored(kQueue).at("list").size(), 10);
    }
}

TEST_F(GameDataTest, AFolderInPlaceOfARecordIsSetAsideAndTheNextSaveLands) {
    // The inner folder keeps it from being empty, so it cannot simply be removed or written over
    // as a file.
    fs::create_directories(fileOf(kCarrots) / "inside");
    restart();
    EXPECT_TRUE(fs::is_directory(fileOf(kCarrots).string() + ".1.damaged"));
    GameData::huLuoBoCount = 4;
    GameData::saveHuLuoBo();
    restart();
    EXPECT_EQ(GameData::huLuoBoCount, 4);
}

TEST_F(GameDataTest, AFailedWriteLeavesTheOldRecordWholeAndTheGameGoing) {
    restart();
    GameData::onRecipeGot(3);
    // Puts dish 3 on disk before writing starts to fail; dish 8 then reaches memory only.
    runtime().store().flush();
    Disk disk(folder.path());
    disk.fail(true);
    GameData::onRecipeGot(8);
    EXPECT_THAT(GameData::gotRecipes, ElementsAre(8, 3));
    EXPECT_EQ(rig->stored(kBook).at("got"), Json{3});
}

TEST(LanguageTest, OnlySimplifiedChineseIsChinese) {
    for (const auto& [locale, voice] : std::map<std::string, std::string>{
             {"zh_CN.UTF-8", "SD_YOU"}, {"zh_TW.UTF-8", "SD_YOU_en"}, {"C.UTF-8", "SD_YOU_en"}}) {
        const Rig rig({.language = languageOfLocale(locale)});
        GameData::init();
        EXPECT_EQ(Constant::getSoudId("SD_YOU"), voice) << locale;
    }
}

TEST(LanguageTest, SomeSoundsServeBothLanguagesAndTwoAreBorrowed) {
    const Rig rig;
    GameData::init();
    // These ids come back unchanged although the language is not Chinese. The last must match
    // whole: sd_yf4_123 merely begins with it and gets the ending.
    for (const char* id : {"SD_SAD_3", "FX_FIRE", "fx_cut", "SD_EFFECT_CLICK", "sd_wrong", "sd_yf4_12"}) {
        EXPECT_EQ(Constant::getSoudId(id), id);
    }
    EXPECT_EQ(Constant::getSoudId("sd_yf4_123"), "sd_yf4_123_en");
    EXPECT_EQ(Constant::getSoudId("SD_ZHU_LA_MIAN"), "sd_yimian_step2_en");
}

} // namespace
} // namespace wok::test
