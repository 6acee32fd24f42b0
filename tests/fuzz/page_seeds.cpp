// Writes the page target's first inputs: the pages that the practice server serves to the web view.

#include "platform/engine/core/log.h"
#include "practice_server/server.h"
#include "practice_server/web.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

// Asks the server object for each body directly, so no connection is made and nothing has to be
// polled.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    practice::Server server({.recordRequests = false});
    namespace path = practice::path;
    int written = 0;
    for (const char* page : {path::eventPage, path::freeCoinPage, path::vipPage, path::privacy,
                             path::privacyDetails, path::notice}) {
        const std::string body = server.web().body(page);
        // A page without a body gets no file and uses up no number, so the names run from
        // page1.html without gaps.
        if (body.empty())
            continue;
        // The temporary stream is closed at the end of the statement, before the next page is
        // asked for.
        std::ofstream(folder / fmt::format("page{}.html", ++written), std::ios::binary) << body;
    }
    fmt::print("{} seeds in {}\n", written, argv[1]);
    return 0;
}
