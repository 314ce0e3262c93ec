// The RTL raster writer and its row compression, through the HP-GL/2
// driver's output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"

namespace {

using Rtl = HpbFixture;

// Drives the raster writer with small images and compares the escape sequences it sends, byte for
// byte where the row is short enough to work out by hand. An image goes through rtl_begin, one
// rasrow per source row, and rtl_end; clear() between them drops the header so that sent() holds
// row data alone. Later tests call the threshold lookup and the row coders directly, without an
// open plot. The half-row and threshold tests depend on state the writer keeps between rows or
// images.
const std::string kEsc = "\x1b";
// Method switches handed to rtl_begin. With the entry at index 2 on, rows come out either plain or
// as method 2, the *b2m seen in the expected strings.
const int kPackBits[4] = {0, 0, 1, 0};

std::vector<unsigned char> pack(const std::vector<unsigned char> &row) {
    std::vector<unsigned char> out(2 * row.size() + 128);
    // The buffer starts larger than the packed row and is cut to the length the packer returns, so
    // a row that packs to nothing gives an empty vector.
    out.resize(size_t(rtl_pack_tiff(row.data(), int(row.size()), out.data())));
    return out;
}

TEST_F(Rtl, ABlackRowOfOneGreyPlane) {
    open_plot();
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 2400, 8, 0, 0, kPackBits, 0), 0);
    const std::vector<unsigned char> row(2400, 0);
    rasrow(row.data());
    rtl_end();
    // The 2400 pixels make 300 bytes of 0xFF. A repeat control byte n stands for 257 - n copies,
    // so 0x81, 0x81 and 0xD5 give 128 + 128 + 44 = 300.
    const std::string expected = "PE<=" + bytes_of({0xBF, 0xBF}) + ";" + kEsc + "%1A" + kEsc + "*v6W" +
                                 bytes_of({0, 0, 1, 8, 8, 8}) + kEsc + "*r2400S" + kEsc + "*t300R" + kEsc +
                                 "*r1A" + kEsc + "*b2m6W" + bytes_of({0x81, 0xFF, 0x81, 0xFF, 0xD5, 0xFF}) + "\n" +
                                 kEsc + "*rC" + kEsc + "%0B;";
    EXPECT_EQ(sent(), expected);
}

TEST_F(Rtl, NothingWithoutABeginPlotAndRefusalsSendNothing) {
    const int none[4] = {0, 0, 1, 0};
    EXPECT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 8, 8, 0, 0, none, 0), 0);
    const unsigned char row[8] = {};
    rasrow(row);
    rtl_end();
    EXPECT_EQ(sent(), "") << "the writer is not enabled before the first begin-plot sequence";
    open_plot();
    capture();
    EXPECT_EQ(rtl_begin(0, 0, 0, 0, 300, 0, 8, 8, 0, 0, none, 0), -1);
    // The limit is set through a reference and outlives the call, so it has to be put back before
    // other images are begun. A row of 50 pixels at 24 bits is 150 bytes, over the 100 allowed
    // here.
    rtl_allocation_limit() = 100;
    EXPECT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 50, 24, 1, 0, none, 0), -1);
    rtl_allocation_limit() = size_t(-1);
    const std::string out = messages();
    EXPECT_NE(out.find("bad no. of rows or pixels/row specified!\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Error: couldn't allocate memory to tmp_row.\n"), std::string::npos) << out;
    // The row and the end are sent even though the image was refused, because callers may go on
    // after a failed begin and nothing may then reach the device.
    rasrow(row);
    rtl_end();
    EXPECT_EQ(sent(), "") << "a refused image leaves the device in HP-GL/2";
}

TEST_F(Rtl, ScalingSizes) {
    open_plot();
    // 600 pixels at 300 dpi over 5.08 cm (2 inches): scale 1.
    ASSERT_EQ(rtl_begin(0, 0, 5.08, 5.08, 300, 600, 600, 8, 0, 0, kPackBits, 0), 0);
    EXPECT_FALSE(rtl_image_info().scaling);
    EXPECT_EQ(rtl_image_info().output_rows, 600);
    rtl_end();
    ASSERT_EQ(rtl_begin(0, 0, 2.54, 0, 300, 10, 10, 8, 0, 0, kPackBits, 0), 0);
    EXPECT_FALSE(rtl_image_info().scaling) << "a width of 0 turns scaling off";
    rtl_end();
    // 601 output pixels: a 608-pixel source width, 76 bytes a plane row.
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 601, 8, 0, 0, kPackBits, 0), 0);
    EXPECT_EQ(rtl_image_info().bytes_per_row, 76);
    const std::vector<unsigned char> black(601, 0);
    clear();
    rasrow(black.data());
    // 75 bytes 0xFF and one 0x80 (the last pixel in the top bit).
    EXPECT_EQ(sent(), kEsc + "*b2m4W" + bytes_of({0xB6, 0xFF, 0x00, 0x80}));
    rtl_end();
    clear();
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 601, 8, 0, 0, kPackBits, 0), 0);
    EXPECT_NE(sent().find(kEsc + "*r608S"), std::string::npos);
}

TEST_F(Rtl, AReductionKeepsTheDarkestValue) {
    open_plot();
    // 16 pixels into 8 over 16 rows into 8: one black pixel in a white
    // field still comes out black.
    ASSERT_EQ(rtl_begin(0, 0, 8.001 * 2.54 / 300, 8.001 * 2.54 / 300, 300, 16, 16, 8, 0, 0, kPackBits, 0), 0);
    ASSERT_TRUE(rtl_image_info().scaling);
    EXPECT_EQ(rtl_image_info().output_pixels, 8);
    clear();
    std::vector<unsigned char> white(16, 255), line(16, 255);
    line[5] = 0;
    rasrow(white.data());
    EXPECT_EQ(sent(), "") << "half an output row is no row";
    rasrow(line.data());
    // Source pixel 5 falls in output pixel 5 / 2 = 2, counted from the top bit, which gives 0x80
    // >> 2 = 0x20. The dark pixel wins over its white neighbour and over the white row above.
    EXPECT_EQ(sent(), kEsc + "*b1W" + bytes_of({0x20})) << "output pixel 2 dark";
    rtl_end();
}

TEST_F(Rtl, EnlargingRepeatsAndTheVerticalSumCarriesOver) {
    open_plot();
    // 4 pixels to 6, and one row to one and a half: the half row is kept
    // for the next image.
    const double high = 1.5001 * 2.54 / 300, wide = 6.001 * 2.54 / 300;
    ASSERT_EQ(rtl_begin(0, 0, high, wide, 300, 1, 4, 8, 0, 0, kPackBits, 0), 0);
    ASSERT_EQ(rtl_image_info().output_pixels, 6);
    clear();
    const unsigned char row[4] = {0, 255, 0, 255};
    rasrow(row);
    EXPECT_EQ(rtl_image_info().dither_row, 1);
    // At 1.5 output pixels each, the source pixels end at 1.5, 3, 4.5 and 6; cut to whole pixels
    // that is 1, 3, 4 and 6, hence the uneven repeats.
    EXPECT_EQ(sent(), kEsc + "*b1W" + bytes_of({0x90})) << "pixels repeated 1, 2, 1, 2 times: 100100";
    rtl_end();
    ASSERT_EQ(rtl_begin(0, 0, high, wide, 300, 1, 4, 8, 0, 0, kPackBits, 0), 0);
    rasrow(row);
    // The half row has to survive rtl_end and the next rtl_begin: 0.5 left over plus 1.5 makes two
    // output rows where the first image made one.
    EXPECT_EQ(rtl_image_info().dither_row, 2) << "the half row left by the last image is used";
    rtl_end();
}

TEST_F(Rtl, FlatGreyRunsThroughTheSixteenThresholdRows) {
    EXPECT_EQ(rtl_threshold(6, 7), 0);
    EXPECT_EQ(rtl_threshold(6, 15), 1);
    EXPECT_EQ(rtl_threshold(14, 7), 3);
    EXPECT_EQ(rtl_threshold(14, 15), 2);
    EXPECT_EQ(rtl_threshold(0, 0), 251);
    open_plot();
    // Grey 128 over 16 columns: a bit for every threshold above 128.
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 16, 16, 8, 0, 0, kPackBits, 0), 0);
    const std::vector<unsigned char> grey(16, 128);
    std::vector<std::string> rows;
    for (int r = 0; r < 16; ++r) {
        clear();
        rasrow(grey.data());
        rows.push_back(sent());
    }
    for (int r = 0; r < 16; ++r) {
        unsigned bits = 0;
        // Column 0 lands in the top bit, and the comparison is strict, so a threshold of exactly
        // 128 leaves its bit clear.
        for (int c = 0; c < 16; ++c) bits = (bits << 1) | (128 < rtl_threshold(r, c) ? 1u : 0u);
        const std::string plain = bytes_of({int(bits >> 8), int(bits & 255)});
        // Comparing the last two bytes skips the command in front of them. Rows this short stay
        // plain: even two zero bytes would pack to 0 plus 2 for the change of method, which is
        // only a tie.
        EXPECT_EQ(rows[size_t(r)].substr(rows[size_t(r)].size() - 2), plain) << "row " << r;
    }
}

// A gamma other than 0 and 1 moves every threshold to the first level of
// the response curve that reaches it; 0, 1 and negative ones leave them.
TEST_F(Rtl, GammaCorrectsTheThresholds) {
    open_plot();
    // With gamma 0.5 the response is (level / 255)^2 * 255: level 252 gives 249 and level 253
    // gives 251, so threshold 251 moves to 253.
    const struct {
        double gamma;
        int r, c, threshold;
    } cases[] = {
        {2, 0, 0, 247},  // 251: (247 / 255)^0.5 * 255 rounds to 251 first
        {2, 6, 7, 1},    // 0: level 1 already reaches it
        {0.5, 0, 0, 253},
        {1, 0, 0, 251},
        {0, 0, 0, 251},
        {-2, 0, 0, 251},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 16, 8, 0, c.gamma, kPackBits, 0), 0);
        // The corrected threshold belongs to the image in progress, so it is read before rtl_end.
        EXPECT_EQ(rtl_image_threshold(c.r, c.c), c.threshold) << c.gamma;
        rtl_end();
    }
    // Grey 100 with gamma 2: a bit wherever 100 lies below the corrected
    // threshold (128 becomes 64, so that column stays clear).
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 16, 8, 0, 2, kPackBits, 0), 0);
    clear();
    const std::vector<unsigned char> grey(16, 100);
    rasrow(grey.data());
    unsigned bits = 0;
    for (int c = 0; c < 16; ++c) bits = (bits << 1) | (100 < rtl_image_threshold(0, c) ? 1u : 0u);
    const std::string out = sent();
    EXPECT_EQ(out.substr(out.size() - 2), bytes_of({int(bits >> 8), int(bits & 255)}));
    rtl_end();
}

TEST_F(Rtl, ColourPlanesAreInvertedAndSentByPlane) {
    open_plot();
    ASSERT_EQ(rtl_begin(0, 0, 0, 0, 300, 1, 8, 24, 1, 0, kPackBits, 0), 0);
    EXPECT_NE(sent().find(kEsc + "*v6W" + bytes_of({0, 0, 3, 8, 8, 8})), std::string::npos);
    clear();
    std::vector<unsigned char> red(24, 0);
    for (int i = 0; i < 8; ++i) red[size_t(3 * i)] = 255;
    rasrow(red.data());
    // Red on: plane 1 all set after inversion, green and blue clear.
    EXPECT_EQ(sent(), kEsc + "*b1V" + bytes_of({0xFF}) + kEsc + "*b1V" + bytes_of({0}) + kEsc + "*b1W" + bytes_of({0}));
}

TEST_F(Rtl, PackBits) {
    // Three equal bytes after a literal become a run (0xFE is 257 - 3), but a pair between
    // literals stays among them: splitting {1, 2, 2, 3} would take 6 bytes instead of 5. Zeros at
    // the end of a row are dropped after a run.
    const struct {
        std::vector<unsigned char> row, packed;
    } cases[] = {
        {{1, 2, 2, 2}, {0, 1, 0xFE, 2}},
        {{1, 2, 2, 3}, {3, 1, 2, 2, 3}},
        {{5, 0, 0}, {2, 5, 0, 0}},  // zeros inside a literal run are kept
        {{0, 0, 0, 0}, {}},
        {{7, 7, 0, 0}, {0xFF, 7}},
    };
    for (const auto &c : cases) EXPECT_EQ(pack(c.row), c.packed);
    std::vector<unsigned char> run(300, 9);
    EXPECT_EQ(pack(run), (std::vector<unsigned char>{0x81, 9, 0x81, 9, 0xD5, 9}));
    run.assign(129, 9);
    run.push_back(4);
    EXPECT_EQ(pack(run), (std::vector<unsigned char>{0x81, 9, 1, 9, 4})) << "one copy left starts a literal";
    std::vector<unsigned char> literal;
    for (int i = 0; i < 130; ++i) literal.push_back(static_cast<unsigned char>(i % 2 ? 1 : 2));
    const std::vector<unsigned char> packed = pack(literal);
    EXPECT_EQ(packed[0], 127);
    // Control byte 127 covers the literals at 1 to 128, so the next control byte sits at 129 and
    // its value 1 stands for the two bytes that remain.
    EXPECT_EQ(packed[129], 1) << "at most 128 literals, then the rest";
    std::vector<unsigned char> full(128, 0);
    for (int i = 0; i < 127; ++i) full[size_t(i)] = static_cast<unsigned char>(i + 1);
    full[127] = 50;
    full.push_back(50);
    full.push_back(50);
    full.push_back(1);
    // The input is 1 to 127, then 50 three times and a 1. Taking the first 50 as the 128th literal
    // would break up the run, so the literal stops at 127 bytes and the run's control byte sits at
    // 128.
    const std::vector<unsigned char> split = pack(full);
    EXPECT_EQ(split[0], 126) << "the 128th literal begins the repeat run";
    EXPECT_EQ(split[128], 0xFE);
}

TEST_F(Rtl, TheShorterFormWinsAndATieKeepsThePlainRow) {
    std::vector<unsigned char> out(300), work(300);
    RtlRowCoder c;
    c.bytes_per_row = 4;
    c.out_row = out.data();
    c.work = work.data();
    int count = 0;
    const unsigned char mixed[4] = {1, 2, 3, 4}, tie[4] = {9, 9, 9, 0}, zeros[4] = {};
    EXPECT_EQ(rtl_choose_mode(c, mixed, 0, &count), kRtlUnencoded);
    EXPECT_EQ(count, 4);
    // The 2 added is the cost of the "2m" that changes the method. The row packs to 0xFE, 9 with
    // its last zero dropped, so 2 + 2 does not beat 4; once PackBits is the current method the
    // cost is gone and 2 wins.
    EXPECT_EQ(rtl_choose_mode(c, tie, 0, &count), kRtlUnencoded) << "2 + 2 against 4: the plain row";
    EXPECT_EQ(count, 4);
    EXPECT_EQ(rtl_choose_mode(c, zeros, 0, &count), kRtlPackBits);
    EXPECT_EQ(count, 0);
    c.mode = kRtlPackBits;
    EXPECT_EQ(rtl_choose_mode(c, tie, 0, &count), kRtlPackBits) << "no change of method to pay for";
    EXPECT_EQ(count, 2);
}

TEST_F(Rtl, RunsAndDeltaRows) {
    std::vector<unsigned char> out(1000);
    const std::vector<unsigned char> run(300, 6);
    ASSERT_EQ(rtl_pack_runs(run.data(), 300, out.data()), 4);
    // In this coding the count byte is the number of copies less one: 256 + 44 = 300.
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 4), (std::vector<unsigned char>{255, 6, 43, 6}));
    std::vector<unsigned char> seed(32, 1), row(32, 1);
    EXPECT_EQ(rtl_pack_delta(seed.data(), row.data(), 32, out.data()), 0);
    row[31] = 9;
    ASSERT_EQ(rtl_pack_delta(seed.data(), row.data(), 32, out.data()), 3);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 3), (std::vector<unsigned char>{31, 0, 9}));
    std::vector<unsigned char> long_seed(300, 0), long_row(300, 0);
    long_row[290] = 1;
    ASSERT_EQ(rtl_pack_delta(long_seed.data(), long_row.data(), 300, out.data()), 4);
    // The low five bits of the first byte hold the offset up to 31, and a full field is continued
    // in the bytes after it until one is below 255: 31 + 255 + 4 = 290. An offset of exactly 31
    // therefore still needs a 0 byte.
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 4), (std::vector<unsigned char>{31, 255, 4, 1}));
}

}  // namespace
