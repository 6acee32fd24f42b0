/*
 * Turns one seat's entry of a finished match into the texts and looks that the tables show. The
 * constructor reads the seat, money and remaining cards at once, while the lists of unplayed cards
 * and the note are read from the kept record when their text is asked for. The sign of the change
 * of money then decides between win, draw and loss in the look functions.
 */
#include "games/tienlen/seat_result.h"

#include "net/extparamskey.h"

namespace key = extparamskey;

namespace tldl_namespace {
namespace {

// The list holds single cards, so the number shown is its size divided by `cardsEach`: eight cards
// at four each give 2. An empty list gives an empty text, which lets callers join the parts
// without checking.
std::string unplayedText(const connection_object& record, const char* list, size_t cardsEach,
                         const char* name) {
    const size_t cards = record.getIntArray(list)->size();
    return cards == 0 ? "" : text("THOI") + std::to_string(cards / cardsEach) + text(name);
}

} // namespace

// Members are initialised in the order of their declaration, with `record` first.
SeatResult::SeatResult(const connection_object& entry)
    : record(entry), seat(entry.getInt(key::__SEAT__)), change(entry.getMoney(key::__MONEY_CHANGE__)),
      total(entry.getMoney(key::__TOTAL_MONEY__)), cardsLeft(readCards(entry, key::__CARD_REMAINS__)) {}

std::string SeatResult::cardsLeftText() const {
    return text("CON") + std::to_string(cardsLeft.size()) + text("LA");
}

std::string SeatResult::outcomeText() const {
    return won() ? text("THANG") : cardsLeftText();
}

std::string SeatResult::unplayedTwosText() const {
    return unplayedText(record, key::__LIST_TWO_CARD__, 1, "HEO");
}

std::string SeatResult::unplayedSetsText() const {
    // Fours are counted as whole sets, but consecutive pairs by the pair: six cards at two each
    // read as 3, the length of the run.
    return unplayedText(record, key::__LIST_FOUR_OF_KIND__, 4, "TU_QUY") +
           unplayedText(record, key::__lIST_THREE_PAIR__, 2, "DOI_THONG");
}

std::string SeatResult::noteText() const {
    const std::string note = record.textOr(key::__NOTE__, "");
    return note.empty() ? "" : text("CHAM") + note;
}

ResultLook countedLook(const SeatResult& result, const Pictures& loss, const std::string& lossSound) {
    constexpr auto kind = ResultLook::Kind::CardsAndCount;
    if (result.won())
        return {winPictures, "NHAT", kind};
    // By now the change is zero or negative. A draw has an empty sound, and `loss` and `lossSound`
    // apply only below zero.
    return result.change == 0 ? ResultLook{drawPictures, "", kind} : ResultLook{loss, lossSound, kind};
}

ResultLook specialLook(const SeatResult& result, const Pictures& hand) {
    constexpr auto kind = ResultLook::Kind::SpecialHand;
    if (result.won())
        return {hand, "NHAT", kind};
    // The big picture is the same for everybody who did not win. Only the small one tells a seat
    // that lost nothing from one that paid.
    return {
        {"thuatrang_big.png", result.change == 0 ? drawPictures.small : "thuatrang_small.png"}, "MOM", kind};
}

// Types 3 and 6 share the pictures of a four of a kind. An unlisted type gives empty names, which
// show nothing.
Pictures specialHandPictures(int finishType) {
    switch (finishType) {
    case 1:
        return {"sanhrong_big.png", "sanh_rong_small.png"};
    case 2:
        return {"5doithong_big.png", "5doithong_small.png"};
    case 3:
    case 6:
        return {"tuquy_big.png", "tuquy_small.png"};
    case 4:
        return {"3doithong_big.png", "3doithong_small.png"};
    case 5:
        return {"6_doi.png", "6_doi_small.png"};
    case 7:
        return {"cung_mau_small.png", "cung_mau.png"};
    default:
        return {};
    }
}

} // namespace tldl_namespace
