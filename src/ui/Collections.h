// The recipe book: an overlay in which the child leafs through the dishes, two to a double page. A tap on a collected
// dish closes the book and sends a bubbling "JumpRecipe" with its id.
#pragma once

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

class Collections : public Clip, public Service<Collections> {
public:
    Collections();

    /// Opens on the first double page, with the collection as it is now.
    void show();

private:
    enum class Side { Left, Right };
    /// One direction of turning.
    struct Turn {
        const char* button;
        const char* leaf;
        int pages;
        /// The side from which the leaf lifts, and the side on which it comes down.
        Side from, to;
        /// The frame at which the leaf stands on edge and begins to show its back.
        int edgeFrame;
    };
    static const std::array<Turn, 2> kTurns;

    void layOut();
    Clip& page(Side side) const { return clip(side == Side::Left ? "leftView" : "rightView"); }
    /// Shows on `target` what that side of the current double page holds.
    void fill(const Clip& target, Side side) const;
    void startTurn(const Turn& turn);
    void endTurn(const Turn& turn);
    void onPageTapped(Side side);
    void hide();

    /// The frames of the pages in order: a collected dish's id, or the id plus ten.
    std::vector<int> dataArr_;
    /// The open double page, from 1.
    int pageId_ = 1;
};

} // namespace wok
