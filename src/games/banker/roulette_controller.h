#pragma once

#include "games/banker/banker_table.h"
#include "games/banker/rules/roulette_board.h"
#include "games/banker/rules/wheel.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class BaseCell;

/// The roulette table: a board of 151 bet keys, which a seated player opens to bet and closes to watch, and
/// a wheel that slides in with the result. The server judges and pays; the table shows everybody's chips on
/// the closed board and the own ones on the open board, sends the bets, and spins the ball into the pocket
/// that the server names.
class RouletteController : public BankerTable {
public:
    enum State { waiting = 0, preparing = 1, boardOpen = 2, betting = 3, selling = 4, spinning = 6 };

    static constexpr float wheelRestSpeed = 60;
    static constexpr float wheelSlowing = 30;
    /// The wheel's picture turns this often, a couple of degrees at a time at its quickest, which looks as
    /// smooth and leaves every other frame only the ball to draw; the ball runs at the frames' pace.
    static constexpr float wheelShownEvery = 1.0f / 30;
    /// How far the table slides aside for the wheel, which waits that far to its left: beyond the widest
    /// window, whose sides show more of the stage than the design's width.
    static constexpr float slide = 2400;
    /// The countdown's light runs along the felt under the board, clear of the seats at the screen's edges.
    static constexpr float lightRun = 800;

    RouletteController() : BankerTable(variant) {}
    bool init() override;
    void update(float dt) override;

    int state() const { return state_; }
    BaseCell* cell(int index) const { return betCells_.at(static_cast<size_t>(index)); }
    /// What a seat has on the board, by key.
    const std::map<std::string, std::int64_t>& seatBets(int seat) const {
        return seatBets_.at(static_cast<size_t>(seat));
    }
    const roulette::BallMotion& ball() const { return motion_; }
    /// The pocket under the ball, as the wheel stands now.
    int pocketUnderBall() const;
    bool wheelTurns() const { return spinning_; }
    /// The key that a point of the scene lies on; empty for none.
    std::string keyAtScene(engine::Vec2 point) const;

private:
    static const Variant variant;

    void bindHandlers();
    void createWheel();
    void createCells();

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_begin_bet(const Reply& reply);
    void on_player_bet(const Reply& reply);
    void on_bet(const Reply& reply);
    void on_dat_lai(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_ban_cua(const Reply& reply);

    void on_bet_touch(engine::Widget* board, engine::TouchPhase phase);
    void on_back_to_table();
    void on_touch_dat_lai();
    void controlTableNumber(bool open);
    void highlight(int index);
    void unVisibleAllCells();
    void reset_every_thing();
    /// Where a seat's chips leave and arrive, in the space of a cell.
    engine::Vec2 seatPointInCell(int seat) const;
    engine::Vec2 boardToCell(roulette::Point point) const;
    bool showsFlights(int seat) const;
    void startCountTimeParticle(int milliseconds);
    void wheelRun(int pocket);
    void stopWheel();

    /// The board's rectangles, read for this table.
    std::vector<roulette::Cell> cells_;
    std::vector<BaseCell*> betCells_;
    std::vector<engine::Node*> cellButtons_;
    std::array<std::map<std::string, std::int64_t>, seatCount> seatBets_{};
    engine::Node* betPanel_ = nullptr;
    engine::Node* numberBoard_ = nullptr;
    engine::Node* countdownLight_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* ballView_ = nullptr;
    roulette::BallMotion motion_;
    float wheelSpeed_ = wheelRestSpeed;
    /// Where the wheel has turned to, which its picture shows at its own pace, and since when it has not.
    float wheelAngle_ = 0;
    float wheelShownFor_ = 0;
    bool spinning_ = false;
    bool turning_ = false;
};
