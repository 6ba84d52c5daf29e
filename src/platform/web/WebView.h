// An embedded view of one web page, which a finger scrolls. It follows no link itself but reports each one tapped.
#pragma once

#include "platform/display/Node.h"
#include "platform/web/WebPage.h"

namespace wok {

class WebView : public Node {
public:
    /// Also reported for any tap while there is no page, so that there is always a way out.
    static constexpr std::string_view kBlank = "about:blank";

    WebView();

    std::function<void(const std::string& address)> onNavigate;
    std::function<void(const std::string& text)> onError;

    void load(const std::string& address);
    void stopLoading() { loading_.cancelPending(); }
    /// In its parent's coordinates; the page is scaled to its width.
    void setViewPort(const Rect& viewPort);
    /// The page shown; it is empty until one has loaded.
    const WebPage& page() const { return page_; }

private:
    void showPage(WebPage page);
    void showNotice(std::string_view label);
    void scrollTo(double top);
    void onTap(Point stagePt) const;

    WebPage page_;
    Owner loading_;
    /// In the page's units.
    double viewHeight_ = 0;
    double top_ = 0;
    /// Of the pointer that is down.
    std::optional<Point> pressedAt_;
    double topAtPress_ = 0;
};

} // namespace wok
