// The SOUND workers against a recording audio seam: sound numbers 1..16
// address slots 0..15, the last request wins, refused values change
// nothing, and a request without an accepted number reaches no slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gui/sound_statement.h"

namespace {

// Each override writes its call as one string, name first and then the arguments, and returns 1,
// so a test can compare exactly what reached the audio seam and in what order.
class Recorder : public AudioOutput {
public:
    std::vector<std::string> calls;
    int record(const std::string &call) {
        calls.push_back(call);
        return 1;
    }
    int load(int slot, const std::string &f) override { return record("load " + std::to_string(slot) + " " + f); }
    int free_slot(int slot) override { return record("free " + std::to_string(slot)); }
    int stop(int slot) override { return record("stop " + std::to_string(slot)); }
    int play(int slot) override { return record("play " + std::to_string(slot)); }
    int set_volume(int slot, int v) override { return record("volume " + std::to_string(slot) + " " + std::to_string(v)); }
    int set_pan(int slot, int v) override { return record("pan " + std::to_string(slot) + " " + std::to_string(v)); }
    int set_frequency(int slot, int v) override {
        return record("frequency " + std::to_string(slot) + " " + std::to_string(v));
    }
    int init() override { return record("init"); }
    int terminate() override { return record("terminate"); }
    int list() override { return record("list"); }
};

class SoundStatement : public ::testing::Test {
protected:
    Recorder recorder;
    AudioOutput *saved = nullptr;
    void SetUp() override {
        // audio_output() gives a reference to the shared pointer, so assigning through it
        // redirects the workers. The recorder dies with the fixture, and TearDown must put the
        // saved pointer back or the seam would be left pointing at a destroyed object.
        saved = audio_output();
        audio_output() = &recorder;
    }
    void TearDown() override { audio_output() = saved; }
};

TEST_F(SoundStatement, RequestsReachTheirSlots) {
    // Number 16 maps to slot 15, the upper end. Number 17 is refused, so its play request calls
    // nothing, while request 12 gets through as "list" with no number given at all.
    struct Step {
        double number;
        int request;  // 0 none beyond the number (load), else the request word
        double value;
        const char *call;
    } steps[] = {
        {1, -1, 0, "load 0 bell.wav"},      {16, 2, 0, "play 15"},         {3, 3, -2000, "volume 2 -2000"},
        {4, 4, 500, "pan 3 500"},           {5, 5, 22050, "frequency 4 22050"},
        {17, 2, 0, nullptr},                {0, 12, 0, "list"},
    };
    for (const Step &s : steps) {
        recorder.calls.clear();
        // The gst_sound_ calls collect one statement in state that outlives them, and apply acts
        // on it, so each step starts from a reset.
        gst_sound_reset();
        if (s.number) gst_sound_number(s.number);
        // The name is given in every step, but only the row with request -1 ends in a load: a
        // request made after the name replaces it. The bare "bell" arrives as "bell.wav".
        gst_sound_file("bell");
        if (s.request >= 3 && s.request <= 5) gst_sound_value(s.request, s.value);
        else if (s.request >= 0) gst_sound_request(s.request);
        gst_sound_apply();
        if (s.call) {
            ASSERT_EQ(recorder.calls.size(), 1u) << s.call;
            EXPECT_EQ(recorder.calls[0], s.call);
        } else {
            EXPECT_TRUE(recorder.calls.empty()) << s.number;
        }
    }
}

TEST_F(SoundStatement, ANameWithItsExtensionKeepsIt) {
    gst_sound_reset();
    gst_sound_number(1);
    gst_sound_file("Bell.wav");
    gst_sound_apply();
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], "load 0 Bell.wav");
}

TEST_F(SoundStatement, LastRequestWinsAndRefusedValuesChangeNothing) {
    gst_sound_reset();
    gst_sound_number(2);
    gst_sound_value(3, -2000);
    gst_sound_request(2);
    gst_sound_value(4, 20000);  // refused: the play request stays
    gst_sound_apply();
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], "play 1");
    // The volume keeps its -2000 although the later play request displaced the volume call: a
    // value that was accepted stays stored even when its request loses.
    EXPECT_EQ(sound_params().volume, -2000);
    EXPECT_EQ(sound_params().pan, 0);
}

}  // namespace
