/*
 * Builds the small widgets of the xeng game one by one and checks what they show after each call:
 * pictures, texts, opacity and colour. Rows are copied out of the machine's layout, while other
 * views are loaded from files of their own. Effects that take time are followed by stepping the
 * clock between two checks.
 */
#include "games/slots/xeng_hover_controller.h"
#include "games/slots/xeng_widgets.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/rich_text.h"

#include "app/atlas_cache.h"

namespace {

// machine_ is loaded before the constructor's body calls start(), and it is kept as the source of
// the row copies. The fixture logs nobody in; the icon's test does so itself, because its tap
// sends a request.
class XengWidgets : public test::Scenario {
protected:
    XengWidgets() { start(); }

    // The widget gets its view before it is attached to the scene, and the tests then work on the
    // returned pointer.
    template <class T>
    T* add(engine::Node* view) {
        T* widget = engine::createAndInit<T>();
        widget->setView(view);
        ui::attach(root(), widget);
        return widget;
    }
    engine::Node* machineRow(std::string_view key) { return ui::buildCopy(machine_, key); }
    static engine::SpriteFrame* frame(const std::string& name) {
        return atlas_cache::getSpriteFrame("pack/xeng.plist", name);
    }
    // Pictures are compared by pointer, so a check passes only when the widget shows the very
    // frame object that the cache returns.
    static engine::SpriteFrame* shownFrame(engine::Node* view, std::string_view key) {
        return ui::find<CustomUIImageView>(view, key)->frame();
    }

    engine::Ptr<engine::Node> machine_ = ui::load("xml/game/xeng/xeng.xml");
};

TEST_F(XengWidgets, ALampShowsItsSymbolItsFactorFromThreeAndItsLight) {
    auto* lamp = add<XengItemController>(machineRow("item"));
    lamp->setID(6);
    EXPECT_EQ(shownFrame(lamp->getView(), "xengItem"), frame("sym_6.png"));
    lamp->setNumber(2);
    EXPECT_FALSE(ui::find(lamp, "label")->visible());
    lamp->setNumber(3);
    EXPECT_TRUE(ui::find(lamp, "label")->visible());
    EXPECT_EQ(ui::text(lamp, "label"), "x3");

    // Lit for 0.05 s, it goes out by itself; kept, it stays lit until cleared.
    lamp->setMark(0.05f, false);
    stepSeconds(0.3f);
    EXPECT_EQ(ui::find(lamp, "mark")->opacity(), 0);
    lamp->setMark(0, true);
    stepSeconds(0.5f);
    EXPECT_EQ(ui::find(lamp, "mark")->opacity(), 255);
    lamp->clearMark();
    stepSeconds(0.2f);
    EXPECT_EQ(ui::find(lamp, "mark")->opacity(), 0);

    // The result window shows the large variant.
    auto* window = add<XengItemController>(ui::load("xml/game/xeng/window.xml"));
    // The window turns 4 into 5 and leaves 5 alone, whereas setID above kept its even 6 and showed
    // the picture for it.
    for (const auto& [id, shown] : {std::pair{4, 5}, {5, 5}}) {
        window->setResult(id);
        EXPECT_EQ(window->getID(), shown);
        EXPECT_FALSE(ui::find(window, "normal")->visible());
    }
    // It has no view, and setID must still keep the number.
    auto* bare = XengItemController::create();
    bare->setID(3);
    EXPECT_EQ(bare->getID(), 3);
}

TEST_F(XengWidgets, ACounterPadsItsUnitsAndAButtonShowsItsSymbolPressedOrNot) {
    auto* counter = add<InfoBetController>(machineRow("infobet"));
    for (const auto& [units, text] : {std::pair{0, "00"}, {12, "12"}, {100, "100"}}) {
        counter->setBet(units);
        EXPECT_EQ(ui::text(counter, "label"), text);
    }
    // Nothing on the symbol is red, anything green.
    constexpr engine::Color red{255, 0, 0};
    constexpr engine::Color green{0, 255, 0};
    auto* label = ui::find<CustomRichText>(counter, "label");
    // Units below 0 count as nothing, so -1 is red like 0.
    for (const auto& [units, colour] : {std::pair{0, red}, {1, green}, {-1, red}}) {
        counter->setBet(units);
        EXPECT_EQ(label->getTextElement(0)->getColor(), colour) << units;
    }

    auto* button = add<ItemXengButton>(ui::load("xml/game/xeng/bet_button.xml"));
    // Button 1 has picture 8. The ending a stands for the released button and b for the pressed
    // one.
    button->setNumber(1);
    EXPECT_EQ(shownFrame(button->getView(), "background"), frame("bet_8a.png"))
        << "the first slot, the best symbol";
    button->touchDown();
    EXPECT_EQ(shownFrame(button->getView(), "background"), frame("bet_8b.png"));
    button->touchUp();
    button->setDisable();
    EXPECT_EQ(button->getView()->opacity(), 150);
    button->setEnable();
    EXPECT_EQ(button->getView()->opacity(), 255);
}

TEST_F(XengWidgets, TheDotCyclesItsColoursTwiceASecond) {
    auto* dot = add<DotEffect>(ui::load("xml/game/xeng/dot.xml"));
    // The number is taken round three colours, so 4 starts as 4 % 3 = 1. Each half second moves on
    // by one, and 2 is followed by 0.
    dot->setColor(4);
    std::vector<int> seen{dot->colour()};
    for (int turn = 0; turn < 3; ++turn) {
        stepSeconds(0.5f);
        seen.push_back(dot->colour());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(shownFrame(dot->getView(), "image"), frame("dot_1.png"));
}

TEST_F(XengWidgets, TheIconFadesWhenLeftAloneAndAsksForTheMachineOnceWhenTapped) {
    logInAsGuest();
    auto* icon = IconXengHoverController::create();
    ui::attach(root(), icon);
    engine::Node* hover = ui::find(icon, "hover");
    stepSeconds(IconXengHoverController::idleSeconds + 1);
    EXPECT_EQ(hover->opacity(), IconXengHoverController::idleOpacity);
    // With play_xeng held, the first request is still open at the second tap, which must not send
    // another.
    server().tap().hold("play_xeng");
    tap(hover);
    tap(hover);
    stepSeconds(0.6f);
    EXPECT_EQ(hover->opacity(), 255);
    EXPECT_THAT(requests("lobby.play_xeng"), testing::SizeIs(1));
    EXPECT_TRUE(icon->asking());
}

} // namespace
