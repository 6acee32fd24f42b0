#pragma once

#include "games/tienlen/tienlen_table.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "scenarios/rooms/room_scenario.h"

namespace test {

/// A player at a table of the Tiến lên family. Cards are written as in "support/base/card_text.h".
class TableScenario : public RoomScenario {
public:
    using Cards = tienlen::Cards;

    using Game = const game_model::GameType*;

    using RoomScenario::mienNam;
    static constexpr Game demLa = &GameType::__TIEN_LEN_DEM_LA__;
    static constexpr Game hongKong = &GameType::__TIEN_LEN_HONG_KONG__;
    static constexpr Game sam = &GameType::__SAM__;

protected:
    TableScenario();
    ~TableScenario() override;

    /// Names the table at the server, for a test that finds its own way there.
    void follow(Game game, TableNumber number);
    /// Chooses the table at the server, which the test may then prepare, and opens its room list.
    void choose(Game game, TableNumber number);
    /// Walks in, to watch.
    void enter();
    void enter(Game game, TableNumber number);
    /// Sits at seat 0 among three bots, and waits for a deal in which that seat has `hand` and leads.
    void startWith(Game game, const std::string& hand, std::map<int, std::string> others = {});
    void waitForDeal();
    void waitForOwnTurn();

    void tapCard(int card);
    void tapCards(const std::string& cards);
    /// Raises exactly these cards, and plays them.
    void play(const Cards& cards);
    /// Plays as a bot would until the results show, comparing screen and server after every move. `pictures`
    /// is the prefix for those taken on the way; empty for none.
    void playMatch(const std::string& pictures = {});
    void expectScreenAgreesWithServer();

    /// What lies face up on a key of a seat, or of the centre, from left to right.
    Cards cardsAt(int id, int key) const;
    std::string shownHand() const;
    /// The cards that stand higher than the rest, which must be those that would be played.
    std::string raisedCards() const;
    /// What a seat's badge says; empty when it is hidden.
    std::string badgeAt(int seat) const;
    /// The result pictures that show, without ".png".
    std::vector<std::string> pictures() const;
    /// The texts in boxes beside the players.
    std::vector<std::string> captions() const;
    /// The money changes that float over the table.
    std::vector<std::string> amounts() const;
    bool enabled(std::string_view button) const;
    bool heard(std::string_view sound) const;
    void forgetSounds() { sounds_.clear(); }

    TienLenTable& table() const { return *controller<TienLenTable>(); }
    engine::Node* cardView(int card) const;
    engine::Node* playerView(int seat) const;
    practice::tienlen::TienLenTable& dealer() const { return *dealer_; }
    int ownSeat() { return dealer().seatOf(session()); }

    /// Set where the opponent is not a bot: `playMatch` has it make the move, or pass for none.
    std::function<void(const std::optional<practice::tienlen::Play>&)> otherPlayersMove;

private:
    void makeMove();
    std::vector<engine::Node*> effects() const;

    practice::tienlen::TienLenTable* dealer_ = nullptr;
    std::vector<std::string> sounds_;
};

} // namespace test
