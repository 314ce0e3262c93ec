// The HP-GL driver writing into a capture (every write, in order) and
// reading its replies from a queue, as a plotter on a live line would give
// them.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

inline std::vector<std::string> &hpgl_writes() {
    static std::vector<std::string> writes;
    return writes;
}

inline std::deque<std::string> &hpgl_replies() {
    static std::deque<std::string> replies;
    return replies;
}

inline int &hpgl_reads() {
    static int count = 0;
    return count;
}

inline void hpgl_capture(const char *bytes, int count) { hpgl_writes().emplace_back(bytes, size_t(count)); }

// Online, the next queued reply (an empty one when none is queued);
// offline nothing, as the output layer does.
inline void hpgl_fake_read(char *buffer, int capacity, int *count) {
    if (plot_settings().output_mode != 1) return;
    ++hpgl_reads();
    std::string reply;
    if (!hpgl_replies().empty()) {
        reply = hpgl_replies().front();
        hpgl_replies().pop_front();
    }
    int n = int(reply.size()) < capacity - 1 ? int(reply.size()) : capacity - 1;
    reply.copy(buffer, size_t(n));
    *count = n;
}

class HpglFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        hpgl_state_reset();
        hpgl_writes().clear();
        hpgl_replies().clear();
        hpgl_reads() = 0;
        writer_ = hpgl_set_writer(hpgl_capture);
        reader_ = hpgl_set_reader(hpgl_fake_read);
        int status = 0;
        plot_settings().driver_family = 3;
        driver_banner_reset(3, &status);
    }
    void TearDown() override {
        hpgl_set_writer(writer_);
        hpgl_set_reader(reader_);
        hpgl_state_reset();
        hpgl_writes().clear();
        hpgl_replies().clear();
        DeviceFixture::TearDown();
    }
    // Everything written so far, as one text.
    static std::string sent() {
        std::string all;
        for (const std::string &w : hpgl_writes()) all += w;
        return all;
    }
    // Everything written so far and what the buffer still holds.
    static std::string sent_and_held() {
        std::string all = sent();
        const HpglState &s = hpgl_state();
        for (int i = 1; i < s.position; ++i) all += char(s.buffer[i]);
        return all;
    }
    static void clear() {
        hpgl_writes().clear();
        hpgl_state().position = 1;
    }
    // An initialisation as the plot start makes it.
    static void initialise(int handshake, float steps = 400, float x = 0, float y = 0) {
        const float origin[2] = {x, y};
        hpgl_initialise(handshake, 0, steps, ' ', origin);
    }
    HpglWriter writer_ = nullptr;
    HpglReader reader_ = nullptr;
};
