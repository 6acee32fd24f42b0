/*
 * Lays out the lobby's game tiles for a list of game ids. show drops the tiles of other games,
 * moves the rest into the grid in the order of the list, and sizes the grid and the shelf around
 * them. Dropped tiles are gone for good, so a later call can show just those that are left.
 */
#include "lobby/home/game_shelf.h"

#include "app/game_type.h"
#include "lobby/home/fit.h"
#include "lobby/home/game_buttons.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/render/atlas.h"
#include "ui/ui_parser.h"
#include "ui/ui_parser_utils.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

namespace act = engine::act;

namespace game_shelf {
namespace {

constexpr int rows = 2;
constexpr int columnsInView = 4;
constexpr int cellsInView = rows * columnsInView;
constexpr engine::Size tileSize{196, 208};
constexpr float gap = 20;
constexpr float endMargin = 24;
constexpr float appearSeconds = 0.2f;
constexpr const char* tilesAtlas = "pack/lobby_tiles.plist";

struct Cell {
    int column;
    int row;
    int span;
};

// Up to 8 games fill the view row by row, and the first ones become banners two columns wide to
// use up spare cells. With 6 games there are 2 banners: index 1 starts at column 2 of row 0, and
// index 2 has 4 cells before it, so it opens row 1. More than 8 games go column by column, so that
// the grid grows sideways: index 5 lands in column 2, row 1.
Cell cellOf(int index, int count) {
    if (count > cellsInView)
        return {index / rows, index % rows, 1};
    const int banners = cellsInView - count;
    const int cellsBefore = index + std::min(index, banners);
    return {cellsBefore % columnsInView, cellsBefore / columnsInView, index < banners ? 2 : 1};
}

// A column is 216 wide with its gap, so a banner is 432 - 20 = 412.
float widthOfColumns(int columns) {
    return static_cast<float>(columns) * (tileSize.width + gap);
}

// The tile must already be in the grid, whose height is the base for the rows. Positions are those
// of the tile's centre: a single tile in column 1 of row 0 lies at x = 216 + 98 = 314, and 104
// below the top.
void place(engine::Node* tile, const game_model::GameRecord& button, Cell cell, const engine::Atlas& tiles) {
    auto* face = ui::find<CustomUIImageView>(tile, "face");
    if (cell.span > 1) {
        face->setImage(fmt::format("images/lobby/banner_{}.png", button.tile.name));
    } else if (engine::SpriteFrame* frame = tiles.frame(fmt::format("tile_{}.png", button.tile.name))) {
        face->setSpriteFrame(frame);
    } else {
        engine::log::warning("The lobby has no tile for {}", button.tile.name);
    }
    tile->setContentSize({widthOfColumns(cell.span) - gap, tileSize.height});
    const float top = tile->parent()->height() - static_cast<float>(cell.row) * (tileSize.height + gap);
    tile->setPosition({widthOfColumns(cell.column) + tile->width() / 2, top - tileSize.height / 2});
}

void removeOthers(ui::View lobby, const std::vector<int>& gameIds) {
    for (const game_model::GameRecord* button : gameButtons()) {
        engine::Node* tile = ui::findOptional(lobby, button->tile.name);
        if (!tile || std::ranges::count(gameIds, button->type->id) > 0)
            continue;
        tile->removeFromParent();
        // The parser keeps its own entry for the tile's name, which has to go with the node, or
        // the name would still lead to it.
        ui_parser_utils::getParserOfView(lobby.node)->getHasNodes().erase(button->tile.name);
    }
}

/// Those of the games that still have a tile, each once.
std::vector<const game_model::GameRecord*> buttonsOf(ui::View lobby, const std::vector<int>& gameIds) {
    std::vector<const game_model::GameRecord*> buttons;
    for (const int id : gameIds) {
        for (const game_model::GameRecord* button : gameButtons()) {
            if (button->type->id != id || !ui::findOptional(lobby, button->tile.name))
                continue;
            // A repeated id moves its game to the later place: 3, 5, 3 gives 5, 3.
            std::erase(buttons, button);
            buttons.push_back(button);
        }
    }
    return buttons;
}

} // namespace

void show(ui::View lobby, const std::vector<int>& gameIds) {
    // Goes first, so that the search for buttons meets just the tiles that stay.
    removeOthers(lobby, gameIds);
    const std::vector<const game_model::GameRecord*> buttons = buttonsOf(lobby, gameIds);
    const int count = static_cast<int>(buttons.size());

    // Held by the tiles' pictures alone.
    const auto tiles = engine::make<engine::Atlas>(tilesAtlas);
    engine::Node* grid = ui::find(lobby, "game_grid");
    // Rounds up to whole columns, and keeps at least the four in view: 9 games need 5, which makes
    // the grid 5 * 216 + 24 = 1104 wide.
    const int columns = std::max(columnsInView, (count + rows - 1) / rows);
    grid->setContentSize({widthOfColumns(columns) + endMargin, grid->height()});
    for (int index = 0; index < count; ++index) {
        engine::Node* tile = ui::find(lobby, buttons[index]->tile.name);
        // A node has to leave its old parent before it can join the grid.
        tile->detachFromParent();
        grid->addChild(tile);
        place(tile, *buttons[index], cellOf(index, count), *tiles);
        tile->setVisible(true);
        tile->runAction(
            act::together({act::fadeIn(appearSeconds), act::easeBackOut(act::scaleTo(appearSeconds, 1))}));
    }
    ui::setVisible(lobby, "no_games", buttons.empty());
    fitToScreen(lobby);
}

// Works from the grid's current width, so show calls it after sizing the grid. The scale has to be
// set first, because the room is measured in the shelf's own units: a screen 1000 wide at scale
// 0.8 has room for 1250. A shelf with less content than that is just as wide as its content.
void fitToScreen(ui::View lobby) {
    engine::Node* shelf = ui::find(lobby, "shelf");
    fitBetweenBars(shelf, lobby.node);
    const float contents = ui::number(shelf, "games_left") + ui::find(lobby, "game_grid")->width();
    const float width = std::min(contents, lobby.node->width() / shelf->scaleX());
    if (width > 0 && width != shelf->width())
        shelf->setContentSize({width, shelf->height()});
}

} // namespace game_shelf
