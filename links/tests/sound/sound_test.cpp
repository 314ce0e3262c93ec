// Wave files and the sound slots played on the null sink.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/sound/sound_slots.h"
#include "links/testing/sound_testing.h"
#include "links/sound/wave_file.h"

namespace {

using namespace velko;

std::string le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
    return s;
}

// A wave file of the format tag with frames of 16-bit mono samples; the
// data chunk's size field can claim more than is there.
std::string wave(uint16_t tag, uint32_t frames, uint32_t claimed_extra = 0) {
    std::string fmt = le(tag, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2);
    if (tag != 1) fmt += le(2, 2) + "xy";
    std::string data(frames * 2, '\x10');
    std::string body = "WAVE" + std::string("fmt ") + le(uint32_t(fmt.size()), 4) + fmt + "data" +
                       le(uint32_t(data.size()) + claimed_extra, 4) + data;
    return "RIFF" + le(uint32_t(body.size()), 4) + body;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        vel_putenv("SOUND_DEVICE=null");
        char pattern[] = "/tmp/soundtestXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        write("Tone.wav", wave(1, 1000));
        write("packed.wav", wave(2, 100));
        write("short.wav", wave(1, 100, 50));
    }
    void TearDown() override {
        sound_terminate();
        settings_reset();
        for (const char *f : {"Tone.wav", "packed.wav", "short.wav"}) std::remove((folder_ + "/" + f).c_str());
        rmdir(folder_.c_str());
    }
    void write(const std::string &name, const std::string &bytes) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }
    static bool wait_until_done(int slot) {
        for (int i = 0; i < 500 && sound_playing(slot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !sound_playing(slot);
    }
    std::string folder_;
};

TEST_F(SoundTest, ReaderCodes) {
    WaveFormat f;
    std::vector<uint8_t> samples;
    EXPECT_EQ(wave_read(folder_ + "/Tone.wav", &f, &samples), kWaveOk);
    EXPECT_EQ(samples.size(), 2000u);
    EXPECT_EQ(f.rate, 22050u);
    EXPECT_EQ(wave_read(folder_ + "/short.wav", &f, &samples), kWaveCorrupt);
    EXPECT_EQ(wave_read(folder_ + "/packed.wav", &f, nullptr), kWaveOk);
    EXPECT_EQ(f.extra, "xy");
    EXPECT_EQ(wave_is_pcm(folder_ + "/packed.wav"), 0);
    EXPECT_EQ(wave_read(folder_ + "/none.wav", &f, nullptr), kWaveCannotOpen);
    write("riff.wav", "RIFX0000WAVE");
    EXPECT_EQ(wave_read(folder_ + "/riff.wav", &f, nullptr), kWaveNotWave);
    std::remove((folder_ + "/riff.wav").c_str());
}

TEST_F(SoundTest, PlayingCountsEveryFrame) {
    OutputCapture out;
    EXPECT_EQ(sound_load(0, folder_ + "/Tone"), 0) << "not started yet";
    ASSERT_EQ(sound_init(), 1) << out.text();
    ASSERT_EQ(sound_load(0, folder_ + "/Tone"), 1) << out.text();
    ASSERT_EQ(sound_play(0), 1);
    ASSERT_TRUE(wait_until_done(0));
    EXPECT_EQ(sound_frames_played(0), 1000u);
    // Played at twice the file's rate, the 1000 frames fill about 500 of
    // the mixer's.
    const size_t before = sound_frames_written();
    ASSERT_EQ(sound_set_frequency(0, 88200), 1);
    ASSERT_EQ(sound_play(0), 1);
    ASSERT_TRUE(wait_until_done(0));
    EXPECT_EQ(sound_frames_played(0), 1000u);
    EXPECT_LE(sound_frames_written() - before, 1024u);
    EXPECT_EQ(out.text(), "Error, DirectSound is not initialised yet\n");
}

TEST_F(SoundTest, RefusalsSayWhy) {
    ASSERT_EQ(sound_init(), 1);
    const std::string packed = folder_ + "/packed", cut = folder_ + "/short";
    const struct {
        std::function<int()> run;
        std::string lines;
    } cases[] = {
        {[&] { return sound_load(1, packed); },
         "Error, the format is not WAVE_FORMAT_PCM\nError, the file " + packed + ".wav is not a valid format"},
        {[&] { return sound_load(1, cut); }, "Error, reading the file " + cut + ".wav "},
        {[&] { return sound_load(16, cut); }, "(E) The sound slot 16 is outside 0..15"},
        {[&] { return sound_set_volume(2, -100); }, "Error, the sound buffer 3 does not exist"},
        {[&] { return sound_load(1, folder_ + "/Tone") + sound_load(1, folder_ + "/Tone") - 1; },
         "Error, sound 2 already allocated"},
        {[&] { return sound_init(); }, "Error, DirectSound is already initialised"},
    };
    for (const auto &c : cases) {
        OutputCapture out;
        EXPECT_EQ(c.run(), 0) << c.lines;
        EXPECT_EQ(out.text(), c.lines + "\n");
    }
}

}  // namespace
