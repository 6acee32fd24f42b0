#pragma once

#include "net/game_room_controller.h"

/// One chip lying on a dealer's table: one of five faces, and in use (shown) or free (hidden), so that the
/// table keeps a pool of chips and takes the free ones again. Its view is a copy of the table's "coin"
/// template, whose "coinImage" names the atlas in "frame_atlas_custom" and each face's frame in "frame_1" to
/// "frame_5".
class DealerCoinController : public GameRoomController {
public:
    static constexpr int faceCount = 5;

    bool init() override;
    void setIndex(int face);
    int getIndexCoin() const { return face_; }
    void setCoinActive(bool active);
    bool getCoinActive() const { return active_; }

private:
    int face_ = 1;
    bool active_ = false;
};

// The tables that lie on it know it by this name.
using Coin_Controller = DealerCoinController;
