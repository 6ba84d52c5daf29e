// The corner's first screen: pages of cartoon tiles under a row of page buttons, which scroll up and down together.
#pragma once

#include "controller/SlideCtrller.h"
#include "media/Skin.h"
#include "platform/display/TextField.h"

namespace wok {

class MovieList : public Owner, public SlideClient, public Service<MovieList> {
public:
    void init(Node& view, Node& container);
    void layout(double width, double height);
    void show() { container_->addChild(view_); }
    void hide() { view_->removeFromParent(); }
    void handleSlideTouch(Point press, Point release) override;

private:
    struct Page {
        Ref<Node> layer;
        std::vector<skin::Tile> tiles;
        Ref<Node> button;
        Ref<Clip> buttonFace;
        Ref<TextField> buttonText;
    };

    void buildPages();
    /// For the cartoons `first` to `last`.
    void addPage(Node& button, int first, int last);
    void turnTo(std::size_t page);
    // Both take a point of the content.
    void tapTiles(Point p);
    void tapButtons(Point p);

    Node* container_ = nullptr;
    Ref<Node> view_;
    Ref<Node> bg_;
    Ref<Node> content_;
    Ref<Node> buttons_;
    /// Where the skin lays out the tiles of all pages.
    Ref<Node> skinTiles_;
    std::vector<Page> pages_;
    std::size_t curPage_ = 0;
    std::optional<SlideCtrller> slide_;
};

} // namespace wok
