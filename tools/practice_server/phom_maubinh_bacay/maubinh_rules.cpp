#include "practice_server/phom_maubinh_bacay/maubinh_rules.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace practice::maubinh {
namespace {

constexpr int ranks = 13;
constexpr int suits = 4;
constexpr int ace = 1;
constexpr int king = 13;
constexpr int ten = 10;
constexpr int five = 5;
constexpr int three = 3;
constexpr int groupWeight = 1000;

int rankOf(int card) {
    return card % ranks + 1;
}

int suitOf(int card) {
    return card / ranks;
}

int aceHigh(int rank) {
    return rank == ace ? ranks + 1 : rank;
}

/// Ace low; within a rank spades, clubs, diamonds, hearts.
Cards sorted(Cards cards) {
    std::ranges::sort(cards, {}, [](int card) { return rankOf(card) * suits + (suits - 1 - suitOf(card)); });
    return cards;
}

bool contains(const Cards& cards, int card) {
    return std::ranges::find(cards, card) != cards.end();
}

Cards without(Cards cards, const Cards& taken) {
    std::erase_if(cards, [&](int card) { return contains(taken, card); });
    return cards;
}

std::map<int, int> rankCounts(const Cards& cards) {
    std::map<int, int> counts;
    for (const int card : cards)
        ++counts[rankOf(card)];
    return counts;
}

bool oneSuit(const Cards& cards) {
    return std::ranges::all_of(cards, [&](int card) { return suitOf(card) == suitOf(cards.front()); });
}

int strength(int type) {
    static constexpr std::array order{-1,           mauThau,        doi,
                                      thu,          xamChi,         sanh,
                                      sanhHa,       sanhThuong,     thung,
                                      cuLu,         tuQuy,          tuQuyAt,
                                      thungPhaSanh, thungPhaSanhHa, thungPhaSanhThuong};
    const auto found = std::ranges::find(order, type);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

/// The first difference from the top of two ascending lists; the lowest entry of `a` never counts.
int fromTheTop(const std::vector<int>& a, const std::vector<int>& b) {
    for (size_t i = 1; i < a.size() && i <= b.size(); ++i) {
        if (const int d = a[a.size() - i] - b[b.size() - i]; d != 0)
            return d;
    }
    return 0;
}

std::vector<int> comparable(const Cards& cards) {
    std::vector<int> entries;
    const std::map<int, int> counts = rankCounts(cards);
    if (counts.size() == cards.size()) {
        for (const int card : cards)
            entries.push_back(aceHigh(rankOf(card)));
    } else {
        for (const auto& [rank, count] : counts)
            entries.push_back(aceHigh(rank) + groupWeight * count);
    }
    std::ranges::sort(entries);
    return entries;
}

std::optional<int> nextCard(int card, const Cards& set) {
    if (set.empty())
        return std::nullopt;
    if (rankOf(card) == king)
        return rankOf(set.front()) == ace ? std::optional(set.front()) : std::nullopt;
    for (const int held : set) {
        if (rankOf(held) == rankOf(card) + 1)
            return held;
    }
    return std::nullopt;
}

std::optional<int> previousCard(int card, const Cards& set) {
    for (const int held : set) {
        if (rankOf(held) == aceHigh(rankOf(card)) - 1)
            return held;
    }
    return std::nullopt;
}

template <class Step>
Cards run(int card, const Cards& set, size_t most, Step step) {
    Cards cards{card};
    while (cards.size() < most) {
        const std::optional<int> next = step(cards.back(), set);
        if (!next || contains(cards, *next))
            break;
        cards.push_back(*next);
    }
    return cards;
}

bool consecutive(const Cards& set, size_t from) {
    for (size_t i = from; i + 1 < set.size(); ++i) {
        if (rankOf(set[i + 1]) - rankOf(set[i]) != 1)
            return false;
    }
    return true;
}

bool checkStraight(const Cards& set) {
    if (set.empty())
        return false;
    return rankOf(set.front()) == ace && rankOf(set.back()) == king ? consecutive(set, 1)
                                                                    : consecutive(set, 0);
}

/// Whether `a` is a lesser candidate straight than `b`.
bool lesserStraight(const Cards& a, const Cards& b) {
    const auto flag = [](const Cards& cards) {
        return (rankOf(cards.back()) == ace ? 1000 : 0) + (rankOf(cards.front()) == ace ? 100 : 0);
    };
    if (flag(a) != 0 || flag(b) != 0)
        return flag(a) < flag(b);
    for (size_t i = 1; i < a.size() && i < b.size(); ++i) {
        const int ra = rankOf(a[a.size() - i]);
        const int rb = rankOf(b[b.size() - i]);
        if (ra != rb)
            return ra < rb;
    }
    return false;
}

std::vector<Cards> runsFrom(int card, const Cards& set, bool want3, bool want5) {
    std::vector<Cards> runs;
    const Cards up = run(card, set, five, nextCard);
    if (want5 && up.size() == five)
        runs.push_back(up);
    if (want3 && up.size() >= three)
        runs.emplace_back(up.begin(), up.begin() + three);
    const Cards down = run(card, set, five, previousCard);
    if (want5 && down.size() == five)
        runs.push_back(down);
    if (want3 && down.size() >= three)
        runs.emplace_back(down.end() - three, down.end());
    return runs;
}

/// Three straights split off from the lowest card up, five, three, five or three, five, five.
bool threeStraights(const Cards& all) {
    for (const Cards& p : runsFrom(all.front(), all, true, true)) {
        const Cards rest = without(all, p);
        if (rest.empty())
            continue;
        for (const Cards& q : runsFrom(rest.front(), rest, p.size() == five, p.size() == three)) {
            if (checkStraight(without(rest, q)))
                return true;
        }
    }
    return false;
}

template <class Visit>
void combinations(const Cards& cards, size_t size, Visit visit) {
    std::vector<bool> chosen(cards.size(), false);
    std::fill(chosen.begin(), chosen.begin() + static_cast<long>(size), true);
    do {
        Cards picked;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (chosen[i])
                picked.push_back(cards[i]);
        }
        visit(picked);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
}

std::vector<Cards> strongestFirst(const Cards& cards) {
    std::vector<Cards> branches;
    combinations(cards, five, [&](const Cards& branch) { branches.push_back(branch); });
    // A total order that agrees with compareBranches wherever that tells two branches apart.
    const auto key = [](const Cards& branch) {
        std::vector<int> entries = comparable(branch);
        std::ranges::reverse(entries);
        entries.insert(entries.begin(), strength(branchType(branch)));
        return entries;
    };
    std::ranges::stable_sort(branches, std::greater<>{}, key);
    return branches;
}

} // namespace

Cards Arrangement::all() const {
    Cards cards = first;
    cards.insert(cards.end(), second.begin(), second.end());
    cards.insert(cards.end(), third.begin(), third.end());
    return cards;
}

Arrangement Arrangement::of(const Cards& thirteen) {
    const auto part = [&](size_t from, size_t to) {
        return Cards(thirteen.begin() + static_cast<long>(std::min(from, thirteen.size())),
                     thirteen.begin() + static_cast<long>(std::min(to, thirteen.size())));
    };
    return {part(0, five), part(five, 2 * five), part(2 * five, handSize)};
}

int branchType(const Cards& branch) {
    if (branch.empty())
        return mauThau;
    const Cards cards = sorted(branch);
    const std::map<int, int> counts = rankCounts(cards);
    const auto hasGroupOf = [&](int size) {
        return std::ranges::any_of(counts, [size](const auto& entry) { return entry.second == size; });
    };
    if (cards.size() == three)
        return counts.size() == 1 ? xamChi : counts.size() == 2 ? doi : mauThau;
    switch (counts.size()) {
    case 2:
        if (!hasGroupOf(4))
            return cuLu;
        return counts.contains(ace) && counts.at(ace) == 4 ? tuQuyAt : tuQuy;
    case 3:
        return hasGroupOf(3) ? xamChi : thu;
    case 4:
        return doi;
    default:
        break;
    }
    const bool flush = oneSuit(cards);
    const int low = rankOf(cards.front());
    const int high = rankOf(cards.back());
    if (low == ace && rankOf(cards[1]) == ten && high == king)
        return flush ? thungPhaSanhThuong : sanhThuong;
    if (high - low == 4) {
        if (low == ace)
            return flush ? thungPhaSanhHa : sanhHa;
        return flush ? thungPhaSanh : sanh;
    }
    return flush ? thung : mauThau;
}

int compareBranches(const Cards& a, const Cards& b) {
    if (const int d = strength(branchType(a)) - strength(branchType(b)); d != 0)
        return d;
    return fromTheTop(comparable(a), comparable(b));
}

bool fouled(const Arrangement& arrangement) {
    return compareBranches(arrangement.third, arrangement.first) > 0 ||
           compareBranches(arrangement.third, arrangement.second) > 0 ||
           compareBranches(arrangement.second, arrangement.first) > 0;
}

std::optional<Cards> findStraight(const Cards& cards, int length) {
    const Cards set = sorted(cards);
    std::optional<Cards> best;
    for (size_t i = 0; i < set.size(); ++i) {
        if (set.size() - i <= 2 || rankOf(set[i]) > ten)
            continue;
        Cards candidate = run(set[i], set, set.size(), nextCard);
        if (std::ssize(candidate) == length && (!best || !lesserStraight(candidate, *best)))
            best = std::move(candidate);
    }
    return best;
}

int specialHand(const Cards& hand) {
    Cards distinct;
    for (const int card : hand) {
        if (!contains(distinct, card))
            distinct.push_back(card);
    }
    if (hand.size() != handSize || distinct.empty())
        return noSpecial;
    const Cards cards = sorted(distinct);
    std::array<int, suits> bySuit{};
    for (const int card : cards)
        ++bySuit[static_cast<size_t>(suitOf(card))];
    const std::map<int, int> counts = rankCounts(cards);
    std::array<int, 5> groups{};
    for (const auto& [rank, count] : counts)
        ++groups[static_cast<size_t>(count)];
    const int red = bySuit[0] + bySuit[1];
    const int black = bySuit[2] + bySuit[3];

    if (std::ranges::any_of(bySuit, [](int count) { return count == handSize; }))
        return rongCuon;
    if (counts.size() == handSize)
        return sanhRong;
    if (red == handSize)
        return muoiBaDo;
    if (black == handSize)
        return muoiBaDen;
    if (red == handSize - 1)
        return muoiHaiDo;
    if (black == handSize - 1)
        return muoiHaiDen;
    bool pairsInARow = true;
    if (groups[2] == 5) {
        if (groups[3] == 1)
            return namDoiMotXam;
    } else if (groups[2] == 6) {
        return lucPheBon;
    } else if (groups[3] == 1 && groups[1] == 10) {
        const bool flush = std::ranges::any_of(bySuit, [](int count) { return count >= five; });
        if (!flush && !findStraight(cards, five))
            return xamCo;
        pairsInARow = false;
    }
    if (pairsInARow && groups[1] <= 3) {
        Cards firsts;
        for (const int card : cards) {
            if (counts.at(rankOf(card)) >= 2 &&
                std::ranges::none_of(firsts, [&](int held) { return rankOf(held) == rankOf(card); }))
                firsts.push_back(card);
        }
        if (firsts.size() == five && checkStraight(sorted(firsts)))
            return namDoiThong;
    }
    if (std::ranges::any_of(bySuit, [](int count) { return count == 0; })) {
        std::array<int, suits> largest = bySuit;
        std::ranges::sort(largest, std::greater<>{});
        if ((largest[0] == 10 && largest[1] == 3) || (largest[0] == 8 && largest[1] == 5) ||
            (largest[0] == 5 && largest[1] == 5 && largest[2] == 3))
            return baThung;
    }
    return threeStraights(cards) ? baSanh : noSpecial;
}

Arrangement arrange(const Cards& hand) {
    const std::vector<Cards> firsts = strongestFirst(hand);
    for (const Cards& first : firsts) {
        const Cards rest = without(hand, first);
        for (const Cards& second : strongestFirst(rest)) {
            Arrangement arrangement{first, second, without(rest, second)};
            if (!fouled(arrangement))
                return arrangement;
        }
    }
    return Arrangement::of(hand);
}

int branchChi(int index, int type) {
    switch (index) {
    case 0:
        if (type == thungPhaSanh || type == thungPhaSanhHa || type == thungPhaSanhThuong)
            return 5;
        return type == tuQuy || type == tuQuyAt ? 4 : 1;
    case 1:
        if (type == thungPhaSanh || type == thungPhaSanhHa || type == thungPhaSanhThuong)
            return 10;
        if (type == tuQuy || type == tuQuyAt)
            return 8;
        return type == cuLu ? 2 : 1;
    default:
        if (type == xamAt)
            return 6;
        return type == xamChi ? 3 : 1;
    }
}

int specialChi(int special) {
    switch (special) {
    case rongCuon:
        return 24;
    case sanhRong:
        return 12;
    case muoiBaDo:
    case muoiBaDen:
        return 10;
    case muoiHaiDo:
    case muoiHaiDen:
    case namDoiThong:
    case namDoiMotXam:
    case lucPheBon:
        return 6;
    case baThung:
    case baSanh:
    case xamCo:
        return 3;
    default:
        return 0;
    }
}

int resultType(int index, const Cards& branch) {
    const int type = branchType(branch);
    if (index == 2 && type == xamChi && rankOf(branch.front()) == ace)
        return xamAt;
    return type;
}

} // namespace practice::maubinh
