#pragma once

#include "games/tienlen/tienlen_table.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "scenarios/tables/game_scenario.h"

namespace test {

/// A player at a table of the Tiến lên family. Cards are written as in "support/base/card_text.h".
class TableScenario : public GameScenario {
public:
    using Cards = tienlen::Cards;

    using Game = const game_model::GameType*;

    using RoomScenario::mienNam;
    static constexpr Game demLa = &GameType::__TIEN_LEN_DEM_LA__;
    static constexpr Game hongKong = &GameType::__TIEN_LEN_HONG_KONG__;
    static constexpr Game sam = &GameType::__SAM__;

protected:
    using GameScenario::enter;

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
    void expectScreenAgreesWithServer() override;

    std::string shownHand() const;
    /// The cards that stand higher than the rest, which must be those that would be played.
    std::string raisedCards() const;
    /// What a seat's badge says; empty when it is hidden.
    std::string badgeAt(int seat) const;

    TienLenTable& table() const { return *controller<TienLenTable>(); }
    practice::tienlen::TienLenTable& dealer() const {
        return dynamic_cast<practice::tienlen::TienLenTable&>(followed());
    }

    /// Set where the opponent is not a bot: `playMatch` has it make the move, or pass for none.
    std::function<void(const std::optional<practice::tienlen::Play>&)> otherPlayersMove;

private:
    std::string moment() override;
    bool atRest() override;
    void move() override;
    void makeMove();

    /// Where `playMatch` saves the picture of the player's first answer to a play; empty once taken.
    std::string turnPicture_;
};

} // namespace test
