/*
 * Small value types for positions, sizes, areas and colours, with the arithmetic on them. They
 * hold plain numbers and check nothing, so a division by zero gives infinity or NaN and a negative
 * size stays negative.
 */
#pragma once

#include <cmath>
#include <cstdint>

// Lengths are in design units, x to the right and y upward. Angles are in degrees, clockwise.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    // Compares exactly, so two results that differ only by rounding are not equal.
    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    // Measured from the area's own corner; Rect::center adds the origin, so a rectangle at (10,
    // 20) of 100 by 40 has its centre at (60, 40).
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    // All four edges belong to the rectangle, so a point on the border between two neighbours is
    // in both, and one of no size still contains its origin. With a negative width or height it
    // contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    // Touching is enough: from x 0 to 10 and from x 10 to 15 overlap if their heights do.
    constexpr bool overlaps(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr std::uint8_t opaque = 255;
inline constexpr Vec2 centerAnchor{0.5f, 0.5f};

// Keeps the sign, so a clockwise angle stays positive, while std::sin and std::cos count
// counterclockwise when y points upward.
constexpr float radians(float degrees) {
    return degrees * 3.14159265358979f / 180;
}

} // namespace engine
