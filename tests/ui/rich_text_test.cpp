#include "ui/layout_test_base.h"

#include "platform/engine/render/canvas.h"
#include "ui/widgets/rich_text_label.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RichText : public LayoutTest {
protected:
    CustomRichText* label(const std::string& attributes, const std::string& content) {
        show("<label hashkey=\"it\" " + attributes + ">" + content + "</label>");
        return node<CustomRichText>("it");
    }

    static Label* part(CustomRichText* text, size_t index = 0) {
        return dynamic_cast<Label*>(text->parts().at(index).get());
    }

    /// The runs that lie at one height, joined, from the top.
    static std::vector<std::string> lines(CustomRichText* text) {
        std::vector<std::string> joined;
        for (size_t i = 0; i < text->parts().size(); ++i) {
            if (i == 0 || part(text, i)->position().y != part(text, i - 1)->position().y)
                joined.emplace_back();
            joined.back() += part(text, i)->text();
        }
        return joined;
    }

    static std::string widthOf(std::string_view text) {
        return "width=\"" + std::to_string(Label::measure(text, {}).width + 1) + "\"";
    }
};

} // namespace

TEST_F(RichText, EscapesAndLimits) {
    EXPECT_THAT(lines(label("", R"(một\nhai\nba)")), ElementsAre("một", "hai", "ba"));
    EXPECT_THAT(lines(label("", R"(a\b\nc)")), ElementsAre(R"(a\b\nc)"));
    EXPECT_THAT(lines(label(R"(max_characters="4")", "Tiến lên")), ElementsAre("Tiến..."));
    EXPECT_THAT(lines(label(R"(max_characters="8")", "Tiến lên")), ElementsAre("Tiến lên"));
    EXPECT_EQ(part(label(R"(type="nowrap" max_width="20")", "Tiến lên"))->lineCount(), 1u);
}

TEST_F(RichText, LaterTextsWrapAtTheGivenWidthNotTheShrunkenOne) {
    for (const char* width : {R"(width="300" height="match_parent")", R"(max_width="300")",
                              R"(width="match_parent" padding_left="900")"}) {
        CustomRichText* text = label(width, "a");
        EXPECT_LT(text->width(), 50) << width;
        text->setString(0, "a text that needs two lines here");
        EXPECT_EQ(text->width(), 300) << width;
        EXPECT_EQ(part(text)->lineCount(), 2u) << width;
    }
}

TEST_F(RichText, SeveralElementsFlowAndLoseNoWord) {
    EXPECT_THAT(lines(label(widthOf("aa bb cc"), "<t>aa </t><t>bb cc dd ee</t>")),
                ElementsAre("aa bb cc", "dd ee"));
    EXPECT_THAT(lines(label(widthOf("aaaaaa"), "<t>aaaa </t><t>aaaa a</t>")), ElementsAre("aaaa ", "aaaa a"));
    EXPECT_THAT(lines(label(widthOf("aaaa"), "<t>a </t><t>aaaaaaaaa</t>")),
                ElementsAre("a ", "aaaa", "aaaa", "a"));
    EXPECT_THAT(lines(label("", "<t>ab</t><t>c</t>")), ElementsAre("a", "b", "c"));
}

TEST_F(RichText, LinesFillTheBoxAlsoWhenLaidOutLazily) {
    CustomRichText* text = label(R"(width="100")", "<t>a</t><t>b</t>");
    Node* wide = test::box({0, 0, 90, 20});
    text->pushBackElement(CustomRichElementCustomNode::create(0, white, opaque, wide));
    rig.step();
    EXPECT_EQ(wide->position(), (Vec2{0, 0}));
    EXPECT_EQ(text->contentSize(), (Size{90, part(text)->boundsInParent().maxY()}));

    text->ignoreContentAdaptWithSize(true);
    rig.step();
    EXPECT_EQ(text->contentSize(), (Size{wide->boundsInParent().maxX(), part(text)->height()}));
}

TEST_F(RichText, ColourAndOpacityCountOnce) {
    for (const auto& [attributes, content] : {std::pair{R"(color="#808080" opacity="128")", "x"},
                                              {R"(color="#808080" opacity="128")", "<t>x</t>"},
                                              {"", R"(<t color="#808080" opacity="128">x</t>)"},
                                              {R"(color="#808080" opacity="128")", ""}}) {
        CustomRichText* text = label(attributes, content);
        text->setString(0, "y");
        EXPECT_EQ(part(text)->displayedOpacity(), 128) << content;
        EXPECT_EQ(part(text)->color().r * text->color().r / 255, 128) << content;
    }
}

TEST_F(RichText, IsLaidOutAgainOnlyAfterAChange) {
    CustomRichText* text = label(R"(width="200")", "same");
    const auto laidOutBy = [&](auto change) {
        const Ptr<Node> before = part(text);
        change();
        rig.step(2);
        return part(text) != before;
    };
    EXPECT_FALSE(laidOutBy([&] { text->setString(0, "same"); }));
    EXPECT_FALSE(laidOutBy([&] { text->layOutInWidth(200.01f); }));
    EXPECT_TRUE(laidOutBy([&] { text->layOutInWidth(200.02f); }));
    EXPECT_TRUE(laidOutBy([&] { text->setTextColor(0, black); }));
    text = label(R"(width="match_parent" max_width="200")", "same");
    EXPECT_FALSE(laidOutBy([] {}));
}

TEST_F(RichText, TakesAnyBytes) {
    std::string breaks;
    for (int i = 0; i < 15'000; ++i)
        breaks += "\\n";
    for (const char* width : {R"(width="300")", ""}) {
        for (const char* content : {"a", "<t>a</t><t>b</t>"}) {
            CustomRichText* text = label(width + std::string(R"( outside_text="true")"), content);
            for (const std::string& bytes :
                 {std::string(30'000, 'w'), std::string("\xff\xc3 \0\\", 5), breaks}) {
                text->setString(0, bytes);
                EXPECT_GT(text->height(), 0);
            }
        }
    }
    test::expectWarning("no text element 2");
    node<CustomRichText>("it")->setString(2, "nowhere");
}

TEST_F(RichText, ALabelPlacesItsGlyphsByScaleAndBox) {
    using enum CustomUIRichTextLabel::VerticalAlign;
    const auto make = [](float scale, float height, CustomUIRichTextLabel::VerticalAlign align) {
        return CustomUIRichTextLabel::createWithTTF("H", defaultFont, 40, scale, {0, height}, TextAlign::Left,
                                                    align);
    };
    const auto ink = [](Label* text) {
        text->setAnchor({});
        text->setPosition({100, 100});
        Canvas canvas;
        canvas.begin({1200, 675}, 2);
        canvas.drawTree(*text);
        return canvas.items().at(0).bounds;
    };
    const float line = make(1, 0, Top)->height();
    const float bottom = ink(make(1, 0, Top)).y;
    EXPECT_NEAR(ink(make(1, line + 60, Top)).y, bottom + 60, 1);
    EXPECT_NEAR(ink(make(1, line + 60, Center)).y, bottom + 30, 1);
    EXPECT_NEAR(ink(make(1, line + 60, Bottom)).y, bottom, 1);
    EXPECT_NEAR(ink(make(1, line / 2, Bottom)).maxY(), 100 + line / 2, 0.01);
    EXPECT_NEAR(ink(make(0.5f, 0, Top)).y, 100 + (bottom - 100) / 2 + line / 4, 1);

    Label* boxed = make(0.5f, 200, Top);
    boxed->setText("one\ntwo");
    EXPECT_EQ(boxed->height(), 100);
    EXPECT_EQ(CustomUIRichTextLabel::createWithTTF("H", "no_such_font.ttf", 40), nullptr);
}
