#include "support/engine/engine_rig.h"
#include "ui/view.h"

#include <gtest/gtest.h>

namespace {

constexpr float settleSeconds = 0.3f;

/// Every shared style on one screen; the controls all report to the delegate "tap".
class StyleGallery : public testing::Test {
protected:
    StyleGallery() {
        view = rig.show(ui::load("xml/style/gallery.xml"));
        view->setPosition({rig.visibleSize().width / 2, rig.visibleSize().height / 2});
        ui::onTap(view, view, "tap", [this] { ++taps; });
        ui::find(view, "active_tab/container")->setCascadeOpacity(false);
        rig.stepSeconds(settleSeconds);
    }

    engine::Vec2 centerOf(std::string_view key) const {
        const engine::Node* node = ui::find(view, key);
        return node->toScene({node->contentSize().width / 2, node->contentSize().height / 2});
    }

    /// The red of a button's face, beside its label.
    int faceOf(std::string_view key) { return rig.colorAt(centerOf(key) + engine::Vec2{-78, 0}).r; }

    test::EngineRig rig;
    engine::Node* view = nullptr;
    int taps = 0;
};

TEST_F(StyleGallery, EveryControlShowsAPressReportsItAndRecovers) {
    for (const char* key : {"button_main", "button_second", "button_red", "button_icon", "button_link",
                            "button_caption", "tab", "checkbox", "row", "popup/close"}) {
        SCOPED_TRACE(key);
        const engine::Node* control = ui::find(view, key);
        taps = 0;
        rig.press(centerOf(key));
        rig.stepSeconds(settleSeconds);
        EXPECT_NE(control->color(), engine::white);

        rig.release(centerOf(key));
        rig.stepSeconds(settleSeconds);
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(control->color(), engine::white);
        EXPECT_EQ(control->scaleX(), 1);
    }
}

TEST_F(StyleGallery, PressedDisabledAndActiveDifferOnScreen) {
    rig.savePicture("style_gallery");
    const int resting = faceOf("button_main");
    EXPECT_LT(faceOf("disabled"), resting - 50);
    EXPECT_GT(faceOf("active_tab"), faceOf("tab") + 50);

    rig.press(centerOf("button_main"));
    rig.stepSeconds(settleSeconds);
    EXPECT_LT(faceOf("button_main"), resting - 30);
}

TEST_F(StyleGallery, TheBackdropDimsAndShieldsWhatIsBehindIt) {
    const int resting = faceOf("button_main");
    ui::setVisible(view, "cover", true);
    rig.stepSeconds(settleSeconds);
    rig.savePicture("style_gallery_dialog");
    EXPECT_LT(faceOf("button_main"), resting / 2);

    rig.tapAt(centerOf("button_main"));
    EXPECT_EQ(taps, 0);
}

} // namespace
