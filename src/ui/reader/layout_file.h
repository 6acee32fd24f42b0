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

/// The document node. A file is read once and stays for the life of the process, so its elements stay valid.
/// One that cannot be used is warned of and gives an empty document.
pugi::xml_node load(const std::string& path);
/// Fills `document` from the bytes of a file, or warns under `name` and leaves it empty.
void decode(std::string_view bytes, std::string_view name, pugi::xml_document& document);
/// The path of the loaded file that holds the element; empty when there is none.
std::string_view nameOf(const pugi::xml_node& element);

} // namespace layout_file
