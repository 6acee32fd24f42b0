#pragma once

#include "games/phom_maubinh_bacay/new_tala_controller.h"
#include "practice_server/phom_maubinh_bacay/phom_table.h"
#include "scenarios/tables/game_scenario.h"

namespace test {

/// A player at a Phỏm table, who plays by taps as a careful player would.
class PhomScenario : public GameScenario {
protected:
    static constexpr const GameType* phom = &GameType::__TA_LA__;

    void waitForDeal();
    /// Plays until the results show, comparing screen and server after every move. `pictures` is the prefix
    /// of those taken on the way; empty for none.
    void playMatch(const std::string& pictures = {});
    void expectScreenAgreesWithServer() override;

    New_TaLa_Controller& table() const { return *controller<New_TaLa_Controller>(); }
    practice::phom::PhomTable& dealer() const { return dynamic_cast<practice::phom::PhomTable&>(followed()); }
    bool lit(const char* button) const;
    void tapCard(int card);

    /// How the player shows: by choosing the melds' cards, or by letting the table arrange them.
    bool choosesMelds = false;
    /// Eats by tapping the card on the table rather than by the button.
    bool eatsByTap = true;
    int eats = 0;
    int showCount = 0;
    int deposits = 0;

private:
    std::string moment() override;
    bool atRest() override;
    void move() override;
    void drawOrEat();
    void playCard();
    void showMelds();

    std::string turnPicture_;
    std::string showPicture_;
};

} // namespace test
