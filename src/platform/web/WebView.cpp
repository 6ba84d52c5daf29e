/*
 * Shows a fetched page as a column of bands seen through a scroll rectangle. load puts up a
 * notice, fetches through Http and hands the result to showPage; a drag then moves the scroll
 * position, and a tap reports the link beneath it. Distances on the stage are divided by the scale
 * to get page units.
 */
#include "platform/web/WebView.h"

#include "platform/clips/ClipLibrary.h"
#include "platform/net/Http.h"

namespace wok {

namespace {

/// A finger that has moved further, in the page's units, was scrolling.
constexpr double kTapSlop = 15;

} // namespace

WebView::WebView() {
    name = "webView";
    preload = false;
    on(event::pointerDown, *this, [this](const TouchEvent& touch) {
        pressedAt_ = touch.stagePt;
        topAtPress_ = top_;
    });
    on(event::pointerMove, *this, [this](const TouchEvent& touch) {
        // Measured from the press, not from the last move, so steps do not add up errors. At a
        // scale of 0.5, a finger that goes up 30 scrolls down 60.
        if (pressedAt_) scrollTo(topAtPress_ + (pressedAt_->y - touch.stagePt.y) / scaleY);
    });
    // On the stage, so that a release outside the view ends the press too.
    stage().on(event::pointerUp, *this, [this](const TouchEvent& touch) {
        const std::optional<Point> from = std::exchange(pressedAt_, std::nullopt);
        if (from && stage().isActive() && distance(*from, touch.stagePt) <= kTapSlop * scaleY) onTap(touch.stagePt);
    });
}

void WebView::load(const std::string& address) {
    stopLoading();
    showNotice("loading");
    const auto work = [address](Connection& connection) { return WebPage::fetch(connection, address); };
    const auto fail = [this, address](const std::string& reason) {
        trace("cannot show " + address + ": " + reason);
        showNotice("failed");
        if (onError) onError(reason);
    };
    Http::getInstance().run<WebPage>(loading_, work,
                                     {.onDone = [this](WebPage page) { showPage(std::move(page)); }, .onError = fail});
}

void WebView::setViewPort(const Rect& viewPort) {
    setPosition(viewPort.topLeft());
    // A port 480 wide and 300 high gives a scale of 0.5 and shows 600 page units.
    setScale(viewPort.width / WebPage::kWidth);
    viewHeight_ = viewPort.height / scaleY;
    art = art::rectangle({0, 0, WebPage::kWidth, std::max(viewHeight_, page_.height)}, {page_.background});
    scrollTo(top_);
}

void WebView::showPage(WebPage page) {
    page_ = std::move(page);
    top_ = 0;
    removeChildren();
    for (const Art& band : page_.bands) add(band);
    // The same port again, to fit the background and the scroll range to the new page.
    setViewPort({x, y, WebPage::kWidth * scaleX, viewHeight_ * scaleY});
}

void WebView::showNotice(std::string_view label) {
    showPage({});
    // Comes after showPage, which removes all children.
    add<Clip>("WebViewNotice").gotoAndStop(label);
}

void WebView::scrollTo(double top) {
    top_ = std::clamp(top, 0.0, std::max(0.0, page_.height - viewHeight_));
    scrollRect = Rect{0, top_, WebPage::kWidth, viewHeight_};
}

void WebView::onTap(Point stagePt) const {
    if (!onNavigate) return;
    if (page_.bands.empty()) return onNavigate(std::string(kBlank));
    const Point at = globalToLocal(stagePt);
    const auto link = std::ranges::find_if(page_.links, [at](const WebPage::Link& l) { return l.box.contains(at); });
    // The handler gets a copy, as a call to load from within it replaces page_ and its links.
    if (link != page_.links.end()) onNavigate(std::string(link->address));
}

} // namespace wok
