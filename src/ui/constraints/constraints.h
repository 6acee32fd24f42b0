#pragma once

#include "platform/engine/widgets/layout.h"
#include "ui/custom_ui_data.h"
#include "ui/layout_parameters.h"

namespace engine {
class ImageView;
class ListView;
} // namespace engine
class CustomRichText;
class CustomUILayout;

/// Keeps the size of one node in step with its parent, its children or its picture. It runs every frame and
/// writes only when something is off. It watches its node and does not hold it.
class UIConstraint : public engine::Object {
public:
    explicit UIConstraint(engine::Node* target);

    /// Null once the node is gone.
    engine::Node* target() const { return target_.get(); }
    /// Only while there is a target.
    virtual void update(float dt) = 0;

protected:
    const UIPadding& ownPadding();

private:
    engine::Weak<engine::Node> target_;
    engine::Widget* widget_;
    // Casting every frame would cost more than all the rest.
    engine::Ptr<engine::LayoutParameter> knownParameter_;
    const UIPadding* padding_ = &UIPadding::ZERO;
};

namespace ui {

enum class Axis { Width, Height };

/// The children of a node that are of one kind, cast again only when the children have changed.
template <class T>
class ChildrenOfKind {
public:
    struct Child {
        engine::Node* node;
        T* typed;
    };

    const std::vector<Child>& of(const engine::Node& parent) {
        if (known_ != parent.children()) {
            known_ = parent.children();
            matching_.clear();
            for (engine::Node* child : known_) {
                if (T* typed = dynamic_cast<T*>(child))
                    matching_.push_back({child, typed});
            }
        }
        return matching_;
    }

private:
    std::vector<engine::Ptr<engine::Node>> known_;
    std::vector<Child> matching_;
};

/// The parent's size less the node's padding.
template <Axis axis>
class MatchParent : public UIConstraint {
public:
    explicit MatchParent(engine::Node* target);
    void update(float dt) override;

private:
    CustomRichText* label_;
};

/// A picture's proportions, or the size of a layout's children.
template <Axis axis>
class WrapContent : public UIConstraint {
public:
    explicit WrapContent(engine::Node* target);
    void update(float dt) override;

private:
    void wrapPicture();
    void wrapLinear(bool endToEnd);
    void wrapFirstChild();

    engine::ImageView* picture_;
    engine::Layout* layout_;
    ChildrenOfKind<engine::Widget> widgets_;
};

/// Makes a list's inner container as long as its items.
template <Axis axis>
class FitListItems : public UIConstraint {
public:
    explicit FitListItems(engine::ListView* list);
    static FitListItems* create(engine::ListView* list) { return engine::create<FitListItems>(list); }
    void update(float dt) override;

private:
    engine::ListView* list_;
    ChildrenOfKind<engine::Widget> items_;
};

/// Grows the node, in proportion, until it is as long as its parent.
template <Axis axis>
class FillParent : public UIConstraint {
public:
    using UIConstraint::UIConstraint;
    void update(float dt) override;
};

} // namespace ui

using UIConstraint_Resize_Match_Parent_Width = ui::MatchParent<ui::Axis::Width>;
using UIConstraint_Resize_Match_Parent_Height = ui::MatchParent<ui::Axis::Height>;
using UIConstraint_Resize_Wrap_Content_Width = ui::WrapContent<ui::Axis::Width>;
using UIConstraint_Resize_Wrap_Content_Height = ui::WrapContent<ui::Axis::Height>;
using UIConstraint_Resize_ListView_Width = ui::FitListItems<ui::Axis::Width>;
using UIConstraint_Resize_ListView_Height = ui::FitListItems<ui::Axis::Height>;
using UIConstraint_Resize_Fill_Parent_Width = ui::FillParent<ui::Axis::Width>;
using UIConstraint_Resize_Fill_Parent_Height = ui::FillParent<ui::Axis::Height>;

/// Shares a linear layout's length among its children by their weights.
class UIConstraint_Weight_Sum : public UIConstraint {
public:
    explicit UIConstraint_Weight_Sum(CustomUILayout* layout);
    void update(float dt) override;

private:
    CustomUILayout* layout_;
    ui::ChildrenOfKind<CustomUIData> weighted_;
};

/// Grows the node, in proportion, until it covers its parent.
class UIConstraint_Resize_Fill_Parent_Width_Height : public UIConstraint {
public:
    using UIConstraint::UIConstraint;
    static UIConstraint_Resize_Fill_Parent_Width_Height* create(engine::Node* target);
    void update(float dt) override;
};

/// Scales the node until it just fits inside its parent.
class UIConstraint_Resize_ShowAll : public UIConstraint {
public:
    using UIConstraint::UIConstraint;
    void update(float dt) override;
};
