#pragma once

#include <string>

namespace test {

/// A new, empty folder, which goes with all that it holds when this does.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    /// Ends with a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace test
