#include "ui/layout_test_base.h"

#include <pugixml.hpp>

#include <filesystem>

using ShippedLayouts = LayoutTest;

namespace {

/// Hidden labels are not laid out, and so would keep their missing fonts and glyphs to themselves.
void reveal(engine::Node* node) {
    node->setVisible(true);
    for (engine::Node* child : node->children())
        reveal(child);
}

} // namespace

TEST_F(ShippedLayouts, LoadWithoutAWarning) {
    const std::filesystem::path folder = engine::files::dataRoot() + "layout";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml")
            continue;
        const std::string name = entry.path().lexically_relative(folder);
        SCOPED_TRACE(name);
        engine::Node* root = rig.show(ui::load(name));
        for (const auto& [key, element] : ui_parser_utils::getParserOfView(root)->getHashXmlNodes())
            root->addChild(ui::buildRow(root, key));
        reveal(root);
        rig.stepSeconds(0.2f);
        root->removeFromParent();
        ++count;
    }
    EXPECT_GT(count, 0);
}
