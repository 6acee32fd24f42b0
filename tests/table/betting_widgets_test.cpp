/*
 * Drives the betting widgets through their setters in a started scene and reads back the nodes
 * that those setters change. Widgets made with add hang under the root, so stepping the clock also
 * runs their timers.
 */
#include "support/client/client_rig.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/ratio_circle.h"
#include "ui/view.h"

namespace {

class BettingWidgets : public test::Scenario {
protected:
    BettingWidgets() { start(); }

    template <class T>
    T* add(const char* layout) {
        T* widget = engine::createAndInit<T>();
        widget->setView(ui::load(layout));
        ui::attach(root(), widget);
        return widget;
    }
};

TEST_F(BettingWidgets, APlateIsSizedByTheBytesOfItsText) {
    auto* label = add<LabelController>("xml/game/poker/plate.xml");
    // The width is 13 for each byte plus 40, so ten digits give 170. The accented letter takes
    // three bytes in UTF-8, which makes four with the T, hence 92 rather than 66.
    const std::pair<std::string, float> texts[]{{"", 40}, {"0123456789", 170}, {"Tố", 13 * 4 + 40}};
    for (const auto& [text, width] : texts) {
        label->setText(text);
        EXPECT_EQ(label->getView()->contentSize(), (engine::Size{width, 30})) << text;
        EXPECT_EQ(label->getText(), text);
    }
}

TEST_F(BettingWidgets, ABoxShowsOneMarkAndASliderStaysWithinItsEnds) {
    auto* box = add<ButtonControllController>("xml/game/poker/preselect.xml");
    box->setCheckBox(true);
    box->setChecked(true);
    EXPECT_TRUE(box->getChecked());
    EXPECT_TRUE(ui::find(box, "checkon")->visible());
    EXPECT_FALSE(ui::find(box, "checkoff")->visible());
    // The box is still checked, so leaving check box mode must not swap its marks.
    box->setCheckBox(false);
    EXPECT_TRUE(ui::find(box, "checkon")->visible());
    EXPECT_FALSE(ui::find(box, "checkoff")->visible());

    auto* slider = engine::createAndInit<SliderController>();
    engine::Node* track = ui::findOptional(ui::load("xml/game/poker/pokerScene.xml"), "sliderJoin");
    // Stops here when the scene's layout lacks the track, since the lines below dereference it.
    ASSERT_NE(track, nullptr);
    slider->setView(track);
    slider->initView();
    // Out-of-range values are clamped: 150 fills the progress to the track's full width, and -5
    // puts the knob at 0.
    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_FLOAT_EQ(track->childNamed("progress")->width(), track->width());
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_FLOAT_EQ(track->childNamed("knob")->position().x, 0);
}

TEST_F(BettingWidgets, ASeatShowsItsActionInPlaceOfTheNameUntilItsTimeIsSetToNothing) {
    auto* seat = add<PlayerPokerController>("xml/style/seat.xml");
    seat->setName("Lan Chi");
    seat->setAction(game_model::__FOLD__, "Bỏ bài");
    EXPECT_EQ(ui::text(seat, "name"), "Bỏ bài");
    // The default action carries no label of its own, so the text passed with it is ignored and
    // the fold stays.
    seat->setAction(game_model::__DEFAULT__, "Theo");
    EXPECT_EQ(ui::text(seat, "name"), "Bỏ bài");
    seat->setAction(game_model::__CALL__, "Theo");
    seat->setTimeRenderAfterAction(2);
    // One of the two seconds has passed, so the call still stands; a time of 0 then ends it at the
    // next step.
    stepSeconds(1);
    EXPECT_EQ(seat->getAction(), game_model::__CALL__);
    seat->setTimeRenderAfterAction(0);
    step();
    EXPECT_EQ(seat->getAction(), game_model::__DEFAULT__);

    seat->playTimeAnimation(100, 20);
    seat->setDuration(20);
    EXPECT_TRUE(seat->getTurnRing()->visible());
    // Ends a countdown that still had most of its 20 seconds to run.
    seat->setDuration(0);
    stepSeconds(0.5f);
    EXPECT_FALSE(seat->getTurnRing()->visible());
}

} // namespace
