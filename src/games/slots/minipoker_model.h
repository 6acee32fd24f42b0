#pragma once

#include "games/slots/rules/minipoker_rules.h"
#include "net/connection_object.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One bet level of a play mode.
struct BetMoney {
    explicit BetMoney(int amount);
    /// Renews the text from the amount.
    void updateText();

    /// −1 until the level is placed in its mode.
    int index = -1;
    int amount = 0;
    /// The amount in the short form.
    std::string text;
    std::int64_t jackpot = 0;
};

/// The player's balance and the bet levels of one play mode.
class MiniPokerGameData {
public:
    /// The most levels that the machine has buttons for.
    static constexpr int levelCount = 3;

    /// Reads one object of the table information's "bets_arr"; false, with a warning, for a damaged one.
    bool onResponseRoomInfo(const connection_object& object);
    /// The first level, by index, whose amount is `amount` takes the jackpot.
    void updateJackpotMoney(int amount, std::int64_t jackpot);
    /// 0 for a level that the mode does not have.
    int getBetMoney(int index) const;
    /// Empty for a level that the mode does not have.
    std::string getBetMoneyAsText(int index) const;
    const BetMoney* level(int index) const;

    std::int64_t money = 0;
    int playMode = 0;
    std::map<int, BetMoney> levels;
};

/// The data behind the mini poker machine: per play mode the balance, the levels and, for coins, their
/// jackpots; the pay factors; the chosen level and mode; the auto spin and how many spins it has left.
class MiniPokerModel {
public:
    static constexpr int freeMode = 0;
    static constexpr int coinMode = 1;
    static constexpr int autoSpinLength = 10;

    /// Reads the table information. A mode is kept from its first object, and only a mode with levels.
    void onResponseRoomInfo(const connection_object& params);
    /// Reads a push of the coin levels' jackpots.
    void onResponseUpdateJackpot(const connection_object& params);
    void updateJackpotMoney(int amount, std::int64_t jackpot);

    bool isAutoSpin() const { return autoSpin_; }
    int getAutoSpinTime() const { return remainingAutoSpins_; }
    void toggleAutoSpin();
    void stopAutoSpin();
    void decreaseAutoSpinTime();

    int getPlayMode() const { return playMode_; }
    void setPlayMode(int mode) { playMode_ = mode; }
    int getSelectedBetIndex() const { return selectedLevel_; }
    void setSelectedBetIndex(int index) { selectedLevel_ = index; }

    /// Whether both the mode and the chosen level exist, so that the machine can bet.
    bool hasMode(int mode) const { return modes_.contains(mode); }
    bool canBet() const;
    /// 0 without the current mode.
    std::int64_t getSelectedUserMoney() const;
    void setSelectedUserMoney(std::int64_t amount);
    std::int64_t getUserMoney(int mode) const;
    /// 0 when the current mode has no level at the chosen index.
    int getSelectedBetMoney() const;
    /// The text of the current mode's level; empty when it has none.
    std::string getBetAtIndex(int index) const;
    /// The coin mode's level, whatever the current mode; 0 when there is none.
    int getBetMoneyAtIndex(int index) const;
    /// The coin mode's jackpot of a level; 0 when there is none.
    std::int64_t getJackpotMoney(int index) const;
    std::int64_t getSelectedJackpotMoney() const { return getJackpotMoney(selectedLevel_); }
    /// The pay factor of hand types 1 to 9; 0 for any other type, or one that the server did not give.
    float getFactorSet(int type) const;
    /// Whether the coin mode has all three levels, and there is a factor for each hand that it pays.
    bool hasPayTable() const;

private:
    const MiniPokerGameData* mode(int playMode) const;

    bool autoSpin_ = false;
    int remainingAutoSpins_ = autoSpinLength;
    int playMode_ = freeMode;
    int selectedLevel_ = 0;
    std::map<int, MiniPokerGameData> modes_;
    std::vector<float> factors_;
};

/// A fixed hand that can stand in for the server's cards.
struct MiniPokerTestCase {
    int handType;
    std::array<int, 5> cards;
};

/// Nine fixed hands, one of each winning type, handed out in turn. A switch, which nothing turns on, lets
/// them replace the server's cards.
class MiniPokerTestCases {
public:
    MiniPokerTestCases();
    const MiniPokerTestCase& nextTest();
    bool enabled() const { return enabled_; }
    size_t size() const { return cases_.size(); }

private:
    std::vector<MiniPokerTestCase> cases_;
    size_t next_ = 0;
    bool enabled_ = false;
};
