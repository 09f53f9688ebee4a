// The memory game's scene: a soft table with every card a round can need, the dealer's hand below the
// screen, the in-game overlay (home button, celebration, reminders), the song and the game itself.
#pragma once

namespace Tumblewick::Games::MemoryAnimals {

void BuildMemoryAnimalsScene();

}  // namespace Tumblewick::Games::MemoryAnimals
