#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// What the web view and its layout module say to each other. The module lays out HTML and CSS and draws
/// through a `PageHost`; the program supplies the host and loads the module when the first page opens, so
/// that nothing of it costs a player who reads no page. Lengths are the page's pixels, y downward from the
/// top.
namespace web {

struct PageBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PageColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

struct PageFont {
    std::string family;
    int size = 16;
    /// 400 is normal, 700 bold.
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool lineThrough = false;
};

struct PageFontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int xHeight = 0;
};

/// What a page draws with and asks about. Addresses are absolute.
class PageHost {
public:
    /// A handle above 0 for the font, whose measures it fills in.
    virtual std::uintptr_t openFont(const PageFont& font, PageFontMetrics& metrics) = 0;
    virtual int textWidth(std::string_view text, std::uintptr_t font) = 0;
    /// `box` is the text's line box: its top, its left and its advance.
    virtual void drawText(std::string_view text, std::uintptr_t font, PageColor color, PageBox box) = 0;
    virtual void fillBox(PageBox box, PageColor color) = 0;
    virtual void drawPicture(const std::string& address, PageBox box) = 0;
    /// Starts fetching a picture; the page is laid out again when it has come.
    virtual void loadPicture(const std::string& address) = 0;
    /// Zero until the picture has come.
    virtual PageBox pictureSize(const std::string& address) = 0;

protected:
    ~PageHost() = default;
};

/// One parsed document.
class Page {
public:
    virtual ~Page() = default;

    /// Lays the page out for a view of that size, and gives the width that it took, which may be more.
    virtual int layOut(int width, int height) = 0;
    virtual int height() const = 0;
    /// Draws all of it through the host.
    virtual void draw() = 0;
    /// The absolute address of the link at that point of the page, or empty.
    virtual std::string linkAt(int x, int y) = 0;
    /// Whether the page has forms or scripts, which need a browser.
    virtual bool needsBrowser() const = 0;
};

class PageEngine {
public:
    /// Parses `html`, whose relative addresses are taken from `address`; the page draws through `host`,
    /// which must outlive it.
    virtual std::unique_ptr<Page> open(std::string_view html, const std::string& address, PageHost& host) = 0;

protected:
    ~PageEngine() = default;
};

/// Loads the layout module at the first call. Null, after one warning, when it cannot be loaded.
PageEngine* pageEngine();

/// The name of the module's one function, which gives its `PageEngine`.
inline constexpr char pageEngineFunction[] = "kavrel5_page_engine";
/// The module's file, beside the program.
inline constexpr char pageModule[] = "kavrel5-pages.so";

} // namespace web
