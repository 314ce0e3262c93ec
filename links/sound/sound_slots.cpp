// The slot table and the mixer: each playing slot is read at its own
// frequency (nearest sample), scaled by its volume and pan, and summed into
// 16-bit stereo periods that the sink takes. The mixer thread sleeps while
// nothing plays.
#include "links/sound/sound_slots.h"
#include "links/sound/sound_mixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/sound/alsa_library.h"
#include "links/sound/wave_file.h"

namespace velko {
namespace {

using Sink = SoundSink;
using Slot = SoundSlot;
using Mixer = SoundMixer;

// Frames mixed in one pass, about 11.6 ms at 44100 a second. A change to a slot is heard from the
// next pass on.
constexpr size_t kPeriod = 512;

class NullSink : public Sink {
public:
    // Returns at once, so with this sink the mixer runs as fast as it can compute and not at the
    // speed of the sound.
    bool write(const int16_t *, size_t) override { return true; }
};

class AlsaSink : public Sink {
public:
    // Draining waits until the frames already queued have been played; closing first would cut off
    // the end. A device that never opened leaves pcm_ null.
    ~AlsaSink() override {
        if (pcm_) {
            snd_pcm_drain(pcm_);
            snd_pcm_close(pcm_);
        }
    }
    bool open(const std::string &device) {
        // No library, no device: the caller goes on as without a sound card.
        if (!sound_library_ready(nullptr)) return false;
        if (snd_pcm_open(&pcm_, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
            // Keeps the destructor from draining and closing a device that was not opened.
            pcm_ = nullptr;
            return false;
        }
        // Two channels, ALSA's own resampling allowed, and a latency of 100000 microseconds. If
        // the device refuses these, pcm_ stays set and the destructor closes it.
        return snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 2, kMixRate, 1,
                                  100000) >= 0;
    }
    bool write(const int16_t *stereo, size_t frames) override {
        // ALSA may take fewer frames than offered, so the rest is offered again. One frame is two
        // int16_t values, hence the pointer moves by 2 * n.
        while (frames > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, stereo, frames);
            // After an underrun or a suspend that ALSA can recover from, n becomes 0 and the same
            // frames are tried again; any other error ends the write.
            if (n < 0) n = snd_pcm_recover(pcm_, int(n), 1) < 0 ? -1 : 0;
            if (n < 0) return false;
            stereo += 2 * size_t(n);
            frames -= size_t(n);
        }
        return true;
    }

private:
    snd_pcm_t *pcm_ = nullptr;
};

Mixer &mixer() { return sound_mixer(); }

// Turns hundredths of a decibel into a factor: 0 gives 1, -600 about 0.5, -10000 gives 0.00001.
float gain_of(int hundredths_db) { return float(std::pow(10.0, double(hundredths_db) / 2000.0)); }

// Reads the slots, so the caller must hold the lock; the wait in mix_loop does.
bool any_playing(const Mixer &m) {
    for (const auto &s : m.slots)
        if (s && s->playing) return true;
    return false;
}

// The body of the mixer thread. It holds the lock while it reads the slots and lets it go before
// writing to the sink, so a device that blocks does not hold up sound_play or sound_stop.
void mix_loop() {
    Mixer &m = mixer();
    std::vector<float> sum(2 * kPeriod);
    std::vector<int16_t> out(2 * kPeriod);
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(m.lock);
            // The condition is tested before sleeping and after each wake, so a sound started
            // before this line is reached is not missed and a spurious wake does no harm.
            m.wake.wait(hold, [&] { return m.quit || any_playing(m); });
            if (m.quit) return;
            std::fill(sum.begin(), sum.end(), 0.0f);
            for (auto &s : m.slots) {
                if (!s || !s->playing) continue;
                const float volume = gain_of(s->volume);
                // Pan only weakens the side it moves away from: 600 leaves the right at the slot's
                // volume and brings the left to about half of it.
                const float left = volume * (s->pan > 0 ? gain_of(-s->pan) : 1.0f);
                const float right = volume * (s->pan < 0 ? gain_of(s->pan) : 1.0f);
                // Source frames passed for each output frame: a sound at 22050 steps by 0.5, so
                // each of its frames is used twice.
                const double step = double(s->frequency) / kMixRate;
                const size_t frames = s->left.size();
                for (size_t k = 0; k < kPeriod; ++k) {
                    // The fraction is dropped: position 1.5 reads frame 1.
                    const size_t at = size_t(s->position);
                    if (at >= frames) {
                        s->playing = false;
                        // Set to the exact length because the last step may overshoot: 3 frames at
                        // step 2 go 0, 2, 4 and end at 3. The rest of the period gets nothing from
                        // this slot.
                        s->position = double(frames);
                        break;
                    }
                    sum[2 * k] += left * s->left[at];
                    sum[2 * k + 1] += right * s->right[at];
                    s->position += step;
                }
            }
        }
        // Several loud sounds can add up past 1, and without the clamp the value would not fit 16
        // bits: 2.0 becomes 32767. The lock is not needed, since sum and out belong to this
        // thread.
        for (size_t i = 0; i < sum.size(); ++i)
            out[i] = int16_t(std::lround(std::clamp(sum[i], -1.0f, 1.0f) * 32767.0f));
        m.sink->write(out.data(), kPeriod);
        // Counted once the sink has returned. The counter is atomic because sound_frames_written
        // reads it without the lock.
        m.written += kPeriod;
    }
}

bool slot_in_range(int slot) {
    if (slot >= 0 && slot < kSoundSlots) return true;
    vel_printf("(E) The sound slot %d is outside 0..%d\n", slot, kSoundSlots - 1);
    return false;
}

// The slot's record, or null after the message of a missing one. The lock
// is held by the caller.
Slot *existing(int slot) {
    // The pointer returned is good only while the caller keeps the lock, since sound_release may
    // delete the slot after that.
    if (!slot_in_range(slot)) return nullptr;
    Slot *s = mixer().slots[slot].get();
    // Messages name the sound by the number the statement was given.
    if (!s) vel_printf("Error, the sound buffer %d does not exist\n", slot + 1);
    return s;
}

bool started_or_say() {
    if (mixer().started) return true;
    vel_printf("Error, DirectSound is not initialised yet\n");
    return false;
}

// The samples as float pairs; false for a layout that cannot be played.
bool decode(const WaveFormat &f, const std::vector<uint8_t> &data, Slot *s) {
    // Past this check a frame is 1 to 4 bytes, so the division below cannot be by zero.
    if ((f.bits != 8 && f.bits != 16) || f.channels < 1 || f.channels > 2) return false;
    const size_t bytes = f.bits / 8, frame = bytes * f.channels;
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 2 frames.
    const size_t frames = data.size() / frame;
    s->left.resize(frames);
    s->right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        float v[2] = {0, 0};
        for (size_t c = 0; c < f.channels; ++c) {
            const uint8_t *p = data.data() + i * frame + c * bytes;
            // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0. 16-bit
            // samples are signed, low byte first: the bytes 00 80 (hex) are -32768 and become -1.
            v[c] = bytes == 1 ? (float(p[0]) - 128.0f) / 128.0f : float(int16_t(uint16_t(p[0] | p[1] << 8))) / 32768.0f;
        }
        s->left[i] = v[0];
        // A mono sound goes to both sides, so the mixer needs no case for it.
        s->right[i] = f.channels == 2 ? v[1] : v[0];
    }
    return true;
}

}  // namespace

int sound_init() {
    Mixer &m = mixer();
    if (m.started) {
        vel_printf("Error, DirectSound is already initialised\n");
        return 0;
    }
    const std::string device = setting_text_or("SOUND_DEVICE", "default", 131);
    if (device == "null") {
        m.sink = std::make_unique<NullSink>();
    } else {
        auto alsa = std::make_unique<AlsaSink>();
        // On failure the mixer is left as it was, so sound_init can be called again.
        if (!alsa->open(device)) {
            vel_printf("Error, Failed to Initialize DirectSound object\n");
            return 0;
        }
        m.sink = std::move(alsa);
    }
    // Slots, flags and sink must be in place before the thread starts, because mix_loop uses them
    // from its first pass.
    for (auto &s : m.slots) s.reset();
    m.quit = false;
    m.written = 0;
    m.thread = std::thread(mix_loop);
    m.started = true;
    return 1;
}

// Stopping a mixer that is not running counts as done and returns 1.
int sound_terminate() {
    Mixer &m = mixer();
    if (!m.started) return 1;
    {
        std::lock_guard<std::mutex> hold(m.lock);
        // Set under the lock so that the mixer cannot test the flag, miss the change and then
        // sleep through the notify.
        m.quit = true;
    }
    m.wake.notify_all();
    // The join comes before the slots and the sink are deleted, since the thread uses both until
    // it returns.
    m.thread.join();
    for (auto &s : m.slots) s.reset();
    m.sink.reset();
    m.started = false;
    return 1;
}

// The lock is taken twice, to test the slot and to fill it, and is free while the file is read, so
// other sounds play on meanwhile.
int sound_load(int slot, const std::string &file) {
    Mixer &m = mixer();
    if (!started_or_say() || !slot_in_range(slot)) return 0;
    {
        std::lock_guard<std::mutex> hold(m.lock);
        if (m.slots[slot]) {
            vel_printf("Error, sound %d already allocated\n", slot + 1);
            return 0;
        }
    }
    // The name keeps its case; the one resolver finds the file's spelling.
    const std::string name = name_with_default_extension(file, ".wav");
    const std::string path = layer_host_path(name);
    WaveFormat format;
    // A file that parses but is not PCM gets two messages; one that cannot be read as a wave file
    // gets only the second.
    if (!wave_is_pcm(path)) {
        if (wave_read(path, &format, nullptr) == kWaveOk) vel_printf("Error, the format is not WAVE_FORMAT_PCM\n");
        vel_printf("Error, the file %s is not a valid format\n", name.c_str());
        return 0;
    }
    // Built outside the table and moved in when complete, so the mixer never sees a half-filled
    // slot.
    auto s = std::make_unique<Slot>();
    s->file = name;
    std::vector<uint8_t> data;
    if (wave_read(path, &s->format, &data) != kWaveOk) {
        vel_printf("Error, reading the file %s \n", name.c_str());
        return 0;
    }
    if (!decode(s->format, data, s.get())) {
        vel_printf("Error, creating the sound buffer\n");
        vel_printf("[The specified wave format is not supported]\n");
        vel_printf("Error in import, creating the sound buffer \n");
        return 0;
    }
    // At first a sound plays at the rate of its file; sound_set_frequency can change that.
    s->frequency = int(s->format.rate);
    std::lock_guard<std::mutex> hold(m.lock);
    m.slots[slot] = std::move(s);
    return 1;
}

// Deleting under the lock keeps the mixer from reading the samples as they go. A sound still
// playing is cut off.
int sound_release(int slot) {
    if (!started_or_say()) return 0;
    std::lock_guard<std::mutex> hold(mixer().lock);
    if (!existing(slot)) return 0;
    mixer().slots[slot].reset();
    return 1;
}

int sound_play(int slot) {
    if (!started_or_say()) return 0;
    {
        std::lock_guard<std::mutex> hold(mixer().lock);
        Slot *s = existing(slot);
        if (!s) return 0;
        // A sound that is already playing starts again from its first frame.
        s->position = 0;
        s->playing = true;
    }
    // Wakes a mixer asleep because nothing played; the lock is already released, so it can go on
    // at once.
    mixer().wake.notify_all();
    return 1;
}

int sound_stop(int slot) {
    if (!started_or_say()) return 0;
    std::lock_guard<std::mutex> hold(mixer().lock);
    Slot *s = existing(slot);
    if (!s) return 0;
    // The position stays where it was, but sound_play sets it to 0, so there is no resuming.
    s->playing = false;
    return 1;
}

int sound_set_volume(int slot, int volume) {
    std::lock_guard<std::mutex> hold(mixer().lock);
    Slot *s = existing(slot);
    if (!s) return 0;
    // Volume only weakens: 0 is the sound as loaded and -10000 is 100 dB below it.
    s->volume = std::clamp(volume, -10000, 0);
    return 1;
}

int sound_set_pan(int slot, int pan) {
    std::lock_guard<std::mutex> hold(mixer().lock);
    Slot *s = existing(slot);
    if (!s) return 0;
    // Negative values move the sound to the left, positive ones to the right.
    s->pan = std::clamp(pan, -10000, 10000);
    return 1;
}

int sound_set_frequency(int slot, int frequency) {
    std::lock_guard<std::mutex> hold(mixer().lock);
    Slot *s = existing(slot);
    if (!s) return 0;
    // The lower bound keeps the step above zero, so a playing sound always reaches its end. The
    // position is kept, so a playing sound changes pitch without a jump.
    s->frequency = std::clamp(frequency, 100, 100000);
    return 1;
}

int sound_list() {
    std::lock_guard<std::mutex> hold(mixer().lock);
    for (int i = 0; i < kSoundSlots; ++i)
        if (const Slot *s = mixer().slots[i].get()) vel_printf(" sound %d: %s, %zu frames\n", i + 1, s->file.c_str(), s->left.size());
    return 1;
}

// Created at the first call. Its destructor stops and joins a thread that still runs when the
// program exits.
SoundMixer &sound_mixer() {
    static Mixer m;
    return m;
}

}  // namespace velko
