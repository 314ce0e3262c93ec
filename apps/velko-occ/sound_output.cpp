// The SOUND statement's audio seam filled with the sound slots of links/.
#include "apps/velko-occ/sound_output.h"

#include "commands/gui/sound_statement.h"
#include "links/sound/sound_slots.h"

namespace {

// Each request goes straight to one velko::sound_ function, and its int result comes back
// unchanged, so no slot number or value is checked or adjusted here. The class holds no data of
// its own.
class SlotAudio : public AudioOutput {
public:
    int load(int slot, const std::string &file) override { return velko::sound_load(slot, file); }
    int free_slot(int slot) override { return velko::sound_release(slot); }
    int stop(int slot) override { return velko::sound_stop(slot); }
    int play(int slot) override { return velko::sound_play(slot); }
    int set_volume(int slot, int volume) override { return velko::sound_set_volume(slot, volume); }
    int set_pan(int slot, int pan) override { return velko::sound_set_pan(slot, pan); }
    int set_frequency(int slot, int frequency) override { return velko::sound_set_frequency(slot, frequency); }
    int init() override { return velko::sound_init(); }
    int terminate() override { return velko::sound_terminate(); }
    int list() override { return velko::sound_list(); }
};

}  // namespace

void sound_output_attach() {
    // Static because audio_output() is given only the address, so the object must outlive this
    // call. Calling again stores the same address.
    static SlotAudio audio;
    audio_output() = &audio;
}
