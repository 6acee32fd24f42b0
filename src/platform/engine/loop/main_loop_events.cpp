// Turns the desktop's events into touches, keys and changes of the application's state.
#include "platform/engine/loop/main_loop.h"

#include "platform/engine/input/input.h"
#include "platform/engine/loop/window.h"

#include <SDL.h>

namespace engine {
namespace {

Key meaningOf(const SDL_Keysym& key) {
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_TAB:
        return shift ? Key::BackTab : Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    // A plain v is `Other` here; as a letter it comes by `SDL_TEXTINPUT`.
    case SDLK_v:
        return (key.mod & KMOD_CTRL) != 0 ? Key::Paste : Key::Other;
    case SDLK_INSERT:
        return shift ? Key::Paste : Key::Other;
    default:
        return Key::Other;
    }
}

// A visible width of 1200 units in a window 600 points wide gives 2. The window must be open.
float unitsPerPoint(const MainLoop& loop) {
    return loop.visibleSize().width / loop.window()->pointSize().width;
}

// SDL counts y down from the top, the scene up from the bottom. In a window of 600 by 400 points
// at 2 units each, the point (100, 50) becomes (100, 350) and then (200, 700).
Vec2 toScene(const MainLoop& loop, int x, int y) {
    const Vec2 fromBottom{static_cast<float>(x), loop.window()->pointSize().height - static_cast<float>(y)};
    return fromBottom * unitsPerPoint(loop);
}

void handleWindowEvent(MainLoop& loop, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return loop.setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Does nothing unless the window was in the background, so the first showing does not
        // reach the application as a return. A window that comes back must be refreshed too, hence
        // the fall through.
        loop.setInBackground(false);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return loop.window()->refresh();
    // The release of the button may go to another window, so the touch is not left waiting for its
    // end.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return input().cancelTouches();
    default:
        return;
    }
}

void handleButton(const MainLoop& loop, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    if (event.state == SDL_PRESSED)
        input().beginTouch(toScene(loop, event.x, event.y));
    else
        input().endTouch(toScene(loop, event.x, event.y));
}

void handleWheel(const MainLoop& loop, const SDL_MouseWheelEvent& event) {
    input().turnWheel(toScene(loop, event.mouseX, event.mouseY), {event.preciseX, event.preciseY});
}

void handle(MainLoop& loop, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return loop.quit();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(loop, event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(loop, event.button);
    // Motion with no button held needs no check here: `moveTouch` ignores a touch that is not
    // down.
    case SDL_MOUSEMOTION:
        return input().moveTouch(toScene(loop, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return handleWheel(loop, event.wheel);
    case SDL_KEYDOWN:
        return input().pressKey(meaningOf(event.key.keysym), event.key.repeat != 0);
    case SDL_KEYUP:
        return input().releaseKey(meaningOf(event.key.keysym));
    case SDL_TEXTINPUT:
        return input().typeText(event.text.text);
    case SDL_TEXTEDITING:
        return input().composeText(event.edit.text);
    default:
        return;
    }
}

// Turns the focused node's box back into window points, with y from the top. With 800 units of
// visible height and 2 units to a point, a box at y 700 and 60 high has its upper edge at 760, so
// it starts at point 20 and is 30 high.
void followFocusWithTextEntry(const MainLoop& loop) {
    const Node* focus = input().focus();
    if (!focus)
        return loop.window()->stopTextEntry();
    const Rect box = focus->boundsInScene();
    const float units = unitsPerPoint(loop);
    loop.window()->startTextEntry({box.x / units, (loop.visibleSize().height - box.maxY()) / units,
                                   box.width / units, box.height / units});
}

} // namespace

// Empties the queue in one go. Events that `handle` ignores count as well, so `runFrames` makes
// the next frame due at once after any of them.
bool MainLoop::pollEvents() {
    if (!window_)
        return false;
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true)
        handle(*this, event);
    // Done even when no event came, since a frame's own jobs may have moved the focus or the
    // focused node.
    followFocusWithTextEntry(*this);
    return any;
}

} // namespace engine
