#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The XXTEA block cipher over whole messages. The key is filled up with zeros, or cut, to 16 bytes. A
/// message is taken as little-endian words, filled up with zeros and followed by one word that holds its
/// length.
namespace xxtea {

std::string encipher(std::string_view plain, std::string_view key);
/// None when the length does not come out right, as with a wrong key.
std::optional<std::string> decipher(std::string_view cipher, std::string_view key);

} // namespace xxtea
