/*
 * Reads the command line, then opens the window and runs the main loop, whose result is the exit
 * code. The parse comes before AppDelegate is made, so the deployment values are in the
 * environment by then.
 */
#include "platform/engine/core/log.h"
#include "platform/engine/loop/main_loop.h"
#include "shell/app_delegate.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

constexpr int smallestWindow = 200;
constexpr int largestWindow = 8192;

/// The settings read their deployment values from the environment, so an option only has to put its value
/// there.
CLI::Option* addDeploymentOption(CLI::App& commandLine, const std::string& name, const char* variable,
                                 const std::string& description) {
    // The 1 overwrites, so an option wins over a variable that is already set; an omitted option
    // leaves the variable alone. Only the pointer is captured, so the name must outlive the parse,
    // as a literal does.
    const auto store = [variable](const std::string& value) { setenv(variable, value.c_str(), 1); };
    return commandLine.add_option_function<std::string>(name, store, description + " (or " + variable + ")");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Kavrel5, a Vietnamese card and casino hall played for virtual money.", "kavrel5");
    bool verbose = false;
    std::vector<int> size;
    commandLine.add_flag("-v,--verbose", verbose, "Also log debug lines");
    // "1200x675" splits into 1200 and 675, and each number is checked against the range, so
    // "100x675" is refused. Without the option the vector stays empty.
    commandLine.add_option("--size", size, "The window's size, such as 1200x675")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(smallestWindow, largestWindow))
        ->option_text("WxH");
    addDeploymentOption(commandLine, "--host", "KAVREL5_HOST", "The game server")->option_text("NAME");
    addDeploymentOption(commandLine, "--port", "KAVREL5_PORT", "Its port")
        ->check(CLI::Range(1, 65535))
        ->option_text("NUMBER");
    addDeploymentOption(commandLine, "--web-url", "KAVREL5_WEB_URL", "Where its web documents are")
        ->option_text("URL");
    commandLine.footer("Without options the client looks for the practice server on this machine.\n"
                       "A server named by the remote configuration takes the place of --host and --port.");
    // The macro returns from main() by itself after --help or a bad value, so no window opens
    // then.
    CLI11_PARSE(commandLine, argc, argv);

    engine::log::setVerbose(verbose);
    engine::log::debug("main");
    AppDelegate application(size.empty() ? AppDelegate::usualWindowSize
                                         : engine::Size{float(size[0]), float(size[1])});
    return engine::mainLoop().run(application);
}
