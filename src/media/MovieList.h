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
    /// Sets out the tiles of every page in a grid of that many columns, and returns the grid's size.
    Point arrange(int columns);
    /// The pages' tiles, in a grid that fills the screen between the intro and the floor.
    void fitPages(double contentHeight);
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
    /// What stands on the bottom of the screen.
    Ref<Node> floor_;
    /// From one tile's place to the next one's in a row and in a column, as the skin lays them out.
    Point pitch_;
    std::vector<Page> pages_;
    std::size_t curPage_ = 0;
    std::optional<SlideCtrller> slide_;
};

} // namespace wok
