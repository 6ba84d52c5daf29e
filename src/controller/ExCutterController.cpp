#include "controller/ExCutterController.h"

#include "controller/sound/SoundCtrller.h"

namespace wok {

void ExCutterController::doCut(Point start, Point end) {
    const std::vector<CutItem> before = std::exchange(items_, {});
    for (const CutItem& item : before) {
        const std::optional<CutResult> cut = item.doCut(start, end);
        if (!cut) {
            addItem(item);
            continue;
        }
        dispatch(CutterEvent(kCutter,
                             {.action = kCutterPoint, .pt1 = cut->pt1, .pt2 = cut->pt2, .cut1 = start, .cut2 = end}));
        Node& board = *item.view().parent();
        item.view().removeFromParent();
        for (const CutItem& piece : {cut->item1, cut->item2}) {
            board.addChild(piece.view());
            addItem(piece);
        }
    }
    if (items_.size() == before.size()) return;
    SoundCtrller::getInstance().showFxNow("fx_cut");
    dispatch(CutterEvent(kCutter, {.action = kValidCut}));
}

} // namespace wok
