#pragma once

#include "net/connection_object.h"

#include <cstdint>
#include <map>
#include <vector>

namespace maubinh {

/// The seats of a Mậu binh table, whatever its size.
inline constexpr int SEAT_COUNT = 4;
inline constexpr int BRANCH_COUNT = 3;

/// A server's record, read when asked.
class Response {
public:
    Response() = default;
    Response(int index, connection_object params) : params_(std::move(params)), index_(index) {}

    const connection_object& getParams() const { return params_; }
    void setParams(const connection_object& params) { params_ = params; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

protected:
    connection_object params_;
    int index_ = -1;
};

/// One player's result of "finish_match". Its branches are those of the table: 0 and 1 the five-card
/// branches, 2 the three-card one.
class DataFinishMatch : public Response {
public:
    using Response::Response;

    int getSeatID() const;
    /// A special hand (1 to 12), a fouled arrangement (−1) or none (0).
    int getSpecialSet() const;
    int getNumberChi() const;
    int getMoneyAce() const;
    std::int64_t getMoneyChange() const;
    std::int64_t getTotalMoney() const;
    bool isLostAllBranch() const;

    /// The card numbers of a branch; numbers outside the deck, and repeated ones, are dropped with a warning.
    std::vector<int> getCardsAtBranch(int branch) const;
    int getTypeAtBranch(int branch) const;
    int getNumberChiAtBranch(int branch) const;
    int getMoneyResultAtBranch(int branch) const;
    /// Branches 0, 1 and 2 in that order.
    std::vector<int> getAllCards() const;
    std::vector<int> getACards() const;
    /// Seats against which this player won all three branches, and seats that won all three against him.
    std::vector<int> getListBatSap() const;
    std::vector<int> getListBiSap() const;

private:
    connection_object branch(int index) const;
    std::vector<int> seatList(const std::string& key) const;
};

/// "finish_match": the players' results by seat, ascending.
class FinishMatchModel : public Response {
public:
    FinishMatchModel() = default;
    explicit FinishMatchModel(const connection_object& params) { setParams(params); }

    /// Files each result under its seat: the first of a seat counts, and one with a bad seat or without three
    /// branches is dropped with a warning.
    void setParams(const connection_object& params);
    const std::map<int, DataFinishMatch>& getDatas() const { return entries_; }
    bool hasSeat(int seat) const { return entries_.contains(seat); }
    /// More than one result.
    bool hasMatch() const { return entries_.size() > 1; }
    bool hasMoneyA() const;
    std::vector<int> getListPlayerLeave() const;

private:
    std::map<int, DataFinishMatch> entries_;
};

} // namespace maubinh
