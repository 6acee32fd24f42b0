#pragma once

namespace practice {

class Hall;

/// Opens the tables of every game family that has its folder in the practice server.
void addGameFamilies(Hall& hall);

} // namespace practice
