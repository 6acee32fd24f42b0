#pragma once

#include "platform/engine/widgets/page_view.h"
#include "ui/custom_ui_data.h"

/// The list of the "listview" tag. Every widget that is attached becomes an item.
class CustomUIListView : public engine::ListView, public CustomUIData, public CustomUIInterface {
public:
    static CustomUIListView* create() { return engine::createAndInit<CustomUIListView>(); }

    void attach_node(engine::Node* node) override { addChild(node); }
};

/// The pages of the "pageview" tag. A layout that is attached becomes a page, any other node a plain child.
class CustomUIPageView : public engine::PageView, public CustomUIData, public CustomUIInterface {
public:
    static CustomUIPageView* create() { return engine::createAndInit<CustomUIPageView>(); }

    void attach_node(engine::Node* node) override {
        if (auto* page = dynamic_cast<engine::Layout*>(node))
            addPage(page);
        else
            addChild(node);
    }
};
