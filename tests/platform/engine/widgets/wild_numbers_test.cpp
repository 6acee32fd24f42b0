/*
 * Feeds zero, negative, enormous, infinite and not-a-number values to widgets and checks that a
 * neighbouring node still draws. A builder makes one fresh node of each kind with the number in
 * its own settings; the test then applies one further use of it, drags and scrolls over the node,
 * and reads the colour of a white box beside it. Five numbers, six uses and five kinds make 150
 * rounds in one rig.
 */
#include "platform/engine/actions/actions.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/edit_box.h"
#include "platform/engine/widgets/image_view.h"
#include "platform/engine/widgets/page_view.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using test::box;

std::vector<Ptr<Node>> oneOfEachKind(float number) {
    const Rect area{0, 0, 100, 100};
    auto* picture = box<ImageView>(area);
    picture->loadTexture("graphics/images/border_white_32x32.png");
    picture->setNinePatch(true);
    picture->setCaps({number, number, number, number});
    auto* field = box<EditBox>(area);
    field->setText("bài");
    field->setFontSize(number);
    auto* list = box<ListView>(area);
    list->setItemMargin(number);
    auto* pages = box<PageView>(area);
    for (int i = 0; i < 2; ++i) {
        list->addChild(box({0, 0, number, number}));
        pages->addPage(box(area));
    }
    return {picture, field, list, pages,
            create<Label>("ba bài", TextStyle{.size = number, .wrapWidth = number})};
}

TEST(WildNumbers, SpoilOnlyTheNodeThatHasThem) {
    // The first use does nothing, so the settings made by the builder are also tried alone.
    const std::function<void(Node&, float)> uses[] = {
        [](Node&, float) {},
        [](Node& node, float number) {
            node.setContentSize({number, number});
        },
        [](Node& node, float number) { node.setScale(number); },
        [](Node& node, float number) { node.setRotation(number); },
        [](Node& node, float number) {
            node.setPosition({number, 0});
        },
        [](Node& node, float number) { node.runAction(act::easeIn(act::fadeOut(1), number)); }};
    test::EngineRig rig({120, 60});
    // The box spans x from 1000 to 1200, clear of the 100 by 100 nodes, and its local Z of 1 keeps
    // it above one that is blown up across the scene; (1100, 100) is its centre.
    Layout* witness = rig.show(box({1000, 0, 200, 200}));
    witness->setBackgroundColor(white);
    witness->setLocalZ(1);

    for (const float number : {0.0f, -50.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        for (const auto& use : uses) {
            for (const Ptr<Node>& node : oneOfEachKind(number)) {
                use(*rig.show(node.get()), number);
                rig.drag({50, 50}, {20, 80}, 0.05f);
                rig.wheel({50, 50}, -1);
                ASSERT_EQ(rig.colorAt({1100, 100}), white) << number;
                node->removeFromParent();
            }
        }
    }
}

} // namespace
} // namespace engine
