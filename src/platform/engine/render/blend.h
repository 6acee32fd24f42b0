#pragma once

namespace engine {

/// How a picture is mixed with what lies under it.
enum class Blend {
    /// Ordinary transparency: textures hold their colours already multiplied by alpha.
    Premultiplied,
    /// Multiplies by alpha as it draws, so that translucent parts of a texture come out darker.
    NonPremultiplied,
    /// Adds light.
    Additive,
    /// Replaces what is there, also where the picture is transparent.
    Disabled,
};

} // namespace engine
