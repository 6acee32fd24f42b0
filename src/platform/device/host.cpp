/*
 * Answers questions about the machine from the system's interface list, its `uname` data, the
 * environment and one small file. Everything is looked up afresh at each call except the device
 * id, which is remembered for each writable directory and stored there for later runs.
 */
#include "platform/device/host.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>

namespace device::host {
namespace {

constexpr size_t deviceIdLength = 16;
/// How the system's names for mobile broadband interfaces begin.
constexpr std::string_view mobilePrefix = "ww";

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool isUp(const ifaddrs& interface) {
    // An interface without an address has a null pointer here and is treated as unspecified, which
    // the next line rejects.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (interface.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool isDeviceId(std::string_view text) {
    // The match is strict: upper case letters or a trailing newline make the stored text invalid,
    // and a new id then replaces it.
    return text.size() == deviceIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string readOrDrawDeviceId(const std::string& path) {
    if (const auto kept = engine::files::read(path); kept && isDeviceId(*kept))
        return *kept;
    std::random_device entropy;
    // Zero padding gives each draw eight digits, 0x1f becoming 0000001f, so the text always has
    // the sixteen that `isDeviceId` demands on the next run.
    auto id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    if (!engine::files::write(path, id))
        engine::log::warning("Cannot write {}: the device id lasts for this run only", path);
    return id;
}

} // namespace

Network network() {
    ifaddrs* first = nullptr;
    // A sandbox may hide the interfaces; connecting will tell.
    if (getifaddrs(&first) != 0)
        return Network::Local;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    // An ordinary interface settles the answer at once, mobile beats loopback, and loopback counts
    // only while nothing else is found. Thus lo and wwan0 give `Mobile`, while lo, wwan0 and eth0
    // give `Local`.
    auto kind = Network::None;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!isUp(*interface))
            continue;
        if (std::string_view(interface->ifa_name).starts_with(mobilePrefix))
            kind = Network::Mobile;
        else if (!(interface->ifa_flags & IFF_LOOPBACK))
            return Network::Local;
        else if (kind == Network::None)
            kind = Network::Local;
    }
    return kind;
}

std::string deviceId() {
    static std::mutex mutex;
    static auto* byPath = new std::map<std::string, std::string>;
    const auto path = engine::files::writableDirectory() + "device_id";
    // Held during the file work too, so that two threads asking first cannot draw different ids
    // for the same path.
    const std::lock_guard lock(mutex);
    auto& id = (*byPath)[path];
    if (id.empty())
        id = readOrDrawDeviceId(path);
    return id;
}

std::string name() {
    return systemNames().nodename;
}

std::string operatingSystem() {
    const auto names = systemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string country() {
    const char* variable = std::getenv("LANG");
    const std::string locale = variable ? variable : "";
    // For example, de_AT.UTF-8 gives AT, while C has no underscore and gives the empty text.
    const auto separator = locale.find('_');
    return separator == std::string::npos ? std::string() : locale.substr(separator + 1, 2);
}

} // namespace device::host
