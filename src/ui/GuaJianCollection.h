// The pendant tree, on which the k-th recipe collected hangs pendant k. It sends "Close" when the child closes it.
#pragma once

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

/// Shows the pendants earned so far on a tree, and hides the others.
void showEarnedPendants(Node& tree);

class GuaJianCollection : public Clip, public Service<GuaJianCollection> {
public:
    GuaJianCollection();

    /// Presents a new pendant, 1 to 10, for the child to hang up; with 0 it only shows the tree.
    void show(int pendantNumber);

private:
    void present(Node& pendant);
    void hang(Node& pendant, Point place, int depth);
    void revealTree();
    void close();
    void relayout();

    Node& treeView_;
    Node& stars_;
    Clip& effectMc_;
    Clip& btnClose_;
};

} // namespace wok
