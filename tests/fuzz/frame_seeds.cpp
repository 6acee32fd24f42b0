// Writes the frame target's first inputs: what the practice server says to a guest who logs in, looks
// around and sits at a table of every game, and a frame long enough for the long length form.

#include "platform/engine/core/log.h"
#include "platform/kit/client.h"
#include "practice_server/server.h"
#include "practice_server/tables/hall.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace {

/// Enough of each table's reply to show its shapes, not so many that the corpus is mostly one kind.
constexpr int keptOfEachKind = 3;
constexpr int matchSeconds = 90;
/// What the practice server compresses above, so that the large replies come compressed.
constexpr size_t compressAbove = 1024;
constexpr size_t longFrameSize = 70'000;

class Recorder {
public:
    explicit Recorder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void keep(const kit::Message& message) {
        // Each table's replies, since games share command words.
        const std::string kind = fmt::format("{}@{}", practice::Tap::nameOf(message),
                                             message.params.integer(kit::key::sourceRoom, kit::noRoom));
        if (kept_[kind]++ < keptOfEachKind)
            write(kit::encodeFrame(kit::pack(message.action, message.params),
                                   {.compressAbove = compressAbove}));
    }

    void write(const kit::Bytes& frame) {
        std::ofstream(folder_ / fmt::format("seed_{:04}", written_++), std::ios::binary)
            .write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    }

    int written() const { return written_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, int> kept_;
    int written_ = 0;
};

class Visit {
public:
    Visit(practice::Server& server) : server_(server) {
        client_.connect("127.0.0.1", server.port());
        exchange();
    }

    kit::Client& client() { return client_; }

    /// Lets the line carry what is under way, and the server's time pass.
    void exchange(float seconds = 0) {
        for (int round = 0; round < 50; ++round) {
            server_.poll(round == 0 ? seconds : 0);
            client_.processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

private:
    practice::Server& server_;
    kit::Client client_{30};
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    Recorder recorder(argv[1]);
    practice::Server server({.recordRequests = false});
    server.tap().setFilter([&](kit::Message message) {
        recorder.keep(message);
        return std::vector{std::move(message)};
    });

    Visit visit(server);
    kit::Client& client = visit.client();
    client.login(server.options().zone, "", "", {{"type", 2}, {"imei", "seeds"}});
    client.sendExtension("lobby.user_info", {});
    client.joinRoom(practice::lobbyRoom);
    visit.exchange();

    const auto& hall = *server.find<practice::Hall>();
    for (const int game : hall.games()) {
        const practice::Room& room = hall.table(game, 1)->room();
        client.sendExtension("lobby.get_full_list_table", {{"game_id", game}});
        client.joinRoom(room.name());
        visit.exchange();
        client.sendExtension("game.get_table_info", {}, room.id());
        client.sendExtension("game.player_seat", {{"seat", 0}}, room.id());
        for (int second = 0; second < matchSeconds; ++second)
            visit.exchange(1);
    }
    recorder.write(kit::encodeFrame(kit::pack(
        kit::action::extension, {{"c", "long"}, {"p", kit::Object{{"b", kit::Bytes(longFrameSize)}}}})));
    client.disconnect();
    fmt::print("{} seeds in {}\n", recorder.written(), argv[1]);
    return 0;
}
