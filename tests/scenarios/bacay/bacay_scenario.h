#pragma once

#include "games/phom_maubinh_bacay/bacay_controller.h"
#include "practice_server/phom_maubinh_bacay/bacay_table.h"
#include "scenarios/tables/game_scenario.h"

namespace test {

/// A player at a Ba cây table, who bets with the slider and opens by squeezing or by the button.
class BacayScenario : public GameScenario {
protected:
    static constexpr const GameType* bacay = &GameType::__BA_CAY__;
    using Phase = practice::bacay::BaCayTable::Phase;

    BacayController& table() const { return *controller<BacayController>(); }
    practice::bacay::BaCayTable& dealer() const {
        return dynamic_cast<practice::bacay::BaCayTable&>(followed());
    }

    /// Waits for the next betting phase.
    void waitForBets();
    /// Plays until the results show, comparing screen and server after every move. `pictures` is the prefix
    /// of those taken on the way; empty for none.
    void playMatch(const std::string& pictures = {});
    void expectScreenAgreesWithServer() override;

    /// Opens the board, slides to `percent` and bets it.
    void betBySlider(int percent);
    /// Drags the top card of the own stack off it.
    void squeeze();
    bool lit(ButtonControllController* button) const;

    /// How the player opens: by two squeezes, or by the button.
    bool squeezes = true;
    int sliderPercent = 100;
    int bets = 0;
    int squeezed = 0;
    bool opened = false;

private:
    std::string moment() override;
    bool atRest() override;
    void move() override;

    std::string betPicture_;
    std::string dealPicture_;
    std::string squeezePicture_;
};

} // namespace test
