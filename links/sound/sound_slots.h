// Sound playback: 16 slots of loaded PCM wave files, played through one
// mixer thread onto an output sink (the ALSA device named by SOUND_DEVICE,
// "default" when unset; "null" counts frames and plays nothing). Every
// operation returns 1 done, or 0 after printing its message line. Slots
// are 0..15; messages name a slot by its sound number, the slot plus one.
#pragma once
#include <cstddef>
#include <string>

namespace velko {

constexpr int kSoundSlots = 16;
constexpr unsigned kMixRate = 44100;

int sound_init();
int sound_terminate();
int sound_load(int slot, const std::string &file);
int sound_release(int slot);
int sound_play(int slot);
int sound_stop(int slot);
int sound_set_volume(int slot, int volume);
int sound_set_pan(int slot, int pan);
int sound_set_frequency(int slot, int frequency);
// Lists the loaded slots with their files.
int sound_list();

}  // namespace velko
