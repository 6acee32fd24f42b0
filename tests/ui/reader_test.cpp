#include "ui/layout_test_base.h"

#include "app/app_configuration.h"
#include "ui/layout_parameters.h"
#include "ui/reader/layout_file.h"
#include "ui/reader/xxtea.h"

#include <fmt/format.h>

using namespace engine;
using Reader = LayoutTest;

TEST_F(Reader, ReadsAFileOnce) {
    const std::string path = file(R"(<layout width="10"/>)");
    EXPECT_EQ(ui::load(path)->width(), 10);
    files::remove(path);
    EXPECT_EQ(ui::load(path)->width(), 10);
}

TEST_F(Reader, DeciphersWithTheConfiguredKey) {
    const auto enciphered = [&](std::string_view key) {
        return std::string(layout_file::cipherMarker) + xxtea::encipher(R"(<layout width="77"/>)", key);
    };
    EXPECT_EQ(load(enciphered("WjjpEmfr0777"))->width(), 77);
    app_configuration::__LAYOUT_KEY__ = "another";
    EXPECT_EQ(load(enciphered("another"))->width(), 77);
}

TEST(Xxtea, MatchesThePublishedCipher) {
    // The empty message is two zero words, whose cipher under the zero key is a well-known test vector.
    EXPECT_EQ(xxtea::encipher("", ""), "\xab\x04\x37\x05\x80\x8c\x5d\x57");
    for (const std::string plain : {"", "a", "four", "somewhat more than that"})
        EXPECT_EQ(xxtea::decipher(xxtea::encipher(plain, "key"), "key"), plain);
}

TEST_F(Reader, AFileThatCannotBeUsedIsReportedAndGivesAnEmptyLayout) {
    const std::string marker(layout_file::cipherMarker);
    const std::pair<std::string, std::string> cases[] = {
        {"xml/nowhere.xml", " is missing"},
        {file("<layout>\n<img/>\n  <img></layout>"), " is malformed at line 3"},
        {file(""), " is malformed"},
        {file(marker + xxtea::encipher("<layout><img/></layout>", "wrong")), " cannot be deciphered"},
        {file(marker + "abc"), " cannot be deciphered"},
    };
    for (const auto& [path, complaint] : cases) {
        test::expectWarning(path + complaint);
        Node* root = ui::load(path);
        EXPECT_TRUE(root->children().empty());
        EXPECT_NE(ui_parser_utils::getParserOfView(root), nullptr);
    }
}

TEST_F(Reader, EndlessNestingIsAnError) {
    const std::string path = rig.writableDirectory() + "self.xml";
    files::write(path, fmt::format(R"(<layout><group style="{}"/></layout>)", path));
    test::expectWarning("self.xml embeds itself");
    ui::load(path);

    test::expectWarning("nested too deeply");
    for (const std::string tag : {"layout", "sequence"}) {
        const std::vector<std::string> opening(100'000, "<" + tag + ">");
        const std::vector<std::string> closing(100'000, "</" + tag + ">");
        load(fmt::format("<layout><runaction><action>{}{}</action></runaction></layout>",
                         fmt::join(opening, ""), fmt::join(closing, "")));
    }
}

TEST_F(Reader, ChildrenOfElementsWithoutANodeHangOnTheNodeAbove) {
    load(R"(<layout hashkey="first"/>
            <layout><unknown><layout hashkey="a"><img/></layout><img hashkey="b"/></unknown>
                    <button><img hashkey="c"/></button><img hashkey="a"/></layout>)");
    EXPECT_NE(view, node("first"));
    ASSERT_EQ(view->children().size(), 4u);
    EXPECT_EQ(view->children()[0], node("a"));
    EXPECT_EQ(view->children()[1], node("b"));
    EXPECT_EQ(view->children()[2], node("c"));
}

TEST_F(Reader, TellsTheCallbackOfEveryNode) {
    struct Recorder : UIParserCallback {
        void begin_parse_node(pugi::xml_node& node) override { log += fmt::format("({}", node.name()); }
        void end_parse_node(pugi::xml_node&) override { log += ")"; }
        std::string log;
    } recorder;
    ui::load(file("<layout><point/><label>text</label></layout>"), &recorder);
    EXPECT_EQ(recorder.log, "((layout(point)(label())))");
}

TEST_F(Reader, AppliesCommonAttributesAndKeepsTheOthers) {
    load(
        R"(<img width="120" height="50%" opacity="300" local_z="2.9" visible="yes" x="3px" y="-4" anchor-x="0"
                 scale="2" scale_y="3" rotation_3d="10:20" rotate="30" flip_x="true" color="#FF8000" controller="c"
                 margin_left="5" margin_left="10" margin_left="abc" padding_top="7" frame_3="three.png"/>)");
    auto* image = dynamic_cast<CustomUIImageView*>(view.get());
    EXPECT_EQ(image->contentSize(), (Size{120, 0}));
    EXPECT_EQ(image->opacity(), 44);
    EXPECT_EQ(image->localZ(), 2);
    EXPECT_FALSE(image->visible());
    EXPECT_EQ(image->position(), (Vec2{3, -4}));
    EXPECT_EQ(image->anchor(), (Vec2{0, 0.5f}));
    EXPECT_EQ((Vec2{image->scaleX(), image->scaleY()}), (Vec2{2, 3}));
    EXPECT_EQ(image->rotation3D(), (Vec3{10, 20, 30}));
    EXPECT_TRUE(image->flippedX());
    EXPECT_EQ(image->color(), (Color{255, 128, 0}));
    EXPECT_EQ(image->margin().left, 15);
    EXPECT_EQ(dynamic_cast<CustomRelativeLayoutParameter*>(image->layoutParameter()->createCloneInstance())
                  ->padding.top,
              7);
    EXPECT_EQ(*image->getCustomAttribute("frame_3"), "three.png");
    EXPECT_FALSE(image->hasCustomAttribute("controller"));
    EXPECT_THROW(image->getCustomAttribute("visible"), std::out_of_range);
}

TEST(AttributeValues, ColoursAndNumbers) {
    using namespace ui_parser_utils;
    const std::pair<const char*, Color> colors[] = {
        {"x#0a1B2c99", {10, 27, 44}}, {"#zz1z80", {0, 1, 128}}, {"#FFF", black},
        {"ORANGE", {255, 127, 0}},    {"Orange", black},        {"gray", {166, 166, 166}}};
    for (const auto& [text, color] : colors)
        EXPECT_EQ(convertColor(text), color) << text;
    for (const char* text : {"-", "1.2.3", "-5"})
        EXPECT_TRUE(isNumber(text)) << text;
    for (const char* text : {"", "10%", "1e5", " 5", "5-"})
        EXPECT_FALSE(isNumber(text)) << text;
    EXPECT_EQ(toNumber("nan"), 0);
}

TEST_F(Reader, PlacesByAlignWords) {
    show(R"(<layout hashkey="a" name="a" width="100" height="40" align="right_bottom" margin_right="10"/>
            <layout hashkey="b" width="20" height="20" align="location_left_of_top" relative_to="a"/>
            <layout type="vertical" width="200" height="100" align="left_bottom">
              <layout hashkey="c" width="50" height="10" align="center" margin_top="5"/>
            </layout>)");
    EXPECT_EQ(node("a")->boundsInScene().origin(), (Vec2{1090, 0}));
    EXPECT_EQ(node("b")->boundsInScene().origin(), (Vec2{1070, 20}));
    EXPECT_EQ(node("c")->boundsInScene().origin(), (Vec2{75, 85}));
}

TEST_F(Reader, AnEmbeddedStyleTakesAttributesTextsAndPictures) {
    const std::string style = file(R"(<layout width="10" kind="own">
        <layout name="box"><label name="text" hashkey="text" type="nowrap"><t>one</t><t>two</t></label></layout>
        <img name="icon" hashkey="icon" width="100" height="40"/></layout>)");
    show(fmt::format(R"(<button hashkey="b" style="{}" width="300" kind="outer">
        <t target="this:box:text" index="1">hai</t>
        <changetexture target="icon" atlas="pack/ui.plist" frame="coin.png" keep_size="true"/>
        <changepreserve target="icon" atlas="a.plist" frame="f.png"/></button>)",
                     style));
    EXPECT_EQ(node("b")->width(), 300);
    EXPECT_EQ(ui::attribute(node("b"), "kind"), "own");
    EXPECT_EQ(ui::text(view, "b/text"), "onehai");
    EXPECT_EQ(ui::findOptional(view, "text"), nullptr);
    auto* icon = node<CustomUIImageView>("b/icon");
    EXPECT_NE(icon->frame(), nullptr);
    EXPECT_EQ(icon->contentSize(), (Size{100, 40}));
    EXPECT_EQ(icon->getPreserveFrame(), "f.png");
}

TEST_F(Reader, ARootThatIsAStyleLosesNeitherKeysNorConstraints) {
    const std::string style = file(R"(<layout><img hashkey="inner"/></layout>)");
    rig.show(
        load(fmt::format(R"(<group style="{}" width="match_parent"><img hashkey="outer"/></group>)", style)));
    rig.step(2);
    EXPECT_EQ(ui_parser_utils::getParserOfView(view)->getCurrentFile(), style);
    EXPECT_EQ(node("inner")->parent(), node("outer")->parent());
    EXPECT_EQ(view->width(), 1200);
}

TEST_F(Reader, AViewIsFreedWithItsParserAndTemplatesCopies) {
    show(
        R"(<layout hashkey="row" clonekey="row" width="match_parent" touchdelegate="t"><textfield hashkey="f"/></layout>)");
    Node* row = ui::buildRow(view, "row");
    view->addChild(row);
    rig.step();
    const Weak<Object> watched[] = {view.get(), row, node("f"), ui_parser_utils::getParserOfView(row),
                                    row->component("constraintManager")};
    std::exchange(view, nullptr)->removeFromParent();
    rig.step(3);
    for (const auto& object : watched)
        EXPECT_FALSE(object);
}
