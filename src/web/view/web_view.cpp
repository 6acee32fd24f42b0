/*
 * Fetches a page, lays it out and paints it into a node that scrolls. loadURL asks for the page
 * and show opens what came, but both leave the layout to repaint, which adaptRenderers calls when
 * dirty_ is set, so several changes before a frame cost one layout. arrange divides the height
 * between the browser line and the scroller. A tap on the page goes through tapped and, if it hits
 * a link, back to loadURL.
 */
#include "web/view/web_view.h"

#include "app/app_string.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/system/desktop.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/scroll_view.h"
#include "web/requests.h"
#include "web/view/page.h"
#include "web/view/page_address.h"
#include "web/view/page_drawing.h"

#include <algorithm>
#include <cmath>

namespace web {
namespace {

constexpr char texts[] = "config/webview.plist";
constexpr float browserLineHeight = 48;
constexpr float browserTextSize = 20;
constexpr float browserLinePadding = 12;
constexpr engine::Color lineColor{40, 22, 14};
constexpr engine::Color lineTextColor{233, 196, 106};

// Enough for text between tags, but not for the value of an attribute, since quotes stay as they
// are.
std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        if (c == '<')
            html += "&lt;";
        else if (c == '&')
            html += "&amp;";
        else
            html += c;
    }
    return html;
}

} // namespace

// The drawing reports each picture that comes. Its size may move the rest of the page, so the
// whole page is laid out again.
WebView::WebView()
    : scroller_(engine::make<engine::ScrollView>()), pageNode_(engine::make<engine::Widget>()),
      browserLine_(engine::make<engine::Layout>()), drawing_(std::make_unique<PageDrawing>(this, [this] {
          dirty_ = true;
          engine::wantFrame();
      })) {
    scroller_->setAnchor({0, 0});
    scroller_->setBackgroundColor(engine::white);
    addChild(scroller_);

    pageNode_->setAnchor({0, 0});
    pageNode_->setTouchEnabled(true);
    pageNode_->setTouchListener([this](engine::Widget* sender, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended)
            tapped(sender->touchEndPosition());
    });
    scroller_->addChild(pageNode_);

    browserLine_->setAnchor({0, 0});
    browserLine_->setBackgroundColor(lineColor);
    browserLine_->setTouchEnabled(true);
    browserLine_->setVisible(false);
    engine::TextStyle style;
    style.font = "fontgame/text.otf";
    style.size = browserTextSize;
    style.align = engine::TextAlign::Center;
    style.outsideText = false;
    auto* line = engine::create<engine::Label>(app_string::text(texts, "OPEN_IN_BROWSER"), style);
    // arrange finds the label by this name.
    line->setName("text");
    line->setColor(lineTextColor);
    browserLine_->addChild(line);
    browserLine_->setTouchListener([this](engine::Widget*, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended)
            engine::openUrl(url_);
    });
    addChild(browserLine_);
    arrange();
}

// Members go in reverse order, so the page goes before the drawing that it was opened with. The
// destructor stands here because the header only declares both types.
WebView::~WebView() = default;

void WebView::loadURL(const std::string& url) {
    url_ = url;
    const int asked = ++asked_;
    // The old page goes at once, so the view is blank and has no links until the new one comes.
    page_.reset();
    dirty_ = true;
    scroller_->jumpToTop();
    // The count has gone up by now, so a late answer for an earlier address cannot fill the blank
    // page.
    if (!isPageAddress(url))
        return;
    crosspromotion::get(
        url,
        engine::whileAlive(this,
                           [this, asked](bool ok, const std::string& body) {
                               if (asked != asked_)
                                   return;
                               // The body of a failed request, such as a server's own error page,
                               // is preferred to the message. An empty body from a request that
                               // succeeded is shown as it is.
                               show(ok || !body.empty()
                                        ? body
                                        : "<p>" + escaped(app_string::text(texts, "LOAD_FAILED")) + "</p>");
                           }),
        true);
}

void WebView::setScalesPageToFit(bool fits) {
    if (std::exchange(fits_, fits) != fits)
        dirty_ = true;
}

void WebView::show(const std::string& html) {
    // Without an engine page_ stays null, as loadURL left it, and repaint clears the view.
    if (PageEngine* engine = pageEngine())
        page_ = engine->open(html, url_, *drawing_);
    dirty_ = true;
    engine::wantFrame();
}

void WebView::onSizeChanged() {
    Widget::onSizeChanged();
    arrange();
    dirty_ = true;
}

void WebView::arrange() {
    const bool line = page_ && page_->needsBrowser();
    browserLine_->setVisible(line);
    // In a view 300 high the line takes the top 48 and the scroller the 252 below. A view lower
    // than 48 goes to the line entirely, so that the scroller's height does not fall below 0.
    const float lineHeight = line ? std::min(browserLineHeight, height()) : 0;
    browserLine_->setContentSize({width(), lineHeight});
    browserLine_->setPosition({0, height() - lineHeight});
    if (auto* text = browserLine_->childNamed("text")) {
        static_cast<engine::Label*>(text)->setWrapWidth(std::max(1.0f, width() - 2 * browserLinePadding));
        text->setPosition({width() / 2, lineHeight / 2});
    }
    scroller_->setContentSize({width(), height() - lineHeight});
    scroller_->setPosition({0, 0});
}

void WebView::adaptRenderers() {
    Widget::adaptRenderers();
    if (dirty_)
        repaint();
}

void WebView::repaint() {
    // Cleared before the work, so that a change reported during it is kept for another pass.
    dirty_ = false;
    // A new page may show or hide the browser line, which changes the scroller's height, so this
    // comes before the sizes are read.
    arrange();
    const float viewWidth = std::max(1.0f, scroller_->width());
    const float viewHeight = scroller_->height();
    if (!page_) {
        pageNode_->removeAllChildren();
        pageNode_->setContentSize({viewWidth, 0});
        scroller_->setInnerSize({viewWidth, viewHeight});
        return;
    }
    const int width = static_cast<int>(viewWidth);
    // The page may take more width than it was offered. If it takes 600 in a view of 300 and is to
    // fit, the scale is 0.5, and a height of 1000 is shown as 500.
    const int took = std::max(width, page_->layOut(width, static_cast<int>(viewHeight)));
    const int height = page_->height();
    const float scale = fits_ ? std::min(1.0f, viewWidth / static_cast<float>(took)) : 1;
    pageNode_->setContentSize({static_cast<float>(took), static_cast<float>(height)});
    pageNode_->setScale(scale);
    drawing_->paint(*page_, *pageNode_, height);
    const float shown = static_cast<float>(height) * scale;
    scroller_->setInnerSize({viewWidth, shown});
    // A page lower than the view is lifted to its top: 200 shown in a view of 500 gives y 300. A
    // higher page starts at 0.
    pageNode_->setPosition({0, std::max(shown, viewHeight) - shown});
    engine::wantFrame();
}

void WebView::tapped(engine::Vec2 point) {
    if (!page_)
        return;
    const engine::Vec2 local = pageNode_->fromScene(point);
    // The node's y grows upwards and the page's downwards: in a node 500 high, a point at 480 is
    // 20 below the top of the page.
    const std::string link =
        page_->linkAt(static_cast<int>(std::floor(local.x)), static_cast<int>(pageNode_->height() - local.y));
    // The link is a string of its own, since loadURL destroys the page that it came from.
    if (!link.empty())
        loadURL(link);
}

} // namespace web
