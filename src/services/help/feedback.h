#pragma once

class Controller;

namespace engine {
class Node;
}

namespace services {

/// Sends what the edit boxes "title" and "content" of `form` say as the player's feedback, through `sender`
/// (attached to the server), and empties them; or, when the content is blank, says so and sends nothing. The
/// server does not answer. The title may be empty.
void sendFeedback(Controller* sender, engine::Node* form);

} // namespace services
