#pragma once

#include <string>

namespace practice {

class Web;

/// Publishes what a client fetches at its start. The configuration points it at the game port `port`.
void publishDocuments(Web& web, const std::string& zone, int port);

/// Serves the card-recharge page, which says whether its address is signed for its account with
/// `paymentSecret`: the MD5 of the secret followed by the account. Without a secret no sign is right.
void publishCardRechargePage(Web& web, std::string paymentSecret);

} // namespace practice
