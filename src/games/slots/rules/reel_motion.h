#pragma once

#include <array>

#include "games/slots/rules/paylines.h"

/// How the reels move, frame by frame: each winds up, falls through three turns, brakes and stops on the
/// result. Heights are in the board's units, with the rows `rowHeight` high.
namespace slots {

/// The cells of a reel's strip; 3 to 5 are the visible rows, bottom to top.
inline constexpr int stripLength = 6;

/// Where a cell of the strip stands for a reel offset: it wraps round to the bottom past the top.
float stripCellY(int cell, float offset, float rowHeight);
/// The offset the reels rest at: the visible cells on the rows, the others above the window.
float restingOffset(float rowHeight);

struct Reel {
    float offset = 0;
    float delay = 0;
    /// Upward positive.
    float speed = 0;
    float acceleration = 0;
    int wrapsLeft = 0;
    bool spinning = false;
};

/// What a frame did to a reel.
enum class ReelStep { idle, waiting, moving, stopped };

/// Sets reel `index` off, 0.2 s after the reel before it.
void startReel(Reel& reel, int index);
/// One frame of `dt` seconds. On `stopped` the reel stands at the resting offset.
ReelStep stepReel(Reel& reel, float dt, float rowHeight);

/// The five reels of a spin, and when the result is due to be written into their visible cells: two seconds
/// after the start, or when the last reel stops, whichever comes first, and once.
class ReelSet {
public:
    explicit ReelSet(float rowHeight);

    void start();
    struct Frame {
        std::array<ReelStep, reelCount> reels{};
        /// Write the result now.
        bool writeResult = false;
        /// Every reel has stopped.
        bool done = false;
    };
    Frame step(float dt);

    const Reel& reel(int index) const { return reels_[static_cast<size_t>(index)]; }
    float rowHeight() const { return rowHeight_; }

    static constexpr float resultSeconds = 2.0f;

private:
    float rowHeight_;
    std::array<Reel, reelCount> reels_{};
    float resultTimer_ = 0;
    bool resultWritten_ = true;
};

} // namespace slots
