/*
 * Turns the text of the board's cell file into rectangles, in the order of its entries. readCells
 * fetches the text and cellsFrom parses it; either one logs a warning and gives an empty list when
 * it has nothing to work on.
 */
#include "games/banker/roulette_cells.h"

#include "app/json_reader.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"

namespace roulette {

std::vector<Cell> readCells(std::string_view file) {
    std::optional<std::string> text = engine::files::read(file);
    if (!text) {
        engine::log::warning("The roulette board has no cell file {}", file);
        return {};
    }
    return cellsFrom(std::move(*text), file);
}

std::vector<Cell> cellsFrom(std::string text, std::string_view file) {
    std::vector<Cell> cells;
    // Whatever follows the last closing brace is cut off before parsing. A text without a brace
    // goes to the parser unchanged.
    if (const auto end = text.rfind('}'); end != std::string::npos)
        text.resize(end + 1);
    const auto json = JsonReader::parse(text, std::string(file));
    const engine::Value* content = json && json->has("CONTENT") ? &json->members().at("CONTENT") : nullptr;
    if (!content || content->type() != engine::Value::Type::List) {
        engine::log::warning("The cell file {} lists no cells", file);
        return cells;
    }
    // Declared outside the loop so that values carry over: after an entry with _x 10 and _y 20,
    // one with only _x 50 gives 50 and 20. The first entry falls back on zeros and an empty
    // colour.
    Cell cell{0, 0, 0, 0, 0, ""};
    for (const engine::Value& entry : content->asList()) {
        const auto number = [&](const char* key, float& target) {
            if (!entry[key].isNull())
                target = entry[key].asFloat();
        };
        number("_x", cell.x);
        number("_y", cell.y);
        number("_width", cell.width);
        number("_height", cell.height);
        if (!entry["_userdata"].isNull())
            cell.number = entry["_userdata"].asInt();
        if (!entry["_color"].isNull())
            cell.colour = entry["_color"].asString();
        cells.push_back(cell);
    }
    return cells;
}

} // namespace roulette
