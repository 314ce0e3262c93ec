// The slot table and the mixer thread's state. Only sound_slots.cpp and
// the test-support library (links/testing) include this: the rest of the
// program goes through sound_slots.h.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "links/sound/sound_slots.h"
#include "links/sound/wave_file.h"

namespace velko {

// Where the mixed 16-bit stereo periods go.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual bool write(const int16_t *stereo, size_t frames) = 0;
};


// A loaded sound.
struct SoundSlot {
    std::string file;
    WaveFormat format;
    std::vector<float> left, right;  // the samples, -1..1
    int volume = 0, pan = 0, frequency = 0;
    double position = 0;
    bool playing = false;
};

struct SoundMixer {
    std::mutex lock;
    std::condition_variable wake;
    std::unique_ptr<SoundSlot> slots[kSoundSlots];
    std::unique_ptr<SoundSink> sink;
    std::thread thread;
    bool started = false, quit = false;
    std::atomic<size_t> written{0};
    ~SoundMixer() {
        if (!thread.joinable()) return;
        {
            std::lock_guard<std::mutex> hold(lock);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }
};
SoundMixer &sound_mixer();

}  // namespace velko
