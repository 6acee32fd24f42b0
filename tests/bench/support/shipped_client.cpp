/*
 * Runs the client with the frame probe preloaded and measures it from outside. A reader thread
 * turns the lines that the process prints into a frame count, the time of the last frame and the
 * time until ready, all kept in `Seen` under its mutex, where the waiting methods look them up.
 * Gestures go the other way, as lines on the client's standard input, while processor time and
 * memory come from /proc. `Display` owns the X server, if there is one, so it has to outlive the
 * clients that draw on it.
 */
#include "bench/support/shipped_client.h"

#include "platform/engine/loop/window.h"

#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

constexpr const char* virtualServer = "/usr/bin/Xvfb";

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// Takes the number after the first word equal to `field`, colon included: "VmHWM: 51200 kB" gives
// 51200. A missing file ends in the same exception as a missing field. Ask while the process runs,
// since one that has ended no longer lists its memory.
double kilobytesOf(pid_t process, const std::string& file, const std::string& field) {
    std::ifstream lines("/proc/" + std::to_string(process) + "/" + file);
    double kilobytes = 0;
    for (std::string word; lines >> word;) {
        if (word == field && lines >> kilobytes)
            return kilobytes;
    }
    throw std::runtime_error("Cannot read " + field + " of a process");
}

Display::Display() {
    // Every program started from here, the bare window as well as the client, draws in software with the
    // client's count of renderer threads, so that the two are compared on the same renderer.
    engine::Window::limitSoftwareThreads();
    // Without an executable Xvfb, `server_` stays null and `name_` empty, and `launch` goes by
    // `kind_` alone.
    if (access(virtualServer, X_OK) != 0) {
        kind_ = "offscreen";
        return;
    }
    // It picks a free display and names it once it is ready.
    server_ = std::make_unique<Program>(
        virtualServer,
        Launch{.arguments = {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1920x1080x24"}});
    std::string number = server_->readLine();
    // The number arrives with its newline: "99\n" has to become ":99" to serve as `DISPLAY`.
    number.erase(number.find_last_not_of(" \n") + 1);
    name_ = ":" + number;
    kind_ = "x11";
}

// The empty values unset variables inherited from a desktop session, which could otherwise steer
// SDL to Wayland or another driver instead of the virtual display.
Launch Display::launch() const {
    if (kind_ == "x11")
        return {.environment = {{"DISPLAY", name_}, {"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}}};
    return {.environment = {{"SDL_VIDEODRIVER", "offscreen"}}};
}

// Shared by the reader thread and the callers. `mutex` guards the frame count, `lastFrame`,
// `readyAfter` and `ended`; `start` is written only before the thread exists. As `lastFrame`
// begins at the time of creation, a client that has shown nothing yet counts as still since then.
struct ShippedClient::Seen {
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = Clock::now();
    int frames = 0;
    std::optional<double> readyAfter;
    bool ended = false;
    std::thread reader;
};

ShippedClient::ShippedClient(const Display& display, const std::string& watched,
                             std::vector<std::string> arguments)
    : seen_(std::make_unique<Seen>()) {
    Launch launch = WindowProgram::withProbe(display.launch());
    launch.environment.emplace_back("KAVREL5_PROBE_FRAMES", "1");
    launch.environment.emplace_back("KAVREL5_PROBE_PIXEL", watched);
    // SDL's dummy driver needs no sound device.
    launch.environment.emplace_back("SDL_AUDIODRIVER", "dummy");
    launch.arguments = std::move(arguments);
    // Taken just before the spawn, so that the time to ready includes the start of the process
    // itself.
    seen_->start = Clock::now();
    program_ = std::make_unique<Program>("kavrel5", launch);
    // The thread holds plain pointers to both objects, so neither may go before it has been
    // joined.
    seen_->reader = std::thread([seen = seen_.get(), program = program_.get()] {
        try {
            for (;;) {
                // The read may block for long, so it happens before the lock is taken; otherwise
                // `frames` and the waits would hang whenever the client is silent.
                const std::string line = program->readLine();
                const std::lock_guard lock(seen->mutex);
                if (line.starts_with("frame")) {
                    ++seen->frames;
                    seen->lastFrame = Clock::now();
                } else if (line.starts_with("ready")) {
                    seen->readyAfter = 1000 * secondsSince(seen->start);
                }
                seen->changed.notify_all();
            }
        } catch (const std::exception&) {
            // `readLine` throws once the output has ended. Raising the flag wakes
            // `millisecondsToReady` at once instead of letting it wait out its patience.
            const std::lock_guard lock(seen->mutex);
            seen->ended = true;
            seen->changed.notify_all();
        }
    });
}

ShippedClient::~ShippedClient() {
    // The reader must come to the end of the output while the program lives: reading on from one already
    // gone read freed memory, which now and then ended a benchmark with a crash after its figures.
    program_->stop();
    // Returns when the lines still in the pipe have been read. Destroying a thread that has not
    // been joined would end the whole process.
    seen_->reader.join();
}

void ShippedClient::tap(int x, int y) {
    program_->writeLine("tap " + std::to_string(x) + " " + std::to_string(y));
}

void ShippedClient::turnWheel(int x, int y, float notches) {
    program_->writeLine("wheel " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(notches));
}

int ShippedClient::frames() const {
    const std::lock_guard lock(seen_->mutex);
    return seen_->frames;
}

// Returns at once if the client was ready before the call. Otherwise the wait ends with readiness,
// the client's end or the patience, whichever comes first.
double ShippedClient::millisecondsToReady(double patienceSeconds) {
    std::unique_lock lock(seen_->mutex);
    seen_->changed.wait_for(lock, std::chrono::duration<double>(patienceSeconds),
                            [&] { return seen_->readyAfter || seen_->ended; });
    // Looks at the time and not at `ended`: a client that was ready and then ended still has its
    // figure.
    if (!seen_->readyAfter)
        throw std::runtime_error("The login button was never fully drawn");
    return *seen_->readyAfter;
}

bool ShippedClient::settle(double stillSeconds, double patienceSeconds) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        {
            const std::lock_guard lock(seen_->mutex);
            // Checked first, because the silence of an ended client would otherwise pass for
            // stillness.
            if (seen_->ended)
                throw std::runtime_error("The client has ended");
            if (secondsSince(seen_->lastFrame) >= stillSeconds)
                return true;
        }
        if (secondsSince(start) > patienceSeconds)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

double ShippedClient::processorMilliseconds() const {
    std::ifstream file("/proc/" + std::to_string(program_->id()) + "/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the name, which may hold spaces, are counted from its closing bracket.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    // The text now begins at field 3, so eleven fields are skipped to reach 14 and 15, the user
    // and system time in clock ticks. With 100 ticks a second, 250 and 50 ticks make 3000 ms.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0, system = 0;
    if (!(fields >> user >> system))
        throw std::runtime_error("Cannot read the client's processor time");
    return 1000 * (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ShippedClient::peakKilobytes() const {
    return kilobytesOf(program_->id(), "status", "VmHWM:");
}

// Anonymous memory only, with pages shared between processes counted in proportion; mapped files
// such as libraries are left out.
double ShippedClient::privateKilobytes() const {
    return kilobytesOf(program_->id(), "smaps_rollup", "Pss_Anon:");
}

} // namespace bench
