// The layout module: litehtml parses and lays out the page, and this draws it through the program's host.
// It is loaded when the first page opens, and links nothing of the program.

#include "web/view/module/page_style.h"
#include "web/view/page.h"

#include <litehtml.h>
#include <url.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace web::pages {
namespace {

using litehtml::tchar_t;

constexpr int defaultFontSize = 20;
constexpr int pointsPerInch = 72;
constexpr int pixelsPerInch = 96;
// A bullet's side is this fraction of its marker box's height: a box 20 high gives 20 / 3 = 6.
constexpr int markerDivisor = 3;
/// Tags whose pages do nothing without a browser: forms, and what runs code.
constexpr std::array<std::string_view, 9> browserTags{"form",   "input",  "textarea", "select", "button",
                                                      "script", "iframe", "object",   "embed"};

PageColor colorOf(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

PageBox boxOf(const litehtml::position& position) {
    return {position.x, position.y, position.width, position.height};
}

// Searches the element and everything below it, depth first, and stops at the first match. An
// element without a tag name counts as an empty name, which matches nothing, but its children are
// still searched.
bool needsBrowser(const litehtml::element& element) {
    const std::string_view tag = element.get_tagName() ? element.get_tagName() : "";
    if (std::ranges::find(browserTags, tag) != browserTags.end())
        return true;
    for (size_t child = 0; child < element.get_children_count(); ++child) {
        if (const auto next = element.get_child(static_cast<int>(child)); next && needsBrowser(*next))
            return true;
    }
    return false;
}

// Parses the base style once, for all pages to share. The context is never deleted, because
// documents keep referring to it and may be alive until the program ends.
litehtml::context& sharedContext() {
    static auto* context = [] {
        auto* made = new litehtml::context;
        made->load_master_stylesheet(baseStyle);
        return made;
    }();
    return *context;
}

// One object plays both sides: the program sees a Page, while litehtml calls back into the
// privately inherited container for fonts, pictures and drawing. The document keeps a plain
// pointer to this object, so a page must stay at its address and not be copied or moved. Call
// layOut before draw, height or linkAt, since these work from the positions that it computes.
class LitePage final : public Page, private litehtml::document_container {
public:
    LitePage(std::string_view html, const std::string& address, PageHost& host)
        : host_(host), address_(address), base_(address) {
        // Parsing already calls back into this object, for fonts and pictures among others, so
        // host_ and base_ have to be set by then; view_ is still empty. The string copy supplies
        // the closing zero that a string_view need not have.
        document_ = litehtml::document::createFromUTF8(std::string(html).c_str(), this, &sharedContext());
        // Worked out once, as the tree's tags do not change afterwards. The namespace is spelled
        // out because the member function of the same name hides the free one.
        needsBrowser_ = document_ && document_->root() && pages::needsBrowser(*document_->root());
    }

    int layOut(int width, int height) override {
        // Stored before rendering, because litehtml may ask get_client_rect for the view while it
        // lays out. The height serves such questions alone; render takes just the width.
        view_ = {0, 0, width, height};
        return document_ ? document_->render(width) : 0;
    }

    int height() const override { return document_ ? document_->height() : 0; }

    void draw() override {
        if (!document_)
            return;
        // The clip spans at least the view, so a page narrower than it can still paint its
        // background across: a document 300 wide in a view of 480 is drawn with a clip of 480.
        const litehtml::position all(0, 0, std::max(document_->width(), view_.width), document_->height());
        document_->draw(0, 0, 0, &all);
    }

    std::string linkAt(int x, int y) override {
        // Plays a whole click to litehtml, which calls on_anchor_click if a link is hit. Clearing
        // first makes a miss give an empty string instead of the previous link. The order matters:
        // moving over the point selects the element that press and release act on, and leaving
        // drops the hover state again. The changed areas are collected because the calls demand
        // it, and are not redrawn here.
        clicked_.clear();
        if (!document_)
            return {};
        litehtml::position::vector changed;
        document_->on_mouse_over(x, y, x, y, changed);
        document_->on_lbutton_down(x, y, x, y, changed);
        document_->on_lbutton_up(x, y, x, y, changed);
        document_->on_mouse_leave(changed);
        return clicked_;
    }

    bool needsBrowser() const override { return needsBrowser_; }

private:
    std::string resolve(const tchar_t* reference) const {
        if (!reference || !*reference)
            return {};
        // Relative references are joined to base_, absolute ones stay as they are: c.png on a page
        // at /a/b.html becomes /a/c.png.
        return litehtml::resolve(litehtml::url(base_), litehtml::url(reference)).string();
    }

    // What litehtml asks

    litehtml::uint_ptr create_font(const tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        // The decoration is a set of bits, so one font can be both underlined and struck through.
        const PageFont font{faceName ? faceName : "",
                            size,
                            weight,
                            italic == litehtml::fontStyleItalic,
                            (decoration & litehtml::font_decoration_underline) != 0,
                            (decoration & litehtml::font_decoration_linethrough) != 0};
        PageFontMetrics metrics;
        const auto handle = host_.openFont(font, metrics);
        if (fm) {
            fm->height = metrics.height;
            fm->ascent = metrics.ascent;
            fm->descent = metrics.descent;
            fm->x_height = metrics.xHeight;
            // Has litehtml pass blanks to draw_text too, which lets an underline run on between
            // words.
            fm->draw_spaces = true;
        }
        return handle;
    }

    // Nothing to release: handles belong to the host, and PageHost has no call to close one.
    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const tchar_t* text, litehtml::uint_ptr font) override {
        return host_.textWidth(text ? text : "", font);
    }

    void draw_text(litehtml::uint_ptr, const tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override {
        host_.drawText(text ? text : "", font, colorOf(color), boxOf(pos));
    }

    // Multiplies before dividing, so that only the final fraction is lost: 12 pt gives 1152 / 72 =
    // 16 px, and 7 pt gives 672 / 72 = 9.
    int pt_to_px(int pt) const override { return pt * pixelsPerInch / pointsPerInch; }
    int get_default_font_size() const override { return defaultFontSize; }
    const tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        const PageColor color = colorOf(marker.color);
        if (marker.marker_type == litehtml::list_style_type_decimal) {
            const std::string number = std::to_string(marker.index) + ".";
            // The number ends at the marker box's right edge, so the dots of 9. and 10. line up.
            // With the box at 10, 30 wide, and a text of 12, it starts at 28.
            const int width = host_.textWidth(number, marker.font);
            host_.drawText(number, marker.font, color,
                           {marker.pos.x + marker.pos.width - width, marker.pos.y, width, marker.pos.height});
            return;
        }
        // This must come before the square below, which takes every type other than decimal and
        // none.
        if (marker.marker_type == litehtml::list_style_type_none)
            return;
        // Discs, circles and squares are all a small square here.
        const int side = std::max(2, marker.pos.height / markerDivisor);
        // Centred in the marker box: with a height of 20 and a side of 6, it starts 7 below the
        // top.
        host_.fillBox({marker.pos.x + (marker.pos.width - side) / 2,
                       marker.pos.y + (marker.pos.height - side) / 2, side, side},
                      color);
    }

    void load_image(const tchar_t* src, const tchar_t*, bool) override {
        // A missing or empty source resolves to an empty address, which is not worth a fetch.
        if (const std::string address = resolve(src); !address.empty())
            host_.loadPicture(address);
    }

    void get_image_size(const tchar_t* src, const tchar_t*, litehtml::size& sz) override {
        // Resolved the same way as in load_image, since the host knows a picture by its absolute
        // address. Until it has come the size is zero and the layout leaves no room for it, so
        // layOut has to run again afterwards.
        const PageBox size = host_.pictureSize(resolve(src));
        sz.width = size.width;
        sz.height = size.height;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        // The colour goes first so that the picture lies over it. An alpha of 0 means no
        // background colour.
        if (bg.color.alpha > 0)
            host_.fillBox(boxOf(bg.clip_box), colorOf(bg.color));
        if (bg.image.empty())
            return;
        // Once, where the page puts it: repeated backgrounds are not tiled.
        host_.drawPicture(resolve(bg.image.c_str()),
                          {bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height});
    }

    // Each visible side is a filled strip along the inside of the box, so a right border of 3 on a
    // box from 0 to 100 starts at 97. Dashed, dotted and other visible styles come out solid, and
    // rounded corners square. The strips overlap at the corners, where left and right are painted
    // last.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        const auto shows = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden;
        };
        if (shows(borders.top))
            host_.fillBox({box.x, box.y, box.width, borders.top.width}, colorOf(borders.top.color));
        if (shows(borders.bottom))
            host_.fillBox({box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width},
                          colorOf(borders.bottom.color));
        if (shows(borders.left))
            host_.fillBox({box.x, box.y, borders.left.width, box.height}, colorOf(borders.left.color));
        if (shows(borders.right))
            host_.fillBox({box.right() - borders.right.width, box.y, borders.right.width, box.height},
                          colorOf(borders.right.color));
    }

    void set_caption(const tchar_t*) override {}

    void set_base_url(const tchar_t* base_url) override {
        // The new base is itself resolved against the current one, so a relative base works. A
        // null or empty one leaves base_ as it was.
        if (const std::string base = resolve(base_url); !base.empty())
            base_ = base;
    }

    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}

    void on_anchor_click(const tchar_t* url, const litehtml::element::ptr&) override {
        // Only notes the address for linkAt, which is waiting for it; opening the link is up to
        // the caller.
        clicked_ = resolve(url);
    }

    void set_cursor(const tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Letters beyond ASCII keep their case.
        const auto ascii = [](auto change) {
            // Bytes from 0x80 up are parts of multi-byte UTF-8 letters, and changing one alone
            // would spoil the letter. The test also keeps negative values from toupper and
            // tolower, which are undefined for them.
            return [change](char c) {
                return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(change(c)) : c;
            };
        };
        if (tt == litehtml::text_transform_uppercase)
            std::ranges::transform(text, text.begin(), ascii(::toupper));
        else if (tt == litehtml::text_transform_lowercase)
            std::ranges::transform(text, text.begin(), ascii(::tolower));
        else if (tt == litehtml::text_transform_capitalize && !text.empty())
            text.front() = ascii(::toupper)(text.front());
    }

    // Style sheets from elsewhere are not fetched: a page brings its own.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}

    // Nothing is cut off inside a page; the view cuts the whole.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override { client = view_; }

    std::shared_ptr<litehtml::element> create_element(const tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null lets litehtml make its own element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        // The device is given the view's size, so style rules that ask for the device's width get
        // the view's, not the screen's.
        media.width = media.device_width = view_.width;
        media.height = media.device_height = view_.height;
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = pixelsPerInch;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        // Vietnamese without a region, which litehtml holds against :lang() rules in style sheets.
        language = "vi";
        culture.clear();
    }

    // Borrowed; it must outlive the page.
    PageHost& host_;
    std::string address_;
    // Starts as the page's address; set_base_url replaces it, and resolve reads it for links and
    // pictures alike.
    std::string base_;
    // Carries the address from on_anchor_click back to linkAt.
    std::string clicked_;
    litehtml::position view_;
    // Null when parsing gave no document. The page then has no size, draws nothing and finds no
    // links.
    litehtml::document::ptr document_;
    bool needsBrowser_ = false;
};

// Keeps no state of its own, so any number of pages can be open, each with its own host.
class LiteEngine final : public PageEngine {
public:
    std::unique_ptr<Page> open(std::string_view html, const std::string& address, PageHost& host) override {
        return std::make_unique<LitePage>(html, address, host);
    }
};

} // namespace
} // namespace web::pages

// C linkage keeps the name unmangled and the visibility exports it, so that it can be found by the
// text in pageEngineFunction; the two must change together. The engine is static and belongs to
// the module, so callers do not delete it.
extern "C" __attribute__((visibility("default"))) web::PageEngine* kavrel5_page_engine() {
    static web::pages::LiteEngine engine;
    return &engine;
}
