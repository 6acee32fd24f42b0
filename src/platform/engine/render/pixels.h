#pragma once

#include "platform/engine/render/image.h"

#include <array>

/// Arithmetic on whole pictures. Filtering is right only for premultiplied ones.
namespace engine::pixels {

void premultiply(Image& image);
void unpremultiply(Image& image);
void flipRows(Image& image);

/// The next mipmap level.
Image halved(const Image& image);
Image resampled(Image image, int width, int height);

/// Which parts of a picture let nothing under them show through, known by square blocks of its pixels.
class OpaqueBlocks {
public:
    static constexpr int side = 8;

    OpaqueBlocks() = default;
    explicit OpaqueBlocks(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Whether every pixel of the rectangle from `left`, `top` to before `right`, `bottom` is opaque; the
    /// part of it that lies outside the picture is not counted, but some must lie inside.
    bool within(int left, int top, int right, int bottom) const;

private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    bool anyOpaque_ = false;
    std::vector<bool> blocks_;
    /// The rectangle last asked about, and its answer: a picture that lies under many areas of a frame is
    /// asked about the same rectangle for each.
    mutable std::array<int, 4> asked_{0, 0, 0, 0};
    mutable bool answer_ = false;
};

/// Resamples, exactly as `resampled` does, a picture that comes a row at a time from the top. Besides the
/// result it holds only the few rows that its next row needs.
class RowResampler {
public:
    /// Of a picture `height` rows high.
    RowResampler(int height, int toWidth, int toHeight);

    void add(const Image& row);
    /// Whole once every row has come.
    Image take() { return std::move(result_); }

private:
    struct Span {
        int first;
        int last;
        float center;
    };
    Span spanOf(int row) const;
    void writeRow(int row);

    int height_;
    float step_;
    float radius_;
    /// Rows resampled across, from `firstKept_` on.
    std::vector<Image> kept_;
    int firstKept_ = 0;
    int added_ = 0;
    int written_ = 0;
    Image result_;
};

} // namespace engine::pixels
