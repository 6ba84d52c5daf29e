/*
 * Puts the customer and the rabbit on an otherwise empty layer, calls them directly and lets
 * simulated time run. Cast gathers the actions both report into one list, which the tests check
 * together with clip labels, touches and sounds. A customer has to walk in before it can order,
 * eat or leave, and walkIn clears the records so that a test sees only what follows. The dish and
 * the seasoning flags are static in GameData, so they carry over between visits unless a test sets
 * them.
 */
#include "controller/Customer.h"

#include "controller/Rabbit.h"
#include "events/ExEvent.h"
#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"
#include "ui/CustomerClip.h"
#include "vo/GameData.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Customer ids start at 1, and kCat is the highest used, so it also bounds the loop over all
// animals.
constexpr int kPanda = 2;
constexpr int kDog = 4;
constexpr int kCat = 6;

/// The two characters without the hall around them.
struct Cast : Owner {
    explicit Cast(const std::string& language = "en") : rig({.language = language}) {
        const auto note = [this](const ActionEvent& e) { actions.push_back(e._data->action); };
        customer.on(kCustomerEvent, *this, note);
        rabbit.on(kRabbitEvent, *this, note);
    }
    Ref<Clip> place(const std::string& symbol) {
        Ref<Clip> clip = makeClip(symbol);
        layer.addChild(clip);
        return clip;
    }
    // Looks only at the latest action. One that is already last ends the wait at once, so a
    // repeated action needs the list cleared in between.
    bool runUntil(const std::string& action) {
        return rig.runUntil([&] { return !actions.empty() && actions.back() == action; });
    }
    // The id goes both to GameData and to the customer, and the walk has to finish before an order
    // makes sense.
    void walkIn(int id) {
        GameData::customerIdx = id;
        customer.start(id);
        EXPECT_TRUE(runUntil("prepare4order"));
        actions.clear();
        rig.sounds.started.clear();
    }
    // Looked up on each call, since the animal in the holder may change with the next visit. The
    // cast throws if that child is not a Clip.
    Clip& animal() const { return dynamic_cast<Clip&>(holder->childAt(0)); }
    void touchCustomer() { rig.tap(Rig::toStage({1364, 516})); }

    Rig rig;
    // Members are initialised in this order: the services come first, then the clips made with
    // them, then the characters that hold references to those clips.
    Node& layer = rig.startServices();
    Ref<Clip> holder = place("CustomerHolder");
    Ref<Clip> rabbitView = place("RabbitClip");
    Customer customer{*holder};
    Rabbit rabbit{*rabbitView};
    std::vector<std::string> actions;
};

TEST(CustomerTest, TheBubbleShowsTheDishAfterTheAnimalsDelayAndOnlyThenCanItBeTouched) {
    Cast cast;
    // The same animal comes twice at the end, so its second visit has to wait out the full delay
    // again.
    for (const auto& [id, seconds] : {std::pair{1, 3.0}, {kPanda, 5.0}, {kCat, 1.5}, {kCat, 1.5}}) {
        // A new dish for each visit, so a bubble left on its old frame would be noticed.
        ++GameData::foodIdx;
        cast.walkIn(id);
        cast.customer.order();
        // Brackets the delay: for 3.0 s there is no bubble at 2.9 s and there is one at 3.2 s.
        cast.rig.run(seconds - 0.1);
        EXPECT_FALSE(Rig::showing("FoodHintClip"));
        cast.rig.run(0.3);
        ASSERT_TRUE(Rig::showing("FoodHintClip"));
        EXPECT_EQ(dynamic_cast<Clip&>(*Rig::showing("FoodHintClip")).currentFrame(), GameData::foodIdx);
        // A bubble in view is not enough; touches count only once clickView shows, about 1.6 s
        // later.
        cast.touchCustomer();
        EXPECT_THAT(cast.actions, IsEmpty());

        cast.rig.run(1.6);
        EXPECT_TRUE(Rig::showing("clickView"));
        cast.touchCustomer();
        // The second touch must not report the order again.
        cast.touchCustomer();
        EXPECT_THAT(cast.actions, ElementsAre("orderComplete"));
        cast.customer.closeOrder();
        // Longer than the longest delay in the list, 5 s, so a bubble still waiting to open would
        // show itself.
        cast.rig.run(6);
        EXPECT_FALSE(Rig::showing("clickView"));
        EXPECT_FALSE(Rig::showing("FoodHintClip"));
        EXPECT_EQ(cast.animal().currentLabel(), "talkEnd");
    }
}

TEST(CustomerTest, EveryAnimalEatsReactsAndLeavesTheScreen) {
    struct Case {
        // The seasoning overdone in this case, or null for a meal the customer likes.
        bool* flag;
        std::string voice;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases{
        {nullptr, "SD_HAPPY_", {"eat", "happy", "talk2", "leave"}},
        {&GameData::tooMuchLaJiao, "SD_LA_JIAO_", {"eat", "lajiao", "leaveAngry"}},
        {&GameData::tooMuchCu, "SD_CU_", {"eat", "cu", "leaveAngry"}},
        {&GameData::tooMuchHuaJiao, "SD_HUA_JIAO_", {"eat", "huajiao", "leaveAngry"}},
        {&GameData::tooMuchYan, "SD_YAN_", {"eat", "yan", "leaveAngry"}},
    };
    for (const bool english : {true, false}) {
        Cast cast(english ? "en" : "zh-CN");
        for (int id = 1; id <= kCat; ++id) {
            for (const Case& c : cases) {
                const std::string voice = c.voice + std::to_string(id);
                SCOPED_TRACE(voice);
                // Clears the flag left by the previous case before setting this one.
                GameData::initTiaoLiao();
                if (c.flag) GameData::setTiaoLiao(*c.flag);
                cast.walkIn(id);
                cast.customer.startEat();
                std::vector<std::string> labels{"eat"};
                ASSERT_TRUE(cast.rig.runUntil([&] {
                    // Sampled during the wait and added only on a change, so the list is the
                    // sequence of poses rather than of frames.
                    if (labels.back() != cast.animal().currentLabel())
                        labels.emplace_back(cast.animal().currentLabel());
                    return cast.actions.size() == 3;
                }));

                EXPECT_THAT(cast.actions, ElementsAre("EatComplete", "LeaveStart", "LeaveComplete"));
                EXPECT_EQ(labels, c.labels);
                // A happy voice has three variants; a complaint has two in Chinese and one in
                // English, and the cat's has no number. Customer 4 with too much chilli thus says
                // SD_LA_JIAO_4_1 or _2 in Chinese and SD_LA_JIAO_4_1_en in English, while the cat
                // says SD_LA_JIAO_6_en.
                const char* line = !c.flag ? "_[123]" : id == kCat ? "" : english ? "_1" : "_[12]";
                EXPECT_THAT(cast.rig.sounds.started, Contains(MatchesRegex(voice + line + (english ? "_en" : ""))));
                EXPECT_THAT(cast.rig.sounds.loops(), IsEmpty());
                EXPECT_GT(cast.holder->bounds().x, 2256) << "it shows on a wide screen";
            }
        }
    }
}

TEST(CustomerTest, ACustomerGivenUpWhileItStillSpeaksLeaves) {
    Cast cast;
    cast.walkIn(kDog);
    const auto began = nowMs();
    cast.customer.order();
    // The first order only measures how long the voice lasts, so the abort below can fall half a
    // second before its end.
    cast.rig.runUntil([&] { return !cast.rig.sounds.isPlaying("SD_ORDER_4_en"); });
    const double voiceSeconds = static_cast<double>(nowMs() - began) / 1000;

    cast.customer.order();
    cast.rig.run(voiceSeconds - 0.5);
    cast.customer.abort();
    EXPECT_TRUE(cast.runUntil("LeaveComplete"));
}

TEST(CustomerTest, TheMenuCanCloseOnAFrameWithoutABubble) {
    Cast cast;
    cast.walkIn(kDog);
    // Two poses whose frames hold no bubble, as the assertion confirms. Closing the order there
    // finds nothing to close and must not spoil the next order.
    for (const std::function<void()>& pose :
         {std::function([&] { cast.customer.wait(); }), std::function([&] { cast.customer.startEat(); })}) {
        pose();
        ASSERT_EQ(cast.animal().find("qiPao"), nullptr) << cast.animal().currentLabel();
        cast.customer.closeOrder();
        cast.customer.order();
        cast.rig.run(6);
        EXPECT_TRUE(Rig::showing("FoodHintClip"));
    }
}

TEST(CustomerTest, DestroyEndsAnOrderUnderWay) {
    Cast cast;
    cast.walkIn(kDog);
    cast.customer.order();
    cast.customer.destroy();
    // In the test above this animal's bubble shows within 6 s of an order, so its absence here
    // comes from destroy.
    cast.rig.run(6);
    cast.touchCustomer();
    EXPECT_FALSE(Rig::showing("FoodHintClip"));
    EXPECT_THAT(cast.actions, IsEmpty());
}

TEST(RabbitTest, AsksConfirmsAndServesTheCurrentDish) {
    Cast cast;
    GameData::foodIdx = 9;
    cast.rabbit.ask4Order();
    ASSERT_TRUE(cast.runUntil("askComplete"));
    EXPECT_EQ(cast.rabbitView->currentLabel(), "listen");
    cast.rabbit.confirmOrder();
    ASSERT_TRUE(cast.runUntil("confirmComplete"));

    cast.rabbit.prepareShangCai();
    EXPECT_EQ(Rig::showing("DishClip")->clip("content").currentFrame(), 9);
    cast.rabbit.shangCai();
    ASSERT_TRUE(cast.runUntil("ShangCaiComplete"));
    // The rabbit must stay on this frame after serving, until it is told to go back to standing.
    cast.rig.run(1);
    EXPECT_EQ(cast.rabbitView->currentFrame(), 478);
    cast.rabbit.shangCaiBack2Stand();
    EXPECT_TRUE(cast.rig.runUntil([&] { return cast.rabbit.isStand(); }, 1));
    // Exactly these three lines in this order. The asking and serving lines vary, while the
    // confirmation names dish 9.
    EXPECT_THAT(cast.rig.sounds.started, ElementsAre(MatchesRegex("SD_ASK_[1-5]_en"), "SD_RABBIT_CONFIRM_9_en",
                                                     MatchesRegex("sd_food_completed[12]_en")));
}

TEST(RabbitTest, TheEndOfTheGoodbyeDoesNotInterruptACarrot) {
    Cast cast;
    // The first goodbye runs to its end to show that it finishes in the standing pose. The second
    // is cut short by a carrot, and 10 s later its ending must not have put the rabbit back on its
    // feet.
    cast.rabbit.welcomeBack();
    EXPECT_TRUE(cast.rig.runUntil([&] { return cast.rabbit.isStand(); }));
    cast.rabbit.welcomeBack();
    cast.rabbit.eat();
    cast.rig.run(10);
    EXPECT_TRUE(cast.rabbit.isEat());
}

} // namespace
} // namespace wok::test
