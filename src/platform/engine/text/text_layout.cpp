/*
 * Turns a text into lines of placed glyphs and the size of their box. Each paragraph between
 * newlines becomes a row of letters that carry their font, advance and kerning; the row is cut
 * into lines if there is a wrap width, and each line is then measured. Origins come last, since
 * they depend on the widest line and on the number of lines.
 */
#include "platform/engine/text/text_layout.h"

#include "platform/engine/render/warn_once.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/utf8.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// So that a text fits a box of its own measured width, whatever the rounding.
constexpr float fitTolerance = 0.01f;

// Advance and kerning are already scaled to design units. The font is kept for each letter because
// the default font may supply some of them.
struct Letter {
    char32_t character;
    Font* font;
    unsigned index;
    float advance;
    /// Towards the letter before it; dropped at the start of a line.
    float kerning = 0;

    bool isSpace() const { return character == ' '; }
};
using Letters = std::span<const Letter>;

/// Controls, joiners, direction marks and the like.
bool isInvisible(char32_t character) {
    const auto* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
    return property->ignorable || property->category == UTF8PROC_CATEGORY_CC;
}

// A negative size or scale counts as 0.
float emOf(const Font& font, const TextStyle& style) {
    return std::max(0.0f, font.emFor(style.size) * style.glyphScale);
}

// Tries the style's font, then the default font, then the default font's placeholder. If even that
// is lacking, the character is left out.
std::optional<Letter> letterFor(char32_t character, Font& font, const TextStyle& style) {
    Font* source = &font;
    auto glyph = font.find(character);
    if (!glyph && !style.outsideText)
        warnOnce(fmt::format("The font {} has no glyph for U+{:04X}", style.font, std::uint32_t{character}));
    if (!glyph) {
        source = &Font::named(defaultFont);
        glyph = source->find(character);
    }
    if (!glyph)
        glyph = source->placeholder();
    if (!glyph)
        return std::nullopt;
    return Letter{character, source, glyph->index, glyph->advance * emOf(*source, style)};
}

std::vector<Letter> lettersOf(std::u32string_view paragraph, Font& font, const TextStyle& style) {
    std::vector<Letter> letters;
    letters.reserve(paragraph.size());
    for (char32_t character : paragraph) {
        // Has to come before the test for invisible characters, which would drop a tab as a
        // control.
        if (character == '\t')
            character = ' ';
        auto letter = isInvisible(character) ? std::nullopt : letterFor(character, font, style);
        if (!letter)
            continue;
        // Kerning is defined between glyphs of one font only. Characters left out do not interrupt
        // it, as the last letter kept is the one compared.
        if (!letters.empty() && letters.back().font == letter->font)
            letter->kerning =
                letter->font->kerning(letters.back().character, character) * emOf(*letter->font, style);
        letters.push_back(*letter);
    }
    return letters;
}

/// How many letters go on a line, with the spaces that follow them: at least one, unless there are none.
size_t countFitting(Letters letters, float width) {
    // Stays 0 until a second word begins. With letters of 12 units and a width of 50, "ab cd"
    // passes the limit at "d" and breaks before "c", while "abcde" has no earlier word and breaks
    // before "e".
    size_t wordStart = 0;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        x += letter.advance + (i > 0 ? letter.kerning : 0);
        // The first letter is accepted however wide it is, so that `addWrapped` always advances.
        // Spaces may run over the edge, and are trimmed there.
        if (i == 0 || letter.isSpace())
            continue;
        if (letters[i - 1].isSpace())
            wordStart = i;
        // A mark has no advance, and stays with its letter.
        if (x > width + fitTolerance && letter.advance > 0)
            return wordStart > 0 ? wordStart : i;
    }
    return letters.size();
}

// The width doubles as the pen position. Spaces move it but leave no glyph.
TextLayout::Line lineOf(Letters letters) {
    TextLayout::Line line;
    line.glyphs.reserve(letters.size());
    for (const Letter& letter : letters) {
        if (&letter != letters.data())
            line.width += letter.kerning;
        if (!letter.isSpace())
            line.glyphs.push_back({letter.font, letter.index, line.width});
        line.width += letter.advance;
    }
    return line;
}

void addWrapped(Letters letters, float width, std::vector<TextLayout::Line>& lines) {
    // The body runs at least once, so an empty paragraph still yields a line.
    do {
        Letters line = letters.first(countFitting(letters, width));
        letters = letters.subspan(line.size());
        // Trailing spaces would otherwise count in the width and shift centred or right-aligned
        // lines.
        while (!line.empty() && line.back().isSpace())
            line = line.first(line.size() - 1);
        lines.push_back(lineOf(line));
    } while (!letters.empty());
}

float shareOfSlack(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
    Font& font = Font::named(style.font);
    // The letters are scaled by `glyphScale` too, so the breaks fall at the same places at any
    // scale.
    const float wrapWidth = style.wrapWidth * style.glyphScale;
    const std::u32string characters = utf8::decode(utf8::normalize(text));
    // `<=` gives an empty text one line, and "a\n" a second, empty one. `max_element` below is
    // dereferenced and relies on there being a line.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find('\n', start), characters.size());
        const auto letters =
            lettersOf(std::u32string_view(characters).substr(start, end - start), font, style);
        if (wrapWidth > 0)
            addWrapped(letters, wrapWidth, lines);
        else
            lines.push_back(lineOf(letters));
        start = end + 1;
    }

    // The style's font sets the line height, even for lines with letters from the default font.
    const float em = emOf(font, style);
    lineHeight = font.lineHeight() * em;
    size = {wrapWidth > 0 ? wrapWidth : std::ranges::max_element(lines, {}, &Line::width)->width,
            lineHeight * lines.size()};
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].origin = {(size.width - lines[i].width) * shareOfSlack(style.align),
                           lineHeight * (lines.size() - i) - font.ascent() * em};
    }
}

} // namespace engine
