// Plot files built word by word with the record codes of the plot writer,
// and the plot state of a test (nominated files, transform, geometry and
// switches) fresh before and after each test.
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/plot/plot_writer.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

using Words = std::vector<int32_t>;

inline int32_t real(double v) {
    const float f = float(v);
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

// The units word: letters in the two high bytes, blanks below.
inline int32_t units(const char *two) {
    return int32_t((uint32_t(uint8_t(two[0])) << 24) | (uint32_t(uint8_t(two[1])) << 16) | 0x2020u);
}

inline Words header(double ex, double ey, double ox, double oy) {
    return {kPlotHeader, real(ex), real(ey), real(ox), real(oy)};
}

inline void append(Words &w, const Words &more) { w.insert(w.end(), more.begin(), more.end()); }

class PlotFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        DeviceFixture::TearDown();
    }
    static void clear() {
        plot_words_close();
        nominated_files_reset();
        plot_transform_reset();
        plot_geometry_reset();
        pen_switches_reset();
    }
    std::string path(const std::string &name) { return folder_ + "/" + name; }
    void write_words(const std::string &name, const Words &words, bool swapped = false) {
        std::ofstream out(path(name), std::ios::binary);
        for (int32_t w : words) {
            const uint32_t v = swapped ? __builtin_bswap32(uint32_t(w)) : uint32_t(w);
            out.write(reinterpret_cast<const char *>(&v), 4);
        }
    }
    // Scans the file; the answer and what was printed.
    int scan(const std::string &name, std::string *out) {
        EXPECT_TRUE(plot_words_open(path(name)));
        capture();
        const int ok = plot_file_scan();
        *out = messages();
        plot_words_close();
        return ok;
    }
    std::string run(void (*command)(), const std::string &line) {
        command_line_set(line.c_str());
        capture();
        command();
        return messages();
    }
};
