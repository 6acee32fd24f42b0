#pragma once

#include "platform/engine/render/image.h"

/// Arithmetic on whole pictures. Filtering is right only for premultiplied ones.
namespace engine::pixels {

void premultiply(Image& image);
void unpremultiply(Image& image);
void flipRows(Image& image);

/// The next mipmap level.
Image halved(const Image& image);
Image resampled(Image image, int width, int height);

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
