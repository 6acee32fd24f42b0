#pragma once

#include "platform/engine/render/texture.h"

#include <string_view>

/// Small pictures that came from outside the shipped files, such as the players' portraits, side by side on
/// shared pages, so that a table's seats show them all in one draw call rather than in one each. A picture
/// keeps its cell while anything holds it, the sheet too until the next purge, and a page lives while any of
/// its pictures does.
namespace engine::picture_sheet {

/// In pixels: the widest and highest picture that a cell takes.
inline constexpr int cellSide = 160;

/// The file's picture in a cell of a shared page. A shipped file, or a picture larger than a cell, has a
/// texture of its own, as `SpriteFrame::load` gives; null as there.
SpriteFrame* load(std::string_view path);

/// Lets go of the pictures that nothing else holds. `Texture::purgeUnused` calls it.
void purgeUnused();

/// The pages that live now.
size_t pageCount();

} // namespace engine::picture_sheet
