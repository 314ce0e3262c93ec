// The mixer's counters for the sound tests (links/testing/sound_testing.h).
#include "links/testing/sound_testing.h"

#include <mutex>

#include "links/sound/sound_mixer.h"

namespace velko {

// Counted in the sound's own frames, not in output frames: at 22050 a full period of 512 moves it
// by 256.
size_t sound_frames_played(int slot) {
    SoundMixer &m = sound_mixer();
    std::lock_guard<std::mutex> hold(m.lock);
    if (slot < 0 || slot >= kSoundSlots || !m.slots[slot]) return 0;
    return size_t(m.slots[slot]->position);
}

bool sound_playing(int slot) {
    SoundMixer &m = sound_mixer();
    std::lock_guard<std::mutex> hold(m.lock);
    // The range is tested first, so a bad slot number never indexes the table.
    return slot >= 0 && slot < kSoundSlots && m.slots[slot] && m.slots[slot]->playing;
}

// Needs no lock, as the counter is atomic.
size_t sound_frames_written() { return sound_mixer().written; }

}  // namespace velko
