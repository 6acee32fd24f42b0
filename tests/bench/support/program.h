#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// What a program is started with besides its name.
struct Launch {
    std::vector<std::string> arguments;
    /// A program of this build to preload.
    std::string preloaded;
    /// Variables to set, and to unset where the value is empty.
    std::vector<std::pair<std::string, std::string>> environment;
};

/// Another program of this build, or one named by its full path, running for as long as the object lives.
/// Failures are thrown.
class Program {
public:
    explicit Program(const std::string& name, const Launch& launch = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t id() const { return id_; }
    /// Ends it and waits until it has ended, once. What it wrote before can still be read, and then
    /// `readLine` throws.
    void stop();
    /// Waits for the next line of its standard output.
    std::string readLine();
    void writeLine(const std::string& line);

private:
    std::string name_;
    pid_t id_ = 0;
    bool running_ = true;
    std::FILE* output_ = nullptr;
    int input_ = -1;
};

/// A program with a window. The constructor returns when its first frame shows.
class WindowProgram : public Program {
public:
    explicit WindowProgram(const std::string& name, Launch launch = {})
        : Program(name, withProbe(std::move(launch))) {
        readLine();
    }

    static Launch withProbe(Launch launch) {
        launch.preloaded = "frame_probe.so";
        return launch;
    }
};

/// Where the newest player is, as the practice server sees it.
struct Whereabouts {
    /// Those that the player is in, in the order joined: "The Lobby", "table_GAME_NUMBER", "Room Xeng".
    std::vector<std::string> rooms;
    /// At its table; -1 for none.
    int seat = -1;
    /// How many sit at its table, people and bots, and of how many seats; 0 away from the tables.
    int seated = 0;
    int seats = 0;
    /// The room lists that it has asked for.
    int lists = 0;
    /// Played at tables, all games together.
    int matches = 0;
    /// Coins and chips together: every stake and spin changes it.
    long long money = 0;
    /// Of its table: "wheel" while the roulette wheel runs, "shake" while the Xóc đĩa bowl shakes, "match"
    /// for the rest of a match, otherwise "still". Of its dice board, "shake" while the dice shake, "match"
    /// for the rest. "none" away from the tables and boards.
    std::string phase;
    bool loggedIn = false;

    /// In the same rooms, and seated or not alike: which seat is free may differ.
    bool samePlace(const Whereabouts& other) const {
        return loggedIn == other.loggedIn && rooms == other.rooms && (seat >= 0) == (other.seat >= 0);
    }
    /// "rooms=... seat=..." as the server says it.
    static Whereabouts parse(const std::string& line);
    /// The rooms and seat, in words.
    std::string place() const;
    /// All of it, in words.
    std::string text() const;
};

/// The practice server, in a process of its own so that its time and memory are not the client's. Clients
/// that start after it find it through the environment.
class ServerProgram : private Program {
public:
    ServerProgram();

    /// Lets time pass for it, and returns when it has handled what has arrived.
    void step(float seconds);
    Whereabouts where();
    /// Has the newest player's table keep a bot in every seat but the player's own, from now on.
    void fillTable();
};

} // namespace bench
