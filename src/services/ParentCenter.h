// The parents' page: a scrolling page of links whose addresses the app information gives.
#pragma once

#include "services/LinkPage.h"

namespace wok {

class ParentCenter : public LinkPage, public Service<ParentCenter> {
public:
    ParentCenter() : LinkPage("btnBack", 0) {}
    /// Hands the page its screen, a `ParentCenterView`.
    void init(Node& view);

private:
    Point closeButtonAt() const override;
};

} // namespace wok
