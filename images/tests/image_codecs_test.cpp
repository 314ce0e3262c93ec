// The image files of other programs: BMP, TIFF and JPEG written and read
// back, and checked by python3 with PIL; GIF and TARGA files written by PIL
// read to their pixels; damaged files refused with their module's line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "images/gif_file.h"
#include "images/image_files.h"
#include "images/jpeg_file.h"
#include "images/raster_file.h"
#include "images/targa_file.h"
#include "images/tests/image_test_files.h"
#include "images/tiff_file.h"
#include "kernel/messages/output.h"

namespace {

// Six colours of a 3x2 image, close enough for JPEG's loss to stay small.
const uint32_t kPixels[6] = {0xC86432, 0xD26E3C, 0xDC7846, 0xB45A28, 0xBE6432, 0xC86E3C};

// Pixel k starts at byte 3k in red, green, blue order and k runs straight on from the first row
// into the second, so rows of this kind carry no padding. The caller owns the record and has to
// free it; the tests hand it to an ImageHolder.
ImageRecord *truecolour_3x2() {
    ImageRecord *image = image_create_truecolour(3, 2);
    for (int k = 0; k < 6; ++k) {
        image->data[3 * k] = uint8_t(kPixels[k] >> 16);
        image->data[3 * k + 1] = uint8_t(kPixels[k] >> 8);
        image->data[3 * k + 2] = uint8_t(kPixels[k]);
    }
    return image;
}

// The same pixels as a map of six colours, in reverse order, of one byte a
// pixel (depth 8) or two (depth 12).
ImageRecord *mapped_3x2(unsigned depth = 8) {
    // Pixel k takes map entry 5 - k, so the first pixel holds index 5 and the last index 0. A
    // codec that lost the map's order, or took the index for a colour, would show up as wrong
    // colours.
    ImageRecord *image = image_create_mapped(3, 2, depth);
    for (int k = 0; k < 6; ++k) {
        // Map colours have 16 bits a channel. Multiplying by 257 repeats the byte in both halves,
        // 0xC8 becoming 0xC8C8, so taking the high byte gives back exactly the value that kPixels
        // holds.
        image->red[5 - k] = uint16_t((kPixels[k] >> 16 & 0xFF) * 257);
        image->green[5 - k] = uint16_t((kPixels[k] >> 8 & 0xFF) * 257);
        image->blue[5 - k] = uint16_t((kPixels[k] & 0xFF) * 257);
        // pixel_put stores the index over pixel_length bytes, which lets the same loop fill the
        // one-byte and the two-byte map. The offset has to be scaled by that length too.
        pixel_put(unsigned(5 - k), image->data + k * image->pixel_length, image->pixel_length);
    }
    image->used = 6;
    return image;
}

// Gives the worst error of a single channel, not a sum: 0xC86432 against 0xC66433 differs by 2 in
// red and 1 in blue, so the result is 2. The array must hold width x height values, row by row
// from the top, so check the size of an image before passing it here.
int largest_difference(const ImageRecord *image, const uint32_t *pixels) {
    int worst = 0;
    for (unsigned y = 0; y < image->height; ++y)
        for (unsigned x = 0; x < image->width; ++x) {
            // The colour is looked up through image_pixel_rgb, so mapped and true-colour images
            // are compared by what they show and not by their stored bytes.
            const uint32_t a = image_pixel_rgb(image, x, y), b = pixels[y * image->width + x];
            for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
        }
    return worst;
}

// PIL's view of the files: for each its name, size and pixels as RGB, or
// its name and "ERROR" when PIL cannot read it.
std::string pil_pixels_script(const std::string &names) {
    // The names arrive as quoted Python strings separated by commas, and a trailing comma is valid
    // in a list. The try sits inside the loop so that one unreadable file still leaves a line for
    // each of the others. Pixels are printed row by row, six hex digits each, in the order of
    // kPixels.
    return "from PIL import Image\n"
           "for name in [" + names + "]:\n"
           "    try:\n"
           "        im = Image.open(name).convert('RGB')\n"
           "        print(name, im.size[0], im.size[1], ' '.join('%02x%02x%02x' % im.getpixel((x, y))\n"
           "              for y in range(im.size[1]) for x in range(im.size[0])))\n"
           "    except Exception as e:\n"
           "        print(name, 'ERROR', e)\n";
}

using ImageCodecs = ImageFolder;

TEST_F(ImageCodecs, ThreeByTwoImagesRoundTripAndOpenInPil) {
    // Each format is tried with true colour, a map of one-byte pixels and a map of two-byte
    // pixels. The loss is the largest error allowed in a channel.
    const struct {
        const char *name;
        int type;
        unsigned depth;  // 24 true colour, else a map of this depth
        int loss;
    } cases[] = {
        // The raster file keeps a map's colours as whole percentages.
        {"t.ras", kImageFileRaster, 24, 0}, {"m.ras", kImageFileRaster, 8, 2}, {"d.ras", kImageFileRaster, 12, 2},
        {"t.bmp", kImageFileBmp, 24, 0},    {"m.bmp", kImageFileBmp, 8, 0},    {"d.bmp", kImageFileBmp, 12, 0},
        {"t.tif", kImageFileTiff, 24, 0},   {"m.tif", kImageFileTiff, 8, 0},   {"d.tif", kImageFileTiff, 12, 0},
        {"t.jpg", kImageFileJpeg, 24, 12},  {"m.jpg", kImageFileJpeg, 8, 12},  {"d.jpg", kImageFileJpeg, 12, 12},
    };
    // Collects the files for one single Python run after the loop. The raster files are left out
    // and are checked by the project's own reader alone.
    std::string pil_names;
    for (const auto &c : cases) {
        ImageHolder image(c.depth == 24 ? truecolour_3x2() : mapped_3x2(c.depth));
        ASSERT_TRUE(image_write_file_type(c.type, path(c.name).c_str(), image.get())) << c.name;
        if (c.type != kImageFileRaster) pil_names += std::string("'") + c.name + "', ";
        if (c.type == kImageFileBmp) continue;  // read back by the window layer and PIL
        ImageHolder back(image_read_file_type(c.type, path(c.name).c_str()));
        ASSERT_NE(back.get(), nullptr) << c.name;
        ASSERT_EQ(back->width, 3u) << c.name;
        ASSERT_EQ(back->height, 2u) << c.name;
        EXPECT_LE(largest_difference(back.get(), kPixels), c.loss) << c.name;
    }
    // The skip comes after the round trips, so those are still tested on a machine without PIL.
    if (!have_pil()) GTEST_SKIP() << "python3 has no PIL";
    const std::string seen = python(pil_pixels_script(pil_names));
    std::istringstream lines(seen);
    int checked = 0;
    // Words are read, not lines: a name, two sizes, then six pixels in the inner loop, which
    // leaves the stream at the next name. For a file PIL refused, the second word is ERROR and the
    // assertion stops before the message is parsed as pixels.
    for (std::string name, w, h; lines >> name >> w >> h;) {
        ASSERT_NE(w, "ERROR") << name << ": " << seen;
        EXPECT_EQ(w + "x" + h, "3x2") << name;
        // This repeats the losses of the table for the formats PIL sees: 12 for JPEG, exact for
        // BMP and TIFF.
        const int loss = name.find(".jpg") != std::string::npos ? 12 : 0;
        for (int k = 0; k < 6; ++k) {
            std::string hex;
            lines >> hex;
            const uint32_t v = uint32_t(std::stoul(hex, nullptr, 16));
            for (int s = 0; s < 24; s += 8)
                EXPECT_LE(std::abs(int(v >> s & 0xFF) - int(kPixels[k] >> s & 0xFF)), loss) << name << " pixel " << k;
        }
        ++checked;
    }
    // Twelve cases less the three raster files. Without this count, a script that printed nothing
    // would pass, as the loop above would not run at all.
    EXPECT_EQ(checked, 9) << seen;
}

TEST_F(ImageCodecs, GifAndTargaFilesOfPilReadToTheirPixels) {
    if (!have_pil()) GTEST_SKIP() << "python3 has no PIL";
    // A 16x20 image of 16 palette colours (interlaced GIFs need 16 rows),
    // saved as an interlaced GIF, one with a non-zero aspect byte, and as
    // colour-mapped and true-colour TARGA files, plain and run-length.
    const std::string out = python(
        "from PIL import Image\n"
        "im = Image.new('P', (16, 20))\n"
        "im.putpalette([v for k in range(16) for v in (k * 16, 255 - k * 16, (k * 40) % 256)])\n"
        "im.putdata([(y * 7 + x) % 16 for y in range(20) for x in range(16)])\n"
        "im.save('i.gif', interlace=True)\n"
        "b = bytearray(open('i.gif', 'rb').read()); b[12] = 49; open('a.gif', 'wb').write(b)\n"
        "im.save('m.tga')\n"
        "im.save('r.tga', rle=True)\n"
        "im.convert('RGB').save('t.tga', rle=True)\n"
        "print(open('i.gif', 'rb').read()[:6].decode())\n");
    // Printing the signature is the script's last statement, so finding it proves that the script
    // ran to its end and all five files were saved.
    ASSERT_EQ(out.substr(0, 4), "GIF8") << out;
    // The expected colours are worked out here from the script's formulas and not taken from PIL's
    // reading. Pixel (0, 1) has index 7, so red 112, green 255 - 112 = 143 and blue 280 % 256 =
    // 24, or 0x708F18.
    std::vector<uint32_t> want;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t k = uint32_t((y * 7 + x) % 16);
            want.push_back((k * 16) << 16 | (255 - k * 16) << 8 | (k * 40) % 256);
        }
    const struct {
        const char *name;
        int type;
    } cases[] = {{"i.gif", kImageFileGif}, {"a.gif", kImageFileGif}, {"m.tga", kImageFileTarga},
                 {"r.tga", kImageFileTarga}, {"t.tga", kImageFileTarga}};
    for (const auto &c : cases) {
        // A fresh capture for each file, opened before the read, so that the check for silence
        // below sees the lines of this file alone.
        OutputCapture lines;
        ImageHolder image(image_read_file_type(c.type, path(c.name).c_str()));
        ASSERT_NE(image.get(), nullptr) << c.name << ": " << lines.text();
        ASSERT_EQ(image->width, 16u) << c.name;
        ASSERT_EQ(image->height, 20u) << c.name;
        EXPECT_EQ(largest_difference(image.get(), want.data()), 0) << c.name;
        EXPECT_EQ(lines.text(), "") << c.name;
    }
    // "stdin" is a file name like any other.
    char here[4096];
    // The reader must get the bare word "stdin", which a full path would not be, so the test moves
    // into its folder for the call. It goes back before looking at the result, so a failed read
    // does not leave later tests in the wrong folder.
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    ASSERT_EQ(std::rename("i.gif", "stdin"), 0);
    ImageHolder named(gif_probe("stdin", "", 0));
    ASSERT_EQ(chdir(here), 0);
    ASSERT_NE(named.get(), nullptr);
    EXPECT_EQ(largest_difference(named.get(), want.data()), 0);
    // The name is restored because the next check reads i.gif again.
    ASSERT_EQ(std::rename(path("stdin").c_str(), path("i.gif").c_str()), 0);
    // The interlaced GIF says so.
    OutputCapture lines;
    ImageHolder gif(gif_probe(path("i.gif").c_str(), "", 1));
    EXPECT_EQ(lines.text(), path("i.gif") + " is a 16x20 interlaced GIF image with 16 colors\n");
    // Sixteen colours need four bits.
    EXPECT_EQ(gif->depth, 4u);
    EXPECT_EQ(gif->kind, kImageMapped);
}

// A 2x2 GIF of four colours whose LZW data (3-bit codes, minimum code size
// 2) is given.
std::string tiny_gif(const std::vector<int> &codes) {
    // Codes are packed from the low bit up, as GIF wants. For {4, 1, 2} the bits add up to 4 + 8 +
    // 128 = 0x8C with one bit left over, which goes out as a second byte, 0x00. The width stays at
    // 3 bits whatever the codes, so keep the lists short: a decoder widens its codes as its table
    // grows.
    std::string lzw;
    unsigned bits = 0, n = 0;
    for (int c : codes) {
        bits |= unsigned(c) << n;
        n += 3;
        for (; n >= 8; n -= 8, bits >>= 8) lzw.push_back(char(bits & 0xFF));
    }
    if (n) lzw.push_back(char(bits & 0xFF));
    // The pieces hold zero bytes, so each is built with its length; a plain literal would end at
    // the first zero. They take 13, 12 and 10 bytes, which puts the code size at offset 35, the
    // block length at 36 and the LZW data at 37. That length is one byte, so the data must stay
    // below 256 bytes.
    return std::string("GIF89a\x02\x00\x02\x00\x81\x00\x00", 13) + std::string("\0\0\0\xFF\xFF\xFF\xFF\0\0\0\0\xFF", 12) +
           std::string(",\0\0\0\0\x02\0\x02\0\0", 10) + "\x02" + char(lzw.size()) + lzw + std::string(1, '\0') + ";";
}

TEST_F(ImageCodecs, TargaPacketsRowsAndMapIndexesAreDecodedAndChecked) {
    // Builds a TARGA file from its 18-byte header and whatever follows it, the colour map first
    // and then the pixels. Sizes and map positions are split into two bytes, low byte first.
    auto tga = [](int type, int map_type, int first, int length, int map_bits, int w, int h, int bits, int descriptor,
                  const std::string &rest) {
        const unsigned char head[18] = {0, uint8_t(map_type), uint8_t(type), uint8_t(first), uint8_t(first >> 8),
                                        uint8_t(length), uint8_t(length >> 8), uint8_t(map_bits), 0, 0, 0, 0,
                                        uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8), uint8_t(bits),
                                        uint8_t(descriptor)};
        return std::string(reinterpret_cast<const char *>(head), 18) + rest;
    };
    const std::string two_rows = std::string("\x01\x02\x03\x04\x05\x06", 6);  // one BGR pixel a row
    // In the repeat packet, the high bit of 0xFF marks a repeat and the low seven bits give 127 +
    // 1 = 128 pixels. The 16-bit pixel 0x7FFF has all five bits of each channel set, which must
    // widen to 255 and not to 248. The last map has one entry, so index 0 finds its colour and
    // index 7 lies outside.
    const struct {
        const char *what;
        std::string bytes;
        unsigned w, h;
        std::string pixels;  // image_pixels_text of the first pixels
    } cases[] = {
        {"type 2 from the bottom row up", tga(2, 0, 0, 0, 0, 1, 2, 24, 0, two_rows), 1, 2, "060504 030201 "},
        {"type 2 from the top", tga(2, 0, 0, 0, 0, 1, 2, 24, 0x20, two_rows), 1, 2, "030201 060504 "},
        {"a repeat packet of 128 pixels", tga(10, 0, 0, 0, 0, 128, 1, 24, 0x20, std::string("\xFF\x10\x20\x30", 4)),
         128, 1, "302010 302010 "},
        {"16-bit pixels widened", tga(2, 0, 0, 0, 0, 1, 1, 16, 0x20, std::string("\xFF\x7F", 2)), 1, 1, "ffffff "},
        {"an index beyond the map is black",
         tga(1, 1, 0, 1, 24, 2, 1, 8, 0x20, std::string("\x10\x20\x30\x00\x07", 5)), 2, 1, "302010 000000 "},
    };
    for (const auto &c : cases) {
        write("c.tga", c.bytes);
        ImageHolder image(tga_probe(path("c.tga").c_str(), "", 0));
        ASSERT_NE(image.get(), nullptr) << c.what;
        EXPECT_EQ(image->width, c.w) << c.what;
        EXPECT_EQ(image->height, c.h) << c.what;
        // Comparing just the length of the expected text lets the wide image name its first two
        // pixels instead of all 128.
        EXPECT_EQ(image_pixels_text(image.get()).substr(0, c.pixels.size()), c.pixels) << c.what;
        // The last pixel of the packet shows that the count was not taken one short.
        if (c.w == 128) {
            EXPECT_EQ(image_pixel_rgb(image.get(), 127, 0), 0x302010u);
        }
    }
    // A map past 16384 entries is refused; a file cut short is read through.
    write("big.tga", tga(1, 1, 16000, 400, 24, 1, 1, 8, 0, ""));
    // The limit applies to the end of the map and not to its length: 400 entries starting at 16000
    // reach 16400.
    EXPECT_EQ(tga_probe(path("big.tga").c_str(), "", 0), nullptr);
    // Two 24-bit pixels need six bytes and five are given. The first pixel is whole and must
    // survive, while the second lacks its red byte and is not checked.
    write("cut.tga", tga(2, 0, 0, 0, 0, 2, 1, 24, 0x20, "\x01\x02\x03\x04\x05"));
    testing::internal::CaptureStdout();
    ImageHolder cut(tga_probe(path("cut.tga").c_str(), "", 0));
    // Fetching the text also ends the capture, so it is done before the assertion that may leave
    // the test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "premature EOF\n");
    ASSERT_NE(cut.get(), nullptr);
    EXPECT_EQ(image_pixel_rgb(cut.get(), 0, 0), 0x030201u);
}

TEST_F(ImageCodecs, DamagedFilesAreRefusedWithTheirModulesLine) {
    ImageHolder image(truecolour_3x2());
    // The damaged files are made from good ones written here, so each differs from a readable file
    // by its damage alone.
    ASSERT_EQ(tif_write(path("w.tif").c_str(), image.get(), 0, 72, 72, 2), 0);
    ASSERT_EQ(jpg_write_image(path("w.jpg").c_str(), image.get(), 25), 1);
    const std::string tif = read("w.tif"), jpg = read("w.jpg");
    std::string broken_jpg = jpg;
    broken_jpg[1] = '\x12';  // the start-of-image marker broken
    // In code.gif, 4 clears the table and 5 ends the data, so the first free entry is 6 and the
    // code 7 right after the first pixel refers to an entry that does not exist. trailer.gif has a
    // whole header but goes straight to the closing semicolon, with no image in it.
    const struct {
        const char *name;
        std::string bytes;
        int type;
        const char *line_start;
    } cases[] = {
        {"cut.tif", tif.substr(0, 20), kImageFileTiff, "(libtiff) "},
        {"text.tif", "not a picture", kImageFileTiff, "(libtiff) "},
        {"marker.jpg", broken_jpg, kImageFileJpeg, "(libjpeg) "},
        {"empty.jpg", "", kImageFileJpeg, "(libjpeg) "},
        {"code.gif", tiny_gif({4, 1, 7, 7, 5}), kImageFileGif, "(libgif) "},
        {"trailer.gif", std::string("GIF87a\x01\0\x01\0\0\0\0;", 14), kImageFileGif, "(libgif) Error opening"},
        {"text.gif", "GIF88a and more", kImageFileGif, "(libgif) Error opening"},
    };
    for (const auto &c : cases) {
        write(c.name, c.bytes);
        OutputCapture out;
        EXPECT_EQ(image_read_file_type(c.type, path(c.name).c_str()), nullptr) << c.name;
        // Searching backwards from position 0 can match at the very start only, so this tests that
        // the output begins with the module's prefix. The wording after it is left open.
        EXPECT_EQ(out.text().rfind(c.line_start, 0), 0u) << c.name << ": " << out.text();
    }
    // Data that ends early gives the pixels read, the rest cleared.
    write("short.gif", tiny_gif({4, 1, 2}).substr(0, 39));
    // The 39 bytes keep both LZW bytes at offsets 37 and 38 and drop the closing zero block and
    // the semicolon. The codes clear, 1 and 2 therefore still yield two of the four pixels.
    OutputCapture out;
    ImageHolder partial(image_read_file_type(kImageFileGif, path("short.gif").c_str()));
    ASSERT_NE(partial.get(), nullptr) << out.text();
    EXPECT_NE(out.text().find("Short read within image data"), std::string::npos) << out.text();
    // Code 1 stands for the second colour of the table, white.
    EXPECT_EQ(image_pixel_rgb(partial.get(), 0, 0), 0xFFFFFFu);
}

TEST_F(ImageCodecs, TiffOptionsChooseTheCompressionAndWritesReplaceWhole) {
    ImageHolder bitmap(image_create_bitmap(20, 3));
    // A varied pattern, so that a shifted or repeated row would not compare equal. It also fills
    // the bits past column 20, which is why images are compared below by their pixels and not by
    // their bytes.
    for (unsigned k = 0; k < image_data_bytes(bitmap.get()); ++k) bitmap->data[k] = uint8_t(0x5A ^ k);
    // The combined options fix which flag wins: PackBits adds nothing to two-dimensional Group 3,
    // turns CCITT RLE into its word-aligned form, and LZW overrides Group 3.
    const struct {
        int options;
        int compression;  // the Compression field's value, little-endian in the file
        bool pixels;      // libtiff (and PIL through it) reads this word-aligned RLE file back wrong
    } cases[] = {{0, 1, true},           {kTiffPackBits, 32773, true},
                 {kTiffGroup3, 3, true}, {kTiffGroup3_2D | kTiffPackBits, 3, true},
                 {kTiffGroup4, 4, true}, {kTiffCcittRle, 2, true},
                 {kTiffCcittRle | kTiffPackBits, 32771, false}, {kTiffLzw | kTiffGroup3, 5, true}};
    for (const auto &c : cases) {
        ASSERT_EQ(tif_write(path("o.tif").c_str(), bitmap.get(), c.options, 300, 200, 2), 0) << c.options;
        int xres = 0, yres = 0, unit = 0;
        ImageHolder back(tif_load(path("o.tif").c_str(), "", 0, &xres, &yres, &unit));
        ASSERT_NE(back.get(), nullptr) << c.options;
        if (c.pixels) {
            EXPECT_EQ(image_pixels_text(back.get()), image_pixels_text(bitmap.get())) << c.options;
        }
        // The two resolutions differ so that swapping them would be noticed.
        EXPECT_EQ(xres, 300);
        EXPECT_EQ(yres, 200);
        const std::string bytes = read("o.tif");
        // The whole directory entry is searched for: tag 259, type 3 for a short, a count of 1,
        // then the value. For PackBits, 32773 is 0x8005 and so ends in 05 80. A bare search for
        // the value could match anywhere in the file.
        const std::string field = std::string("\x03\x01\x03\x00\x01\x00\x00\x00", 8) + char(c.compression & 0xFF) +
                                  char(c.compression >> 8);
        EXPECT_NE(bytes.find(field), std::string::npos) << c.options;
    }
    // A resolution no integer holds reads as 0.
    {
        ASSERT_EQ(tif_write(path("r.tif").c_str(), bitmap.get(), 0, 2147483647, 7, 2), 0);
        // Starting from -1 shows that the 0 is really stored by the load and is not left over from
        // the caller.
        int xres = -1, yres = -1, unit = -1;
        ImageHolder back(tif_load(path("r.tif").c_str(), "", 0, &xres, &yres, &unit));
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(xres, 0);
        EXPECT_EQ(yres, 7);
        EXPECT_EQ(unit, 2);
    }
    // The invert switch is taken by the next read only.
    tif_set_invert(1);
    int xres, yres, unit;
    // o.tif still holds what the last case of the loop wrote, the same bitmap under LZW. Its first
    // byte is 0x5A ^ 0.
    ImageHolder inverted(tif_load(path("o.tif").c_str(), "", 0, &xres, &yres, &unit));
    // The cast is needed because ~0x5A is a negative int; as a byte it is 0xA5.
    EXPECT_EQ(inverted->data[0], uint8_t(~0x5A));
    ImageHolder again(tif_load(path("o.tif").c_str(), "", 0, &xres, &yres, &unit));
    EXPECT_EQ(again->data[0], 0x5A);
    // A failed write leaves the old file: a folder cannot be replaced.
    ASSERT_EQ(std::system(("mkdir '" + path("dir.tif") + "'").c_str()), 0);
    OutputCapture out;
    // The writers report failure differently: -1 from the TIFF and raster ones, 0 from the JPEG
    // one, whose success is 1. Callers cannot share one test for them.
    EXPECT_EQ(tif_write(path("dir.tif").c_str(), bitmap.get(), 0, 0, 0, 2), -1);
    EXPECT_EQ(jpg_write_image(path("dir.tif").c_str(), bitmap.get(), 0), 0);
    EXPECT_EQ(ras_write(path("dir.tif").c_str(), bitmap.get()), -1);
    EXPECT_EQ(out.text(), "(libtiff) Cannot open output file " + path("dir.tif") + "\n(libjpeg) can't open " +
                              path("dir.tif") + "\n(libras) Error opening output file\n");
}

TEST_F(ImageCodecs, JpegQualityFollowsThePercentageAndGreyFilesReadAsRgb) {
    ImageHolder image(truecolour_3x2());
    // The first value of the luminance quantisation table: 16 scaled by the
    // quality (10: 80, 75: 8, 100: 1).
    const struct {
        // The percentage runs against the quality: 90 gives quality 10 and 25 gives 75. Values
        // outside 0 to 100, on either side, give the same table as 0, the best quality.
        int percentage, first_quantiser;
    } cases[] = {{90, 80}, {25, 8}, {0, 1}, {130, 1}, {-5, 1}};
    for (const auto &c : cases) {
        ASSERT_EQ(jpg_write_image(path("q.jpg").c_str(), image.get(), c.percentage), 1);
        const std::string bytes = read("q.jpg");
        // After the two marker bytes come two length bytes and one for the table's number and
        // precision, so the first value is at offset 5.
        const size_t dqt = bytes.find("\xFF\xDB");
        ASSERT_NE(dqt, std::string::npos);
        EXPECT_EQ(uint8_t(bytes[dqt + 5]), c.first_quantiser) << c.percentage;
    }
    ImageHolder bitmap(image_create_bitmap(3, 2));
    // 0xA0 is 1010 0000, which sets the first and third pixels of the top row. A set bit shows as
    // white.
    bitmap->data[0] = 0xA0;
    ASSERT_EQ(jpg_write_image(path("g.jpg").c_str(), bitmap.get(), 0), 1);
    ImageHolder grey(jpg_probe(path("g.jpg").c_str(), "", 0));
    ASSERT_NE(grey.get(), nullptr);
    EXPECT_EQ(grey->kind, kImageTrueColour);
    const uint32_t c = image_pixel_rgb(grey.get(), 0, 0);
    // Equal red and blue show that the single grey channel was spread over the colours. The bound
    // below leaves room for JPEG's loss on a white pixel between darker ones.
    EXPECT_EQ(c >> 16, c & 0xFF);
    EXPECT_GT(c & 0xFF, 0xE0u);
}

}  // namespace

namespace {

// Each char goes through uint8_t first. Where char is signed, a byte such as 0xC8 would otherwise
// widen to a negative number and set all the higher bits. The string must reach at least to at +
// 3.
uint32_t le32(const std::string &b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

TEST_F(ImageCodecs, BmpFilesHaveTheirPaletteAndPaddedRowsFromTheBottom) {
    // The table holds 256 reds, then 256 greens, then 256 blues. Twelve entries are filled and the
    // rest stay zero.
    std::vector<unsigned short> table(768, 0);
    for (int k = 0; k < 12; ++k) {
        table[size_t(k)] = uint16_t(k * 20);
        table[256 + size_t(k)] = uint16_t(k);
        table[512 + size_t(k)] = 200;
    }
    const unsigned char pixels[6] = {1, 2, 3, 11, 10, 9};
    // Twelve colours fit in 4 bits, seventeen need 8. The bottom row 11, 10, 9 becomes BA 90 when
    // packed by halves and 0B 0A 09 as bytes, and both are padded to a multiple of four bytes.
    const struct {
        int count;
        int bits;      // written
        size_t row;    // padded row bytes
        std::string rows;  // the rows as written, the bottom one first
    } cases[] = {
        {12, 4, 4, std::string("\xBA\x90\0\0\x12\x30\0\0", 8)},
        {17, 8, 4, std::string("\x0B\x0A\x09\0\x01\x02\x03\0", 8)},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(bmp_write(path("b.bmp").c_str(), pixels, 1, 3, 2, 8, c.count, table.data()), 1);
        const std::string b = read("b.bmp");
        // The palette is written at its full size for the bit depth, whatever the count: 54 + 4 x
        // 16 = 118 bytes before the rows at 4 bits, 54 + 4 x 256 = 1078 at 8 bits.
        const size_t palette = size_t(1) << c.bits, offset = 54 + 4 * palette;
        // The size is asserted first because the reads below index the string at fixed offsets.
        ASSERT_EQ(b.size(), offset + 2 * c.row) << c.count;
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(le32(b, 2), b.size());
        EXPECT_EQ(le32(b, 10), offset);
        EXPECT_EQ(uint8_t(b[28]), c.bits);
        // The header states the colours given, 12 or 17, and not the 16 or 256 entries of the
        // palette.
        EXPECT_EQ(le32(b, 46), uint32_t(c.count));
        EXPECT_EQ(le32(b, 54 + 4 * 11), 0xDC0BC8u);  // blue 200, green 11, red 220
        EXPECT_EQ(le32(b, 54 + 4 * 12), 0u);         // past the colours given
        EXPECT_EQ(b.substr(offset), c.rows) << c.count;
    }
}

}  // namespace
