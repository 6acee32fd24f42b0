#pragma once

#include "net/game_room_controller.h"
#include "net/listening.h"
#include "ui/closing_view.h"

/// The usual base of a screen or popup: it talks to the server, and has a view of its own.
using ListeningController = ClosingView<Listening<Controller>>;
/// The same, bound to a room.
using ListeningRoomController = ClosingView<Listening<GameRoomController>>;
