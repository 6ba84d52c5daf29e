#include "Log.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/DrawList.h"
#include "steps/cutting/chunjuan/ChunJuanStep1.h"
#include "steps/cutting/gongbaojiding/GBJDStep1.h"
#include "steps/cutting/jiaozi/JiaoZiStep1.h"
#include "steps/cutting/mapodoufu/MPDFStep1.h"
#include "steps/cutting/nrlm/NRLMStep3.h"
#include "steps/cutting/qzly/QZLYStep1.h"
#include "steps/cutting/xhsdt/XHSDTStep1.h"
#include "steps/cutting/yxrs/YXRSStep2.h"
#include "steps/cutting/yzcf/YZCFStep1.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

constexpr const char* kInstruction = "SD_YI_QI_QIE_SHI_CAI";

template <class Step> struct Kitchen : Owner {
    Kitchen() {
        step.on(event::complete, *this, [this] { ++completions; });
        step.onStart();
    }
    bool waitUntilReady() {
        return rig.runUntil([this] { return Player::listens(view); }, 10);
    }
    void swipeDown(double x) { rig.drag({x, 200}, {x, 840}); }
    void chop() {
        for (const double x : {905, 830, 980, 760, 1050}) swipeDown(x);
    }
    int cuts() const { return rig.sounds.count("fx_cut"); }

    Rig rig{{.language = "zh-CN"}};
    Clip& view = rig.startServices().template add<Clip>(classNameOf(typeid(Step)));
    StepData data;
    Step step{view, data};
    int completions = 0;
};

/// Cuts everything. `heard` has the voices between the instruction and the closing effect, with "!" for praise and
/// "~" for an ingredient that squirted.
template <class Step> void expectCutting(const std::string& heard) {
    Kitchen<Step> kitchen;
    SCOPED_TRACE(kitchen.view.symbol());
    std::string record;
    while (!kitchen.rig.sounds.count("FX_COMPLETE")) {
        ASSERT_TRUE(kitchen.waitUntilReady());
        kitchen.chop();
        ASSERT_FALSE(Player::listens(kitchen.view));
        if (Rig::showing("TPL_CUT_FAN_QIE")) record += "~";
        for (const std::string& sound : kitchen.rig.sounds.started) {
            if (sound.starts_with("FX_GREAT_") || sound.starts_with("sd_great")) record += "! ";
            if (sound.starts_with("SD_") && sound != kInstruction) record += sound.substr(3) + " ";
        }
        std::erase_if(kitchen.rig.sounds.started, [](const std::string& sound) { return sound != "FX_COMPLETE"; });
    }
    EXPECT_EQ(record, heard + " ");
    kitchen.rig.run(10);
    EXPECT_EQ(kitchen.completions, 1);
    EXPECT_EQ(kitchen.rig.sounds.count(kInstruction), 0);
    EXPECT_EQ(kitchen.view.child("cutEffectLayer").numChildren(), 0);
    EXPECT_EQ(kitchen.rig.countTraced("missing sound"), 0);
}

TEST(CuttingStepTest, EveryDishNamesCutsAndPraisesItsIngredientsInTurn) {
    expectCutting<JiaoZiStep1>("BAI_CAI ! ZHU_ROU ! CONG ! JIANG");
    expectCutting<ChunJuanStep1>("ZHU_ROU ! HU_LUO_BO ! CONG ! XIANG_GU !");
    expectCutting<GBJDStep1>("JI_ROU ! HUANG_GUA ! HU_LUO_BO");
    expectCutting<MPDFStep1>("DOU_FU ! ZHU_ROU ! CONG");
    expectCutting<NRLMStep3>("NIU_ROU ! XIANG_CAI ! BAI_LUO_BO !");
    expectCutting<QZLYStep1>("CONG ! ! !");
    expectCutting<XHSDTStep1>("~XI_HONG_SHI ! CONG ! SUAN !");
    expectCutting<YZCFStep1>("HUO_TUI ! HUANG_GUA ! XIA");
    expectCutting<YXRSStep2>("ZHU_ROU ! HU_LUO_BO ! MU_ER ! SUN ! QING_JIAO !");
}

TEST(CuttingStepTest, PicturesFillTheirOutlinesWithoutStickingOut) {
    Rig rig;
    Node& layer = rig.startServices();
    const auto painted = [](const Art& picture) {
        const Pixels pixels = drawToPixels(Node(picture), Rect{}.grown(400), 0.25);
        return static_cast<double>(std::ranges::count_if(pixels.data, [](auto pixel) { return pixel >> 31; }));
    };
    const std::tuple<const char*, const char*, std::span<const Point>> cases[]{
        {"JiaoZiStep1", "cai", food::kCabbageOutline},      {"JiaoZiStep1", "zhuRou", food::kPorkOutline},
        {"JiaoZiStep1", "cong", food::kScallionOutline},    {"JiaoZiStep1", "jiang", food::kGingerOutline},
        {"NRLMStep3", "xiangCai", food::kCorianderOutline}, {"NRLMStep3", "luoBo", food::kRadishOutline}};
    for (const auto& [step, name, outline] : cases) {
        const Art picture = layer.add<Clip>(step).child(name).art;
        const std::vector<Point> vertices(outline.begin(), outline.end());
        EXPECT_GT(painted(art::cutOut(picture, vertices)) / painted(picture), 0.99) << name;
        EXPECT_GT(painted(picture) / painted(art::polygon(vertices, {})), 0.7) << name;
    }
}

TEST(CuttingStepTest, TheBoardAndTheIngredientSwingInButNeverTurnSeeThroughAgain) {
    Kitchen<GBJDStep1> kitchen;
    Node& board = kitchen.view.child("ban");
    const Node& chicken = kitchen.view.child("jiRou");
    const auto ingredient = [&] { return chicken.alpha; };
    double boardBefore = board.alpha;
    double ingredientBefore = 0;
    for (int frame = 0; frame < 150; ++frame) {
        kitchen.rig.frame();
        EXPECT_GE(board.alpha, boardBefore) << frame;
        EXPECT_GE(ingredient(), ingredientBefore) << frame;
        boardBefore = board.alpha;
        ingredientBefore = ingredient();
    }
    EXPECT_EQ(boardBefore, 1);
    EXPECT_EQ(ingredientBefore, 1);
}

TEST(CuttingStepTest, TheDrumstickFallsApartIntoAHeapOfDiceAndItsBone) {
    Kitchen<GBJDStep1> kitchen;
    ASSERT_TRUE(kitchen.waitUntilReady());
    const Node& board = kitchen.view.child("container");
    for (const double x : {905, 830, 980, 760}) kitchen.swipeDown(x);
    EXPECT_GT(board.numChildren(), 4) << "cut into pieces";
    kitchen.swipeDown(1050);
    kitchen.rig.run(1);

    // What the board holds as the cucumber comes: the dice, and the bone clear of them.
    ASSERT_EQ(board.numChildren(), 1);
    const Clip& cut = *board.children().front()->asClip();
    EXPECT_EQ(cut.symbol(), "ChickenDiced");
    Rect dice;
    const Node* bone = nullptr;
    for (const Ref<Node>& part : cut.children()) {
        if (part->art == runtime().clips().picture("cutting/chicken-bone")) bone = part.get();
        else dice = dice.united(part->globalBounds());
    }
    ASSERT_TRUE(bone);
    EXPECT_FALSE(bone->globalBounds().intersects(dice));
    EXPECT_TRUE(kitchen.view.child("ban").globalBounds().contains(dice.center()));
}

TEST(CuttingStepTest, OnlyTheNewestFingerCutsAndOnlyWhileAnIngredientIsReady) {
    Kitchen<MPDFStep1> kitchen;
    Rig& rig = kitchen.rig;
    rig.run(2.5);
    kitchen.swipeDown(900);
    EXPECT_EQ(kitchen.cuts(), 0) << "during the instruction";

    ASSERT_TRUE(kitchen.waitUntilReady());
    rig.press({700, 200}, 1);
    rig.press({1100, 200}, 2);
    rig.release({700, 840}, 1);
    EXPECT_EQ(kitchen.cuts(), 0);
    rig.release({1100, 840}, 2);
    EXPECT_EQ(kitchen.cuts(), 1);
    EXPECT_EQ(Rig::showing("TPL_KNIFE_CUT")->position(), (Point{1100, 200}));

    kitchen.swipeDown(400);
    kitchen.chop();
    EXPECT_EQ(kitchen.cuts(), 5) << "a miss does not count, and a sixth cut is not taken";
}

TEST(CuttingStepTest, OneCleaverSwingsFromCutToCutOverTheShredsThatItCuts) {
    Kitchen<GBJDStep1> kitchen;
    ASSERT_TRUE(kitchen.waitUntilReady());
    const Node& effects = kitchen.view.child("cutEffectLayer");
    int mostKnives = 0;
    bool shredsOverAKnife = false;
    // The knife of the frame before, where it stood, and the longest step it made from one frame to the next.
    const Node* lastKnife = nullptr;
    Point lastPlace;
    double longestStep = 0;
    bool replaced = false;
    kitchen.rig.afterFrame = [&] {
        int knives = 0;
        const Node* knife = nullptr;
        for (const Ref<Node>& effect : effects.children()) {
            const bool isKnife = effect->asClip() && effect->asClip()->symbol() == "TPL_KNIFE_CUT";
            knives += isKnife;
            if (isKnife) knife = effect.get();
            shredsOverAKnife = shredsOverAKnife || (knives > 0 && !isKnife);
        }
        mostKnives = std::max(mostKnives, knives);
        if (knife && lastKnife) {
            replaced = replaced || knife != lastKnife;
            longestStep = std::max(longestStep, distance(knife->position(), lastPlace));
        }
        lastKnife = knife;
        if (knife) lastPlace = knife->position();
    };
    // Quick swipes, each across pieces of the ones before.
    kitchen.chop();
    kitchen.rig.afterFrame = {};
    EXPECT_EQ(kitchen.cuts(), 5);
    EXPECT_EQ(mostKnives, 1);
    EXPECT_FALSE(shredsOverAKnife);
    EXPECT_FALSE(replaced) << "a knife still on the board goes on to the next cut";
    EXPECT_LT(longestStep, 100) << "it swings over, and does not jump by the length of a cut";
}

TEST(CuttingStepTest, AnIdleChildIsShownTheSwipeAndToldAgain) {
    Kitchen<MPDFStep1> kitchen;
    Rig& rig = kitchen.rig;
    ASSERT_TRUE(kitchen.waitUntilReady());
    rig.run(0.9);
    EXPECT_FALSE(Rig::showing("slideView"));
    rig.run(4.2);
    EXPECT_TRUE(Rig::showing("slideView"));
    EXPECT_EQ(rig.sounds.count(kInstruction), 2);
    kitchen.swipeDown(900);
    EXPECT_EQ(kitchen.cuts(), 0) << "while it is repeated";

    rig.runUntil([&] { return !rig.sounds.isPlaying(kInstruction); });
    kitchen.swipeDown(900);
    EXPECT_EQ(kitchen.cuts(), 1);
    EXPECT_FALSE(Rig::showing("slideView"));
}

TEST(CuttingStepTest, NothingFollowsOnceItIsDestroyed) {
    for (const bool betweenIngredients : {false, true}) {
        Kitchen<MPDFStep1> kitchen;
        Rig& rig = kitchen.rig;
        ASSERT_TRUE(kitchen.waitUntilReady());
        if (betweenIngredients) kitchen.chop();
        rig.run(2.5);
        rig.press({900, 200});
        kitchen.step.destroy();
        rig.sounds.started.clear();
        rig.release({900, 840});
        kitchen.swipeDown(800);
        // Clearing an idle prompt that is not paused is the shell's job.
        rig.run(betweenIngredients ? 12 : 4);
        EXPECT_THAT(rig.sounds.started, testing::IsEmpty());
    }
}

} // namespace
} // namespace wok::test
