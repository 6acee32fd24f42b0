#include "support/base/sandbox.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace test {
namespace {

void forgetDeployment() {
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.starts_with("KAVREL5_") && !variable.starts_with("KAVREL5_TEST"))
            names.emplace_back(variable.substr(0, variable.find('=')));
    }
    for (const auto& name : names)
        unsetenv(name.c_str());
}

} // namespace

Sandbox::Sandbox() {
    setenv("XDG_DATA_HOME", dataHome_.path().c_str(), 1);
    // These are the two ways to the message bus, and so to the keyring.
    setenv("XDG_RUNTIME_DIR", dataHome_.path().c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    forgetDeployment();
}

} // namespace test
