#pragma once

#include "ui/ui_parser.h"

#include <pugixml.hpp>

/// Builds the elements of one tag for one parser, which owns it. Constraints go to the parser as messages.
class UIParserDelegate : public engine::Object, public Observer {
public:
    explicit UIParserDelegate(UIParser* parser) : parser_(parser) { addDestination(parser, false); }

    /// A pool-owned node, or null for a tag that makes none.
    virtual engine::Node* createNode(const pugi::xml_node&) { return nullptr; }
    /// Runs once the node, if one was made, hangs on `parentNode`. Not for the root.
    virtual void constraintWithParent(const pugi::xml_node& /*element*/,
                                      const pugi::xml_node& /*parentElement*/, engine::Node* /*parentNode*/,
                                      engine::Node* /*node*/) {}
    /// Applies the attributes that every tag understands, and keeps the others on the node.
    virtual void processCommonConstraint(const pugi::xml_node& element, engine::Node* node);

    UIParser& parser() const { return *parser_; }

    template <class Constraint, class Target>
    void constrain(Target* target) {
        sendData(engine::create<Constraint>(target), false);
    }

protected:
    /// The node of that kind which `path` names below `from`; warns when there is none.
    template <class T>
    T* findTarget(engine::Node* from, std::string_view path) const {
        T* target = dynamic_cast<T*>(ui_parser_utils::followPath(from, path));
        if (!target)
            warnOfMissingTarget(path);
        return target;
    }

private:
    void warnOfMissingTarget(std::string_view path) const;

    UIParser* parser_;
};

// Tags that make a node

class UIParserImgDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserLayoutDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserLabelDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

/// "button" and "group": the root of a style file.
class UIParserButtonDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserListViewDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserPageViewDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserSpineDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

class UIParserTextFieldDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

// Tags that act on the parser or on the nearest node above

class UIParserTouchDelegateDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    engine::Node* createNode(const pugi::xml_node& element) override;
};

/// Text and CDATA nodes.
class UIParserTextDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    void constraintWithParent(const pugi::xml_node& element, const pugi::xml_node& parentElement,
                              engine::Node* parentNode, engine::Node* node) override;
};

class UIParserActionDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    void constraintWithParent(const pugi::xml_node& element, const pugi::xml_node& parentElement,
                              engine::Node* parentNode, engine::Node* node) override;
};

class UIParserChangeTextureDelegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    void constraintWithParent(const pugi::xml_node& element, const pugi::xml_node& parentElement,
                              engine::Node* parentNode, engine::Node* node) override;
};

class UIParser_Change_Preserve_Atlas_Delegate : public UIParserDelegate {
public:
    using UIParserDelegate::UIParserDelegate;
    void constraintWithParent(const pugi::xml_node& element, const pugi::xml_node& parentElement,
                              engine::Node* parentNode, engine::Node* node) override;
};

namespace ui {

/// Whether the label's own element holds its text, so that the element's colour is that text's and no tint.
bool holdsOwnText(const pugi::xml_node& labelElement);

} // namespace ui
