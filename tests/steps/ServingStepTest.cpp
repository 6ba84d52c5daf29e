#include "steps/serving/jiaozi/JiaoZiStep8.h"
#include "steps/serving/mapodoufu/MPDFStep4.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

using Events = std::vector<std::string>;

class ServingStepTest : public testing::Test {
protected:
    template <class Step> Clip& serve(const char* symbol) {
        Clip& view = layer.add<Clip>(symbol);
        step = std::make_unique<Step>(view, data);
        for (const char* type : {"RequestShowDoneButton", "RequestHideDoneButton", "complete"}) {
            step->on(type, listener, [this, type] { events.emplace_back(type); });
        }
        step->onStart();
        return view;
    }

    Rig rig;
    Node& layer = rig.startServices();
    StepData data;
    Owner listener;
    std::unique_ptr<SubTaskBase> step;
    Events events;
};

TEST_F(ServingStepTest, CelebratesOnceAllHasLandedAndEndsAfterDone) {
    const Clip& view = serve<MPDFStep4>("MPDFStep4");
    rig.run(1.2);
    EXPECT_TRUE(events.empty());
    rig.run(0.2);
    EXPECT_EQ(events, Events{"RequestShowDoneButton"});
    EXPECT_TRUE(Rig::showing("Eff_Stars"));
    rig.run(5);
    EXPECT_FALSE(Rig::showing("Eff_Stars"));
    EXPECT_EQ(rig.sounds.started, Events{"FX_COOK_COMPLETE"});

    step->onDoneClicked();
    EXPECT_EQ(events.back(), "RequestHideDoneButton");
    ASSERT_TRUE(rig.runUntil([&] { return events.back() == "complete"; }));
    EXPECT_EQ(rig.sounds.started, (Events{"FX_COOK_COMPLETE", "FX_COMPLETE"}));

    const Clip asDrawn("MPDFStep4");
    for (const char* part : {"productView", "miFan", "kuaiZi"}) {
        EXPECT_TRUE(Rig::shows(view.child(part))) << part;
        EXPECT_NEAR(view.child(part).x, asDrawn.child(part).x, 0.01) << part;
        EXPECT_NEAR(view.child(part).y, asDrawn.child(part).y, 0.01) << part;
    }
}

TEST_F(ServingStepTest, DumplingsKeepTheirColourAndFlySlower) {
    data.pi = 3;
    const Clip& view = serve<JiaoZiStep8>("JiaoZiStep8");
    rig.run(1.7);
    EXPECT_TRUE(events.empty());
    rig.run(0.2);
    EXPECT_EQ(events, Events{"RequestShowDoneButton"});
    EXPECT_EQ(view.clip("productView.jiaoZi").currentFrame(), 3);
}

TEST_F(ServingStepTest, LeavingDuringTheFlyInEndsIt) {
    serve<MPDFStep4>("MPDFStep4");
    rig.run(1);
    step->destroy();
    rig.run(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(rig.sounds.started.empty());
}

} // namespace
} // namespace wok::test
