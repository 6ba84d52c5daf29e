/*
 * Opens the recipe book on a bare rig and checks its pages, its turning leaf and the event it
 * sends when a dish is chosen. The tests read a page by the frame number of its picture. A
 * collected dish shows its own number and one not yet collected shows its number plus 10, so dish
 * 2 is entry 12 until it has been got.
 */
#include "ui/Collections.h"

#include "controller/ScreenSolution.h"
#include "events/ExEvent.h"
#include "support/Rig.h"
#include "vo/GameData.h"

#include <gtest/gtest.h>

#include <set>

namespace wok::test {
namespace {

using Entries = std::pair<int, int>;

class CollectionsTest : public testing::Test {
protected:
    CollectionsTest() {
        rig.startServices();
        stage().addChild(book);
        stage().on("JumpRecipe", listener, [this](const ExEvent<JumpRecipeData>& e) { jumps.push_back(e._data->rid); });
    }

    // The picture and the name are separate clips and must agree on the entry.
    int entryOn(const std::string& page) const {
        const int entry = book.clip(page + ".foodView").currentFrame();
        EXPECT_EQ(book.clip(page + ".nameView").currentFrame(), entry);
        return entry;
    }
    Entries open() const { return {entryOn("leftView"), entryOn("rightView")}; }
    // Taps the middle of the part without asking whether a touch reaches it, so that a test can
    // also tap what should not respond.
    void tap(const char* part) { rig.tap(book.child(part).globalBounds().center()); }
    // The wait lets the leaf finish its turn before the pages are read.
    Entries turn(const char* button) {
        tap(button);
        rig.run(0.4);
        return open();
    }

    // Must stay the first member: it is built before the book is asked for, and taken down last.
    Rig rig;
    Collections& book = Collections::getInstance();
    Owner listener;
    std::vector<int> jumps;
};

TEST_F(CollectionsTest, ListsNewestDishesFirstAndWrapsBothWays) {
    book.show();
    EXPECT_EQ(open(), Entries(11, 12));
    // Going back from the first pair leads to the last one.
    EXPECT_EQ(turn("btnPrev"), Entries(19, 20));
    EXPECT_EQ(turn("btnNext"), Entries(11, 12));
    EXPECT_EQ(turn("btnNext"), Entries(13, 15));
    tap("btnClose");
    EXPECT_FALSE(book.visible);
    // One sound for each of the three turns; closing has a sound of its own.
    EXPECT_EQ(rig.sounds.count("FX_FAN_SHU"), 3);
    EXPECT_EQ(rig.sounds.count("FX_CLOSE_COLLECTION"), 1);
    EXPECT_TRUE(jumps.empty());

    // Dish 9 is got last and so comes first. With 2 and 9 collected, entries 12 and 19 are gone,
    // which is why 13 follows 11.
    GameData::onRecipeGot(2);
    GameData::onRecipeGot(9);
    book.show();
    EXPECT_EQ(open(), Entries(9, 2));
    EXPECT_EQ(turn("btnNext"), Entries(11, 13));
}

TEST_F(CollectionsTest, OnlyACollectedDishStartsCooking) {
    GameData::onRecipeGot(10);
    book.show();
    // The only collected dish is on the left, so the right page holds one that cannot be cooked
    // yet.
    tap("rightView");
    EXPECT_TRUE(book.visible);
    tap("leftView");
    EXPECT_FALSE(book.visible);
    EXPECT_EQ(jumps, std::vector{10});
}

TEST_F(CollectionsTest, TurningLeafShowsBothItsFacesAndTakesNoTaps) {
    GameData::onRecipeGot(1);
    book.show();
    rig.run(0.5);
    // No time passes after this tap, so the leaf is caught at the start of its turn with its
    // front, entry 12, still showing.
    tap("btnNext");
    EXPECT_EQ(entryOn("right2Left.view"), 12);
    // The left page keeps the old entry while the right one already shows what the lifted leaf
    // uncovers.
    EXPECT_EQ(open(), Entries(1, 15));

    // If any of these taps counted, the book would close or end on another pair than 13 and 15.
    for (const char* part : {"leftView", "btnNext", "btnClose"}) tap(part);
    // From frame 8 on the leaf is seen from its back, which carries the coming left page.
    ASSERT_TRUE(rig.runUntil([&] { return book.clip("right2Left").currentFrame() >= 8; }, 1));
    EXPECT_EQ(entryOn("right2Left.view"), 13);
    rig.run(0.4);
    EXPECT_EQ(open(), Entries(13, 15));
    EXPECT_TRUE(book.visible);
    EXPECT_FALSE(book.child("right2Left").visible);
}

TEST_F(CollectionsTest, DumplingsHaveTheColourOfThoseBoiledLast) {
    // A `std::function`, because the lambda calls itself to walk the whole tree.
    const std::function<void(const Node&, std::set<int>&)> collectColours = [&](const Node& node, auto& colours) {
        const auto* clip = node.asClip();
        if (clip && clip->symbol() == "ServedDumplingClip") colours.insert(clip->currentFrame());
        for (const Ref<Node>& child : node.children()) collectColours(*child, colours);
    };
    GameData::onRecipeGot(3);
    for (const int colour : {2, 3}) {
        GameData::jiaoZiType = colour;
        book.show();
        std::set<int> shown;
        collectColours(book.child("leftView"), shown);
        // The comparison also fails if no dumpling is found, as the set would then be empty.
        EXPECT_EQ(shown, std::set{colour});
    }
}

TEST_F(CollectionsTest, CoversTheWholeScreenAfterAResize) {
    book.show();
    stage().resize(2048, 1536);
    ScreenSolution::getInstance().update(2048, 1536);
    // Two opposite corners, one unit inside the screen. A gap there would let the touch fall on
    // something behind the book.
    for (const Point corner : {Point{1, 1}, Point{2047, 1535}}) EXPECT_TRUE(book.contains(stage().targetAt(corner)));
}

} // namespace
} // namespace wok::test
