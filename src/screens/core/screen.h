#pragma once

class Controller;

/// The steps by which screens and popups come and go. Each does nothing when given null, so that the result
/// of a `create` can be passed straight in.
namespace screen {

/// Dialogs lie over every screen, the toast and the notice banner over the dialogs.
inline constexpr int dialogZ = 999;
inline constexpr int noticeZ = 9999;

/// Makes `child` a sub-controller of `owner` and its view a child of `owner`'s view.
void add(Controller* owner, Controller* child);
/// `add`, then `settle`.
void open(Controller* owner, Controller* popup);
/// Like `open`, but the view goes over the whole scene; `owner` needs no view.
void openOverScene(Controller* owner, Controller* popup);
/// Takes `current` with its popups out of the tree and opens `next` under the same parent.
void replace(Controller* current, Controller* next);

/// Stops and empties the controller's view and takes it out of the scene: for `onRemove`.
void dismantle(Controller* controller);
/// Applies the layout constraints now, so that a new view is never drawn unmeasured.
void settle();

} // namespace screen
