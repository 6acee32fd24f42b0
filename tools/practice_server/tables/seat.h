#pragma once

namespace practice {

/// Stands where a seat number could, for nobody.
constexpr int noSeat = -1;

} // namespace practice
