#pragma once

#include <string>
#include <vector>

class Controller;

namespace services {

/// Tab buttons that show their chosen look in the children "image1" and "text1" and the other in "image2"
/// and "text2", each with the page that it shows alone. The popup binds the touches itself.
class LookTabs {
public:
    /// The button and the page are nodes of `popup`'s view by name.
    void add(Controller* popup, std::string button, std::string page);
    /// Gives every tab its look and shows the page of the `index`-th alone.
    void choose(int index);
    /// -1 until a tab has been chosen.
    int current() const { return current_; }

private:
    struct Tab {
        std::string button;
        std::string page;
    };

    Controller* popup_ = nullptr;
    std::vector<Tab> tabs_;
    int current_ = -1;
};

} // namespace services
