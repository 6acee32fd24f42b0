#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/loop/main_loop.h"
#include "ui/reader/layout_file.h"
#include "ui/ui_parser.h"
#include "ui/view.h"

#include <cstdint>

namespace {

void runFor(int frames, engine::Node* view) {
    engine::mainLoop().scene()->addChild(view);
    for (int frame = 0; frame < frames; ++frame) {
        ui::refresh(1);
        engine::mainLoop().step(0.1f);
    }
    view->removeFromParent();
}

void readAsLayout(std::string_view bytes) {
    pugi::xml_document document;
    layout_file::decode(bytes, "input", document);
    runFor(3, UIParser::parse(document.document_element()));
}

/// Labels that show the input as text, made once.
engine::Node* textView = nullptr;

// Text flows a line at a time, so a few lines cover it; a whole layout file's worth would take most of the
// time.
constexpr size_t shownTextSize = 64;

void showAsText(std::string_view bytes) {
    if (!textView) {
        pugi::xml_document document;
        document.load_string(R"(<layout><label hashkey="one" width="200"/>
                                        <label hashkey="two" width="200"><t>a</t><t>b</t></label></layout>)");
        textView = UIParser::parse(document.document_element());
        textView->retain();
    }
    const std::string_view shown = bytes.substr(0, shownTextSize);
    ui::setText(textView, "one", shown);
    ui::setText(textView, "two", shown);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    // Without the pictures, which would be loaded and not fuzzed: what the layout asks for is found missing.
    engine::files::setSearchPaths({"data/", "layout/"});
    engine::mainLoop().runScene(engine::mainLoop().createScene());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAsLayout(bytes);
    showAsText(bytes);
    engine::drainReleasePool();
    return 0;
}
