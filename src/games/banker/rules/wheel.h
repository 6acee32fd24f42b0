#pragma once

#include <array>

/// The roulette wheel: its pockets clockwise from pocket 0 at the top, and the ball's way into one of them.
/// Angles are degrees clockwise from the top of the wheel's picture.
namespace roulette {

inline constexpr int pocketCount = 37;

/// The number in each pocket.
inline constexpr std::array<int, pocketCount> wheelOrder{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                                         36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                                         31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
/// The width of each pocket; they add up to 360.
inline constexpr std::array<float, pocketCount> pocketWidths{
    9.408287f, 9.668639f, 10.145482f, 9.770544f,  9.47292f,  10.089509f, 9.309112f, 9.829707f,
    9.954554f, 9.477808f, 10.079659f, 10.103903f, 9.635606f, 9.570891f,  9.857446f, 9.773186f,
    9.725903f, 9.756657f, 9.958248f,  10.09578f,  8.956137f, 10.648956f, 9.543585f, 9.795315f,
    9.201524f, 9.752641f, 9.63853f,   9.54404f,   9.642163f, 10.155016f, 9.337715f, 9.569968f,
    10.08118f, 9.248336f, 10.287574f, 9.073843f,  9.83964f};

/// Where the first `count` pockets end: the edge of pocket `count`.
float getFromAngle(int count);
/// The middle of a pocket.
float pocketMiddle(int pocket);
/// The pocket at an angle of the wheel.
int pocketAt(float angle);

/// The ball from the throw to its stop, the same at any frame rate: it runs along the outer track, spirals
/// in, runs along the inner one and stops in the middle of its pocket, never past it. Its angle is the
/// wheel's, so it turns with the wheel once it lies in a pocket.
class BallMotion {
public:
    enum class Phase { idle, outer, spiral, inner, stopped };

    static constexpr float outerRadius = 300;
    static constexpr float innerRadius = 180;
    static constexpr float outerSpeed = 300;
    static constexpr float innerSpeed = 78;
    static constexpr float outerSeconds = 3.6f;
    static constexpr float spiralSeconds = 2.6f;

    /// From `angle`, for `pocket`.
    void throwInto(int pocket, float angle);
    void step(float dt);
    void reset() { phase_ = Phase::idle; }

    Phase phase() const { return phase_; }
    float angle() const { return angle_; }
    float radius() const { return radius_; }
    int pocket() const { return pocket_; }

private:
    /// The angle after `seconds` of the spiral, from its start.
    static float spiralTurn(float seconds);
    void enter(Phase phase);

    Phase phase_ = Phase::idle;
    int pocket_ = 0;
    float angle_ = 0;
    float radius_ = outerRadius;
    /// Since the phase began, and where the ball was then.
    float elapsed_ = 0;
    float from_ = 0;
    /// What the inner track still has to run.
    float rest_ = 0;
};

} // namespace roulette
