#include "platform/engine/render/canvas.h"
#include "platform/engine/render/shape.h"
#include "platform/engine/render/sprite.h"
#include "ui/layout_test_base.h"

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <map>

using ShippedLayouts = LayoutTest;

namespace {

/// Hidden labels are not laid out, and so would keep their missing fonts and glyphs to themselves.
void reveal(engine::Node* node) {
    node->setVisible(true);
    for (engine::Node* child : node->children())
        reveal(child);
}

/// Every layout file of the client, by its name under the layout folder.
std::vector<std::string> shippedLayouts() {
    const std::filesystem::path folder = engine::files::dataRoot() + "layout";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().lexically_relative(folder));
    }
    return names;
}

void collectOpaque(engine::Node* node, const std::string& file,
                   std::map<engine::SpriteFrame*, std::pair<const engine::Sprite*, std::string>>& found) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        sprite && sprite->frame() &&
        (sprite->opaqueInset() != engine::Size{} || (sprite->isOpaque() && !sprite->isNinePatch())))
        found.try_emplace(sprite->frame(), sprite, file);
    for (engine::Node* part : node->parts())
        collectOpaque(part, file, found);
    for (engine::Node* child : node->children())
        collectOpaque(child, file, found);
}

} // namespace

// The renderer draws nothing under a picture that is marked opaque, within its ellipse or ring when it is
// round, or within its opaque inset, a nine-patch's at the size its layout gives it: a pixel that lets the
// room under it show would show what was drawn there before instead.
TEST_F(ShippedLayouts, PicturesMarkedOpaqueHideAllUnderThemWhereTheyClaimTo) {
    std::map<engine::SpriteFrame*, std::pair<const engine::Sprite*, std::string>> opaque;
    std::vector<engine::Ptr<engine::Node>> trees;
    for (const std::string& name : shippedLayouts()) {
        engine::Node* root = ui::load(name);
        trees.emplace_back(root);
        collectOpaque(root, name, opaque);
    }
    ASSERT_FALSE(opaque.empty());
    // The claim of the renderer's covers, a little within it, as a pixel on its edge is partly covered.
    constexpr float edge = 1.5f;
    for (const auto& [frame, marked] : opaque) {
        const auto& [sprite, file] = marked;
        SCOPED_TRACE(file);
        auto* room = rig.show(engine::create<engine::Shape>(rig.visibleSize()));
        room->setAnchor({});
        auto* picture = rig.show(engine::create<engine::Sprite>(frame));
        picture->setRound(sprite->isRound());
        picture->setHole(sprite->hole());
        picture->setNinePatch(sprite->isNinePatch());
        picture->setPatchCenter(sprite->patchCenter());
        if (sprite->isNinePatch())
            picture->setContentSize(sprite->contentSize());
        const engine::Size size = picture->contentSize();
        const engine::Size inset = sprite->opaqueInset();
        ASSERT_TRUE(size.width <= rig.visibleSize().width && size.height <= rig.visibleSize().height);
        const engine::Vec2 centre{std::round(rig.visibleSize().width / 2),
                                  std::round(rig.visibleSize().height / 2)};
        picture->setPosition(centre);
        room->setColor({255, 0, 255});
        const engine::Image overMagenta = rig.picture();
        room->setColor({0, 255, 0});
        const engine::Image overGreen = rig.picture();
        ASSERT_EQ(overMagenta.pixels.size(), overGreen.pixels.size());
        const float perUnit = static_cast<float>(overGreen.width) / rig.visibleSize().width;
        const float outer =
            std::min(size.width, size.height) / 2 * (sprite->isRound() ? engine::Canvas::opaqueReach : 1);
        const float inner = std::max(size.width, size.height) / 2 * sprite->hole();
        int showingThrough = 0;
        for (int y = 0; y < overGreen.height; ++y) {
            for (int x = 0; x < overGreen.width; ++x) {
                const engine::Vec2 at = engine::Vec2{x + 0.5f, y + 0.5f} * (1 / perUnit) - centre;
                const bool claimed =
                    sprite->isRound()
                        ? std::hypot(at.x, at.y) < outer - edge && std::hypot(at.x, at.y) > inner + edge
                        : std::abs(at.x) < size.width / 2 - inset.width - edge &&
                              std::abs(at.y) < size.height / 2 - inset.height - edge;
                const auto index = static_cast<size_t>(y * overGreen.width + x) * engine::Image::channels;
                if (claimed &&
                    !std::equal(overGreen.pixels.begin() + index, overGreen.pixels.begin() + index + 3,
                                overMagenta.pixels.begin() + index))
                    ++showingThrough;
            }
        }
        EXPECT_EQ(showingThrough, 0) << "pixels of " << size.width << " x " << size.height
                                     << " where the room shows through";
        picture->removeFromParent();
        room->removeFromParent();
    }
}

TEST_F(ShippedLayouts, LoadWithoutAWarning) {
    int count = 0;
    for (const std::string& name : shippedLayouts()) {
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
