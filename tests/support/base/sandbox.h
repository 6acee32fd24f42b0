#pragma once

#include <string>

namespace test {

/// Cuts the process off from whoever runs the tests: their keyring, sound card, saved files and deployment
/// settings. The tests' `main` holds one.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string dataHome_;
};

} // namespace test
