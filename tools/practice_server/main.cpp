/*
 * Reads the options from the command line and the environment, then runs the server on a single
 * loop until a signal asks it to stop. `main` prepares everything before `serve` builds the
 * server, since the options are passed to its constructor.
 */
#include "platform/engine/core/log.h"
#include "practice_server/server.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int defaultPort = 9933;
constexpr int defaultHttpPort = 9980;
constexpr auto pollInterval = std::chrono::milliseconds(10);

// The signal handler may do little more than write to an object of this type; the loop sees the
// change at its next turn.
volatile std::sig_atomic_t stopRequested = 0;

void serve(const practice::Options& options) {
    practice::Server server(options);
    fmt::print("Practice server on port {}, web port {}, seed {}\n", server.port(), server.web().port(),
               options.seed);
    // Standard output may be a pipe, which is buffered; a program that waits for the port numbers
    // would otherwise not see them yet.
    std::fflush(stdout);

    auto last = std::chrono::steady_clock::now();
    while (!stopRequested) {
        std::this_thread::sleep_for(pollInterval);
        const auto now = std::chrono::steady_clock::now();
        // Passes the time that really went by, not the nominal 10 ms, so a slow turn does not make
        // the server's clocks lag. The steady clock ignores changes to the system time.
        server.poll(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    // Done while the server still exists, as it goes away at the end of this function.
    for (practice::Session* session : server.sessions())
        session->kick();
}

} // namespace

int main(int argc, char** argv) {
    // A fresh seed for each run unless "--seed" is given. `serve` prints it, so a run's deals can
    // be had again.
    practice::Options options{.port = defaultPort,
                              .httpPort = defaultHttpPort,
                              .seed = std::random_device()(),
                              .recordRequests = false,
                              .loginBonuses = true};
    // What it logs and the letters that it writes are dated by the desktop's clock.
    options.calendarStart = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    bool verbose = false;

    CLI::App commandLine("A stand-in for the hall's servers, for this machine only");
    const CLI::Range anyPort(0, 65535);
    commandLine.add_option("--port", options.port, "The game port; 0 picks a free one")
        ->check(anyPort)
        ->capture_default_str();
    commandLine.add_option("--http-port", options.httpPort, "The web port; 0 picks a free one")
        ->check(anyPort)
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Makes the deals repeatable");
    commandLine
        .add_option("--idle-seconds", options.idleSeconds,
                    "Closes a connection that has sent nothing for so long")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Log the requests that nobody handles");
    // The exclamation mark inverts the flag: giving it stores false.
    commandLine.add_flag("!--no-login-bonuses", options.loginBonuses,
                         "Give no lucky wheel or weekly bonus at the first login of a day");
    // Returns from `main` by itself after a parse error or a request for help.
    CLI11_PARSE(commandLine, argc, argv);
    // Secrets, so never on the command line.
    if (const char* secret = std::getenv("KAVREL5_PURCHASE_SECRET"))
        options.purchaseSecret = secret;
    if (const char* secret = std::getenv("KAVREL5_PAYMENT_SECRET"))
        options.paymentSecret = secret;
    if (const char* secret = std::getenv("KAVREL5_UPLOAD_SECRET"))
        options.uploadSecret = secret;

    engine::log::setVerbose(verbose);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    // A failure in building or polling the server ends the program with status 1; a stop by signal
    // ends it with 0.
    try {
        serve(options);
    } catch (const std::exception& failure) {
        engine::log::error("The practice server stopped: {}", failure.what());
        return 1;
    }
    return 0;
}
