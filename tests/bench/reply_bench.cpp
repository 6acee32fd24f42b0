/*
 * Times how long the client takes to turn a long list of tables, as it comes off the line, into
 * the object that a controller reads. One frame is built for each list length, then read, unpacked
 * and converted anew in every iteration.
 */
#include "net/connector/conversion.h"
#include "platform/kit/frame.h"
#include "platform/kit/protocol.h"

#include <benchmark/benchmark.h>

namespace {

kit::Bytes tableListFrame(int count) {
    constexpr size_t compressAbove = 1024;
    kit::Array tables;
    for (int id = 0; id < count; ++id) {
        // The shift binds looser than the remainder, so sums repeat every ten tables: table 13 has
        // a fee of 100 << 3 = 800 and asks for 16000 to join.
        tables.emplace_back(kit::Object{{"table_id", id},
                                        {"room_name", "tlmn_" + std::to_string(id)},
                                        {"room_type", id % 2},
                                        {"table_fee", std::int64_t{100} << id % 10},
                                        {"min_join_money", std::int64_t{2000} << id % 10},
                                        {"number_players", id % 5},
                                        {"max_player", 4},
                                        {"is_lock", id % 7 == 0}});
    }
    const kit::Object reply{{kit::key::command, "get_full_list_table"},
                            {kit::key::params, kit::Object{{"list_rooms", tables}}}};
    return kit::encodeFrame(kit::pack(kit::action::extension, reply), {.compressAbove = compressAbove});
}

/// From the bytes on the line to what a controller reads.
void readReply(benchmark::State& state) {
    // Built outside the loop, so that encoding and compressing are not timed.
    const kit::Bytes frame = tableListFrame(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        // A new reader for each iteration, so that nothing is left over from the frame before.
        kit::FrameReader reader;
        reader.feed(frame);
        const kit::Message message = kit::unpack(reader.next().value());
        benchmark::DoNotOptimize(convertSMFObject(message.params.object(kit::key::params)));
    }
}

BENCHMARK(readReply)->Name("reply_200_tables")->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(readReply)->Name("reply_2000_tables")->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(readReply)->Name("reply_20000_tables")->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
