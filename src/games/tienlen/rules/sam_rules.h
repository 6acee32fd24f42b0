#pragma once

#include "games/tienlen/rules/sets.h"

/// The hints of Sâm, where suits never count, pairs form no runs and a straight may start A-2-3.
namespace tienlen::sam {

/// By plain face, the ace first.
Cards sortDay(Cards cards);

/// The weakest pair that beats a pair of `face`.
Cards checkDoi(const Cards& hand, int face);
/// The first straight that starts above `firstFace`.
Cards checkDay(const Cards& hand, int length, int firstFace);
/// The selection grown to a straight, away from the end that was touched last.
Cards checkDay(const Cards& hand, const Cards& selection, int length, int touched);

/// A play that beats `table`, whose cards run from low to high.
Cards findAnswer(const Cards& hand, const Cards& table);
Cards complete(const Cards& hand, const Cards& table, const Cards& selection, int touched);

} // namespace tienlen::sam
