// The scrolling list of juice bottles, "z1" to "z4" in its child `list`, that colour the dumplings' dough. A bottle
// that is pulled out sideways goes, with its touch, to whoever listens for "ZhiStart".
#pragma once

#include "events/ExEvent.h"
#include "ui/base/ScrollBase.h"

namespace wok {

struct ZhiStartData {
    /// The bottle's name; its last character is its number.
    std::string type;
    /// On the stage.
    Point pt;
    int touchId = 0;
};
using ZhiStartEvent = ExEvent<ZhiStartData>;

class JiaoZiZhiTools : public ScrollBase {
public:
    static constexpr std::string_view kZhiStart = "ZhiStart";

    explicit JiaoZiZhiTools(ClipSource source);

protected:
    void setAsDrag() override;

private:
    static Config initConfig();
};

} // namespace wok
