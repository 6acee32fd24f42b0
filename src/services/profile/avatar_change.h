#pragma once

#include <functional>
#include <string>

class Controller;

/// The change of the player's own picture from a profile: the device lets the player choose one, it is
/// uploaded, and once the upload server has stored it the user cache takes its address. A refusal shows
/// the upload server's reason; a cancelled choice and a failed upload end in silence. Main thread only.
namespace services::profile {

/// Every login but Facebook's may change its picture.
bool canChangeAvatar();

/// Starts the change for the profile `profile`. `stored` then runs with the new address, unless the profile
/// has left the tree by then; so does everything else that would touch it.
void changeAvatar(Controller* profile, std::function<void(const std::string& url)> stored);

} // namespace services::profile
