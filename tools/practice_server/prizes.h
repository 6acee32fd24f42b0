#pragma once

#include "practice_server/module.h"

#include <cstdint>
#include <vector>

namespace practice {

class Server;
struct Request;

/// Prizes for coins: prepaid cards of two providers, and one present of another kind, which the prize popup
/// does not offer. An exchange takes the price off the balance when the balance covers it; nothing real is
/// delivered.
class Prizes : public Module {
public:
    struct Gift {
        int id;
        /// 0 for a prize that is taken for coins.
        int type;
        const char* provider;
        const char* description;
        std::int64_t fee;
        /// Of its picture on the web side.
        const char* picture;
    };

    static const std::vector<Gift>& gifts();
    /// Null for an id that is none of theirs.
    static const Gift* find(int id);

    explicit Prizes(Server& server);

private:
    void exchange(const Request& request);
};

} // namespace practice
