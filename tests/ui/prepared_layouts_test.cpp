#include "ui/layout_test_base.h"
#include "ui/prepared_layouts.h"

#include <fmt/core.h>
#include <pugixml.hpp>

using namespace engine;

namespace {

struct Recorder : UIParserCallback {
    void begin_parse_node(pugi::xml_node& node) override { log += fmt::format("({}", node.name()); }
    void end_parse_node(pugi::xml_node&) override { log += ")"; }
    std::string log;
};

class PreparedLayouts : public LayoutTest {
protected:
    /// A screen with an embedded style, pictures, texts and an action that runs from the start.
    std::string screenFile() {
        const std::string style = file(R"(<layout type="relative" width="260" height="80">
            <img atlas="pack/ui.plist" frame="coin.png" width="60" height="60" align="left_center_vertical"/>
            <label hashkey="text" type="nowrap" size="30" align="right_center_vertical">Vào bàn</label></layout>)");
        return file(fmt::format(
            R"(<layout type="relative" width="match_parent" height="match_parent" anchor-x="0" anchor-y="0">
            <bundle id="1"><key id="2"><point x="10" y="20"/></key></bundle>
            <button hashkey="b" style="{}" align="center"/>
            <label size="40" color="#f3d68a" align="top_center_horizontal">Bàn 1</label>
            <img hashkey="coin" atlas="pack/ui.plist" frame="coin.png" align="left_bottom">
              <runaction><action id="this"><fadeto time="1" to="60"/></action></runaction></img></layout>)",
            style));
    }

    /// A few frames after it is shown.
    Image pictureOf(Node* tree) {
        rig.show(tree);
        ui::refresh(4);
        rig.step(20);
        Image shown = rig.picture();
        tree->removeFromParent();
        return shown;
    }
};

} // namespace

TEST_F(PreparedLayouts, APreparedTreeIsTheOneThatALoadWouldBuild) {
    const std::string screen = screenFile();
    prepared_layouts::prepare({screen});
    EXPECT_FALSE(prepared_layouts::waits(screen)) << "before a spare moment";
    // Long enough for the fade to have ended, had it run before the tree was shown.
    rig.stepSeconds(2);
    ASSERT_TRUE(prepared_layouts::waits(screen));

    Recorder toldOfPrepared;
    const Ptr<Node> prepared = ui::load(screen, &toldOfPrepared);
    EXPECT_FALSE(prepared_layouts::waits(screen)) << "taken once";
    const Image preparedPicture = pictureOf(prepared);

    Recorder toldOfBuilt;
    const Ptr<Node> built = ui::load(screen, &toldOfBuilt);
    EXPECT_NE(built, prepared);
    EXPECT_EQ(toldOfPrepared.log, toldOfBuilt.log);
    EXPECT_EQ(toldOfBuilt.log.substr(0, 30), "((layout(bundle(key(point)))(b");
    EXPECT_EQ(ui::text(prepared, "b/text"), "Vào bàn");
    EXPECT_TRUE(pictureOf(built).pixels == preparedPicture.pixels) << "the two pictures differ";
}

TEST_F(PreparedLayouts, OnlyTheLatestAreKeptAndWhatLoadsIsRecorded) {
    const std::string first = screenFile();
    const std::string second = file(R"(<layout><label>hai</label></layout>)");
    std::vector<std::string> loaded;
    prepared_layouts::record(&loaded);
    prepared_layouts::prepare({first});
    rig.step(3);
    prepared_layouts::prepare({second});
    EXPECT_FALSE(prepared_layouts::waits(first));
    rig.step(3);
    EXPECT_TRUE(prepared_layouts::waits(second));
    prepared_layouts::forget();
    EXPECT_FALSE(prepared_layouts::waits(second));

    // A spare moment after the list was forgotten builds nothing.
    prepared_layouts::prepare({first});
    prepared_layouts::forget();
    rig.step(3);
    EXPECT_FALSE(prepared_layouts::waits(first));
    EXPECT_TRUE(loaded.empty()) << "what is built ahead";

    ui::load(first);
    prepared_layouts::prepare({second});
    rig.step(3);
    ui::load(second);
    prepared_layouts::record(nullptr);
    ui::load(second);
    EXPECT_EQ(loaded, (std::vector{first, second})) << "outermost files, built or taken";
}
