#pragma once

#include "net/game_room_controller.h"

#include <cstdint>

/// A chip-value button of a betting table: it shows a value, and its chip rises out of its slot while it is
/// the chosen one. Its view is a style of its own, with the nodes "image", "label_container" and "label" and
/// the attributes "image_down_margin", "image_up_margin", "container_down_margin" and "container_up_margin".
/// Both parts glide at `speed` layout units a second and stop on their marks, at any frame rate.
class CoinButtonController : public GameRoomController {
public:
    static constexpr float speed = 100;

    bool init() override;
    void setMoney(std::int64_t money);
    void up();
    void down();
    bool isUp() const { return up_; }

private:
    struct Marks {
        float image;
        float container;
    };

    void glide(const Marks& marks);
    Marks marks(bool up) const;

    bool up_ = false;
};

// The tables that lie on it know it by these names.
using CoinButton_Controller = CoinButtonController;
using CoinButtonControllerRl = CoinButtonController;
