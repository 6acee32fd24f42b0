#pragma once

#include "app/observer.h"
#include "platform/engine/widgets/edit_box.h"
#include "ui/touch_delegate.h"
#include "ui/ui_parser_utils.h"

#include <unordered_map>

class UIConstraintManager;
class UIParserDelegate;

/// Is told of every node of a layout as it is read, text nodes and the document itself included, so that a
/// screen can put declarations of its own into its file.
class UIParserCallback {
public:
    virtual void begin_parse_node(pugi::xml_node& node) = 0;
    virtual void end_parse_node(pugi::xml_node& node) = 0;

protected:
    ~UIParserCallback() = default;
};

/// Builds the widget tree of a layout file (see docs/layouts.md), and then stays attached to its root as the
/// index of its keys, templates and delegates. Controllers mostly use it through "ui/view.h".
class UIParser : public engine::Object, public Observable, public engine::EditBoxDelegate {
public:
    using Templates = std::unordered_map<std::string, pugi::xml_node>;
    using EditCallbacks = std::vector<std::function<void(engine::EditBox*)>>;
    using TextCallbacks = std::vector<std::function<void(engine::EditBox*, const std::string&)>>;
    using Managers = std::vector<engine::Ptr<UIConstraintManager>>;

    /// The constraints of all parsed trees. Each stays until nothing else holds it.
    static Managers& __totalManagers;

    UIParser();
    ~UIParser() override;
    static UIParser* create();
    virtual bool init();

    /// The pool-owned root of a file, never null: a file that cannot be used is warned of and gives an empty
    /// layout. Touch delegates that the file does not declare are taken from `parent`.
    static engine::Node* parse(const std::string& file, UIParser* parent = nullptr,
                               UIParserCallback* callback = nullptr);
    /// The same for one element, such as a template.
    static engine::Node* parse(const pugi::xml_node& element, UIParser* parent = nullptr,
                               UIParserCallback* callback = nullptr);

    /// Lays out the running scene and applies the constraints of every view, `passes` times over.
    static void refreshAllViewConstraint(int passes);

    /// By "hashkey".
    ui::Registry<engine::Node>& getHasNodes() { return nodes_; }
    /// By "clonekey".
    Templates& getHashXmlNodes();
    ui::Registry<CustomUITouchDelegate>& getTouchDelegates() { return touchDelegates_; }
    /// Empty for the parse of one element.
    const std::string& getCurrentFile() const { return currentFile_; }
    /// What warnings call this layout: its file, or its template's key and file.
    const std::string& describe() const { return description_; }
    UIParser* getParentParser() const { return parent_.get(); }

    /// Run when return is pressed in an edit box of this tree.
    EditCallbacks& getEditBoxDelegates() { return returnCallbacks_; }
    EditCallbacks& getEditBoxBeginDelegates() { return beginCallbacks_; }
    EditCallbacks& getEditBoxEndDelegates() { return endCallbacks_; }
    TextCallbacks& getEditBoxTextChangedDelegates() { return textCallbacks_; }

    /// Numbers the actions that the layout declares.
    unsigned nextActionNumber() { return actionCount_++; }

    /// Takes the constraints that the builders send.
    void listen(Observer* from, engine::Object* data) override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

private:
    static UIParser* prepare(UIParser* parent, UIParserCallback* callback, std::string description);
    void walk(pugi::xml_node element, engine::Node* parentNode, int depth);
    UIParserDelegate* builderFor(std::string_view tag);
    engine::Node* start_parse_node(const pugi::xml_node& element, engine::Node* parentNode, int depth);
    engine::Node* finish();

    std::string currentFile_;
    std::string description_;
    engine::Weak<UIParser> parent_;
    ui::Registry<engine::Node> nodes_;
    std::unique_ptr<Templates> templates_;
    ui::Registry<CustomUITouchDelegate> touchDelegates_;
    EditCallbacks returnCallbacks_;
    EditCallbacks beginCallbacks_;
    EditCallbacks endCallbacks_;
    TextCallbacks textCallbacks_;
    engine::Weak<UIConstraintManager> constraints_;
    unsigned actionCount_ = 0;

    // Only during the walk
    UIParserCallback* callback_ = nullptr;
    std::map<std::string_view, engine::Ptr<UIParserDelegate>> builders_;
    engine::Ptr<engine::Node> root_;
};
