#include "steps/seasoning/jiaozi/JiaoZiStep5.h"
#include "steps/seasoning/mapodoufu/MPDFStep3.h"
#include "steps/seasoning/qzly/QZLYStep3.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Bottle { Soy = 1, SichuanPepper, Vinegar, Salt, Chili, BlackPepper };
constexpr Point kOverVessel{800, 450};
constexpr const char* kPrompt = "SD_YI_QI_TIAO_WEI";

struct SeasoningStepTest : testing::Test, Owner {
    template <class Step> void start(const std::string& symbol) {
        view = &rig.startServices().add<Clip>(symbol);
        GameData::tooMuchYan = true;
        step = std::make_unique<Step>(*view, data);
        step->on("RequestShowDoneButton", *this, [this] { ++doneRequests; });
        step->on(event::complete, *this, [this] { completed = true; });
        step->onStart();
        rig.run(1.5);
    }
    void grab(int bottle) { rig.press(*Rig::spotOn(view->child<TiaoWeiJi>("tiaoWeiJi").bottle(bottle))); }
    void letGo() {
        rig.release(kOverVessel);
        rig.run(0.6);
    }
    void tick(std::uint32_t ms) {
        TickInfo info;
        info.dt = ms;
        step->onTick(info);
    }
    void pour(int bottle, std::uint32_t ms) {
        grab(bottle);
        rig.move(kOverVessel);
        tick(ms);
        letGo();
    }
    static std::vector<int> overdone() {
        std::vector<int> bottles;
        if (GameData::tooMuchHuaJiao) bottles.push_back(SichuanPepper);
        if (GameData::tooMuchCu) bottles.push_back(Vinegar);
        if (GameData::tooMuchYan) bottles.push_back(Salt);
        if (GameData::tooMuchLaJiao) bottles.push_back(Chili);
        return bottles;
    }

    Rig rig{{.language = "zh-CN"}};
    StepData data{.rotation = 40};
    Clip* view = nullptr;
    std::unique_ptr<SubTaskBase> step;
    int doneRequests = 0;
    bool completed = false;
};

TEST_F(SeasoningStepTest, PoursAddUpAndTheLastBottleOverdoneSetsTheFlag) {
    start<MPDFStep3>("MPDFStep3");
    pour(Vinegar, 3000);
    pour(Vinegar, 2000);
    EXPECT_THAT(overdone(), IsEmpty());
    EXPECT_EQ(view->clip("tiaoWeiJi.progressBar.emicon").currentFrame(), 2);

    struct Pour {
        Bottle bottle;
        std::uint32_t ms;
        Bottle flagged;
    };
    for (const Pour& next : {Pour{Vinegar, 1, Vinegar},
                             {Chili, 5001, Chili},
                             {Vinegar, 1, Vinegar},
                             {Salt, 5001, Salt},
                             {SichuanPepper, 5001, SichuanPepper},
                             {Soy, 6000, SichuanPepper},
                             {BlackPepper, 20000, SichuanPepper}}) {
        pour(next.bottle, next.ms);
        EXPECT_THAT(overdone(), ElementsAre(next.flagged)) << next.bottle;
    }
    EXPECT_EQ(view->child("tiaoWeiJi.progressBar.emicon").x, 100);
}

TEST_F(SeasoningStepTest, OnlyASpoonInsideTheZonePoursAndBringsTheDoneButton) {
    start<MPDFStep3>("MPDFStep3");
    const int parts = view->numChildren();
    grab(Salt);
    for (const Point edge : {Point{1170, 400}, {350, 400}, {800, 885}}) {
        rig.move(edge);
        tick(6000);
    }
    EXPECT_THAT(overdone(), IsEmpty());
    EXPECT_EQ(doneRequests, 0);

    rig.move(kOverVessel);
    EXPECT_TRUE(rig.sounds.isPlaying("FX_DAO_FEN"));
    rig.move({1500, 400});
    EXPECT_FALSE(rig.sounds.isPlaying("FX_DAO_FEN"));
    rig.move(kOverVessel);
    EXPECT_EQ(doneRequests, 1);

    // No second spoon while the first flies home.
    rig.release(kOverVessel);
    grab(Chili);
    letGo();
    EXPECT_EQ(rig.sounds.count("SD_LA_JIAO"), 0);
    EXPECT_TRUE(view->child("tiaoWeiJi.t4.shao").visible);
    EXPECT_THAT(rig.sounds.loops(), ElementsAre("FX_FIRE"));
    rig.run(20);
    EXPECT_EQ(view->numChildren(), parts);
    EXPECT_EQ(rig.sounds.count(kPrompt), 1);
}

TEST_F(SeasoningStepTest, TheFillingKeepsItsAngleHasNoFireAndSlidesOut) {
    start<JiaoZiStep5>("JiaoZiStep5");
    EXPECT_EQ(view->child("productView").rotation, 40);
    EXPECT_EQ(rig.sounds.count("FX_FIRE"), 0);
    pour(Soy, 100);
    step->onDoneClicked();
    ASSERT_TRUE(rig.runUntil([this] { return completed; }));
    EXPECT_FALSE(Rig::shows(view->child("guo")));
}

TEST_F(SeasoningStepTest, TheFishPromptsAgainAndStaysInPlace) {
    start<QZLYStep3>("QZLYStep3");
    EXPECT_NE(view->child("productView").rotation, 40);
    pour(Soy, 100);
    rig.run(5.2);
    EXPECT_EQ(rig.sounds.count(kPrompt), 2);
    step->onDoneClicked();
    ASSERT_TRUE(rig.runUntil([this] { return completed; }));
    EXPECT_TRUE(Rig::shows(view->child("guo")));
    EXPECT_FALSE(Rig::shows(view->child("tiaoWeiJi")));
}

TEST_F(SeasoningStepTest, LeavingWithASpoonInHandIsSilent) {
    start<MPDFStep3>("MPDFStep3");
    grab(Chili);
    rig.move(kOverVessel);
    step->destroy();
    step.reset();
    rig.move({1500, 400});
    rig.move(kOverVessel);
    letGo();
    EXPECT_THAT(rig.sounds.loops(), IsEmpty());
}

} // namespace
} // namespace wok::test
