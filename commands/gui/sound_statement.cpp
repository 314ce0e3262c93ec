// The SOUND statement's block, its checks and its dispatch to the audio
// seam, with the seam's default that has no audio library behind it.
#include "commands/gui/sound_statement.h"

#include "cmdlang/messages/message_lines.h"
#include "kernel/file_layer/file_names.h"

namespace {

// No audio library is chosen for this build: every request says so.
class NoAudio : public AudioOutput {
    static int refuse() {
        cmd_report_line("Sound is not available: no audio library is built in", kSeverityError, 0, 0, 1, 0);
        return 0;
    }

public:
    int load(int, const std::string &) override { return refuse(); }
    int free_slot(int) override { return refuse(); }
    int stop(int) override { return refuse(); }
    int play(int) override { return refuse(); }
    int set_volume(int, int) override { return refuse(); }
    int set_pan(int, int) override { return refuse(); }
    int set_frequency(int, int) override { return refuse(); }
    int init() override { return refuse(); }
    int terminate() override { return refuse(); }
    int list() override { return refuse(); }
};

void refuse(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

}  // namespace

SoundParams &sound_params() {
    static SoundParams p;
    return p;
}

AudioOutput *&audio_output() {
    static NoAudio none;
    static AudioOutput *output = &none;
    return output;
}

void gst_sound_reset(void) { sound_params() = SoundParams(); }

void gst_sound_number(double n) {
    if (n < 1 || n > 16) {
        refuse("index out of range");
        sound_params().refused = true;
        return;
    }
    sound_params().sound = int(n);
}

void gst_sound_value(int request, double v) {
    SoundParams &p = sound_params();
    const double low = request == 3 ? -10000 : request == 4 ? -10000 : 100;
    const double high = request == 3 ? 0 : request == 4 ? 10000 : 100000;
    if (v < low || v > high) {
        refuse("value out of range");
        return;
    }
    (request == 3 ? p.volume : request == 4 ? p.pan : p.frequency) = int(v);
    p.request = request;
}

void gst_sound_file(const char *name) { sound_params().file = name; }

void gst_sound_request(int request) { sound_params().request = request; }

int gst_sound_apply(void) {
    const SoundParams &p = sound_params();
    AudioOutput &out = *audio_output();
    // Sound numbers 1..16 use slots 0..15; a number never accepted (0)
    // addresses no slot.
    const int slot = p.sound - 1;
    const bool needs_slot = p.request <= 5;
    if (needs_slot && slot < 0) {
        if (!p.refused) refuse("index out of range");
        return 0;
    }
    switch (p.request) {
        // ".wav" only when the name has no extension of its own.
        case -1: return out.load(slot, velko::name_with_default_extension(p.file, ".wav"));
        case 0: return out.free_slot(slot);
        case 1: return out.stop(slot);
        case 2: return out.play(slot);
        case 3: return out.set_volume(slot, p.volume);
        case 4: return out.set_pan(slot, p.pan);
        case 5: return out.set_frequency(slot, p.frequency);
        case 10: return out.init();
        case 11: return out.terminate();
        case 12: return out.list();
        default: return 0;
    }
}
