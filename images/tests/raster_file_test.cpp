// The raster file: the exact bytes written, the versions and the data-offset
// rule read, the colour file and the built-in colours, damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "images/raster_file.h"
#include "images/tests/image_test_files.h"
#include "kernel/messages/output.h"

namespace {

// Shifts of 24, 16, 8 and 0 put the most significant byte first on a host of either byte order:
// 0x0102 gives 00 00 01 02.
std::string be32(uint32_t v) {
    std::string s;
    for (int k = 24; k >= 0; k -= 8) s.push_back(char(v >> k & 0xFF));
    return s;
}

// A version 1.02 header: the words from offset 8, the colour count, and the
// colours as percentages.
std::string header102(uint32_t w, uint32_t h, uint32_t bits, uint32_t line, uint32_t size, uint32_t block,
                      const std::vector<std::array<int, 3>> &colours = {}) {
    // The mark and version take 8 bytes, the fifteen words 60 and the tables 4096, so the pixel
    // data of a plain file starts at 4164. The bit depth lands at offset 44 and the colour count
    // at 64; the tests below read both places.
    std::string s = "XRAS1.02";
    for (uint32_t v : {32u, w, h, 0u, 2u, 1u, 32u, 1u, 32u, bits, line, bits, size, block, uint32_t(colours.size())})
        s += be32(v);
    // Four tables of 256 big-endian words, 1024 bytes each: the entry's own number, then red,
    // green and blue. Red therefore starts at 68 + 1024 = 1092, and colour 1's red is at 1096.
    std::string tables(4096, '\0');
    for (size_t k = 0; k < colours.size(); ++k)
        for (int c = 0; c < 4; ++c)
            tables.replace(1024 * size_t(c) + 4 * k, 4, be32(c == 0 ? uint32_t(k) : uint32_t(colours[k][size_t(c - 1)])));
    return s + tables;
}

// A version 1.00 or 1.01 header of 32 bytes.
std::string header10x(const char *version, uint32_t w, uint32_t h, int bits, uint32_t size, uint32_t offset) {
    // The depth is a 16-bit big-endian number at offset 22, after two zero bytes, so it is built
    // from two chars instead of be32. The data size follows at 24 and the offset word at 28.
    return std::string("XRAS") + version + be32(0) + be32(w) + be32(h) + std::string(2, '\0') +
           std::string(1, char(bits >> 8)) + std::string(1, char(bits & 0xFF)) + be32(size) + be32(offset);
}

using RasterFile = ImageFolder;

// Pins the layout byte for byte, then reads the same file back, so a writer and reader that
// changed together would still fail on the first half.
TEST_F(RasterFile, ATrueColourImageIsWrittenAsVersion102WithItsSizeLine) {
    ImageHolder image(image_create_truecolour(2, 1));
    const unsigned char rgb[6] = {255, 0, 0, 0, 0, 255};
    std::memcpy(image->data, rgb, 6);
    ASSERT_EQ(ras_write(path("t.ras").c_str(), image.get()), 0);
    const std::string bytes = read("t.ras");
    // 4164 bytes of header and tables plus one row of 2 x 3 bytes.
    ASSERT_EQ(bytes.size(), 4170u);
    EXPECT_EQ(bytes.substr(0, 8), "XRAS1.02");
    std::string words;
    // The row length and the data size are both 6 here because there is a single row; block and
    // colour count are 0 for true colour.
    for (uint32_t v : {32, 2, 1, 0, 2, 1, 32, 1, 32, 24, 6, 24, 6, 0, 0}) words += be32(v);
    EXPECT_EQ(bytes.substr(8, 60), words);
    EXPECT_EQ(bytes.substr(68, 4096), std::string(4096, '\0'));
    // The length is given because the pixel bytes hold zeros, which would end a plain C string
    // early.
    EXPECT_EQ(bytes.substr(4164), std::string("\xFF\0\0\0\0\xFF", 6));
    OutputCapture out;
    ImageHolder back(ras_probe(path("t.ras").c_str(), "t", 1));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(out.text(), "t is a 2x1 Velko Raster image with 24 bps\n");
    EXPECT_EQ(image_pixels_text(back.get()), "ff0000 0000ff ");
}

// Two-byte pixels with few colours must be narrowed to one byte, and a 16-bit intensity passes
// through a whole percentage, so it may come back slightly changed.
TEST_F(RasterFile, ColoursRoundTripAsPercentagesAndDeepMapsReadBack) {
    ImageHolder image(image_create_mapped(3, 1, 12));  // two bytes a pixel
    const unsigned short reds[3] = {65535, 32768, 0};
    for (int k = 0; k < 3; ++k) {
        image->red[k] = reds[k];
        image->green[k] = 0;
        image->blue[k] = static_cast<unsigned short>(65535 - reds[k]);
    }
    image->used = 3;
    // Stores the indexes 2, 1, 0, so the expected pixels run in the opposite order to the colour
    // map.
    for (unsigned x = 0; x < 3; ++x) pixel_put(2 - x, image->data + 2 * x, 2);
    ASSERT_EQ(ras_write(path("m.ras").c_str(), image.get()), 0);
    const std::string bytes = read("m.ras");
    EXPECT_EQ(bytes.substr(44, 4), be32(8));
    EXPECT_EQ(bytes.substr(64, 4), be32(3));
    // 1092 is the start of the red table; the extra 4 skips colour 0.
    EXPECT_EQ(bytes.substr(1092 + 4, 4), be32(50));  // 32768 / 655.35 rounded
    EXPECT_EQ(bytes.substr(4164), std::string("\2\1\0", 3));
    ImageHolder back(ras_probe(path("m.ras").c_str(), "", 0));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->used, 3);
    EXPECT_EQ(back->red[1], 32768);  // 50 x 655.35 rounded
    // The middle blue goes in as 32767, is written as 50 and returns as 32768, hence 80 in both
    // red and blue.
    EXPECT_EQ(image_pixels_text(back.get()), "0000ff 800080 ff0000 ");

    // 300 colours: 256 in the header.
    ImageHolder many(image_create_mapped(1, 1, 9));
    // All the colours are black: only their number matters to the choice of depth.
    for (int k = 0; k < 300; ++k) many->red[k] = many->green[k] = many->blue[k] = 0;
    many->used = 300;
    pixel_put(5, many->data, 2);
    ASSERT_EQ(ras_write(path("n.ras").c_str(), many.get()), 0);
    EXPECT_EQ(read("n.ras").substr(44, 4), be32(24));  // too many colours for the header: true colour
}

TEST_F(RasterFile, PixelsAfterABlockTakeTheColourFileOrTheBuiltInColours) {
    // 1x1 at 8 bits, then 50 bytes of 0x20: the pixels are the file's last
    // byte, no longer right after the header.
    const std::string file = header102(1, 1, 8, 1, 1, 0, {{100, 0, 0}}) + std::string(1, '\x05') +
                             std::string(50, '\x20');
    write("a.ras", file);
    // No a.col has been written yet, so this probe must fall back on the built-in colours. The
    // header's own red is not used either, because the pixels do not follow the header directly.
    ImageHolder builtin(ras_probe(path("a.ras").c_str(), "", 0));
    ASSERT_NE(builtin.get(), nullptr);
    EXPECT_EQ(builtin->used, 236);
    EXPECT_EQ(builtin->data[0], 13);  // 0x20 - 19
    EXPECT_EQ(builtin->red[1], 65535);
    // These values are cut, not rounded: 96 x 655.35 = 62913.6 gives 62913.
    EXPECT_EQ(builtin->red[16], uint16_t(96 * 655.35));  // the first shade of white
    EXPECT_EQ(builtin->blue[235], uint16_t(80 * 655.35));

    // The first line is the number of colours, then one line of percentages for each. The second
    // colour has only two numbers, and its green must still be taken.
    write("a.col", "2\n100 0 0\n0 50\n");
    unsigned w, h;
    int bits, count = 0;
    unsigned short *table = nullptr;
    // Read without a record, to see the raw bytes and the table. The file is the same as before;
    // only the colour file beside it is new.
    unsigned char *data = ras_read(path("a.ras").c_str(), &w, &h, &bits, &count, &table);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(count, 2);
    // The stored 0x20 comes back 2 lower with this colour file, where the built-in colours shift
    // it by 19.
    EXPECT_EQ(data[0], 0x1E);
    // The table holds 256 reds, then 256 greens, then 256 blues, so 257 is the green of colour 1.
    // 50 percent is cut to 32767 here, while the same percentage in a header gives 32768.
    EXPECT_EQ(table[256 + 1], uint16_t(50 * 655.35));
    std::free(data);
    std::free(table);
}

TEST_F(RasterFile, OlderVersionsAndWidenedBitsAreRead) {
    const struct {
        const char *what;
        // A std::string, since the headers are full of zero bytes that a C string could not carry.
        std::string bytes;
        // The depth and colour count expected after reading, which may differ from those stored: 4
        // bits become 8 and 16 become 24. In the one-bit case 0xA0 is 1010 0000, so its first
        // three pixels are set, clear, set.
        int bits, used;
        std::string pixels;
    } cases[] = {
        {"1.00: data at 124, no colours", header10x("1.00", 2, 1, 8, 2, 0) + std::string(92, '\0') + "\x07\x09", 8, 0,
         "000000 000000 "},
        {"1.01: data at the offset word plus 32", header10x("1.01", 3, 1, 1, 1, 4) + "pad!" + "\xA0", 1, 2,
         "ffffff 000000 ffffff "},
        {"1.02 declaring 4 stored bits: 8", header102(1, 1, 4, 1, 1, 0, {{0, 100, 0}}) + std::string(1, '\0'), 8, 1, "00ff00 "},
        {"1.02 declaring 16 stored bits: 24", header102(1, 1, 16, 3, 3, 0) + "\x01\x02\x03", 24, 0, "010203 "},
        {"1.02 with rows longer than the width", header102(2, 2, 8, 3, 6, 0, {{0, 0, 0}, {100, 100, 100}}) +
                                                     std::string("\1\0x\0\1y", 6),
         8, 2, "ffffff 000000 000000 ffffff "},
    };
    for (const auto &c : cases) {
        write("v.ras", c.bytes);
        ImageHolder image(ras_probe(path("v.ras").c_str(), "", 0));
        ASSERT_NE(image.get(), nullptr) << c.what;
        EXPECT_EQ(int(image->depth), c.bits == 8 ? 8 : c.bits) << c.what;
        EXPECT_EQ(image->kind, c.bits == 1 ? kImageBitmap : c.bits == 8 ? kImageMapped : kImageTrueColour) << c.what;
        if (c.bits != 24) {
            EXPECT_EQ(image->used, c.used) << c.what;
        }
        // In the long-row case each row is 3 bytes for a width of 2. The x and y are filler, and
        // either one showing up as a pixel would mean the row length was ignored.
        EXPECT_EQ(image_pixels_text(image.get()), c.pixels) << c.what;
    }
}

TEST_F(RasterFile, DamagedFilesAreRefusedWithTheirLine) {
    // A valid file of 4170 bytes, from which several cases are made by changing the mark or
    // cutting the end.
    const std::string good = header102(2, 1, 24, 6, 6, 0) + "abcdef";
    const struct {
        const char *what;
        std::string bytes;
        // The message expected without its newline; empty where the file is refused silently.
        const char *line;
    } cases[] = {
        {"short of a mark", "XRAS", ""},
        {"another mark", "YRAS1.02" + good.substr(8), "(libras) Not Velko Raster file"},
        {"another version", "XRAS1.03" + good.substr(8), "(libras) Not Velko Raster file"},
        {"1.00 header cut", header10x("1.00", 1, 1, 8, 1, 0).substr(0, 20), "(libras) Bad size for header_x10"},
        {"1.02 header cut", good.substr(0, 4000), "(libras) Bad size for header_x11"},
        {"data size beyond the file", header102(2, 1, 24, 6, 60000, 0) + "abcdef", "(libras) Short read of the pixel data"},
        // Rows longer than the width: the rows are in the file, the data size
        // (3.5 GB) is not.
        {"data size beyond the file, with long rows", header102(2, 2, 8, 4, 0xE1000000u, 0) + "abcdefgh",
         "(libras) Short read of the pixel data"},
        {"data size short of the pixels", header102(4, 4, 24, 12, 6, 0) + "abcdef",
         "(libras) Bad size for the pixel data"},
        {"zero width", header102(0, 1, 24, 0, 6, 0) + "abcdef", "(libras) Bad size for the pixel data"},
        {"32 bits", header102(2, 1, 32, 8, 6, 0) + "abcdef", "(libras) 32 bits per pixel are not supported"},
        {"1.01 offset past the end", header10x("1.01", 1, 1, 8, 1, 4000), "(libras) Short read of the pixel data"},
    };
    for (const auto &c : cases) {
        write("d.ras", c.bytes);
        // A fresh capture for each case, so that the text compared holds this probe's output
        // alone.
        OutputCapture out;
        EXPECT_EQ(ras_probe(path("d.ras").c_str(), "", 0), nullptr) << c.what;
        const std::string text = out.text();
        // Leading newlines are dropped before comparing. Empty text is handled first, because
        // find_first_not_of would return npos and substr would then throw.
        EXPECT_EQ(text.empty() ? "" : text.substr(text.find_first_not_of('\n')), c.line + std::string(*c.line ? "\n" : "")) << c.what;
    }
    OutputCapture out;
    EXPECT_EQ(ras_probe(path("none.ras").c_str(), "", 0), nullptr);
    EXPECT_EQ(out.text(), "(libras) Error opening " + path("none.ras") + "\n");
    // The ending is matched by case, so d.RAS is turned away before any attempt to open it. The
    // captured text accumulates, so finding it unchanged proves that nothing was printed.
    EXPECT_EQ(ras_probe(path("d.RAS").c_str(), "", 0), nullptr);  // not a raster name: no line
    EXPECT_EQ(out.text(), "(libras) Error opening " + path("none.ras") + "\n");
}

// Two near-equal reds and two near-equal blues must collapse to one colour each when two are asked
// for.
TEST_F(RasterFile, AnAskedColourCountReducesToEightBits) {
    ImageHolder image(image_create_truecolour(4, 1));
    const unsigned char rgb[12] = {255, 0, 0, 250, 0, 0, 0, 0, 255, 0, 0, 250};
    std::memcpy(image->data, rgb, 12);
    ASSERT_EQ(ras_write(path("r.ras").c_str(), image.get()), 0);
    unsigned w, h;
    // The count goes in as the number of colours wanted and comes back as the number in the table.
    int bits, count = 2;
    unsigned short *table = nullptr;
    unsigned char *data = ras_read(path("r.ras").c_str(), &w, &h, &bits, &count, &table);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(data), 4), std::string("\0\0\1\1", 4));
    std::free(data);
    std::free(table);
}

}  // namespace
