#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Controller;
class connection_object;

/// The prizes that a player may take for coins, as the prize popups share them. Main thread only.
namespace services::exchange {

/// One prize, as a rule a prepaid card of a provider.
struct Gift {
    int id = 0;
    std::string provider;
    std::string description;
    /// In coins.
    std::int64_t fee = 0;
    /// The address of its picture; empty when it has none.
    std::string picture;
};

/// The prizes of each provider, in the order in which the server listed them.
using GiftsByProvider = std::map<std::string, std::vector<Gift>>;

/// The prizes for coins ("type" 0) of a "get_gift_info" reply, in its order. A prize without a provider or a
/// price is dropped. Nothing when the reply has no list.
std::optional<std::vector<Gift>> offeredGifts(const connection_object& reply);

GiftsByProvider byProvider(const std::vector<Gift>& gifts);

/// "Are you sure you want this prize for this price?"
std::string question(const Gift& gift);

/// Asks the player over `popup` whether to take `gift`; on yes, `popup` asks the server for this gift, even
/// when its choice has changed since.
void askToExchange(Controller* popup, const Gift& gift);

/// Takes the new balance of an "exchange_gift" reply that says it succeeded into the user cache, with the
/// sound of coins paid out. False for a refusal, and for a reply that does not say.
bool takeExchange(const connection_object& reply);

/// Takes the reply as `takeExchange` does, and gives what the player is told: that it succeeded, or the
/// server's reason.
std::string exchangeResult(const connection_object& reply);

/// A text of the prize popups' string table.
std::string text(const char* key);

/// The one-button dialog over the whole scene, a sub-controller of `popup`.
void tell(Controller* popup, const std::string& message);

} // namespace services::exchange
