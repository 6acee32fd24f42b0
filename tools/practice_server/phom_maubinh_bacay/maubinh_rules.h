#pragma once

#include <optional>
#include <vector>

/// How the practice server judges Mậu binh, by the client's own numbers of branch types and special hands.
namespace practice::maubinh {

using Cards = std::vector<int>;

inline constexpr int handSize = 13;

// Branch types.
inline constexpr int mauThau = 0;
inline constexpr int doi = 1;
inline constexpr int thu = 2;
inline constexpr int xamChi = 3;
inline constexpr int sanh = 4;
inline constexpr int thung = 5;
inline constexpr int cuLu = 6;
inline constexpr int tuQuy = 7;
inline constexpr int thungPhaSanh = 8;
inline constexpr int thungPhaSanhHa = 10;
inline constexpr int thungPhaSanhThuong = 11;
/// Three aces in the three-card branch, as the results call them.
inline constexpr int xamAt = 12;
inline constexpr int sanhHa = 14;
inline constexpr int sanhThuong = 15;
inline constexpr int tuQuyAt = 21;

// Special hands; a fouled arrangement counts as −1.
inline constexpr int fouledHand = -1;
inline constexpr int noSpecial = 0;
inline constexpr int rongCuon = 1;
inline constexpr int sanhRong = 2;
inline constexpr int namDoiMotXam = 3;
inline constexpr int lucPheBon = 4;
inline constexpr int baThung = 5;
inline constexpr int baSanh = 6;
inline constexpr int muoiHaiDo = 7;
inline constexpr int muoiHaiDen = 8;
inline constexpr int muoiBaDo = 9;
inline constexpr int muoiBaDen = 10;
inline constexpr int xamCo = 11;
inline constexpr int namDoiThong = 12;

/// The three branches as the table numbers them: two of five cards, then the one of three.
struct Arrangement {
    Cards first;
    Cards second;
    Cards third;

    Cards all() const;
    static Arrangement of(const Cards& thirteen);
};

int branchType(const Cards& branch);
/// Positive when `a` is the stronger branch; the type decides first, then the cards from the top, the
/// lowest card or group never counting.
int compareBranches(const Cards& a, const Cards& b);
/// A weaker branch stands above a stronger one.
bool fouled(const Arrangement& arrangement);
int specialHand(const Cards& hand);
/// The best of five cards of a kind that ends on a card below the jack, as the client's hints find it.
std::optional<Cards> findStraight(const Cards& cards, int length);

/// The strongest arrangement that is not foul, as a bot lays its cards.
Arrangement arrange(const Cards& hand);

/// Chi won on a branch of this type by its index (0, 1 or 2).
int branchChi(int index, int type);
/// Chi that a special hand wins from each ordinary player.
int specialChi(int special);
/// The type that the results give a branch: three aces at the back are told apart.
int resultType(int index, const Cards& branch);

} // namespace practice::maubinh
