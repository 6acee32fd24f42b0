#pragma once

#include "platform/engine/files/files.h"
#include "support/base/log_watch.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"
#include "ui/ui_parser.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <gmock/gmock.h>

/// Builds layouts that are written out in the test.
class LayoutTest : public testing::Test {
protected:
    /// The path of a new file with these bytes.
    std::string file(std::string_view bytes) {
        const std::string path = rig.writableDirectory() + std::to_string(++files_) + ".xml";
        engine::files::write(path, bytes);
        return path;
    }

    engine::Node* load(std::string_view xml) { return view = ui::load(file(xml)); }

    /// Shows the elements, settled, in a relative layout that fills the screen.
    engine::Node* show(const std::string& elements) {
        if (view)
            view->removeFromParent();
        load(
            R"(<layout type="relative" width="match_parent" height="match_parent" anchor-x="0" anchor-y="0">)" +
            elements + "</layout>");
        rig.show(view.get());
        ui::refresh(4);
        return view;
    }

    template <class T = engine::Widget>
    T* node(std::string_view key) {
        return ui::find<T>(view, key);
    }

    test::EngineRig rig{{1200, 675}};
    engine::Ptr<engine::Node> view;

private:
    int files_ = 0;
};
