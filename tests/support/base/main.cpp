#include "platform/engine/core/shutdown.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    test::installLogWatch();
    const int result = RUN_ALL_TESTS();
    engine::shutDown();
    return result;
}
