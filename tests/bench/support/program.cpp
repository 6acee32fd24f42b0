/*
 * Starts other programs with pipes on their standard input and output and talks to them in lines
 * of text. `Program` owns the process and both pipe ends from the spawn to the destructor.
 * `ServerProgram` adds a strict exchange on top: each request is one line written and one line
 * read back, so replies match requests only while a single caller at a time uses the object. The
 * reply to `where` goes through `Whereabouts::parse`, which turns it into fields that can be
 * compared and printed.
 */
#include "bench/support/program.h"

#include "platform/engine/files/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

struct Pipe {
    int from = -1;
    int to = -1;
};

Pipe makePipe() {
    int ends[2];
    // Both ends close on exec, so the child keeps only the copies made for its standard streams.
    // If it also held the writing end of its own input, it would never see that input end.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe");
    return {ends[0], ends[1]};
}

// The data root is joined without a separator, so it has to end in a slash.
std::string pathOf(const std::string& name) {
    return name.starts_with('/') ? name : engine::files::dataRoot() + "../bin/" + name;
}

/// This process's environment, changed as asked.
std::vector<std::string> environmentOf(const Launch& launch) {
    std::vector<std::string> variables;
    // The equals sign is part of the comparison: a change to `DISPLAY` must not drop a variable
    // such as `DISPLAY_MODE`.
    const auto changed = [&](std::string_view variable) {
        return std::ranges::any_of(
            launch.environment, [&](const auto& change) { return variable.starts_with(change.first + "="); });
    };
    for (char** variable = environ; *variable; ++variable) {
        if (!changed(*variable))
            variables.emplace_back(*variable);
    }
    // A change with an empty value was already left out of the copy above and is not added back
    // here, which is what unsets it.
    for (const auto& [name, value] : launch.environment) {
        if (!value.empty())
            variables.push_back(name + "=" + value);
    }
    if (!launch.preloaded.empty())
        variables.push_back("LD_PRELOAD=" + pathOf(launch.preloaded));
    return variables;
}

} // namespace

Program::Program(const std::string& name, const Launch& launch) : name_(name) {
    const Pipe input = makePipe(), output = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies on descriptors 0 and 1 do not inherit close-on-exec, so they outlast the exec
    // while the original ends vanish.
    posix_spawn_file_actions_adddup2(&actions, input.from, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.to, STDOUT_FILENO);
    std::string path = pathOf(name);
    std::vector<std::string> words{path};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> variables = environmentOf(launch);
    // posix_spawn wants arrays of pointers closed by a null. These point into the strings
    // themselves, so `words` and `variables` must stay alive and unchanged until the call returns.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& string : strings)
            list.push_back(string.data());
        list.push_back(nullptr);
        return list;
    };
    const int error = posix_spawn(&id_, path.c_str(), &actions, nullptr, pointers(words).data(),
                                  pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here too. While this process held the writing end of the output,
    // `readLine` would wait forever after the child's end instead of throwing.
    close(input.from);
    close(output.to);
    if (error != 0)
        throw std::runtime_error("Cannot start " + path);
    input_ = input.to;
    output_ = fdopen(output.from, "r");
}

Program::~Program() {
    stop();
    close(input_);
    std::fclose(output_);
}

void Program::stop() {
    // A second call, such as the destructor's after an explicit stop, must do nothing: once waited
    // for, the process number may belong to another process.
    if (!std::exchange(running_, false))
        return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

// The newline stays on the returned text, so callers strip it or read past it as whitespace. End
// of file and a read error both throw.
std::string Program::readLine() {
    std::array<char, 256> line;
    if (!std::fgets(line.data(), line.size(), output_))
        throw std::runtime_error(name_ + " has ended");
    return line.data();
}

void Program::writeLine(const std::string& line) {
    // Written straight to the descriptor with no buffer between, so a caller may wait for the
    // answer at once without flushing.
    dprintf(input_, "%s\n", line.c_str());
}

ServerProgram::ServerProgram() : Program("stepped_server") {
    std::string port, webPort;
    // Blocks until the server has printed its ports. A first line of "4001 4002" puts 4001 into
    // `KAVREL5_PORT` and 4002 into the web URL. `environmentOf` copies these variables into each
    // program spawned later.
    std::istringstream(readLine()) >> port >> webPort;
    setenv("KAVREL5_HOST", "127.0.0.1", 1);
    setenv("KAVREL5_PORT", port.c_str(), 1);
    setenv("KAVREL5_WEB_URL", ("http://127.0.0.1:" + webPort).c_str(), 1);
}

void ServerProgram::step(float seconds) {
    writeLine(std::to_string(seconds));
    readLine();
}

Whereabouts ServerProgram::where() {
    writeLine("where");
    return Whereabouts::parse(readLine());
}

void ServerProgram::fillTable() {
    writeLine("fill");
    // The reply says nothing that is needed, but left in the pipe it would be taken for the answer
    // to the next request.
    readLine();
}

// Fields are separated by tabs, rooms by bars: "rooms=The Lobby|Room Xeng", a tab and "seat=2"
// give two rooms and seat 2, with the rest at their defaults. Unknown keys are passed over, and a
// number that cannot be read throws. A line with no field of the form key=value means that nobody
// is logged in.
Whereabouts Whereabouts::parse(const std::string& line) {
    Whereabouts where;
    // For an empty line the search gives npos, and adding 1 wraps it to 0, so the result is empty
    // too.
    std::istringstream fields(line.substr(0, line.find_last_not_of('\n') + 1));
    for (std::string field; std::getline(fields, field, '\t');) {
        const size_t equals = field.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = field.substr(0, equals), value = field.substr(equals + 1);
        where.loggedIn = true;
        if (key == "rooms") {
            std::istringstream names(value);
            for (std::string name; std::getline(names, name, '|');)
                where.rooms.push_back(name);
        } else if (key == "seat") {
            where.seat = std::stoi(value);
        } else if (key == "seated") {
            where.seated = std::stoi(value);
        } else if (key == "seats") {
            where.seats = std::stoi(value);
        } else if (key == "lists") {
            where.lists = std::stoi(value);
        } else if (key == "matches") {
            where.matches = std::stoi(value);
        } else if (key == "money") {
            where.money = std::stoll(value);
        } else if (key == "phase") {
            where.phase = value;
        }
    }
    return where;
}

// Seat -1 is printed as it is: "in The Lobby, seat -1".
std::string Whereabouts::place() const {
    if (!loggedIn)
        return "nobody logged in";
    std::string names;
    for (const std::string& room : rooms)
        names += (names.empty() ? "" : ", ") + room;
    return "in " + (names.empty() ? std::string("no room") : names) + ", seat " + std::to_string(seat);
}

std::string Whereabouts::text() const {
    if (!loggedIn)
        return place();
    return place() + ", " + std::to_string(seated) + " of " + std::to_string(seats) + " seats taken, " +
           std::to_string(lists) + " room lists, " + std::to_string(matches) + " matches, phase " + phase;
}

} // namespace bench
