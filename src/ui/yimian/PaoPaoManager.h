// The bubbles of a pot that comes to the boil: they get bigger, quicker and more over the first seconds of tick time.
#pragma once

#include "ui/yimian/WaterPaoPao.h"

namespace wok {

class PaoPaoManager : public Node {
public:
    /// Begins from a gentle simmer, also when it has run before.
    void start();
    void tick(const TickInfo& info);
    /// No new bubbles; each live one goes when it bursts.
    void stop() { isStop_ = true; }
    /// The boil is at its full.
    bool isComplete() const;
    bool isEmpty() const { return items_.empty(); }

private:
    void launch(WaterPaoPao& bubble) const;

    std::vector<WaterPaoPao*> items_;
    /// How far the boil has come, 0 to 1.
    double heat_ = 0;
    int lastCreate_ = 0;
    int times_ = 0;
    bool isStop_ = false;
};

} // namespace wok
