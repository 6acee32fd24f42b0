#include "platform/engine/loop/driver_preload.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Nothing shows it when the early context cannot be made: the window only starts a little later.
TEST(DriverPreload, BuildsAProgramInTheDriversEarlyContext) {
    DriverPreload preload;
    EXPECT_TRUE(preload.builtProgram());
}

} // namespace
} // namespace engine
