#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Controller;
class connection_object;
class Observer;

/// Prepaid cards and gift codes: who issues them, how a recharge is asked for, and what its result says.
/// Main thread only.
namespace services::payment {

/// The issuers of prepaid cards by the number that travels as "card_type".
enum CardType {
    noCard = 0,
    viettel = 1,
    vinaphone = 2,
    mobifone = 3,
    vtc = 4,
    fpt = 5,
    hopePay = 6,
    giftCode = 7,
};

struct CardProvider {
    CardType type;
    /// As the player reads it; empty for a gift code.
    const char* name;
    /// Of the store's provider button, and of the older dialog's touch; empty where it has none.
    const char* storeButton;
    const char* dialogTouch;
    /// Of the attribution event and of the payment event that a credited card reports; empty for none.
    const char* event;
    const char* paymentName;
    /// What the older dialog's card form shows: a picture of "pack/lobby.plist" and a name; empty where the
    /// dialog offers no such card.
    const char* formPicture;
    const char* formName;
};

/// The cards that a player can choose to recharge, in the order in which they are offered.
inline constexpr CardType offeredCards[] = {viettel, vinaphone, mobifone, hopePay, giftCode};

/// The whole number with which a text of the server's amounts begins, after blanks; 0 when it begins with
/// none.
std::int64_t amountIn(const std::string& text);

/// Null for a number that is no provider's.
const CardProvider* cardProvider(int type);

/// Trims the code and the serial and, when neither is empty, asks the server to credit the card and tells the
/// player to wait; otherwise tells what is missing and sends nothing. A gift code goes as both. `messageId`
/// names the mail that carried the card. True when it was sent.
bool askRecharge(Observer* sender, std::string code, std::string serial, int cardType,
                 std::optional<int> messageId = std::nullopt);

/// Takes the new balance and the VIP flag of a successful "recharge_card" reply into the user cache, and
/// gives what the player is told: how much came in and what the balance is, or the server's reason.
std::string takeRechargeResult(const connection_object& reply);

/// The screens that tell the player a recharge's result, each in a message of its own.
enum class Teller { root, paymentDialog, classicMail, count };

/// Tells a recharge's result in a message that `owner` holds. It takes the place of the teller's message
/// about an earlier answer, if that still shows, so that answers coming one after another do not pile up.
void tellRechargeResult(Controller* owner, Teller teller, const std::string& result);

/// Reports a credited card of `type` to the analytics bridges; nothing for a gift code or no card.
void reportRecharge(int type, std::int64_t amount);

/// The card-recharge web page of `account`: the page's address with the account, percent-encoded, and its
/// sign, the MD5 of the payment key followed by the account as it stands.
std::string cardRechargeAddress(const std::string& page, const std::string& account, const std::string& key);

} // namespace services::payment
