#pragma once

#include "net/game_room_controller.h"

/// The badge beside an opponent's seat: a card's back with the number of cards in that hand.
class FakeCardsController : public GameRoomController {
public:
    /// 0 hides the badge; showing it again is up to the table.
    void setNumber(int count);
};
