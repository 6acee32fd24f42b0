/*
 * Drives a slot button and a counting label through a running client scene. The fixture starts the
 * client and listens to the audio playback, so a press can be judged by the picture shown and by
 * the clicks heard. Time passes only through the step calls, which let actions and sounds advance.
 */
#include "games/slots/button_controller.h"
#include "games/slots/schedule_label.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/audio/audio.h"
#include "support/client/client_rig.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

class MachineWidgets : public test::Scenario {
protected:
    MachineWidgets() {
        start();
        engine::audio::setListener([this](const engine::audio::Playback& playback) {
            // Other sounds may play in the scene, so only files with the button's name are
            // counted.
            if (playback.file.find("slot_button") != std::string::npos)
                ++clicks;
        });
    }

    ButtonController* button() {
        ButtonController* made = ButtonController::create();
        made->setView(ui::load("xml/game/slot/button.xml"));
        ui::attach(root(), made);
        return made;
    }

    // The two pictures have to swap: the pressed one visible and the resting one hidden.
    static bool pressed(ButtonController* button) {
        return ui::find(button, "image_began")->visible() && !ui::find(button, "image")->visible();
    }

    int clicks = 0;
};

TEST_F(MachineWidgets, AButtonClicksOnEveryPressButADisabledOneOnlyLetsGo) {
    ButtonController* play = button();
    play->touchDown();
    stepSeconds(0.2f); // Past the moment within which a sound is not started again.
    // A second press without letting go in between still clicks.
    play->touchDown();
    EXPECT_TRUE(pressed(play));
    EXPECT_EQ(clicks, 2);

    play->setDisable();
    EXPECT_TRUE(play->isDisabled());
    EXPECT_EQ(ui::find(play, "image")->opacity(), 200);
    EXPECT_TRUE(play->getView()->cascadesColor()) << "the words grey with the picture";
    EXPECT_NE(play->getView()->color(), engine::white);
    play->touchUp();
    EXPECT_FALSE(pressed(play)) << "letting go shows the button at rest, disabled or not";
    // Without this wait a missing click could be due to the pause between equal sounds rather than
    // to the disabled state.
    stepSeconds(0.2f);
    play->touchDown();
    EXPECT_FALSE(pressed(play));
    EXPECT_EQ(clicks, 2) << "a disabled button takes no press";

    play->setEnable();
    EXPECT_EQ(ui::find(play, "image")->opacity(), 255);
    EXPECT_EQ(play->getView()->color(), engine::white);
    play->touchDown();
    EXPECT_TRUE(pressed(play));
}

TEST_F(MachineWidgets, ALabelCountsInEvenStepsAndEndsOnItsAmount) {
    // A style around a label counts in its label.
    engine::Node* plate = button()->getView();
    auto* label = ui::find<CustomRichText>(plate, "text");
    // An endless action that keeps overwriting the text. The check after it proves that it runs,
    // so that its end can be seen later.
    label->runAction(engine::act::forever(engine::act::sequence(
        {engine::act::delay(0.01f), engine::act::call([label] { label->setString(0, "?"); })})));
    step(2);
    EXPECT_EQ(label->getString(), "?");
    slots::scheduleLabel(plate, {.from = 0,
                                 .to = 1000,
                                 .step = 0.1f,
                                 .count = 4,
                                 .firstDelay = 1,
                                 .plus = true,
                                 .format = slots::LabelFormat::dots});
    // Set after scheduling: if the endless action were still alive, it would turn this back into a
    // question mark.
    label->setString(0, "old");
    // The extra 0.05 s puts the readings below between two steps, away from the moment of a
    // change.
    stepSeconds(1.05f);
    EXPECT_EQ(label->getString(), "old") << "what the label did before is stopped, and the first step waits";
    // 1000 over a count of 4 gives steps of 250, but the fourth text is the target itself, so 750
    // is not shown.
    const char* const counted[]{"+0", "+250", "+500", "+1.000"};
    for (const char* shown : counted) {
        stepSeconds(0.1f);
        EXPECT_EQ(label->getString(), shown);
    }
    stepSeconds(1);
    EXPECT_EQ(label->getString(), "+1.000");

    // Here the label is passed directly instead of a node around it. With a count of one the final
    // amount is written at once.
    slots::scheduleLabel(
        label, {.from = 1234567, .to = 1234567, .step = 0, .count = 1, .format = slots::LabelFormat::commas});
    step();
    EXPECT_EQ(label->getString(), "1,234,567");
    // The format none leaves out the number, and just the sign remains.
    slots::scheduleLabel(label, {.to = 5, .step = 0, .plus = true, .format = slots::LabelFormat::none});
    step();
    EXPECT_EQ(label->getString(), "+");
}

} // namespace
