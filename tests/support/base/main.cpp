#include "platform/engine/core/shutdown.h"
#include "support/base/log_watch.h"
#include "support/base/sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const test::Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    test::installLogWatch();
    const int result = RUN_ALL_TESTS();
    engine::shutDown();
    return result;
}
