// The practice server on somebody else's clock. It prints its two ports; then each line read is a number of
// seconds to let pass, and is answered with an empty line.
#include "practice_server/server.h"

#include <iostream>

int main() {
    practice::Server server({.recordRequests = false});
    std::cout << server.port() << ' ' << server.web().port() << std::endl;
    for (float seconds = 0; std::cin >> seconds; std::cout << std::endl)
        server.poll(seconds);
}
