// The cloth table and the frame buffer without a graphics window: records,
// numbers, refusals, inquiries; frames loaded, inserted and played in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "images/image_files.h"
#include "kernel/messages/output.h"
#include "rasters/cloth_table.h"
#include "kernel/state/settings.h"
#include "rasters/frame_sequence.h"
#include "rasters/raster_display.h"
#include "rasters/testing/rasters_testing.h"

namespace {

// Gives each test an own temporary folder for its picture files. The cloth table and the frame
// buffer outlive a test, so both are emptied afterwards and every test starts with no cloths and
// no frames. Tests write their pictures with raster() and name files through path().
class RasterFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the folder's real name over the X's.
        char pattern[] = "/tmp/velko-rasters-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        cloth_reset();
        frames_free();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string &name) const { return dir_ + "/" + name; }
    // An 8-bit raster file of w x h pixels, every pixel the value.
    std::string raster(const std::string &name, unsigned w, unsigned h, unsigned char value) const {
        ImageRecord *im = image_create_mapped(w, h, 8);
        im->used = 256;
        // A grey ramp: 257 stretches 0..255 over the 16-bit range (255 x 257 = 65535), so a pixel
        // of value v shows grey v.
        for (int k = 0; k < 256; ++k) im->red[k] = im->green[k] = im->blue[k] = static_cast<unsigned short>(k * 257);
        for (unsigned k = 0; k < w * h; ++k) im->data[k] = value;
        // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(image_write_file_type(kImageFileRaster, path(name).c_str(), im));
        image_free(im);
        return path(name);
    }
    std::string dir_;
};

}  // namespace

TEST_F(RasterFolder, CreatesNumberedClothsAndRefusesTakenSlots) {
    const std::string file = raster("a.ras", 8, 4, 7);
    const double at[3] = {10, 20, 0};
    int n = -1;
    // With -1 the table picks the slot and hands its number back through n; a number of 1 or more
    // asks for that very slot.
    ASSERT_EQ(cloth_create(2, "a.ras", file, 3, 1, at, 2.0, 5, 1, &n), 0);
    EXPECT_EQ(n, 1);
    int three = 3;
    ASSERT_EQ(cloth_create(1, "a.ras", file, 3, 1, at, 1.0, 5, 1, &three), 0);
    // Only cloths 1 and 3 exist, so the count is the highest number in use and not a tally.
    EXPECT_EQ(cloth_count(), 3);
    {
        // Collects the printed messages, for this block only, so that the refusal's text can be
        // compared.
        OutputCapture out;
        int again = 3;
        EXPECT_EQ(cloth_create(1, "a.ras", file, 3, 1, at, 1.0, 5, 1, &again), -1);
        EXPECT_EQ(out.text(), "\n The cloths number 3 is already created\n");
        int beyond = 17;
        EXPECT_EQ(cloth_create(1, "a.ras", file, 3, 1, at, 1.0, 5, 1, &beyond), -1);
        // The number is left open here, so the absent file alone causes the refusal.
        int missing = -1;
        EXPECT_EQ(cloth_create(1, "b.ras", path("b.ras"), 3, 1, at, 1.0, 5, 1, &missing), -1);
    }
    EXPECT_EQ(cloth_at(2), nullptr);
    // Slots 1 and 3 are taken, so this fills the rest, slot 2 included. It also shows that the
    // refused calls above used up no slot.
    for (int k = 0; k < kClothSlots - 2; ++k) {
        int next = -1;
        ASSERT_EQ(cloth_create(1, "a.ras", file, 3, 1, at, 1.0, 5, 1, &next), 0);
    }
    int full = -1;
    // With the table full the call fails and leaves the caller's number at -1.
    EXPECT_EQ(cloth_create(1, "a.ras", file, 3, 1, at, 1.0, 5, 1, &full), -1);
    EXPECT_EQ(full, -1);
}

TEST_F(RasterFolder, InquiriesGiveTheClothsValues) {
    const std::string file = raster("a.ras", 8, 4, 7);
    const double at[3] = {10, 20, 3};
    int n = 4;
    // Viewport 2, scale 2, pen 5 and mode 3 go in here; the inquiries below must give them back.
    ASSERT_EQ(cloth_create(2, "a.ras", file, 3, 1, at, 2.0, 5, 3, &n), 0);
    double v[23];
    ASSERT_TRUE(cloth_get_numbers(4, v));
    EXPECT_EQ(v[0], 5);   // pen
    EXPECT_EQ(v[1], 3);   // mode
    EXPECT_EQ(v[2], 2);   // scale
    EXPECT_EQ(v[9], 1);   // visible
    EXPECT_EQ(v[13], 0);  // not in viewport 1
    EXPECT_EQ(v[14], 1);  // in viewport 2
    double corners[2][3];
    ASSERT_TRUE(cloth_get_points(4, corners));
    // The far corner is the origin plus the image size times the scale: 10 + 8 x 2 = 26 across and
    // 20 + 4 x 2 = 28 up, with z unchanged.
    EXPECT_EQ(corners[1][0], 10 + 8 * 2);
    EXPECT_EQ(corners[1][1], 20 + 4 * 2);
    EXPECT_EQ(corners[1][2], 3);
    std::string name, kind;
    ASSERT_TRUE(cloth_get_texts(4, &name, &kind));
    EXPECT_EQ(name, "a.ras");
    EXPECT_EQ(kind, "raster");
    EXPECT_FALSE(cloth_get_numbers(5, v));
    // name still holds "a.ras" from the call before, so the next check proves that a failed
    // inquiry clears it.
    EXPECT_FALSE(cloth_get_texts(0, &name, &kind));
    EXPECT_TRUE(name.empty());
    // Hiding every cloth without a viewport keeps the viewport flags.
    cloth_show(0, -1, false);
    EXPECT_EQ(cloth_at(4)->visible, 0);
    EXPECT_EQ(cloth_at(4)->shown[1], 1);
    // Naming viewport 2 clears that viewport's flag, which is shown[1] because the flags count
    // from 0.
    cloth_show(2, 4, false);
    EXPECT_EQ(cloth_at(4)->shown[1], 0);
    cloth_delete(-1);
    EXPECT_EQ(cloth_count(), 0);
}

TEST_F(RasterFolder, FramesLoadInsertAndPlayInOrder) {
    OutputCapture quiet;
    // File k has grey 10 x k, which tells the frames apart later; frame 2 is only 3 pixels wide,
    // for the narrow case.
    for (int k = 1; k <= 5; ++k) raster("f" + std::to_string(k) + ".ras", k == 2 ? 3 : 4, 4, static_cast<unsigned char>(10 * k));
    ASSERT_EQ(frames_load(1, 3, 4, 4, path("f")), 0);
    const FrameBuffer &b = frame_buffer();
    // The grey of a pixel through the sequence's one map.
    auto grey = [&b](size_t at) { return b.map[b.pixels[at]] >> 8; };
    // Three frames of 4 x 4 pixels, 16 bytes each.
    EXPECT_EQ(b.pixels.size(), 48u);
    // A narrower frame fills the left part of its slot (the rest index 0).
    EXPECT_NEAR(grey(16 + 2), 20, 2);  // raster files keep colours in whole percents
    // The second slot starts at byte 16, and column 3 lies just right of the narrow frame.
    EXPECT_EQ(b.pixels[16 + 3], 0);
    // Position 1 puts the new frames after the first one, so the files now stand in the order 1,
    // 4, 5, 2, 3.
    ASSERT_EQ(frames_add(4, 5, 1, path("f")), 0);
    ASSERT_EQ(b.count, 5);
    const unsigned char order[5] = {10, 40, 50, 20, 30};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(grey(size_t(k) * 16), order[k], 2) << k;
    ASSERT_EQ(frames_play_range(2, 4, 0, false), 0);
    EXPECT_EQ(frames_last_played(), (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(frames_play_range(0, 0, 0, true), 0);
    // The record holds slot numbers: file numbers would read 3, 2, 5, 4, 1 here.
    EXPECT_EQ(frames_last_played(), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(frames_play_range(2, 1, 0, false), -1);
    // A refused play also empties the record, so the frames of the earlier play are not taken for
    // its own.
    EXPECT_TRUE(frames_last_played().empty());
}

TEST_F(RasterFolder, FrameSizesAndFilesAreCheckedBeforeAnyBuffer) {
    OutputCapture out;
    raster("g1.ras", 4, 4, 1);
    // One absent file fails the whole load, although g1 could be read. The message names g2.tga,
    // the second of the two extensions a frame may have.
    EXPECT_EQ(frames_load(1, 2, 4, 4, path("g")), -1);  // g2 is missing
    EXPECT_FALSE(frame_buffer().loaded);
    EXPECT_NE(out.text().find("Error in file type " + path("g2.tga")), std::string::npos);
    // A width of 5000 is above kFrameSideMax, and the frame number 9000 below is above
    // kFrameNumberMax.
    EXPECT_EQ(frames_load(1, 1, 5000, 4, path("g")), -1);
    EXPECT_EQ(frames_load(1, 9000, 4, 4, path("g")), -1);
    EXPECT_TRUE(frame_buffer().pixels.empty());
    // This file exists but is no raster picture, so the load fails in reading it and prints a
    // different message from the one for an absent file.
    std::system(("printf 'damaged' > '" + path("h1.ras") + "'").c_str());
    EXPECT_EQ(frames_load(1, 1, 4, 4, path("h")), -1);
    EXPECT_NE(out.text().find("Error in reading frame"), std::string::npos);
    // Range 0, 0 stands for the loaded frames, and after the failed loads there are none.
    EXPECT_EQ(frames_play_range(0, 0, 0, false), -1);
}

// A cloth's reader takes a file only under a name that ends in its own
// extension, exactly and in lower case, and says nothing when it refuses
// one: the same picture under other names makes no cloth.
TEST_F(RasterFolder, AClothsReaderTakesOnlyNamesOfItsOwnExtension) {
    ImageRecord *rgb = image_create_truecolour(4, 2);
    // The 24 bytes run from 0 to 207 without wrapping.
    for (unsigned k = 0; k < 4 * 2 * 3; ++k) rgb->data[k] = static_cast<unsigned char>(k * 9);
    ASSERT_TRUE(image_write_file_type(kImageFileTiff, path("p.tif").c_str(), rgb));
    ASSERT_TRUE(image_write_file_type(kImageFileJpeg, path("p.jpg").c_str(), rgb));
    image_free(rgb);
    raster("p.ras", 4, 2, 9);
    const struct {
        const char *file, *copy;
        int reader;
        bool taken;
    } cases[] = {
        {"p.ras", "p.ras", kImageFileRaster, true}, {"p.ras", "p.RAS", kImageFileRaster, false},
        {"p.ras", "p.raster", kImageFileRaster, false}, {"p.ras", "ras", kImageFileRaster, false},
        {"p.tif", "p.tif", kImageFileTiff, true},   {"p.tif", "p.tiff", kImageFileTiff, false},
        {"p.tif", "p.TIF", kImageFileTiff, false},  {"p.jpg", "p.jpg", kImageFileJpeg, true},
        {"p.jpg", "p.jpeg", kImageFileJpeg, false}, {"p.ras", "p.tga.ras", kImageFileRaster, true},
    };
    // Each copy has the same bytes as its source, so the name alone decides. Only the last
    // extension counts (p.tga.ras is taken), and "ras" without its dot is refused.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copy);
        // The copy is skipped when both names are the same, since cp fails on a file copied onto
        // itself.
        if (std::string(c.copy) != c.file) {
            ASSERT_EQ(std::system(("cp '" + path(c.file) + "' '" + path(c.copy) + "'").c_str()), 0);
        }
        // Made anew for each case, so the text checked is from this load alone.
        OutputCapture out;
        ImageRecord *image = raster_load_for_display(c.reader, path(c.copy).c_str());
        EXPECT_EQ(image != nullptr, c.taken);
        if (image) {
            EXPECT_EQ(image->width, 4u);
            EXPECT_EQ(image->height, 2u);
        } else {
            EXPECT_EQ(out.text(), "");
        }
        image_free(image);
    }
}

TEST_F(RasterFolder, TrueColourIsReducedOnlyWhenAskedFor) {
    ImageRecord *rgb = image_create_truecolour(6, 4);
    for (unsigned k = 0; k < 6 * 4 * 3; ++k) rgb->data[k] = static_cast<unsigned char>(k * 7);
    ASSERT_TRUE(image_write_file_type(kImageFileTiff, path("c.tif").c_str(), rgb));
    image_free(rgb);
    // Loaded before the setting is made, to show that true colour is otherwise kept.
    ImageRecord *kept = raster_load_for_display(kImageFileTiff, path("c.tif").c_str());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->kind, unsigned(kImageTrueColour));
    // Written in lower case on purpose: the comparison with "OFF" ignores case.
    vel_putenv("VOZI_DIBTRUE=off");
    ImageRecord *reduced = raster_load_for_display(kImageFileTiff, path("c.tif").c_str());
    // Reset before the assertions, because a fatal one would leave the test with the setting still
    // in force for those that follow.
    settings_reset();
    ASSERT_NE(reduced, nullptr);
    EXPECT_EQ(reduced->kind, unsigned(kImageMapped));
    EXPECT_EQ(raster_load_for_display(7, path("c.tif").c_str()), nullptr);  // no such reader
    image_free(kept);
    image_free(reduced);
    // Cloth modes to transfer codes, and the tolerance from a percent.
    const int codes[] = {11, 11, 13, 14, 10, 3, 12, 6, 4, 9, 5, 11};
    // Modes 0 and 11 lie just outside 1..10 and must both fall back to copy, 11.
    for (int mode = 0; mode <= 11; ++mode) EXPECT_EQ(raster_transfer_of_mode(mode), codes[mode]) << mode;
    raster_set_colour_tolerance(6);
    // 6 x 2.55 + 0.5 is 15.8, cut to 15.
    EXPECT_EQ(raster_display_state().tolerance, 15);
    raster_set_colour_tolerance(100);
    EXPECT_EQ(raster_display_state().tolerance, 255);
    raster_set_colour_tolerance(6);  // the start-up value again
    // A half goes away from zero, so -2.5 gives -3 and not -2; the next value is beyond int and
    // stops at the limit.
    EXPECT_EQ(nearest_int(-2.5), -3);
    EXPECT_EQ(nearest_int(1e12), 2147483647);
}
