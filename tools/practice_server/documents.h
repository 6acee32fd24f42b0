#pragma once

#include <string>

namespace practice {

class Web;

/// Publishes what a client fetches at its start. The configuration points it at the game port `port`.
void publishDocuments(Web& web, const std::string& zone, int port);

} // namespace practice
