#pragma once

#include "support/base/temporary_directory.h"

namespace test {

/// Cuts the process off from whoever runs the tests: their keyring, sound card, saved files and deployment
/// settings. The tests' `main` holds one.
class Sandbox {
public:
    Sandbox();

private:
    TemporaryDirectory dataHome_;
};

} // namespace test
