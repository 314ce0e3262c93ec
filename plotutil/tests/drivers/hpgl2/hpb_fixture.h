// The HP-GL/2 driver writing into a capture of its output: every piece the
// buffer hands on, in order, with its size.
#pragma once
#include <string>
#include <vector>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/rtl_raster.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

inline std::string &hpb_captured() {
    static std::string bytes;
    return bytes;
}

inline std::vector<int> &hpb_pieces() {
    static std::vector<int> sizes;
    return sizes;
}

inline void hpb_capture(int count, const char *bytes) {
    hpb_captured().append(bytes, size_t(count));
    hpb_pieces().push_back(count);
}

class HpbFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        hpb_state_reset();
        rtl_accumulators_reset();
        hpb_captured().clear();
        hpb_pieces().clear();
        previous_ = hpb_set_sink(hpb_capture);
    }
    void TearDown() override {
        rtl_end();
        hpb_set_sink(previous_);
        hpb_state_reset();
        rtl_accumulators_reset();
        DeviceFixture::TearDown();
    }
    // Everything sent so far, with the buffer flushed.
    std::string sent() {
        hpb_flush();
        return hpb_captured();
    }
    // What the calls since the last clear() put out.
    void clear() {
        hpb_flush();
        hpb_captured().clear();
        hpb_pieces().clear();
    }
    // The device opened as the plot start opens it.
    void open_plot(int quality = -1) {
        plot_settings().quality = quality;
        const int zero = 0, centimetres = 1;
        hpb_init_f(&zero, &zero, &zero, &centimetres, &zero);
        clear();
    }
    HpbSink previous_ = nullptr;
};

// Bytes written as text with escapes: ESC as "<1b>" and so on.
inline std::string bytes_of(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += char(b);
    return s;
}
