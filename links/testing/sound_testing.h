// Test support for the sound slots: what the mixer has played, read under
// its lock. The programs never link this.
#pragma once
#include <cstddef>

namespace velko {

// The frames of the slot's sound played so far since its last play (0 for
// an empty slot), and whether it still plays.
size_t sound_frames_played(int slot);
bool sound_playing(int slot);
// Frames the sink was handed since the start.
size_t sound_frames_written();

}  // namespace velko
