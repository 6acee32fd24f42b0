#pragma once

#include "games/phom_maubinh_bacay/casino/branch_analyzed.h"
#include "games/phom_maubinh_bacay/casino/card_set.h"

#include <string>
#include <vector>

namespace maubinh {

/// What the Mậu binh table asks of the analysis about the local player's 13 cards: whether the hand is
/// special and may be declared, suggested arrangements one after the other, the types of the branches of the
/// arrangement laid out and whether it is foul, captions, and a tidy order inside each branch. The table
/// keeps one for its life; the server decides every result.
class MauBinhCardHelper {
public:
    MauBinhCardHelper() = default;

    /// A new dealt hand: finds its special hand or its suggestions. True when the hand is special.
    bool analyzeCardSetToSuggest(const std::vector<int>& cards);
    /// The next suggestion, cycling; empty when there is none.
    std::vector<int> nextSuggested();
    bool isShowBao() const;
    void setShowBao(bool show);
    const casino::CardSet& getSpecialSet() const;
    /// The special hand of these cards, its display order into the special set; the stored type stays.
    int getSetSpecialType(const std::vector<int>& cards);
    int getSetSpecialType() const;

    /// Types the three branches of an arrangement and decides whether it is foul.
    void analyzeCardSet(const std::vector<int>& cards);
    /// A branch's type, or the arrangement's (maubinh::BRANCH_ALL_INDEX); branch 1's for any other index.
    int getBranchType(int index) const;
    /// SET_SPECIAL_BINHLUNG when the last arrangement is foul, else SET_SPECIAL_NOTHING.
    int getSetType() const;
    /// The same cards, each branch ordered by rank groups.
    std::vector<int> resortingCards(const std::vector<int>& cards) const;

    /// The picture of a special hand in the effects atlas; "undefined" for none.
    static std::string getTextureForSpecialSet(int special);
    /// The caption of a branch type.
    static std::string checkDisplayCardHint(int type);
    /// The text of a branch bonus; empty for none.
    static std::string checkDisplaySetSpecial(int bonus);
    /// The name of a special hand; empty for none.
    static std::string checkDisplaySpecialMaubinh(int special);
    /// The caption of one branch of a player's arrangement: the special hand's name, the branch's bonus, or
    /// its type.
    static std::string checkDisplayCardHint(int special, int type, int index);

    const casino::BranchAnalyzed& getCardSetAnalyzed() const;

private:
    bool showBao_ = false;
    std::vector<casino::CardSet> suggestions_;
    casino::BranchAnalyzed own_;
    int branch1Type_ = 0;
    int branch2Type_ = 0;
    int branch3Type_ = 0;
    int setType_ = 0;
    int specialType_ = 0;
    casino::BranchAnalyzed branch1_;
    casino::BranchAnalyzed branch2_;
    casino::BranchAnalyzed branch3_;
    casino::CardSet specialSet_;
    unsigned int next_ = 0;
};

} // namespace maubinh
