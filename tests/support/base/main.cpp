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

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// The OpenGL driver is unloaded with the window, and all that its globals hold would then count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer guesses where a loaded library's thread-local data lies, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// SDL leaves a block of it behind when no display answers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

#if __has_feature(thread_sanitizer)
// The stand-in web servers' library comes ready built, so the sanitizer cannot see the guards of its statics.
// This leaves out that library's own calls to the C library, and none of our handlers'.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so";
}
#endif
#endif
