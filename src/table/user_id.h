#pragma once

class connection_object;

namespace common_game_card {

/// Writes a "user_id" that the server sent as a number back as text, in the record and every copy of it, so
/// that whoever reads it finds the text. Anything else stays as it is.
void keepUserIdAsText(connection_object& record);

} // namespace common_game_card
