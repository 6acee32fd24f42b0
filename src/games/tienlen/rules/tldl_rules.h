#pragma once

#include "games/tienlen/rules/sets.h"

/// The hints of Tiến lên đếm lá and miền Nam. The server alone judges a play.
namespace tienlen::tldl {

inline constexpr int anySuit = -1;

/// The weakest pair that beats a pair of `face`.
Cards checkDoi(const Cards& hand, int face);
/// The weakest run of `pairs` pairs from `face` up. One that starts on `face` itself must end in a heart,
/// unless `suit` is `anySuit`.
Cards checkDoiThong(const Cards& hand, int pairs, int face, int suit);
/// The weakest straight that beats the one from `firstFace` to `lastFace` in `lastSuit`.
Cards checkDay(const Cards& hand, int length, int firstFace, int lastFace, int lastSuit);

/// The selection grown to a run of at least three pairs.
Cards checkDoiThong(const Cards& hand, const Cards& selection);
/// The selection grown to a straight, away from the end that was touched last.
Cards checkDay(const Cards& hand, const Cards& selection, int length, int touched);

/// A play that beats `table`, whose cards run from low to high.
Cards findAnswer(const Cards& hand, const Cards& table);
Cards complete(const Cards& hand, const Cards& table, const Cards& selection, int touched);

} // namespace tienlen::tldl
