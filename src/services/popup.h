#pragma once

#include "ui/closing_view.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ActiveButtonController;

/// What the popups around the tables share: how they come in, how they leave, and how their tabs look.
///
///     class MailPopup : public services::Popup { ... };      // leaves with its view
///     setView(ui::load("xml/mail.xml"));
///     services::popIn(this, [this] { loadFirstPage(); });   // "shadow" and "main_center"
///     tabs_.add(this, ui::find(this, "inbox_tab"), "inbox");
///     tabs_.choose(0);
///
/// Main thread only.
namespace services {

/// A popup without server traffic: when it leaves the tree its view's actions stop, and the view leaves the
/// scene and is let go. One that talks to the server derives `ListeningController` (same teardown).
using Popup = ClosingView<Controller>;

/// The opening of a popup laid over a dimmed backdrop: the node "shadow" of its view fades from clear to the
/// backdrop's dimness, and "main_center" grows from nothing back to its layout's scale with a small
/// overshoot. `done`, when given, runs once the panel has its full size; it never runs once the view has
/// been closed.
void popIn(Controller* popup, std::function<void()> done = {});

/// The opening of a popup that fades in whole: the view turns clear, and a moment later fades in.
void fadeInLate(engine::Node* view);

/// Shows the frame of the atlas in the picture `image`, which takes the frame's size.
void showFrame(engine::Node* image, const std::string& atlas, const std::string& frame);

/// Among the children of `container`, shows the parts named `marks` in the child `chosen` and hides them
/// in the others: the highlight of the picked row of a list of buttons.
void markChosen(engine::Node* container, const engine::Node* chosen, const std::vector<std::string>& marks);

/// Tab buttons and the pages they show, held by the popup that has them. Each tab is an
/// `ActiveButtonController` (a sub-controller of the popup) on a node of the `tab` style; its page is a node
/// of the popup's view by name. The touches hold the `Tabs`, which therefore stays where it was made.
class Tabs {
public:
    Tabs() = default;
    Tabs(const Tabs&) = delete;
    Tabs& operator=(const Tabs&) = delete;

    /// Adds the tab `button`, whose touch chooses it, with its page `page`.
    void add(Controller* host, engine::Node* button, std::string page);
    /// Gives every tab its look, and shows the page of the `index`-th alone. The pages change only when
    /// another one is chosen; `onPage` then runs with its index.
    void choose(int index);
    /// -1 until a tab has been chosen.
    int current() const { return current_; }

    std::function<void(int)> onPage;

private:
    struct Tab {
        ActiveButtonController* button;
        std::string page;
    };

    Controller* host_ = nullptr;
    std::vector<Tab> tabs_;
    int current_ = -1;
};

} // namespace services
