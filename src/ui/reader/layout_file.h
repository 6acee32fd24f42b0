#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

/// The documents of layout files, plain or enciphered.
namespace layout_file {

/// Begins a file whose other bytes are enciphered with the layout key (see "xxtea.h").
inline constexpr std::string_view cipherMarker = "0928120358194734123490234902384023412398471928374";
/// Elements that lie deeper are not read.
inline constexpr int maxDepth = 100;

/// The node that holds the file's outermost elements, as its document would. A file is read once and stays
/// for the life of the process, so its elements stay valid. One that cannot be used is warned of and gives an
/// empty node.
pugi::xml_node load(const std::string& path);
/// Adds the elements of a file's bytes to `into`, a document or an element, or warns under `name` and adds
/// none.
void decode(std::string_view bytes, std::string_view name, pugi::xml_node into);
/// The path of the loaded file that holds the element; empty when there is none.
std::string_view nameOf(const pugi::xml_node& element);

} // namespace layout_file
