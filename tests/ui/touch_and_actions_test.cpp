#include "ui/layout_test_base.h"

#include "ui/reader/declared_actions.h"
#include "ui/widgets/touch_widgets.h"

#include <fmt/format.h>

using namespace engine;
using DeclaredActions = LayoutTest;
using Touches = LayoutTest;

TEST_F(DeclaredActions, RunOnTheNamedNodeAtEachTouch) {
    show(R"(<layout hashkey="button" width="100" height="100" touch="true"><img name="icon" hashkey="icon"/>
        <touchbegan><action><scaleto time="0.1" x="2" y="3" ease="backout"/></action></touchbegan>
        <touchend><action id="this:icon">
          <sequence><moveby time="0.2" x="10"/><fadeto time="0.2" to="356"/></sequence><repeatforever/>
        </action><action id="nobody"><hide/></action></touchend></layout>)");
    for (const float x : {10.0f, 20.0f}) {
        rig.tap(node("button"));
        rig.stepSeconds(0.5f);
        EXPECT_NEAR(node("icon")->position().x, x, 0.001);
    }
    EXPECT_EQ(node("icon")->opacity(), 100);
    EXPECT_EQ(node("button")->scaleY(), 3);
    EXPECT_TRUE(node("button")->visible());
}

TEST_F(DeclaredActions, StrayNodesDoNotLeaveASequenceOpen) {
    show(R"(<img hashkey="it"><runaction><action>
        <sequence><delay time="5"/>words<unknown/></sequence><rotateto time="0.1" r="90"/></action></runaction></img>)");
    rig.stepSeconds(0.3f);
    EXPECT_EQ(node("it")->rotation(), 90);
}

TEST_F(DeclaredActions, EachTemplateRunsItsOwnAndCopiesShareIt) {
    show(R"(<img clonekey="a"><runaction><action><moveto x="1"/></action></runaction></img>
            <img clonekey="b"><runaction><action><moveto x="2"/></action></runaction></img>)");
    Node* a = rig.show(ui::buildRow(view, "a"));
    Node* b = rig.show(ui::buildRow(view, "b"));
    rig.step(2);
    EXPECT_EQ(a->position().x, 1);
    EXPECT_EQ(b->position().x, 2);

    const size_t stored = ParserAction::getInstance()->size();
    ui::buildRow(view, "a");
    EXPECT_EQ(ParserAction::getInstance()->size(), stored);
}

TEST_F(Touches, GoThroughActionsThenTheStyleThenTheScreen) {
    const std::string style = file(R"(<layout width="80" height="80" touch="true" touchdelegate="click"/>)");
    show(fmt::format(
        R"(<touchdelegate name="ok"/><button hashkey="b" style="{}" bindtouch="junk;;click=ok;click=late"/>
                        <touchdelegate name="late"/>)",
        style));
    std::string log;
    node<CustomUILayout>("b")->addTouchAction(TouchPhase::Ended, [&](Node*) { log += "action "; });
    ui::onTap(view.get(), node("b"), "click", [&] { log += "style "; });
    ui::onTap(view.get(), view, "ok", [&] { log += "screen "; });
    ui::onTap(view.get(), view, "late", [&] { log += "late "; });
    rig.tap(node("b"));
    EXPECT_EQ(log, "action style screen ");
}

TEST_F(Touches, RowsShareTheScreensDelegateAndCopiesHaveTheirOwn) {
    show(
        R"(<layout visible="false"><layout clonekey="row" width="80" height="80" touch="true" touchdelegate="pick"/></layout>)");
    std::vector<Node*> senders;
    ui::onTap(view.get(), view, "pick", [&](Widget* sender) { senders.push_back(sender); });
    Node* row = ui::buildRow(view, "row");
    view->addChild(row);
    rig.step();
    rig.tap(row);
    Node* copy = ui::buildCopy(view, "row");
    view->addChild(copy);
    rig.step();
    rig.tap(copy);
    EXPECT_THAT(senders, testing::ElementsAre(row));
}

TEST_F(Touches, ASecondFingerIsIgnored) {
    const Touch first{0, {5, 5}};
    const Touch second{1, {5, 5}};
    std::string log;
    Widget* one = rig.show(test::recorded(test::box<CustomOneTouchLayout>({0, 0, 10, 10}), "one", log));
    EXPECT_FALSE(one->onTouchBegan(second));
    EXPECT_TRUE(one->onTouchBegan(first));
    one->onTouchEnded(second);

    Widget* any = rig.show(test::recorded(test::box<CustomSeparateTouchLayout>({0, 0, 10, 10}), "any", log));
    EXPECT_TRUE(any->onTouchBegan(second));
    EXPECT_FALSE(any->onTouchBegan(first));
    any->onTouchEnded(first);
    any->onTouchCancelled(second);
    EXPECT_TRUE(any->onTouchBegan(first));
    EXPECT_EQ(log, "one:began any:began any:cancelled any:began ");
}

TEST_F(Touches, AOneTouchListHidesWhatIsScrolledOut) {
    auto* list = rig.show(test::box<CustomOneTouchListView>({0, 0, 100, 100}));
    list->init();
    for (int i = 0; i < 4; ++i)
        list->addChild(test::box({0, 0, 100, 60}));
    const auto shown = [&] {
        rig.step(2);
        std::string marks;
        for (const Node* item : list->children())
            marks += item->visible() ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(shown(), "xx--");
    list->jumpToBottom();
    EXPECT_EQ(shown(), "--xx");
}
