/*
 * Suggests arrangements for a hand, judges the arrangement a player has made, and translates hand
 * types into texts and pictures. analyzeCardSetToSuggest fills the list that nextSuggested then
 * walks through, and records whether the hand is special. analyzeCardSet works separately: it cuts
 * the cards into three branches and stores their types and the verdict, which getBranchType and
 * getSetType report until the next analysis. The display functions depend only on their arguments
 * and the text file.
 */
#include "games/phom_maubinh_bacay/maubinh/maubinh_card_helper.h"

#include "app/app_string.h"
#include "games/phom_maubinh_bacay/casino/arrangement_search.h"
#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"
#include "games/phom_maubinh_bacay/casino/special_hands.h"
#include "games/phom_maubinh_bacay/casino/straights.h"

#include <map>
#include <utility>

namespace maubinh {

using namespace casino;

namespace {

constexpr std::string_view TEXTS = "config/maubinh.plist";
// Serves both as the number of cards of one suit that holdsFive asks for and as the length of the
// straight looked for.
constexpr int BRANCH = 5;

std::string textOf(std::string_view key) {
    return app_string::text(TEXTS, key);
}

CardSet setOf(const std::vector<int>& values, std::size_t from, std::size_t to) {
    CardSet set;
    // Stops at the end of the list, so a short hand gives a smaller or empty set.
    for (std::size_t i = from; i < to && i < values.size(); ++i)
        set.addCard(values[i]);
    return set;
}

bool holdsFive(const BranchAnalyzed& analysis) {
    for (const auto& [suit, cards] : analysis.getFilteredTypeSets()) {
        if (cards.getSize() >= BRANCH)
            return true;
    }
    return false;
}

} // namespace

bool MauBinhCardHelper::analyzeCardSetToSuggest(const std::vector<int>& cards) {
    suggestions_.clear();
    showBao_ = false;
    // A new hand starts again from its first suggestion.
    next_ = 0;
    specialType_ = SET_SPECIAL_NOTHING;
    const BranchAnalyzed analysis(setOf(cards, 0, cards.size()));
    const int special = getSetSpecialType(cards);
    if (special != SPECIAL_NOTHING) {
        // A special hand is offered alone, in the display order that the call above left in
        // specialSet_; the ordinary searches are skipped.
        suggestions_.push_back(specialSet_);
        specialType_ = special;
        showBao_ = true;
        return true;
    }
    const CardSet best = bestSuggest(analysis);
    const CardSet rank = sortWithPiorityRank(analysis);
    const CardSet straight = sortWithPiorityStraight(analysis);
    const CardSet kind = sortWithPiorityKind(analysis);
    // The best arrangement leads in each case, and the hand decides the order of the other three.
    // Four of a kind is tested first, so such a hand keeps the order of the last case even when it
    // also holds five cards of one suit or a straight. Five of a suit in turn come before a
    // straight.
    if (!analysis.getFilteredCountSet(4).empty())
        suggestions_ = {best, rank, straight, kind};
    else if (holdsFive(analysis))
        suggestions_ = {best, kind, rank, straight};
    else if (findStraight(analysis.getSortedSet(), BRANCH))
        suggestions_ = {best, straight, rank, kind};
    else
        suggestions_ = {best, rank, straight, kind};
    return false;
}

std::vector<int> MauBinhCardHelper::nextSuggested() {
    // Also keeps the remainder below from dividing by zero before any hand has been analysed.
    if (suggestions_.empty())
        return {};
    // Goes round the list: with four suggestions the fifth call returns the first again, and a
    // special hand gives the same cards each time.
    const CardSet& suggestion = suggestions_[next_ % suggestions_.size()];
    ++next_;
    return suggestion.toValueCards();
}

bool MauBinhCardHelper::isShowBao() const {
    return showBao_;
}

void MauBinhCardHelper::setShowBao(bool show) {
    showBao_ = show;
}

const CardSet& MauBinhCardHelper::getSpecialSet() const {
    return specialSet_;
}

int MauBinhCardHelper::getSetSpecialType(const std::vector<int>& cards) {
    // The search leaves its output alone when the hand is not special, so without this the cards
    // of an earlier special hand would remain. The call needs its namespace because the member of
    // the same name hides the free function.
    specialSet_.clearCards();
    return casino::getSetSpecialType(cards, specialSet_);
}

int MauBinhCardHelper::getSetSpecialType() const {
    // This is the type found by the last analyzeCardSetToSuggest; calling the overload with cards
    // changes specialSet_ but not this value.
    return specialType_;
}

// Branch 1 must be at least as strong as branch 2, and branch 2 as branch 3; a weaker one in front
// makes the hand a foul. A pair in branch 1 before three of a kind in branch 2 is such a case. The
// types found stay readable after a foul, and only setType_ carries the verdict.
void MauBinhCardHelper::analyzeCardSet(const std::vector<int>& cards) {
    branch1Type_ = branch2Type_ = branch3Type_ = BRANCH_MAU_THAU;
    setType_ = SET_SPECIAL_NOTHING;
    const std::pair<BranchAnalyzed*, int*> branches[] = {
        {&branch1_, &branch1Type_}, {&branch2_, &branch2Type_}, {&branch3_, &branch3Type_}};
    // The limits are 0, 5, 10 and 13: each branch runs from its own limit up to the next one,
    // which is excluded.
    const std::size_t bounds[] = {0, BRANCH_1_SIZE, BRANCH_1_SIZE + BRANCH_2_SIZE, HAND_SIZE};
    for (std::size_t branch = 0; branch < std::size(branches); ++branch) {
        auto [analysis, type] = branches[branch];
        analysis->analyze(setOf(cards, bounds[branch], bounds[branch + 1]));
        *type = analysis->getBranchType();
        // The result is stored under the type just found, and for all three branches before any
        // two are compared.
        analysis->storeResult(*type);
    }
    // Equal branches are allowed.
    if (branch3_.compare(branch1_) > 0 || branch3_.compare(branch2_) > 0 || branch2_.compare(branch1_) > 0)
        setType_ = SET_SPECIAL_BINHLUNG;
}

int MauBinhCardHelper::getBranchType(int index) const {
    switch (index) {
    case BRANCH_2_INDEX:
        return branch2Type_;
    case BRANCH_3_INDEX:
        return branch3Type_;
    case BRANCH_ALL_INDEX:
        return setType_;
    // An index that is none of the named ones reads as branch 1.
    default:
        return branch1Type_;
    }
}

int MauBinhCardHelper::getSetType() const {
    return setType_;
}

std::vector<int> MauBinhCardHelper::resortingCards(const std::vector<int>& cards) const {
    CardSet all;
    // The last limit is the size of the list and not that of a hand, so whatever follows position
    // 9 is sorted as the third part. With fewer than ten cards that part is empty.
    const std::size_t bounds[] = {0, BRANCH_1_SIZE, BRANCH_1_SIZE + BRANCH_2_SIZE, cards.size()};
    for (std::size_t branch = 0; branch + 1 < std::size(bounds); ++branch) {
        CardSet part = setOf(cards, bounds[branch], bounds[branch + 1]);
        // Sorting part by part changes the order within a branch but never moves a card to another
        // branch.
        part.sortDecreaseRankAndCount();
        all.add(part);
    }
    return all.toValueCards();
}

std::string MauBinhCardHelper::getTextureForSpecialSet(int special) {
    static const std::map<int, std::string> pictures{
        {SPECIAL_BINHLUNG, "mb_binh_lung.png"},          {SPECIAL_RONG_CUON, "mb_rongcuon_small.png"},
        {SPECIAL_SANH_RONG, "mb_sanh_rong_small.png"},   {SPECIAL_5_DOI_1_SAM, "mb_1_sam_small.png"},
        {SPECIAL_LUC_PHE_BON, "mb_lucphebon_small.png"}, {SPECIAL_BA_THUNG, "mb_ba_thung_small.png"},
        {SPECIAL_BA_SANH, "mb_ba_sanh_small.png"},       {SPECIAL_MUOI_HAI_DO, "mb_muoihai_do.png"},
        {SPECIAL_MUOI_HAI_DEN, "mb_muoihai_den.png"},    {SPECIAL_MUOI_BA_DO, "mb_muoiba_do.png"},
        {SPECIAL_MUOI_BA_DEN, "mb_muoiba_den.png"},      {SPECIAL_XAM_CO, "mb_mot_xam.png"},
        {SPECIAL_5_DOI_THONG, "mb_5doithong.png"}};
    const auto found = pictures.find(special);
    // A number without a picture, SPECIAL_NOTHING included, gives the word "undefined" and not an
    // empty name, so a caller cannot test for emptiness.
    return found == pictures.end() ? "undefined" : found->second;
}

std::string MauBinhCardHelper::checkDisplayCardHint(int type) {
    static const std::map<int, std::string_view> keys{{BRANCH_BINH_LUNG, "BINH_LUNG"},
                                                      {BRANCH_MAU_THAU, "MAU_THAU"},
                                                      {BRANCH_DOI, "DOI"},
                                                      {BRANCH_THU, "THU"},
                                                      {BRANCH_XAM_CHI, "XAM_CHI"},
                                                      {BRANCH_SANH, "SANH"},
                                                      {BRANCH_THUNG, "THUNG"},
                                                      {BRANCH_CU_LU, "CU_LU"},
                                                      {BRANCH_TU_QUY, "TU_QUY"},
                                                      {BRANCH_THUNG_PHA_SANH, "THUNG_PHA_SANH"},
                                                      {BRANCH_THUNG_PHA_SANH_HA, "THUNG_PHA_SANH_HA"},
                                                      {BRANCH_THUNG_PHA_SANH_THUONG, "THUNG_PHA_SANH_THUONG"},
                                                      {BRANCH_SANH_HA, "SANH_HA"},
                                                      {BRANCH_SANH_THUONG, "SANH_THUONG"}};
    const auto found = keys.find(type);
    // The fallback here has a capital letter, unlike that of the pictures, and it is not looked up
    // in the text file.
    return found == keys.end() ? "Undefined" : textOf(found->second);
}

std::string MauBinhCardHelper::checkDisplaySetSpecial(int bonus) {
    static const std::map<int, std::string_view> keys{
        {SET_SPECIAL_TUQUYCHI1, "SET_SPECIAL_TUQUYCHI1"},
        {SET_SPECIAL_THUNGPHASANHCHI1, "SET_SPECIAL_THUNGPHASANHCHI1"},
        {SET_SPECIAL_CULUCHI2, "SET_SPECIAL_CULUCHI2"},
        {SET_SPECIAL_THUNGPHASANHCHI2, "SET_SPECIAL_THUNGPHASANHCHI2"},
        {SET_SPECIAL_TUQUYCHI2, "SET_SPECIAL_TUQUYCHI2"},
        {SET_SPECIAL_SAMCHI3, "SET_SPECIAL_SAMCHI3"},
        {SET_SPECIAL_THUNGPHASANHTHUONGCHI1, "SET_SPECIAL_THUNGPHASANHTHUONGCHI1"},
        {SET_SPECIAL_THUNGPHASANHHACHI1, "SET_SPECIAL_THUNGPHASANHHACHI1"},
        {SET_SPECIAL_THUNGPHASANHTHUONGCHI2, "SET_SPECIAL_THUNGPHASANHTHUONGCHI2"},
        {SET_SPECIAL_THUNGPHASANHHACHI2, "SET_SPECIAL_THUNGPHASANHHACHI2"},
        {SET_SPECIAL_SAMATCHI3, "SET_SPECIAL_SAMATCHI3"},
        {SET_SPECIAL_TUQUYATCHI1, "SET_SPECIAL_TUQUYATCHI1"},
        {SET_SPECIAL_TUQUYATCHI2, "SET_SPECIAL_TUQUYATCHI2"}};
    const auto found = keys.find(bonus);
    // An unknown bonus gives an empty string, unlike the hint for a plain branch type.
    return found == keys.end() ? std::string{} : textOf(found->second);
}

std::string MauBinhCardHelper::checkDisplaySpecialMaubinh(int special) {
    static const std::map<int, std::string_view> keys{
        {SPECIAL_RONG_CUON, "SPECIAL_RONG_CUON"},     {SPECIAL_SANH_RONG, "SPECIAL_SANH_RONG"},
        {SPECIAL_5_DOI_1_SAM, "SPECIAL_5_DOI_1_SAM"}, {SPECIAL_LUC_PHE_BON, "SPECIAL_LUC_PHE_BON"},
        {SPECIAL_BA_THUNG, "SPECIAL_BA_THUNG"},       {SPECIAL_BA_SANH, "SPECIAL_BA_SANH"},
        {SPECIAL_MUOI_HAI_DO, "SPECIAL_MUOI_HAI_DO"}, {SPECIAL_MUOI_HAI_DEN, "SPECIAL_MUOI_HAI_DEN"},
        {SPECIAL_MUOI_BA_DO, "SPECIAL_MUOI_BA_DO"},   {SPECIAL_MUOI_BA_DEN, "SPECIAL_MUOI_BA_DEN"},
        {SPECIAL_XAM_CO, "SPECIAL_XAM_CO"},           {SPECIAL_5_DOI_THONG, "SPECIAL_5_DOI_THONG"}};
    // SPECIAL_BINHLUNG has a picture but no text key here, so a foul gives an empty string.
    const auto found = keys.find(special);
    return found == keys.end() ? std::string{} : textOf(found->second);
}

// Chooses the text in order of precedence: a special hand hides everything about the branch, then
// comes a bonus for this type in this branch, then the plain name of the type.
std::string MauBinhCardHelper::checkDisplayCardHint(int special, int type, int index) {
    if (special != SPECIAL_NOTHING)
        return checkDisplaySpecialMaubinh(special);
    // The key joins branch and type because the same type earns a bonus in one place and not in
    // another: BRANCH_CU_LU has an entry for branch 2, while in branch 1 it falls through to its
    // plain name. Two different types for four aces lead to the same bonus in each of the
    // five-card branches.
    static const std::map<std::pair<int, int>, int> bonuses{
        {{BRANCH_3_INDEX, BRANCH_XAM_CHI}, SET_SPECIAL_SAMCHI3},
        {{BRANCH_3_INDEX, BRANCH_RESULT_XAM_A}, SET_SPECIAL_SAMATCHI3},
        {{BRANCH_2_INDEX, BRANCH_CU_LU}, SET_SPECIAL_CULUCHI2},
        {{BRANCH_2_INDEX, BRANCH_TU_QUY}, SET_SPECIAL_TUQUYCHI2},
        {{BRANCH_2_INDEX, BRANCH_THUNG_PHA_SANH}, SET_SPECIAL_THUNGPHASANHCHI2},
        {{BRANCH_2_INDEX, BRANCH_THUNG_PHA_SANH_HA}, SET_SPECIAL_THUNGPHASANHHACHI2},
        {{BRANCH_2_INDEX, BRANCH_THUNG_PHA_SANH_THUONG}, SET_SPECIAL_THUNGPHASANHTHUONGCHI2},
        {{BRANCH_2_INDEX, BRANCH_RESULT_TU_QUY_A}, SET_SPECIAL_TUQUYATCHI2},
        {{BRANCH_2_INDEX, BRANCH_TU_QUY_A}, SET_SPECIAL_TUQUYATCHI2},
        {{BRANCH_1_INDEX, BRANCH_TU_QUY}, SET_SPECIAL_TUQUYCHI1},
        {{BRANCH_1_INDEX, BRANCH_THUNG_PHA_SANH}, SET_SPECIAL_THUNGPHASANHCHI1},
        {{BRANCH_1_INDEX, BRANCH_THUNG_PHA_SANH_HA}, SET_SPECIAL_THUNGPHASANHHACHI1},
        {{BRANCH_1_INDEX, BRANCH_THUNG_PHA_SANH_THUONG}, SET_SPECIAL_THUNGPHASANHTHUONGCHI1},
        {{BRANCH_1_INDEX, BRANCH_RESULT_TU_QUY_A}, SET_SPECIAL_TUQUYATCHI1},
        {{BRANCH_1_INDEX, BRANCH_TU_QUY_A}, SET_SPECIAL_TUQUYATCHI1}};
    // BRANCH_ALL_INDEX is turned away here too, as a bonus or a plain name belongs to a single
    // branch.
    if (index != BRANCH_1_INDEX && index != BRANCH_2_INDEX && index != BRANCH_3_INDEX)
        return "undefined";
    const auto found = bonuses.find({index, type});
    return found == bonuses.end() ? checkDisplayCardHint(type) : checkDisplaySetSpecial(found->second);
}

const BranchAnalyzed& MauBinhCardHelper::getCardSetAnalyzed() const {
    return own_;
}

} // namespace maubinh
