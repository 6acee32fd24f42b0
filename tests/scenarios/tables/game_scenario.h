#pragma once

#include "scenarios/rooms/room_scenario.h"
#include "table/common_game_card_controller.h"

namespace test {

/// A player at a table of any family, and the practice server's table that it follows. A family derives
/// from it and writes only its own moves: what tells one moment of its match from the next, when its screen
/// has caught up, what it compares beside the money, and how the player moves.
class GameScenario : public RoomScenario {
protected:
    using Cards = std::vector<int>;

    GameScenario();
    ~GameScenario() override;

    /// Names the table at the server, for a test that finds its own way there.
    void follow(const GameType* game, int number);
    /// Chooses the table at the server, which the test may then prepare, and opens its room list.
    void choose(const GameType* game, int number);
    /// Walks in by the room list, to watch.
    void enter();
    void enter(const GameType* game, int number);
    /// Walks the whole way from wherever the player is, and follows the table on the way.
    void arrive(const Way& way);

    /// Lets server and screen play on while `going` holds. After every move of the server, once the screen
    /// has come to rest, compares screen and server and lets the family `move`.
    void playWhile(const std::function<bool()>& going, int mostMoves = 300);
    /// A text that changes with every move that the server makes.
    virtual std::string moment() = 0;
    /// Whether the screen has caught up with the server's last move.
    virtual bool atRest() { return true; }
    /// The player's move by taps, when it is theirs to make.
    virtual void move() = 0;
    /// After every move; by default every seat's money.
    virtual void expectScreenAgreesWithServer() { expectBalancesAgree(); }
    /// Every seat at the server shows its money there.
    void expectBalancesAgree();

    practice::Table& followed() const { return *followed_; }
    int ownSeat() { return followed().seatOf(session()); }
    CommonGameCardController& shownTable() const { return *controller<CommonGameCardController>(); }
    engine::Node* playerView(int seat) const;
    engine::Node* cardView(int card) const;
    /// What lies face up on a key of a seat, or of another id, from left to right.
    Cards cardsAt(int id, int key) const;

    /// The result pictures that show, without ".png".
    std::vector<std::string> pictures() const;
    /// The texts in boxes beside the players.
    std::vector<std::string> captions() const;
    /// The box that shows `text`, or null.
    engine::Node* caption(std::string_view text) const;
    /// The money changes that float over the table.
    std::vector<std::string> amounts() const;
    bool enabled(std::string_view button) const;
    bool heard(std::string_view sound) const;
    void forgetSounds() { sounds_.clear(); }

    /// Long enough for cards to come to rest, and shorter than a bot thinks.
    static constexpr float restSeconds = 0.35f;

private:
    std::vector<engine::Node*> effects() const;

    practice::Table* followed_ = nullptr;
    std::vector<std::string> sounds_;
};

} // namespace test
