#pragma once

#include <filesystem>

/// States of the game for tests and benchmarks to start from. They go by whatever tables are loaded.

namespace kelvarin {
class Battle;
}

namespace kelvarin::Games {

/// An asset folder with small tables that belong to the tests, so that balancing the game never breaks one.
std::filesystem::path TestTables();

/// Makes what the rules need and no window: the event bus, the player's state and the content.
void StartRules();

/// The hero alone at level 1, with five points to spend.
void BeginNew();

/// A new game played far: everything open and reached, a full army in full armour, and an inventory of that many
/// entries, full of forged 传说 pieces.
void BeginLate(int entries = 200);
/// The battlefield and its screen, over a canvas of their own, with the effects and the bars' icons ready.
Battle& MakeBattle();

}  // namespace kelvarin::Games
