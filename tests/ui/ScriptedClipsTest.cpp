/*
 * Binds the clip classes to a small piece of art written here and lets it run on an Android phone
 * and on an iPad, to see what the classes named in the art do to their groups.
 */
#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"
#include "ui/ClipClasses.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

constexpr const char* kArt = R"(
clip Scene
  group name=hider class=SelfHidingClip frames=30
  group name=iosOnly class=IosOnlyClip frames=30
  group name=decor class=NoTouchDecorClip frames=30
)";

TEST(ScriptedClipsTest, ArtCanHideItselfShowOnlyOnIosAndLetTouchesPass) {
    for (const bool onIos : {false, true}) {
        Rig rig({.device = onIos ? iPad() : androidPhone()});
        Node& layer = rig.startServices();
        const Ref<ClipLibrary> art = ClipLibrary::fromFiles({{"clips/scene.clip", kArt}});
        bindClipClasses(*art);
        const Ref<Clip> scene = art->makeClip("Scene");
        layer.addChild(scene);
        rig.run(0.2);

        // Hidden and still on frame 1 after 0.2 seconds, whereas the decor, which only refuses
        // touches, has played on.
        EXPECT_FALSE(scene->child("hider").visible);
        EXPECT_EQ(scene->clip("hider").currentFrame(), 1);
        EXPECT_EQ(scene->child("iosOnly").visible, onIos);
        EXPECT_FALSE(scene->child("decor").touchable);
        EXPECT_GT(scene->clip("decor").currentFrame(), 1);
    }
}

} // namespace
} // namespace wok::test
