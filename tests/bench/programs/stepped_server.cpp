// The practice server on somebody else's clock. It prints its two ports; then each line read is a number of
// seconds to let pass, and is answered with an empty line.
#include "practice_server/server.h"

#include <iostream>
#include <limits>

int main() {
    // Its time runs many times faster than the client's line watch polls, which then takes the long gaps for
    // a computer that slept and sends no pings: a quiet player is never closed here for being idle.
    practice::Server server(
        {.idleSeconds = std::numeric_limits<double>::infinity(), .recordRequests = false});
    std::cout << server.port() << ' ' << server.web().port() << std::endl;
    for (float seconds = 0; std::cin >> seconds; std::cout << std::endl)
        server.poll(seconds);
}
