// The idle voice prompt: a step's instruction, spoken again whenever the child has not touched the screen for a while.
#pragma once

#include "core/Ticker.h"

namespace wok {

struct PromptOptions {
    /// Without it nothing is spoken until `restart`.
    bool playNow = false;
    int idleMs = 5000;
    Callback onStart;
    Callback onComplete;
};

class SoundHintController : public Owner, public Service<SoundHintController> {
public:
    void init();
    /// Makes this voice the instruction ("register" is a keyword). The callbacks end with `owner`.
    void registerVoice(const std::string& soundId, const Owner& owner, PromptOptions options);
    /// Stops the idle checking. An instruction that is being spoken goes on, and its end starts the checking again.
    void pause();
    void restart();
    /// Silences the instruction and forgets its callbacks.
    void clear();
    /// Resets the idle clock.
    void reactive() { lastActive_ = nowMs(); }

private:
    void check();
    void speak();

    std::string soundId_;
    Lease owner_;
    PromptOptions options_;
    std::int64_t lastActive_ = 0;
    Owner request_;
};

} // namespace wok
