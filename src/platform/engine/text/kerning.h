#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct hb_font_t;

namespace engine {

class FontFile;

/// The kerning of an outline font, from whichever of its tables holds it. A pair is shaped only once.
class Kerning {
public:
    /// `file` is to outlive the kerning.
    explicit Kerning(const FontFile& file);

    /// In font units; below 0 the letters move together.
    int between(char32_t left, char32_t right);

private:
    int shape(char32_t left, char32_t right) const;

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font_;
    std::unordered_map<std::uint64_t, int> pairs_;
};

} // namespace engine
