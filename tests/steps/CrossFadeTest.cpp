#include "platform/display/DrawList.h"
#include "support/Player.h"
#include "ui/yimian/PaoPaoManager.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

constexpr std::uint8_t kOpaque = 250;
/// How far apart two colour values may be and still be the same colour.
constexpr int kSame = 24;
/// How much less colourful than both its looks a pixel may be on the way.
constexpr int kDuller = 12;

/// The content in its own units, at a quarter of its size, with only the parts that `counts` covers.
Pixels paint(const Node& content, const std::function<bool(const Node&)>& counts) {
    std::vector<Node*> left;
    for (const Ref<Node>& part : content.children()) {
        if (part->visible && !part->isMask() && !counts(*part)) left.push_back(part.get());
    }
    for (Node* part : left) part->visible = false;
    Pixels pixels = drawToPixels(content, Rect{}.grown(400), 0.25);
    for (Node* part : left) part->visible = true;
    return pixels;
}

std::vector<bool> opaque(const Pixels& pixels) {
    std::vector<bool> covered;
    for (const std::uint32_t pixel : pixels.data) covered.push_back(pixel >> 24 >= kOpaque);
    return covered;
}

int channel(std::uint32_t pixel, int index) { return static_cast<int>(pixel >> (8 * index) & 0xFF); }
/// How colourful an opaque pixel is.
int chroma(std::uint32_t pixel) {
    const int r = channel(pixel, 2), g = channel(pixel, 1), b = channel(pixel, 0);
    return std::max({r, g, b}) - std::min({r, g, b});
}
bool same(std::uint32_t a, std::uint32_t b) {
    for (int index = 0; index < 4; ++index) {
        if (std::abs(channel(a, index) - channel(b, index)) > kSame) return false;
    }
    return true;
}

/// The vessel's oil and water lie behind the food, as the vessel does.
bool isFood(const Node& part) { return part.name != "oil" && part.name != "oilPaoPao" && part.name != "water"; }
/// All that shows of the content but its bubbles, which move on their own.
bool isStill(const Node& part) {
    return !part.name.ends_with("PaoPao") && part.name != "paopao" && !dynamic_cast<const PaoPaoManager*>(&part);
}

/// A layer that comes in over the content, and what it shows of it on the way.
struct Watched {
    Ref<Node> layer;
    /// At the turn's first frame.
    Pixels start;
    /// Each frame of the turn: what all of it shows, and where the food is opaque.
    std::vector<std::pair<Pixels, std::vector<bool>>> turn;
    bool done = false;

    /// Where there is food before and after: where the layer paints once whole, and the other food paints at the start.
    std::vector<bool> food;
    double worstThrough = 0;
    double worstDull = 0;
    double worstBetween = 0;

    void look(Node& content, const std::set<const Node*>& before) {
        if (done) return;
        if (layer->alpha <= 0) return;
        if (layer->alpha < 1 || layer->mask()) {
            if (turn.empty()) {
                start = paint(content, isStill);
                findFood(content, before);
            }
            turn.emplace_back(paint(content, isStill), opaque(paint(content, isFood)));
            return;
        }
        done = true;
        judge(paint(content, isStill));
    }

    void findFood(Node& content, const std::set<const Node*>& before) {
        const double alpha = std::exchange(layer->alpha, 1);
        const Node* spread = layer->mask();
        layer->clearMask();
        food = opaque(paint(content, [&](const Node& part) { return &part == layer.get(); }));
        layer->alpha = alpha;
        if (spread) layer->setMask(content.child("spread"));
        const std::vector<bool> old = opaque(paint(
            content, [&](const Node& part) { return isFood(part) && before.contains(&part) && &part != layer.get(); }));
        for (std::size_t i = 0; i < food.size(); ++i) food[i] = food[i] && old[i];
    }

    void judge(const Pixels& end) {
        const auto foodPixels = static_cast<double>(std::ranges::count(food, true));
        for (const auto& [now, nowFood] : turn) {
            std::ptrdiff_t through = 0;
            std::ptrdiff_t dull = 0;
            std::ptrdiff_t between = 0;
            std::ptrdiff_t shown = 0;
            for (std::size_t i = 0; i < food.size(); ++i) {
                const std::uint32_t was = start.data[i], is = now.data[i], willBe = end.data[i];
                through += food[i] && !nowFood[i];
                if (was >> 24 == 0 && willBe >> 24 == 0) continue;
                ++shown;
                between += !same(is, was) && !same(is, willBe);
                const bool opaque = std::min({was, is, willBe}) >> 24 >= kOpaque;
                dull += opaque && chroma(is) + kDuller < std::min(chroma(was), chroma(willBe));
            }
            worstThrough = std::max(worstThrough, through / foodPixels);
            worstDull = std::max(worstDull, 1.0 * dull / static_cast<double>(shown));
            worstBetween = std::max(worstBetween, 1.0 * between / static_cast<double>(shown));
        }
    }
};

struct Fades {
    int dish;
    const char* step;
    std::vector<const char*> layers;
    /// Whether the new layers spread, or else fade in where the pieces stay.
    bool spreads = true;
};
void PrintTo(const Fades& fades, std::ostream* out) { *out << fades.step; }

class CrossFadeTest : public testing::TestWithParam<Fades> {};

TEST_P(CrossFadeTest, TheFoodTurnsWithoutShowingWhatLiesBehindItOrAnythingDullerThanBothLooks) {
    const Fades& fades = GetParam();
    Rig rig({.orders = {fades.dish}});
    rig.launch();
    Player player(rig);
    player.playUntilShowing(fades.step);
    const Ref<Node> content = refOf(Player::step()->child("productView"));
    std::set<const Node*> before;
    for (const Ref<Node>& part : content->children()) before.insert(part.get());
    std::vector<Watched> watched;
    for (const char* name : fades.layers) watched.push_back({refOf(content->child(name))});
    rig.afterFrame = [&] {
        for (Watched& layer : watched) layer.look(*content, before);
    };
    player.playUntil([&] { return std::ranges::all_of(watched, &Watched::done); });
    rig.afterFrame = {};

    for (const Watched& layer : watched) {
        SCOPED_TRACE(layer.layer->name);
        EXPECT_GT(layer.turn.size(), 60) << "a stir of 1.5 s, or a longer wait";
        EXPECT_GT(std::ranges::count(layer.food, true), 1000);
        EXPECT_LT(layer.worstThrough, 0.001);
        if (!fades.spreads) continue;
        EXPECT_LT(layer.worstDull, 0.01);
        // Each pixel as it was or as it will be, but for the edge of what has turned: not two pictures at half
        // strength, nor the rim of a wider layer as a ghost over the vessel.
        EXPECT_LT(layer.worstBetween, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, CrossFadeTest,
                         testing::Values(Fades{1, "GBJDStep2", {"completeView"}},
                                         Fades{1, "GBJDStep3", {"complete1", "complete2", "completeView"}},
                                         Fades{2, "MPDFStep2", {"complete1", "completeView"}},
                                         Fades{4, "YZCFStep4", {"complete1", "completeView"}},
                                         Fades{5, "ChunJuanStep6", {"completeView"}, false},
                                         Fades{7, "YXRSStep1", {"muEr2"}},
                                         Fades{8, "XHSDTStep3", {"complete1", "complete2", "completeView"}}),
                         [](const testing::TestParamInfo<Fades>& info) { return std::string(info.param.step); });

} // namespace
} // namespace wok::test
