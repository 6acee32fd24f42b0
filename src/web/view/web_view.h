#pragma once

#include "platform/engine/widgets/widget.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Layout;
class ScrollView;
} // namespace engine

namespace web {

class Page;
class PageDrawing;

/// A web page in a node: fetched through the web requests, laid out without scripts, drawn with the
/// engine's fonts and the picture cache. The player scrolls it by drag and wheel, and a tapped link opens in
/// its place. Only http and https addresses are fetched; anything else is a blank page. A page with forms or
/// scripts gets a line above it that hands its address to the desktop's browser.
///
/// Give it its size and an address; it goes with its parent. The layout module is loaded with the first
/// page that comes.
class WebView : public engine::Widget {
public:
    WebView();
    ~WebView() override;

    void loadURL(const std::string& url);
    /// Shrinks a page that is wider than the view to its width. Off at first, when the rest is cut off.
    void setScalesPageToFit(bool fits);

    /// The address of the page that shows or is coming.
    const std::string& url() const { return url_; }
    /// Whether the page has come and is laid out.
    bool loaded() const { return page_ && !dirty_; }
    engine::ScrollView* scroller() const { return scroller_; }
    /// The node that the page is drawn into, a unit to its pixel.
    engine::Widget* pageNode() const { return pageNode_; }
    /// The line that opens the page in the browser, shown for a page with forms or scripts.
    engine::Layout* browserLine() const { return browserLine_; }

protected:
    void onSizeChanged() override;
    void adaptRenderers() override;

private:
    void show(const std::string& html);
    void tapped(engine::Vec2 point);
    void arrange();
    void repaint();

    std::string url_;
    /// Counts the addresses asked for, so that a page that comes after another was asked for is dropped.
    int asked_ = 0;
    bool fits_ = false;
    bool dirty_ = false;
    engine::Ptr<engine::ScrollView> scroller_;
    engine::Ptr<engine::Widget> pageNode_;
    engine::Ptr<engine::Layout> browserLine_;
    std::unique_ptr<PageDrawing> drawing_;
    std::unique_ptr<Page> page_;
};

} // namespace web
