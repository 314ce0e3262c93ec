// BMP files: read in both row orders, shown centred or clipped to an area,
// refused whole when damaged, and loaded as pattern bitmaps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/pixel_ops.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/bitmaps/bmp_file.h"
#include "gwin/tests/offscreen_fixture.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const std::string kFourByTwo = std::string(VELKO_TEST_DATA) + "/four_by_two.bmp";
constexpr uint32_t kYellow = 0xFFFF00;

std::vector<unsigned char> file_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files written, removed when the test program ends.
struct TempFiles {
    std::vector<std::string> paths;
    ~TempFiles() {
        for (const std::string &p : paths) std::remove(p.c_str());
    }
} temp_files;

std::string write_temp(const std::vector<unsigned char> &bytes, const char *name) {
    // The process id keeps the files of test programs run at once apart.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    temp_files.paths.push_back(path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

class BmpFile : public OffscreenTest {};

TEST_F(BmpFile, ABottomUpFileReadsTopRowFirst) {
    Surface s = read_bmp_file(kFourByTwo.c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(surface_pixel(s.get(), 0, 0), kRed);
    EXPECT_EQ(surface_pixel(s.get(), 1, 0), kGreen);
    EXPECT_EQ(surface_pixel(s.get(), 2, 0), kBlue);
    EXPECT_EQ(surface_pixel(s.get(), 3, 0), kWhite);
    EXPECT_EQ(surface_pixel(s.get(), 0, 1), kYellow);
    // The same file stored top-down (negative height) reads the same.
    std::vector<unsigned char> b = file_bytes(kFourByTwo);
    const int height = -2;
    std::memcpy(&b[22], &height, 4);
    std::vector<unsigned char> swapped(b.begin(), b.begin() + 54);
    swapped.insert(swapped.end(), b.begin() + 54 + 12, b.end());
    swapped.insert(swapped.end(), b.begin() + 54, b.begin() + 54 + 12);
    Surface t = read_bmp_file(write_temp(swapped, "top_down.bmp").c_str());
    ASSERT_TRUE(t);
    EXPECT_EQ(surface_pixel(t.get(), 0, 0), kRed);
    EXPECT_EQ(surface_pixel(t.get(), 3, 1), kYellow);
}

TEST_F(BmpFile, DamagedFilesGiveNoBitmap) {
    const std::vector<unsigned char> good = file_bytes(kFourByTwo);
    ASSERT_EQ(good.size(), 78u);
    struct Damage {
        const char *what;
        size_t at;
        std::vector<unsigned char> bytes;
        size_t cut;  // keep this many bytes (0: all)
    } cases[] = {
        {"magic", 0, {'X'}, 0},
        {"cut short", 0, {}, 70},
        {"header only", 0, {}, 20},
        {"bits past the end", 10, {60}, 0},
        {"huge width", 18, {0xFF, 0xFF, 0x00, 0x00}, 0},
        {"zero height", 22, {0, 0, 0, 0}, 0},
        {"16 bits", 28, {16}, 0},
        {"compressed", 30, {1}, 0},
    };
    for (const Damage &d : cases) {
        std::vector<unsigned char> b = good;
        for (size_t i = 0; i < d.bytes.size(); ++i) b[d.at + i] = d.bytes[i];
        if (d.cut) b.resize(d.cut);
        EXPECT_FALSE(read_bmp_file(write_temp(b, "damaged.bmp").c_str())) << d.what;
    }
    EXPECT_FALSE(read_bmp_file("/no/such/file.bmp"));
}

TEST_F(BmpFile, FileDisplayCentresOrClipsToTheArea) {
    EXPECT_EQ(GIF_fileDisplay(0, kFourByTwo.c_str(), 50, 50, nullptr), 1);
    // Centred: x 48..51, lower-left y 49 upward, so the top row is window row
    // ymax - 2 - 49 + 1.
    const int top = kYmax - 2 - 49 + 1;
    EXPECT_EQ(gwin_pixel(kTargetWindow, 48, top), kRed);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 51, top + 1), kYellow);
    EXPECT_EQ(gwin_pixel(kTargetWindow, 52, top), kBlack);
    // An area of two columns and one row keeps only that much.
    const int area[4] = {10, 11, 20, 20};  // x1, x2, y1, y2 upward
    EXPECT_EQ(GIF_fileDisplay(-2, kFourByTwo.c_str(), 10, 20, area), 1);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 10, kYmax - 20), kYellow);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 11, kYmax - 20), kYellow);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 12, kYmax - 20), kBlack);
    EXPECT_EQ(gwin_pixel(kTargetBackBuffer, 10, kYmax - 21), kBlack);
    const int away[4] = {0, 5, 0, 5};
    EXPECT_EQ(GIF_fileDisplay(0, kFourByTwo.c_str(), 80, 80, away), -1);
    EXPECT_EQ(GIF_fileDisplay(0, "/no/such/file.bmp", 80, 80, nullptr), 0);
}

TEST_F(BmpFile, PatternBitmapsComeFromBmpFilesAndGo) {
    const int handle = load_pattern_bitmap(kFourByTwo.c_str());
    ASSERT_GE(handle, 0);
    ASSERT_NE(gdi_pattern(handle), nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(gdi_pattern(handle)), 4);
    delete_pattern_bitmap(handle);
    EXPECT_EQ(gdi_pattern(handle), nullptr);
    EXPECT_EQ(load_pattern_bitmap("/no/such/file.bmp"), -1);
}

}  // namespace
