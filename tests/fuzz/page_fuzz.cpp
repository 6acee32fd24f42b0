/*
 * Opens the input as a web page, lays it out, draws it and looks up a link, with a stub host that
 * answers every question about fonts and pictures by simple arithmetic.
 */
#include "web/view/page.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

/// Measures every glyph alike and draws nothing, so that the run stays on the page's own code.
class Host final : public web::PageHost {
public:
    std::uintptr_t openFont(const web::PageFont& font, web::PageFontMetrics& metrics) override {
        metrics = {font.size + 4, font.size, 4, font.size / 2};
        // The size doubles as the font's handle, raised to at least 1, and textWidth reckons with
        // it: four bytes at size 16 are 4 * 16 / 2 = 32 wide.
        return static_cast<std::uintptr_t>(font.size > 0 ? font.size : 1);
    }
    int textWidth(std::string_view text, std::uintptr_t font) override {
        return static_cast<int>(text.size() * font / 2);
    }
    void drawText(std::string_view, std::uintptr_t, web::PageColor, web::PageBox) override {}
    void fillBox(web::PageBox, web::PageColor) override {}
    void drawPicture(const std::string&, web::PageBox) override {}
    void loadPicture(const std::string&) override {}
    web::PageBox pictureSize(const std::string& address) override {
        return {0, 0, static_cast<int>(address.size()), 10};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    web::PageEngine* engine = web::pageEngine();
    if (!engine)
        std::abort();
    // Declared before the page that is opened with it, so it is destroyed after that page.
    Host host;
    const auto page =
        engine->open({reinterpret_cast<const char*>(data), size}, "http://127.0.0.1/page/index.html", host);
    // The same page is laid out twice, so the second pass also covers replacing an earlier layout.
    for (const int width : {320, 40}) {
        page->layOut(width, 200);
        page->draw();
        page->linkAt(width / 2, page->height() / 2);
    }
    return 0;
}
