/*
 * Works on RGBA pictures as bytes: converts to and from premultiplied colour, flips, halves,
 * resamples, and notes which blocks are opaque. Both ways of resampling weigh samples through
 * `reachOf` and `filter`, so their results agree: `resampled` runs `rowsToColumns` twice, while
 * `RowResampler` runs it on each row as it comes and then filters down the rows it has kept. Its
 * rows must come in order from the top, and the result is taken after the last.
 */
#include "platform/engine/render/pixels.h"

#include "platform/engine/core/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace engine::pixels {
namespace {

constexpr int alpha = 3;

// Opaque pixels are skipped because both conversions would leave them as they are: (c * 255 + 127)
// / 255 is c.
template <class Change>
void changeTranslucentColors(Image& image, Change change) {
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::channels) {
        if (pixel[alpha] == 255)
            continue;
        for (int channel = 0; channel < alpha; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(change(pixel[channel], pixel[alpha]));
    }
}

/// Averages four pixels, two channels at a time.
void average(const std::array<const std::uint8_t*, 4>& sources, std::uint8_t* target) {
    // Each channel gets 16 bits, and four bytes plus the 2 come to 1022 at most, so no sum spills
    // into its neighbour. The 2 rounds to nearest: 1, 2, 2, 2 give 9 >> 2 = 2.
    constexpr std::uint32_t everyOther = 0x00FF00FF, rounding = 0x00020002;
    std::uint32_t even = rounding, odd = rounding, pixel = 0;
    for (const std::uint8_t* source : sources) {
        std::memcpy(&pixel, source, sizeof pixel);
        even += pixel & everyOther;
        odd += pixel >> 8 & everyOther;
    }
    // The masks drop the two low bits that the shift moves from the upper sum into the lower one.
    pixel = (even >> 2 & everyOther) | (odd >> 2 & everyOther) << 8;
    std::memcpy(target, &pixel, sizeof pixel);
}

/// The tent filter's reach from `length` samples to `to`.
float stepOf(int length, int to) {
    return static_cast<float>(length) / to;
}

// Shrinking widens the tent so that no sample is passed over; enlarging keeps it at 1, which
// blends the two nearest samples.
float radiusOf(float step) {
    return std::max(step, 1.0f);
}

/// Of the `length` samples, those that the filter weighs for the `i`th of the result.
std::pair<int, int> reachOf(int i, int length, float step, float radius, float& center) {
    // The halves line up pixel centres, not corners. From 8 samples to 4, step and radius are 2:
    // result 0 has its centre at 0.5 and weighs samples 0 to 2 by 1.5, 1.5 and 0.5.
    center = (i + 0.5f) * step - 0.5f;
    return {std::max(0, static_cast<int>(std::ceil(center - radius))),
            std::min(length - 1, static_cast<int>(center + radius))};
}

/// One pixel of the result, from the samples `first` to `last` that `sample` gives.
template <class Sample>
void filter(int first, int last, float center, float radius, Sample sample, std::uint8_t* target) {
    std::array<float, Image::channels> sum{};
    float weights = 0;
    for (int x = first; x <= last; ++x) {
        const float weight = radius - std::abs(x - center);
        weights += weight;
        const std::uint8_t* pixel = sample(x);
        for (int channel = 0; channel < Image::channels; ++channel)
            sum[channel] += weight * pixel[channel];
    }
    // Dividing by the weights really used keeps the edges, where part of the tent falls outside
    // the picture, as bright as the rest.
    std::ranges::transform(sum, target,
                           [&](float total) { return static_cast<std::uint8_t>(total / weights + 0.5f); });
}

/// Resamples each row with a tent filter and makes it a column, so that doing it twice does both axes.
Image rowsToColumns(const Image& image, int length) {
    Image result = Image::blank(image.height, length);
    const float step = stepOf(image.width, length);
    const float radius = radiusOf(step);
    for (int i = 0; i < length; ++i) {
        float center = 0;
        const auto [first, last] = reachOf(i, image.width, step, radius, center);
        for (int row = 0; row < image.height; ++row)
            filter(
                first, last, center, radius, [&](int x) { return image.at(x, row); }, result.at(row, i));
    }
    return result;
}

} // namespace

void premultiply(Image& image) {
    changeTranslucentColors(image, [](unsigned color, unsigned a) { return (color * a + 127) / 255; });
}

void unpremultiply(Image& image) {
    changeTranslucentColors(image, [](unsigned color, unsigned a) {
        // Fully transparent pixels have no colour to recover and would divide by zero. The cap
        // keeps a colour greater than its alpha from wrapping round in a byte.
        return a == 0 ? 0 : std::min(255u, (color * 255 + a / 2) / a);
    });
}

void flipRows(Image& image) {
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* row = image.at(0, y);
        std::swap_ranges(row, row + image.width * Image::channels, image.at(0, image.height - 1 - y));
    }
}

OpaqueBlocks::OpaqueBlocks(const Image& image)
    : width_(image.width), height_(image.height), columns_((image.width + side - 1) / side) {
    // Rounded up, so that a partial block at the edge counts: 20 pixels take 3 blocks.
    const int rows = (image.height + side - 1) / side;
    blocks_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows), true);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* pixel = image.at(0, y);
        for (int x = 0; x < image.width; ++x, pixel += Image::channels) {
            if (pixel[alpha] != engine::opaque)
                blocks_[static_cast<size_t>(y / side * columns_ + x / side)] = false;
        }
    }
    anyOpaque_ = std::ranges::find(blocks_, true) != blocks_.end();
}

// Answers by whole blocks, so true is certain, but false may come from a translucent pixel that
// shares a block with the rectangle yet lies outside it.
bool OpaqueBlocks::within(int left, int top, int right, int bottom) const {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width_), bottom = std::min(bottom, height_);
    if (!anyOpaque_ || left >= right || top >= bottom)
        return false;
    const std::array asked{left, top, right, bottom};
    // Stores the new question while comparing it with the last. The initial all-zero rectangle
    // can't match, as empty ones have returned above.
    if (std::exchange(asked_, asked) == asked)
        return answer_;
    // Set before the search, so that the early return leaves the right answer stored.
    answer_ = false;
    for (int row = top / side; row <= (bottom - 1) / side; ++row) {
        for (int column = left / side; column <= (right - 1) / side; ++column) {
            if (!blocks_[static_cast<size_t>(row * columns_ + column)])
                return false;
        }
    }
    return answer_ = true;
}

Image halved(const Image& image) {
    Image half = Image::blank(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // A picture one pixel wide has no right neighbour, so the pixel is averaged with itself. With
    // an odd width above 1, the last column is left out: 5 becomes 2, from columns 0 to 3.
    const int right = image.width > 1 ? Image::channels : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = image.at(0, 2 * y);
        const std::uint8_t* lower = image.at(0, std::min(2 * y + 1, image.height - 1));
        std::uint8_t* target = half.at(0, y);
        for (int x = 0; x < half.width;
             ++x, upper += 2 * right, lower += 2 * right, target += Image::channels)
            average({upper, upper + right, lower, lower + right}, target);
    }
    return half;
}

Image resampled(Image image, int width, int height) {
    if (image.width == width && image.height == height)
        return image;
    return rowsToColumns(rowsToColumns(image, width), height);
}

// `radius_` is computed from `step_`, so `step_` must stay declared before it.
RowResampler::RowResampler(int height, int toWidth, int toHeight)
    : height_(height), step_(stepOf(height, toHeight)), radius_(radiusOf(step_)),
      result_(Image::blank(toWidth, toHeight)) {}

RowResampler::Span RowResampler::spanOf(int row) const {
    Span span{};
    std::tie(span.first, span.last) = reachOf(row, height_, step_, radius_, span.center);
    return span;
}

void RowResampler::add(const Image& row) {
    if (added_ >= height_)
        return;
    // Across, a row is a column of one pixel's width, whose pixels lie as a row's would.
    Image across = rowsToColumns(row, result_.width);
    across.width = result_.width;
    across.height = 1;
    kept_.push_back(std::move(across));
    ++added_;
    // A result row is written once the last row it weighs is in. From 100 rows to 10, result 0
    // reaches row 14 and waits for 15 rows; result 1 starts at row 5, so rows 0 to 4 are then
    // dropped. When enlarging, one added row may complete several.
    while (written_ < result_.height && spanOf(written_).last < added_)
        writeRow(written_++);
    if (written_ < result_.height) {
        const int needed = spanOf(written_).first;
        const auto unneeded = std::min<ptrdiff_t>(needed - firstKept_, static_cast<ptrdiff_t>(kept_.size()));
        if (unneeded > 0) {
            kept_.erase(kept_.begin(), kept_.begin() + unneeded);
            // Must move along with the erasure, since `writeRow` finds a source row in `kept_` by
            // its distance from this.
            firstKept_ += static_cast<int>(unneeded);
        }
    }
}

void RowResampler::writeRow(int row) {
    const Span span = spanOf(row);
    for (int x = 0; x < result_.width; ++x) {
        filter(
            span.first, span.last, span.center, radius_,
            [&](int y) { return kept_[static_cast<size_t>(y - firstKept_)].at(x, 0); }, result_.at(x, row));
    }
}

} // namespace engine::pixels
