/*
 * Runs the table's widgets on a stepped clock and reads the nodes they change: the turn ring, the
 * seat, the card, the countdown and the passing effects. Many checks fall inside a delay or just
 * after an animation's end, so a changed duration in a widget can move what they see.
 */
#include "support/client/client_rig.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/ratio_circle.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

using engine::Vec2;

class TableWidgets : public test::Scenario {
protected:
    TableWidgets() { start(); }

    template <class T>
    T* add(const char* layout = nullptr) {
        T* widget = engine::createAndInit<T>();
        // Without a layout the widget keeps the view that it made for itself, as the countdown
        // does.
        if (layout)
            widget->setView(ui::load(layout));
        ui::attach(root(), widget);
        return widget;
    }
};

TEST_F(TableWidgets, TheRingIsCutAtTheBorderOfItsBox) {
    RatioCircle* ring = RatioCircle::create(nullptr, {200, 100});
    ring->setAngle(90, 360);
    // The arc runs from (200, 50) at 90 to (100, 100) at 360 and keeps the three corners it
    // passes. The corner (200, 100) lies before 90 and is left out.
    const std::vector<Vec2> expected{{200, 50}, {200, 0}, {0, 0}, {0, 100}, {100, 100}};
    ASSERT_EQ(ring->outline().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(engine::distance(ring->outline()[i], expected[i]), 0.01) << i;
}

TEST_F(TableWidgets, ASeatFlipsInCountsDownItsTurnAndFlipsOut) {
    auto* player = add<PlayerController>("xml/style/seat.xml");
    engine::Node* view = player->getView();
    player->open(0.2f);
    // Still inside the delay of 0.2 seconds, so nothing may show yet.
    stepSeconds(0.15f);
    EXPECT_EQ(view->opacity(), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(std::pair(view->opacity(), view->rotation3D()), std::pair(engine::opaque, engine::Vec3{}));

    player->playTimeAnimation(50, 10);
    // A call with no time must not disturb the countdown that is already running.
    player->playTimeAnimation(100, 0);
    stepSeconds(5);
    // At 50 percent the ring starts from 180 with 10 seconds to go; after 5 of them half of the
    // remaining 180 is used up, which gives 270.
    EXPECT_NEAR(player->getTurnRing()->startAngle(), 270, 1);
    stepSeconds(5.1f);
    EXPECT_FALSE(player->getTurnRing()->visible());

    player->playTimeAnimation(100, 20);
    // Closes the seat in the middle of a turn, whose ring must not come back when the seat opens
    // again.
    player->close();
    stepSeconds(0.4f);
    EXPECT_FALSE(view->visible());
    player->open(0);
    EXPECT_FALSE(player->getTurnRing()->visible());
}

TEST_F(TableWidgets, ALateAvatarDoesNotLandOnTheNextPlayer) {
    auto* player = add<PlayerController>("xml/style/seat.xml");
    auto* avatar = ui::find<CustomUIImageView>(player, "avatar");
    const engine::Texture* placeholder = avatar->frame()->texture();
    const engine::Size size = avatar->contentSize();
    player->loadAvatar(server().web().url("/avatars/1.png"));
    // The empty address takes the seat back to the placeholder while the first picture may still
    // be loading; the second's wait gives that picture time to arrive late.
    player->loadAvatar("");
    stepSeconds(1);
    EXPECT_EQ(avatar->frame()->texture(), placeholder);

    player->loadAvatar(server().web().url("/avatars/2.png"));
    stepSeconds(1);
    EXPECT_NE(avatar->frame()->texture(), placeholder);
    // The new picture has to fit the old box, whatever its own size, and end fully faded in.
    EXPECT_EQ(std::pair(avatar->contentSize(), avatar->opacity()), std::pair(size, engine::opaque));
}

TEST_F(TableWidgets, ACardShowsItsFaceOrItsBack) {
    auto* card = add<CardController>("xml/style/card.xml");
    card->setModel(std::make_shared<game_model::Card>());
    card->setValue(17);
    test::expectWarning("error change value");
    // A value outside the deck is refused with a warning and the card keeps its 17.
    card->setValue(53);
    EXPECT_EQ(card->getValue(), 17);

    card->setMark(true);
    card->setDownFlop(true);
    EXPECT_TRUE(shows("downFlop") && !shows("cardImage"));
    // Turning the card face down has cleared the mark, so it does not return with the face.
    card->setDownFlop(false);
    EXPECT_TRUE(shows("cardImage") && !shows("mark") && !shows("arrow"));
}

TEST_F(TableWidgets, TheCountdownRoundsUpAndShowsAtOnceWhenRestarted) {
    auto* clock = add<ClockWaitingController>();
    const auto* label = static_cast<TextNumber*>(clock->getView());
    int timeOuts = 0;
    clock->setOnTimeOutCallback([&] { ++timeOuts; });
    clock->startCountSorting(2500);
    // The start cuts 2.5 seconds down to 2, and the first step then rounds the time left up to 3.
    EXPECT_EQ(label->getText(), "2");
    step();
    EXPECT_EQ(label->getText(), "3");
    stepSeconds(4);
    // The last number stays in the faded label, and the callback has run once although the clock
    // went on past the end.
    EXPECT_EQ(std::tuple(label->getText(), label->opacity(), timeOuts), std::tuple("1", 0, 1));
    clock->startCountSorting(15000);
    stepSeconds(0.3f);
    // After 0.3 seconds 14.7 are left, which round up to 15; the label must be opaque again as
    // well.
    EXPECT_EQ(std::tuple(label->getText(), label->opacity()), std::tuple("15", 255));
}

TEST_F(TableWidgets, EffectsWrapAndAreClearedByTag) {
    auto* effects = add<CommonEffectController>();
    const std::string text = "Một dòng chữ dài hơn nhiều so với cái hộp của nó";
    // These pointers keep the labels alive after the effects drop them, so that inScene can still
    // be asked. A width of 0 means no wrapping.
    const engine::Ptr wrapped = effects->showText(text, {10, 20}, Align::BottomLeft, 1, 200);
    const engine::Ptr unwrapped = effects->showText(text, {}, Align::Center, 2, 0);
    EXPECT_EQ(wrapped->boundsInParent().origin(), (Vec2{10, 20}));
    EXPECT_EQ(wrapped->width(), 200);
    EXPECT_GT(wrapped->height(), 2 * unwrapped->height());
    EXPECT_EQ(effects->showNumber(0, {}, Align::Center, 1)->getText(), "0");

    effects->clearAllEffect(1);
    // Only the effects with tag 1 are gone; the call without a tag then clears the rest.
    EXPECT_TRUE(unwrapped->inScene() && !wrapped->inScene());
    effects->clearAllEffect();
    EXPECT_FALSE(unwrapped->inScene());
}

} // namespace
