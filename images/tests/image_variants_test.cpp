// Every layout and compression the readers take, in files written by
// python3 with PIL (and, where PIL writes no such file, built byte by byte),
// read by the library and compared pixel for pixel with what PIL reads from
// the same file. The pictures give each pixel its own red, green and blue,
// so that a swapped channel, a palette read in the wrong order or rows
// turned the wrong way cannot pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "images/image_files.h"
#include "images/tests/image_test_files.h"
#include "kernel/messages/output.h"

namespace {

class ImageVariants : public ImageFolder {};

// PIL's own reading of each named file: "name width height" and the pixels
// as RRGGBB, one line a file.
const char *kPilListing =
    "import sys\n"
    "from PIL import Image\n"
    "for name in sys.argv[1:]:\n"
    "    try:\n"
    "        im = Image.open(name).convert('RGB')\n"
    "        print(name, im.width, im.height, ' '.join('%02x%02x%02x' % p for p in im.getdata()))\n"
    "    except Exception as e:\n"
    "        print(name, 'ERROR', str(e).replace(' ', '_'))\n";

struct Seen {
    unsigned width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// The library's reading of the file against PIL's: the largest difference
// of one channel, or -1 when the sizes differ.
int worst_channel(const ImageRecord *image, const Seen &pil) {
    if (image->width != pil.width || image->height != pil.height) return -1;
    int worst = 0;
    for (unsigned y = 0; y < image->height; ++y)
        for (unsigned x = 0; x < image->width; ++x) {
            const uint32_t a = image_pixel_rgb(image, x, y), b = pil.pixels[y * image->width + x];
            for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
        }
    return worst;
}

TEST_F(ImageVariants, EveryLayoutReadsAsPilReadsIt) {
    if (!have_pil()) GTEST_SKIP() << "python3 has no PIL";
    // A 13x7 picture (odd sizes: rows padded to words and bytes) whose
    // pixels differ in every channel; the palette pictures take its colours
    // in 2, 16 and 256 entries.
    const std::string made = python(
        "from PIL import Image\n"
        "W, H = 13, 7\n"
        "rgb = Image.new('RGB', (W, H))\n"
        "rgb.putdata([((x * 19 + 7) % 256, (y * 37 + 100) % 256, (x * 5 + y * 29 + 200) % 256)"
        " for y in range(H) for x in range(W)])\n"
        "def mapped(n):\n"
        "    im = Image.new('P', (W, H))\n"
        "    im.putpalette([v for k in range(n) for v in ((k * 53) % 256, (255 - k * 17) % 256, (k * 91 + 13) % 256)])\n"
        "    im.putdata([(x * 3 + y * 5) % n for y in range(H) for x in range(W)])\n"
        "    return im\n"
        "grey = rgb.convert('L')\n"
        "bw = rgb.convert('L').point(lambda v: 255 if v > 120 else 0).convert('1')\n"
        "mapped(2).save('p2.gif'); mapped(16).save('p16.gif'); mapped(256).save('p256.gif')\n"
        "mapped(16).save('p16i.gif', interlace=True)\n"
        "grey.save('grey.gif')\n"
        "for rle in (False, True):\n"
        "    s = '_rle' if rle else ''\n"
        "    grey.save('grey%s.tga' % s, rle=rle)\n"
        "    mapped(16).save('p16%s.tga' % s, rle=rle)\n"
        "    mapped(256).save('p256%s.tga' % s, rle=rle)\n"
        "    rgb.save('rgb%s.tga' % s, rle=rle)\n"
        "    rgb.convert('RGBA').save('rgba%s.tga' % s, rle=rle)\n"
        "bw.save('bw.tif'); bw.save('bw_g4.tif', compression='group4')\n"
        "bw.save('bw_packbits.tif', compression='packbits')\n"
        "grey.save('grey.tif'); grey.save('grey_lzw.tif', compression='tiff_lzw')\n"
        "mapped(256).save('p256.tif'); mapped(256).save('p256_deflate.tif', compression='tiff_adobe_deflate')\n"
        "for c in ('raw', 'tiff_lzw', 'tiff_adobe_deflate', 'packbits'):\n"
        "    rgb.save('rgb_%s.tif' % c, compression=c)\n"
        "rgb.save('rgb.jpg', quality=95); grey.save('grey.jpg', quality=95)\n"
        "rgb.save('rgb_progressive.jpg', quality=95, progressive=True)\n"
        "rgb.save('rgb_444.jpg', quality=95, subsampling=0)\n"
        "print('made')\n");
    ASSERT_EQ(made, "made\n");
    // TARGA files of 15 and 16 bits a pixel, true colour and colour-mapped,
    // which PIL reads but does not write: the picture's colours cut to five
    // bits a channel, A RRRRR GGGGG BBBBB in a little-endian word.
    auto word16 = [](unsigned r, unsigned g, unsigned b) {
        const unsigned v = 0x8000u | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
        return std::string{char(v & 0xFF), char(v >> 8)};
    };
    const unsigned W = 13, H = 7;
    for (int bits : {15, 16}) {
        std::string head(18, '\0');
        head[2] = 2;
        head[12] = char(W), head[14] = char(H), head[16] = char(bits), head[17] = 0x20;
        std::string body;
        for (unsigned y = 0; y < H; ++y)
            for (unsigned x = 0; x < W; ++x)
                body += word16((x * 19 + 7) % 256, (y * 37 + 100) % 256, (x * 5 + y * 29 + 200) % 256);
        write("rgb" + std::to_string(bits) + ".tga", head + body);
        // The same colours through a map of 16-bit entries.
        std::string mapped_head(18, '\0');
        mapped_head[1] = 1, mapped_head[2] = 1, mapped_head[5] = char(W * H), mapped_head[7] = char(bits);
        mapped_head[12] = char(W), mapped_head[14] = char(H), mapped_head[16] = 8, mapped_head[17] = 0x20;
        std::string indexes;
        for (unsigned k = 0; k < W * H; ++k) indexes += char(k);
        write("map" + std::to_string(bits) + ".tga", mapped_head + body + indexes);
    }

    struct Case {
        const char *name;
        int type;
        int loss;                   // what JPEG's decoders (and five-bit widenings) may differ by
        const char *as = nullptr;   // the file PIL reads instead (it reads no 15-bit TARGA)
    };
    const Case cases[] = {
        {"p2.gif", kImageFileGif, 0},          {"p16.gif", kImageFileGif, 0},
        {"p256.gif", kImageFileGif, 0},        {"p16i.gif", kImageFileGif, 0},
        {"grey.gif", kImageFileGif, 0},        {"grey.tga", kImageFileTarga, 0},
        {"grey_rle.tga", kImageFileTarga, 0},  {"p16.tga", kImageFileTarga, 0},
        {"p16_rle.tga", kImageFileTarga, 0},   {"p256.tga", kImageFileTarga, 0},
        {"p256_rle.tga", kImageFileTarga, 0},  {"rgb.tga", kImageFileTarga, 0},
        {"rgb_rle.tga", kImageFileTarga, 0},   {"rgba.tga", kImageFileTarga, 0},
        {"rgba_rle.tga", kImageFileTarga, 0},  {"rgb15.tga", kImageFileTarga, 1, "rgb16.tga"},
        {"rgb16.tga", kImageFileTarga, 1},     {"map15.tga", kImageFileTarga, 1, "map16.tga"},
        {"map16.tga", kImageFileTarga, 1},     {"bw.tif", kImageFileTiff, 0},
        {"bw_g4.tif", kImageFileTiff, 0},      {"bw_packbits.tif", kImageFileTiff, 0},
        {"grey.tif", kImageFileTiff, 0},       {"grey_lzw.tif", kImageFileTiff, 0},
        {"p256.tif", kImageFileTiff, 0},       {"p256_deflate.tif", kImageFileTiff, 0},
        {"rgb_raw.tif", kImageFileTiff, 0},    {"rgb_tiff_lzw.tif", kImageFileTiff, 0},
        {"rgb_tiff_adobe_deflate.tif", kImageFileTiff, 0}, {"rgb_packbits.tif", kImageFileTiff, 0},
        {"rgb.jpg", kImageFileJpeg, 2},        {"grey.jpg", kImageFileJpeg, 2},
        {"rgb_progressive.jpg", kImageFileJpeg, 2}, {"rgb_444.jpg", kImageFileJpeg, 2},
    };
    write("listing.py", kPilListing);
    const std::string listing = python("import subprocess, sys\n"
                                       "sys.stdout.write(subprocess.run([sys.executable, 'listing.py'" +
                                       [&] {
                                           std::string args;
                                           for (const auto &c : cases) args += std::string(", '") + (c.as ? c.as : c.name) + "'";
                                           return args;
                                       }() +
                                       "], capture_output=True, text=True).stdout)\n");
    std::istringstream lines(listing);
    for (const auto &c : cases) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "PIL did not read " << c.name << ": " << listing;
        std::istringstream fields(line);
        std::string name;
        Seen pil;
        std::string width;
        fields >> name >> width;
        ASSERT_EQ(name, c.as ? c.as : c.name);
        ASSERT_NE(width, "ERROR") << "PIL cannot read " << line;
        pil.width = unsigned(std::stoul(width));
        fields >> pil.height;
        for (std::string hex; fields >> hex;) pil.pixels.push_back(uint32_t(std::stoul(hex, nullptr, 16)));
        ASSERT_EQ(pil.pixels.size(), size_t(pil.width) * pil.height) << c.name;
        OutputCapture said;
        ImageHolder image(image_read_file_type(c.type, path(c.name).c_str()));
        ASSERT_NE(image.get(), nullptr) << c.name << ": " << said.text();
        EXPECT_LE(worst_channel(image.get(), pil), c.loss) << c.name;
        EXPECT_GE(worst_channel(image.get(), pil), 0) << c.name << ": the size differs";
    }
}

// TIFF layouts outside the reader's (4-bit palettes, 16-bit grey, RGBA)
// are refused with the library's line, never read as garbage.
TEST_F(ImageVariants, TiffLayoutsTheReaderDoesNotTakeAreRefusedWithItsLine) {
    if (!have_pil()) GTEST_SKIP() << "python3 has no PIL";
    const std::string made = python(
        "from PIL import Image\n"
        "rgb = Image.new('RGB', (5, 3), (10, 200, 30))\n"
        "rgb.convert('RGBA').save('rgba.tif')\n"
        "rgb.convert('L').convert('I;16').save('grey16.tif')\n"
        "print('made')\n");
    ASSERT_EQ(made, "made\n");
    for (const char *name : {"rgba.tif", "grey16.tif"}) {
        OutputCapture said;
        ImageHolder image(image_read_file_type(kImageFileTiff, path(name).c_str()));
        EXPECT_EQ(image.get(), nullptr) << name;
        EXPECT_NE(said.text().find("Format not supported"), std::string::npos) << name << ": " << said.text();
    }
}

}  // namespace
