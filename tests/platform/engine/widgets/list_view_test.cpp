/*
 * Scrolls a ListView and a PageView by touch, wheel and code, and checks where they come to rest
 * and which rows hear the touches. In the vertical list the offset is the distance scrolled from
 * the top and grows as the finger moves up. Rows are lined up when a frame is stepped, and a glide
 * needs many frames, so tests step or wait for rest before they compare.
 */
#include "platform/engine/widgets/page_view.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::box;

struct ListViews : testing::Test {
    // Twenty rows of 50 make 1000 units in a view of 300, so the offset can run from 0 to 700.
    ListViews() {
        addRows(20);
        rig.step();
    }

    // Each row is named by the number of children before it, so a later call carries on counting,
    // and after the list is emptied the names start again at "0".
    void addRows(int count) {
        for (int i = 0; i < count; ++i)
            list->addChild(
                test::recorded(box({0, 0, 400, 50}), std::to_string(list->children().size()), log));
    }

    // A failed ASSERT leaves just this helper; the calling test goes on.
    void comeToRest() {
        ASSERT_TRUE(rig.stepUntil([&] { return !list->gliding(); }, 4));
    }

    // Declared before the rig and so destroyed after it, since the rows in the rig's scene write
    // here.
    std::string log;
    test::EngineRig rig;
    ListView* list = rig.show(box<ListView>({0, 0, 400, 300}));
};

TEST_F(ListViews, LinesItemsUpFromTheTop) {
    list->setItemMargin(10);
    rig.step();
    EXPECT_EQ(list->innerSize(), (Size{400, 20 * 50 + 19 * 10}));
    // Row 0 fills 300 down to 250, and the margin of 10 puts the top of row 1 at 240.
    EXPECT_EQ(list->childNamed("1")->boundsInScene().maxY(), 240);

    list->jumpToBottom();
    EXPECT_EQ(list->innerPosition(), Vec2{});
    list->removeChild(list->childNamed("0"));
    EXPECT_EQ(list->items().size(), 19u);
    list->removeAllChildren();
    rig.step();
    // An empty list's inner size does not shrink below the view itself.
    EXPECT_EQ(list->innerSize(), list->contentSize());
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListViews, ATapReachesARowButAScrollCancelsIt) {
    // Five units are too little to scroll, so row 1, between 200 and 250, hears a plain tap.
    rig.drag({200, 220}, {200, 225});
    EXPECT_EQ(log, "1:began 1:ended ");
    EXPECT_EQ(list->offset(), 0);

    log.clear();
    rig.drag({200, 120}, {200, 220}, 0.2f);
    EXPECT_EQ(log, "3:began 3:cancelled ");
    comeToRest();
    EXPECT_GT(list->offset(), 200) << "it coasts on after the 100 that were dragged";

    EXPECT_NE(rig.whyUnreachable(list->childNamed("19")), "");
    rig.scrollIntoView(list->childNamed("19"));
    rig.tap(list->childNamed("19"));
}

TEST_F(ListViews, AHeldDragDoesNotCoastAndATouchOnlyStopsACoastingList) {
    rig.press({200, 100});
    rig.moveTo({200, 200});
    // The pause before letting go uses up the speed of the drag, so the list stays at about 100.
    rig.stepSeconds(0.5f);
    rig.release({200, 200});
    comeToRest();
    EXPECT_NEAR(list->offset(), 100, 1);

    rig.drag({200, 100}, {200, 200}, 0.1f);
    log.clear();
    const float caughtAt = list->offset();
    rig.tapAt({200, 150});
    comeToRest();
    // The touch that catches the moving list is cancelled for the row under it, so stopping a
    // glide does not press anything.
    EXPECT_TRUE(log.ends_with(":cancelled ")) << log;
    EXPECT_NEAR(list->offset(), caughtAt, 1);
}

TEST_F(ListViews, GoesPastItsEndOnlyWhenItBouncesAndComesBack) {
    for (const bool bounces : {false, true}) {
        list->setBounces(bounces);
        rig.press({200, 250});
        rig.moveTo({200, 50});
        // The finger pulls 200 past the top, and a bouncing list gives way by half of that.
        EXPECT_EQ(list->offset(), bounces ? -100 : 0);
        rig.release({200, 50});
        comeToRest();
        EXPECT_EQ(list->offset(), 0);
    }
    // A fast throw runs into the far end; it must settle on the end exactly.
    rig.drag({200, 10}, {200, 290}, 0.05f);
    comeToRest();
    EXPECT_EQ(list->offset(), list->maxOffset());
}

TEST_F(ListViews, ADragOutlivesTheRowThatItBeganOn) {
    rig.press({200, 100});
    // The row under the finger goes while it is still down. The list itself must follow the rest
    // of the drag.
    list->removeAllChildren();
    addRows(20);
    rig.moveTo({200, 200});
    EXPECT_EQ(list->offset(), 100);
    rig.release({200, 200});
    list->scrollToTop(0.1f);
    comeToRest();
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListViews, TheWheelAddsUpAndAGlideFollowsAGrowingEnd) {
    rig.wheel({200, 150}, -1);
    rig.wheel({200, 150}, -1);
    comeToRest();
    // Each notch is worth 100, and the second counts in full though the first is still gliding.
    EXPECT_EQ(list->offset(), 200);

    list->scrollToBottom(0.5f);
    rig.step(10);
    addRows(5);
    comeToRest();
    // Rows added on the way move the end from 700 to 950, and the glide must go to the new one.
    EXPECT_EQ(list->offset(), 25 * 50 - 300);
}

TEST_F(ListViews, KeepsItsPlaceThroughResizingAndRefilling) {
    list->jumpTo(400);
    list->setContentSize({500, 200});
    list->removeAllChildren();
    rig.step();
    addRows(30);
    rig.step();
    // At offset 400 eight rows are above the view, so the top of row 8 meets the view's top at
    // 200. One frame without rows does not lose the place.
    EXPECT_EQ(list->childNamed("8")->boundsInScene().maxY(), 200);

    list->removeAllChildren();
    // A list left empty for longer forgets its place and starts from the top again.
    rig.stepSeconds(1);
    addRows(30);
    rig.step();
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListViews, APositionSetBeforeTheItemsHaveTheirSizesHolds) {
    auto* strip = rig.show(create<ListView>());
    strip->setDirection(Direction::Horizontal);
    strip->addChild(box({0, 0, 1000, 50}));
    // The strip has no size yet, so the position must be kept, not clamped, until the layout has
    // settled.
    strip->setInnerPosition({-250, 0});
    strip->setContentSize({400, 50});
    rig.stepSeconds(1);
    EXPECT_EQ(strip->innerPosition(), (Vec2{-250, 0}));
}

TEST_F(ListViews, VisitsOnlyTheRowsNearTheView) {
    struct Row : Widget {
        void draw(Canvas&, const DrawState&) override { ++*visits; }
        int* visits = nullptr;
    };
    int visits = 0;
    for (int i = 0; i < 2000; ++i) {
        Row* row = box<Row>({0, 0, 400, 50});
        row->visits = &visits;
        list->addChild(row);
    }
    list->jumpTo(50'000);
    rig.picture();
    // Six rows of 50 fill the view of 300; the upper bound leaves room for a few beyond its edges,
    // far from all 2020.
    EXPECT_GE(visits, 6);
    EXPECT_LE(visits, 20);
}

TEST(PageView, ComesToRestOnAPage) {
    test::EngineRig rig;
    auto* pages = rig.show(box<PageView>({0, 0, 400, 300}));
    for (int i = 0; i < 3; ++i)
        pages->addPage(create<Layout>());
    // A plain widget is not a page, so the count stays at 3.
    pages->addChild(create<Widget>());
    EXPECT_EQ(pages->pageCount(), 3);
    // Waits a second, then requires the current page to cover the view exactly, so a stop between
    // two pages fails too.
    const auto restingPage = [&] {
        rig.stepSeconds(1);
        EXPECT_EQ(pages->children().at(pages->currentPage())->boundsInScene(), pages->boundsInScene());
        return pages->currentPage();
    };

    // The same 100 units are dragged three times: slowly they fall back, quickly they turn the
    // page, and slowly again they turn it once the threshold is 50.
    rig.drag({350, 100}, {250, 100}, 1);
    EXPECT_EQ(restingPage(), 0) << "short and slow";
    rig.drag({350, 100}, {250, 100}, 0.1f);
    EXPECT_EQ(restingPage(), 1) << "a flick";
    pages->setScrollThreshold(50);
    rig.drag({350, 100}, {250, 100}, 1);
    EXPECT_EQ(restingPage(), 2) << "past the threshold";
    rig.drag({350, 100}, {50, 100});
    // Pages count from 0, so 3 is past the end and the view stays on page 2.
    pages->scrollToPage(3);
    EXPECT_EQ(restingPage(), 2) << "the last";
    rig.wheel({200, 100}, 1);
    EXPECT_EQ(restingPage(), 1);
    pages->setContentSize({600, 200});
    EXPECT_EQ(restingPage(), 1);
}

} // namespace
} // namespace engine
