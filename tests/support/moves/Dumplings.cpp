/*
 * Does the hand work of four dumpling steps, chosen by the symbol of the step on screen. A call
 * does one scroll, pour, roll, tap or wrap and then returns, so progress is read from the screen
 * afresh the next time. Waiting for something that is not ready also counts as work and answers
 * true.
 */
#include "support/moves/Moves.h"
#include "ui/base/JiaoZiZhiTools.h"

namespace wok::test {

namespace {

/// Scrolls the wanted bottle into the window, or pulls it out and pours it, or says that it is the one.
bool pourJuice(Player& player, Clip& view) {
    Rig& rig = player.rig;
    const Node& cabinet = view.child("zhiTools");
    if (!Rig::shows(cabinet) || !Player::listens(cabinet)) return false;
    const int juice = player.options.juice;
    const Clip& pool = view.clip("productView.zhi");
    // The pool already shows the wanted juice, so only the Done button is left, or a short wait
    // until it can be tapped.
    if (pool.currentFrame() == juice && pool.alpha > 0) {
        if (!player.tapDone()) rig.run(0.2);
        return true;
    }
    // A cabinet without this listener takes no bottle yet, so time has to pass first.
    if (!cabinet.hasListener(JiaoZiZhiTools::kZhiStart) || !Rig::spotOn(cabinet)) {
        rig.run(0.2);
        return true;
    }

    player.shot("juices");
    const Point middle = cabinet.localToGlobal({183, 350});
    const Point bottle = cabinet.child("list.z" + std::to_string(juice)).localToGlobal({});
    // The window reaches 300 units from its middle at y 350. A bottle farther off is scrolled
    // nearer: one at y 800 makes the finger go from 350 up to 50, and the next call measures
    // again.
    if (distance(bottle, middle) > distance(cabinet.localToGlobal({183, 50}), middle)) {
        rig.drag(middle, cabinet.localToGlobal({183, bottle.y > middle.y ? 50.0 : 650.0}), 12);
    } else {
        // The first glide is purely sideways, unlike the vertical scrolling above, and draws the
        // bottle out of the list.
        const Point aside{bottle.x - 60, bottle.y};
        const Point over = view.localToGlobal({1100, 420});
        rig.press(bottle);
        rig.glide(bottle, aside);
        rig.glide(aside, over);
        rig.run(1.6);
        player.shot("juice-held");
        rig.release(over);
    }
    rig.run(0.6);
    return true;
}

// Rolls while the view itself listens, otherwise taps the first piece of dough that a touch
// reaches.
bool makeWrappers(Player& player, Clip& view) {
    Rig& rig = player.rig;
    if (Player::listens(view)) {
        // The finger stays at x 1079 and swings between y 550 and 850, one full swing in about 42
        // frames.
        const auto stroke = [&](int frame) { return view.localToGlobal({1079, 700 + 150 * std::sin(frame * 0.15)}); };
        rig.press(stroke(0));
        int frame = 0;
        // The limit of 400 frames ends the stroke even if the view never stops listening.
        while (Player::listens(view) && ++frame < 400) {
            rig.move(stroke(frame));
            rig.frame();
            if (frame == 20 || frame == 260) player.shot("roll-" + std::to_string(frame));
        }
        rig.release(stroke(frame));
        return true;
    }
    for (const char* name : {"mianTuanS", "mianTuan"}) {
        const std::optional<Point> spot = Rig::spotOn(view.child(name));
        if (!spot) continue;
        player.shot(Rig::shows(view.child("t3")) ? "cut" : name);
        rig.tap(*spot);
        rig.run(0.2);
        return true;
    }
    return false;
}

// Carries what the bowl offers to the wrapper in one unbroken press, by way of a halfway point
// where the picture is taken.
bool wrap(Player& player, Clip& view) {
    Rig& rig = player.rig;
    const Node& bowl = view.child("tools");
    const std::optional<Point> spot = Player::listens(bowl) ? Rig::spotOn(bowl) : std::nullopt;
    if (!spot) return false;
    const std::string label = "wrap" + std::to_string(bowl.clip("content").currentFrame());
    const Point halfway = view.localToGlobal({1300, 500});
    const Point wrapper = view.child("pi").localToGlobal({});
    rig.press(*spot);
    rig.glide(*spot, halfway);
    player.shot(label);
    rig.glide(halfway, wrapper);
    rig.release(wrapper);
    rig.run(1.2);
    player.shot("fold");
    return true;
}

} // namespace

bool playDumplings(Player& player) {
    if (!Player::step()) return false;
    // Held by a reference because the moves run frames, during which the game may replace the
    // step.
    const Ref<Clip> view = refOf(*Player::step());
    if (view->symbol() == "JiaoZiStep2") return pourJuice(player, *view);
    if (view->symbol() == "JiaoZiStep3") return makeWrappers(player, *view);
    // Only a picture is taken here; the answer is still false, as the symbol is not that of the
    // wrapping step.
    if (view->symbol() == "JiaoZiStep7" && view->child("productView.shao").scaleX > 1.25) player.shot("lift");
    return view->symbol() == "JiaoZiStep6" && wrap(player, *view);
}

} // namespace wok::test
