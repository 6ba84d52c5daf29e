#include "support/Watchdog.h"

#include "events/ExEvent.h"
#include "support/Player.h"
#include "vo/GameData.h"

namespace wok::test {

namespace {

constexpr std::array kStepPrefixes{"GBJD", "MPDF", "JiaoZi", "YZCF", "ChunJuan",
                                   "YMDX", "YXRS", "XHSDT",  "NRLM", "QZLY"};

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

} // namespace

Watchdog::Watchdog(const Rig& rig) : rig_(rig) {
    stage().on("JumpRecipe", *this, [this](const ExEvent<JumpRecipeData>& e) {
        readTrace();
        chosen_ = e._data->rid;
        ++jumps_;
    });
}

void Watchdog::readTrace() {
    for (; linesRead_ < rig_.traced.size(); ++linesRead_) {
        const std::string& line = rig_.traced[linesRead_];
        require(!line.starts_with("missing sound") && !line.starts_with("damaged record"), line);
        if (line.starts_with("[LOG]游戏开始")) {
            require(Player::place() == "Hall", "a customer was called away from the hall");
            chosen_ = std::stoi(line.substr(line.rfind(':') + 1));
        }
    }
}

void Watchdog::check() {
    readTrace();
    const std::string place = Player::place();
    checkDish(place);
    checkLoops(place);
    lastPlace_ = place;
}

void Watchdog::checkDish(const std::string& place) const {
    require(GameData::foodIdx == chosen_, "the current dish is not the one chosen");
    // A scene that is being left still shows the old dish.
    if (Player::step() && place != lastPlace_) {
        require(place.starts_with(kStepPrefixes.at(chosen_ - 1)), "the wrong dish is being cooked");
    }
    if (place == "Hall" && rig_.sounds.loops().contains("FX_EAT")) {
        require(Rig::showing("Hall")->clip("books").currentFrame() == chosen_ + 1, "the wrong dish is being eaten");
    }
}

void Watchdog::checkLoops(const std::string& place) const {
    for (const std::string& loop : rig_.sounds.loops()) {
        // A step may light its fire as it starts; every other loop takes the child's doing.
        const bool belongs = Player::step() ? loop != "FX_EAT" && (place == lastPlace_ || loop == "FX_FIRE")
                                            : loop == "FX_EAT" && place == "Hall";
        require(belongs, "the loop " + loop + " has outlived its step");
    }
}

} // namespace wok::test
