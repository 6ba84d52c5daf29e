#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";

struct ClipTest : testing::Test {
    Clip& show(const std::string& source) {
        const auto library = ClipLibrary::fromFiles(
            {{"a.clip", source}, {"pictures/lion/head.svg", kSquare}, {"pictures/lion/ear.svg", kSquare}});
        const Ref<Clip> clip = library->makeClip("A");
        stage().addChild(clip);
        return *clip;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) rig.frame();
    }
    Rig rig;
};

TEST_F(ClipTest, AChildLivesWhileItsFramesHoldItAndIsThenMadeAfresh) {
    Clip& clip = show("clip A frames=4\n  put lion/head name=head in=1..3\n    key 3 x=20 ease=linear\n");
    clip.child("head").y = 7;
    frames(1);
    EXPECT_EQ(clip.child("head").position(), (Point{10, 7}));
    frames(2);
    EXPECT_EQ(clip.find("head"), nullptr);
    frames(1);
    EXPECT_EQ(clip.child("head").position(), (Point{0, 0}));
}

TEST_F(ClipTest, NewChildrenKeepTheirLayerAmongThoseThatCodeAdded) {
    Clip& clip = show("clip A\n  put lion/head name=one in=1\n  put lion/head name=two in=2\n");
    clip.addChildAt(std::make_shared<Node>(), 0);
    clip.add();
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.indexOf(clip.child("two")), 1);
}

TEST_F(ClipTest, ScriptsRunOnEveryEntryAndMayRemoveTheirClip) {
    Clip& clip = show("clip A frames=9\n  label go 3\n  stop 5\n");
    int entries = 0;
    clip.onFrame(3, [&] { ++entries; });
    clip.onFrame(7, [&] { clip.removeFromParent(); });
    frames(8);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_EQ(clip.currentLabel(), "go");
    clip.gotoAndStop("go");
    clip.gotoAndStop("go");
    EXPECT_EQ(entries, 2);
    clip.gotoAndPlay(5);
    frames(3);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ClipTest, AFittedClipIsStretchedAndTakesItsVariables) {
    Clip& clip = show("clip A\n  put Nod name=nod in=1..21 fit $animal=lion\n"
                      "clip Nod\n  put $animal/head name=head\n    key 3 x=100 ease=linear\n");
    clip.gotoAndStop(6);
    frames(3);
    EXPECT_DOUBLE_EQ(clip.child("nod.head").x, 25);
}

TEST_F(ClipTest, AFittedClipForetellsItsPicturesOnlyAsFarAsItsParentWillGo) {
    Clip& clip = show("clip A frames=10\n  put Dish name=dish fit\n"
                      "clip Dish frames=10\n  put lion/head in=2\n  put lion/ear in=6\n");
    const auto foretold = [&] {
        int pictures = 0;
        clip.child("dish").forEachUpcoming([&](const Art&, double) { ++pictures; });
        return pictures;
    };
    clip.gotoAndStop(1);
    EXPECT_EQ(foretold(), 1);
    clip.play();
    EXPECT_EQ(foretold(), 2);
}

TEST_F(ClipTest, ABrokenFileIsNamedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"clip A\n  put lion/head at=1\n", "a.clip:2: wrong count"},
        {"clip A\n  put lion/head x=nan\n", "a.clip:2: 'nan' is not a number"},
        {"clip A\n\n  put lion/head colour=red\n", "a.clip:3: unexpected 'colour'"},
        {"clip A\n  put lion/head\n    key 9\n    key 2\n", "a.clip:4: keys must come"},
        {"clip A\n  text \"open\n", "a.clip:2: a quotation"},
        {"clip A\n  put lion/tail\n", "a.clip:2: no picture or clip is named lion/tail"},
        {"clip A\n  put ../../etc/passwd\n", "a.clip:2: no picture"},
        {"clip A\nclip A\n", "a.clip:2: A is already defined"},
        {"clip A\n  put A\n", "a.clip:2: the clip holds itself"},
        {"clip A\n  include A\n", "includes itself"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { show(broken.first); }, ThrowsMessage<AssetError>(HasSubstr(broken.second)));
    }
}

} // namespace
} // namespace wok::test
