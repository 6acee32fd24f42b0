/*
 * Turns card numbers into short words and back, so that tests can write hands as text.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// Cards written as "3s Th Ad": the face, then hearts, diamonds, clubs or spades.
namespace card_text {

inline constexpr std::string_view faces = "A23456789TJQK";
inline constexpr std::string_view suits = "hdcs";

// A card is its suit times 13 plus its face, so "3s" is 3 * 13 + 2 = 41. The order of both strings
// therefore fixes the numbering.
inline int card(std::string_view word) {
    return static_cast<int>(suits.find(word.at(1)) * faces.size() + faces.find(word.at(0)));
}

inline std::vector<int> cards(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        numbers.push_back(card(word));
    return numbers;
}

// Undoes cards(): 41 / 13 gives suit 3 and the remainder 2 gives face "3". Numbers outside 0 to 51
// throw.
inline std::string text(const std::vector<int>& numbers) {
    std::string words;
    for (size_t number : numbers) {
        words += words.empty() ? "" : " ";
        words += {faces.at(number % faces.size()), suits.at(number / faces.size())};
    }
    return words;
}

} // namespace card_text
