/*
 * Makes a directory with a unique name and removes it, with all it holds, at the end of the
 * object's life.
 */
#include "support/base/temporary_directory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

TemporaryDirectory::TemporaryDirectory()
    : path_(std::filesystem::temp_directory_path() / "kavrel5-test-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot make " + path_);
    path_ += '/';
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace test
