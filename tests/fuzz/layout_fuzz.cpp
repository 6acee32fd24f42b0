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

void showAsText(std::string_view bytes) {
    pugi::xml_document document;
    document.load_string(R"(<layout><label hashkey="one" width="200"/>
                                    <label hashkey="two" width="200"><t>a</t><t>b</t></label></layout>)");
    engine::Node* view = UIParser::parse(document.document_element());
    ui::setText(view, "one", bytes);
    ui::setText(view, "two", bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    engine::files::setSearchPaths({"data/", "graphics/", "layout/"});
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
