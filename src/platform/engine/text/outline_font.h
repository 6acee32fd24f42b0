#pragma once

#include "platform/engine/text/font.h"
#include "platform/engine/text/font_file.h"
#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/text/kerning.h"

struct FT_FaceRec_;

namespace engine {

/// A TrueType or OpenType font, whose glyphs are rasterised at the size they have on the screen.
class OutlineFont : public Font {
public:
    /// Null for a damaged file.
    static std::unique_ptr<OutlineFont> load(const std::string& fullPath);

    /// Takes over the face, which reads from `file`.
    OutlineFont(FT_FaceRec_* face, std::shared_ptr<const FontFile> file);
    ~OutlineFont() override;

    std::optional<Glyph> find(char32_t character) override;
    std::optional<Glyph> placeholder() override { return glyphAt(0); }
    float kerning(char32_t left, char32_t right) override;
    const FontFile& file() const { return *file_; }
    void draw(Canvas& canvas, const DrawState& state, const Pen& pen, unsigned glyph, Vec2 origin) override;

private:
    float toEms(long fontUnits) const;
    Glyph glyphAt(unsigned index);
    const GlyphAtlas::Entry& rasterized(unsigned glyph, float pixelEm, float shift);

    std::shared_ptr<const FontFile> file_;
    FT_FaceRec_* face_;
    Kerning kerning_;
    std::unordered_map<unsigned, float> advances_;
    int faceSize_ = 0;
};

} // namespace engine
