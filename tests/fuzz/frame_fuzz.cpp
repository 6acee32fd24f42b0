// Frames as the server would send them: decoded, read into events and offered through a live connector to
// a table of every game, as real replies would be.

#include "app/game_registry.h"
#include "net/app_connector.h"
#include "net/connector/conversion.h"
#include "net/connector/event_delegate.h"
#include "net/connector/user_room.h"
#include "net/game_room_controller.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/kit/frame.h"
#include "platform/kit/message_events.h"
#include "shell/game_families.h"
#include "ui/view.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int seats = 4;
constexpr float frameSeconds = 0.1f;

/// Holds the tables, as the root does.
struct Stage : Controller {};

struct Hall {
    engine::Ptr<AppConnectorUserRoom> rooms = engine::make<AppConnectorUserRoom>();
    engine::Ptr<AppConnectorDelegate> delegate =
        engine::make<AppConnectorDelegate>(*AppConnectorBuilder::getInstance(), *rooms);
    engine::Ptr<Stage> root = engine::make<Stage>();
};

Hall* hall = nullptr;

void openTables() {
    hall = new Hall();
    games::registerFamilies();
    for (const game_model::GameRecord* record : game_model::gameRecords()) {
        if (!record->createTable)
            continue;
        GameRoomController* table = record->createTable(seats);
        ui::attach(hall->root.get(), table, engine::mainLoop().scene());
        if (table)
            table->updateRoomId(1, true);
    }
}

/// What a reply does in the client, up to the tables' handlers.
void offer(kit::Object frame) {
    kit::Message message = kit::unpack(std::move(frame));
    std::vector<kit::Event> events;
    kit::readEvent(message, events);
    for (const kit::Event& event : events)
        hall->delegate->handle(event);
    engine::mainLoop().step(frameSeconds);
}

void readStream(kit::ByteView bytes) {
    constexpr size_t piece = 61;
    kit::FrameReader reader;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        while (auto object = reader.next())
            offer(std::move(*object));
    }
}

// What was read must survive being written and read again. Bytes are compared, as a NaN equals nothing.
void readPayload(kit::ByteView bytes) {
    const kit::Object object = kit::decode(bytes);
    convertSMFObject(object);
    const kit::Bytes written = kit::encode(object);
    if (kit::encode(kit::decode(written)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    engine::files::setSearchPaths({"data/", "graphics/", "layout/"});
    engine::mainLoop().runScene(engine::mainLoop().createScene());
    openTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (const auto read : {readStream, readPayload}) {
        try {
            read({data, size});
        } catch (const kit::ProtocolError&) {
            // The one way in which bad input may end.
        }
    }
    engine::drainReleasePool();
    return 0;
}
