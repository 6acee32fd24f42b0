#pragma once

#include <string_view>

namespace engine {

/// Keys by what they mean. `Back` is Escape, which stands for a phone's back key; `Paste` is Ctrl+V.
enum class Key { Other, Back, Backspace, Delete, Return, Tab, BackTab, Left, Right, Home, End, Paste };

struct KeyEvent {
    Key key = Key::Other;
    /// False when the key is released.
    bool pressed = true;
};

/// Mixed into a node that can hold the keyboard's focus.
class Typable {
public:
    /// Also called as a held key other than Return repeats. True keeps the key, and its release, from the key
    /// listeners.
    virtual bool onKeyPressed(Key key) = 0;
    virtual void onTextTyped(std::string_view text) = 0;
    /// What the input method is still putting together; it replaces the previous such text.
    virtual void onTextComposed(std::string_view text) = 0;
    virtual void onFocusChanged(bool focused) = 0;

protected:
    ~Typable() = default;
};

} // namespace engine
