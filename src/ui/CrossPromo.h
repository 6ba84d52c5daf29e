// The overlay above the scenes: the home and recipe-book buttons in the game, the promotion column on the title.
#pragma once

#include "controller/AutoResize.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

#include <list>

namespace wok {

class WebView;

class CrossPromo : public Clip, public Service<CrossPromo> {
public:
    CrossPromo();

    /// Switches between game mode and title mode, and shows the overlay.
    void setAsGame(bool isGame = true);
    /// The button comes in after a pause, and leaves at once.
    void showHomeBtn(bool show);
    /// Whether the home button is there or coming in, so that a touch may bring back the title.
    bool offersHome() const { return homeOffered_ && child("btnHome").visible; }
    /// Ignored on squarish screens.
    void showCollectionBtn(bool show);
    /// Rebuilds the promotion column from the next window of thumbs.
    void initCrosspromos();
    /// Shows the host's page of the maker's other apps; no button leads to it.
    void showMoreAppsPage();

private:
    void anchor(std::string_view childName, Point corner);
    void showWebPage(const std::string& path);
    /// Fits the column to the screen; the window of thumbs stays.
    void placeTiles();
    void relayout();

    Node& cpItemsLayer_;
    std::list<AutoResize> anchors_;
    Owner homeEntrance_;
    bool homeOffered_ = true;
    /// Made when a page is first shown.
    Ref<WebView> webView_;
};

} // namespace wok
