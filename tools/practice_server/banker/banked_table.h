#pragma once

#include "practice_server/tables/hall.h"

#include <functional>
#include <optional>

namespace practice::banker {

/// What the tables of a bank have in common: eleven seats beside the house's, rounds on the table's timer for
/// whoever watches, a player who registers to bank from the next round on (or at once while no bets are
/// open) and gives it up the same way, bots that bank now and then, and bots that bet at a human pace.
class BankedTable : public Table {
public:
    static constexpr int seatCount = 11;
    static constexpr int houseSeat = 11;
    /// A host must hold this many table fees.
    static constexpr int hostFees = 50;

    /// The host registered for the next match, if any.
    std::optional<int> registered() const { return registered_; }
    /// Whether bots may register as host; they may at first.
    void letBotsBank(bool may) { botsMayBank_ = may; }

protected:
    BankedTable(Server& server, Bots& bots, TableSetup setup, float countdownSeconds);

    /// Whether no bets are open, so that the bank may change hands at once.
    virtual bool betweenBets() const = 0;
    /// At the announcement of a match: a host who resigned or left gives the bank back to the house, and a
    /// registered player takes it.
    void changeBank();
    /// Each bot but the host bets up to `most` times between those seconds from now.
    void scheduleBotBets(float from, float until, int most, std::function<void(int seat)> bet);
    void cancelBotBets();

private:
    void onRegister(const Request& request);
    void onCancel(const Request& request);
    void takeTheBank();
    void botsConsiderTheBank();

    std::optional<int> registered_;
    bool resigning_ = false;
    int roundsBanked_ = 0;
    bool botsMayBank_ = true;
};

/// The seats of the usual tables of a game of the bank.
TableShape bankedShape(int gameId);

} // namespace practice::banker
