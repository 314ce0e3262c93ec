// SOUND: one request on the numbered sounds (load a wave file, play, stop,
// free, volume, pan, frequency, open or close the device, list), collected
// in a block and handed to the audio seam. No audio library is built in
// here: the seam's default answers every request with an "(E) " line.
#pragma once

#include <string>

struct SoundParams {
    int sound = 0;       // 1..16
    int volume = 0;      // -10000..0, hundredths of a decibel
    int pan = 0;         // -10000..10000
    int frequency = -1;  // 100..100000 Hz
    int request = -1;    // -1 load, 0 off, 1 stop, 2 play, 3 volume, 4 pan, 5 frequency, 10 init,
                         // 11 terminate, 12 list
    std::string file;
    bool refused = false;  // a value was refused: the request addresses no new slot
};
SoundParams &sound_params();

// The audio seam: slots 0..15 of loaded sounds. Each operation returns 1
// done or 0 failed (having printed its own "(E) " line).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int load(int slot, const std::string &wave_file) = 0;
    virtual int free_slot(int slot) = 0;
    virtual int stop(int slot) = 0;
    virtual int play(int slot) = 0;
    virtual int set_volume(int slot, int volume) = 0;
    virtual int set_pan(int slot, int pan) = 0;
    virtual int set_frequency(int slot, int frequency) = 0;
    virtual int init() = 0;
    virtual int terminate() = 0;
    virtual int list() = 0;
};
// The seam in use; replaced by a program or test that has audio output.
AudioOutput *&audio_output();

void gst_sound_reset(void);
// "sound=": 1..16, else "index out of range" and the block unchanged.
void gst_sound_number(double n);
// "volume=", "pan=", "frequency=" (request 3, 4, 5): "value out of range"
// outside their ranges.
void gst_sound_value(int request, double v);
void gst_sound_file(const char *name);
// The request words: off 0, stop 1, play 2, init 10, terminate 11, ? 12.
void gst_sound_request(int request);
// Hands the request to the seam; its result (1 done, 0 failed).
int gst_sound_apply(void);
