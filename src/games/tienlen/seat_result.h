#pragma once

#include "games/tienlen/tldl_namespace.h"

#include <cstdint>

namespace tldl_namespace {

/// One entry of "game_result".
struct SeatResult {
    explicit SeatResult(const connection_object& entry);

    bool won() const { return change > 0; }
    /// "Còn 5 lá".
    std::string cardsLeftText() const;
    /// "Thắng", or else the cards left.
    std::string outcomeText() const;

    // Each of these continues a text, or is empty.

    /// ", thối 2 heo".
    std::string unplayedTwosText() const;
    /// ", thối 1 tứ quý, thối 3 đôi thông".
    std::string unplayedSetsText() const;
    std::string noteText() const;

    connection_object record;
    int seat;
    std::int64_t change;
    std::int64_t total;
    tienlen::Cards cardsLeft;
};

/// Frames of "pack/effects.plist"; an empty name shows nothing.
struct Pictures {
    /// At the centre, for the local player only.
    std::string big;
    /// On the player's widget.
    std::string small;
};

/// How the end of a match looks and sounds at one seat.
struct ResultLook {
    enum class Kind { CardsAndCount, Cards, SpecialHand };

    Pictures pictures;
    /// Played for the local player; may be empty.
    std::string sound;
    /// What else is shown: an opponent's cards, with or without their number, or a hand at the centre.
    Kind kind;
};

struct SummaryLine {
    std::string text;
    std::int64_t money;
};

inline const Pictures winPictures{"thang.png", "thang_small.png"};
inline const Pictures drawPictures{"hoa.png", "hoa.png"};
inline const Pictures lossPictures{"thua.png", "thua_small.png"};
/// For one who never got to play a card.
inline const Pictures shutOutPictures{"thuacong_big.png", "thuacong_small.png"};
/// For one who pays for the whole table.
inline const Pictures paysForAllPictures{"den_lang_big.png", "den_lang_small.png"};

/// A win or a draw as the Tiến lên tables that count cards show it; otherwise `loss`.
ResultLook countedLook(const SeatResult& result, const Pictures& loss, const std::string& lossSound);
/// A match that ended at the deal, whose winner is shown `hand`.
ResultLook specialLook(const SeatResult& result, const Pictures& hand);
/// The special hands of Tiến lên by "finish_type".
Pictures specialHandPictures(int finishType);

} // namespace tldl_namespace
