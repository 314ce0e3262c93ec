// Gathered writes of a file's pieces past the stream's buffer: every byte in
// order after what the stream held, more pieces than one system write
// takes, and a failing device reported; a BMP file of more rows than that
// written whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "images/image_files.h"
#include "images/image_output.h"
#include "images/tests/image_test_files.h"

namespace {

using ImageOutput = ImageFolder;

TEST_F(ImageOutput, PiecesFollowTheStreamsBytesInOrder) {
    // 3,000 pieces (some empty) of one source, more than a gathered write
    // of the system takes at once.
    std::string source;
    for (int k = 0; k < 4096; ++k) source.push_back(char('a' + k % 26 + (k / 26) % 3));
    const struct {
        const char *name;
        size_t pieces;
        size_t stride;  // bytes between the starts of two pieces
    } cases[] = {{"few.bin", 3, 5}, {"many.bin", 3000, 1}, {"long.bin", 1100, 3}};
    for (const auto &c : cases) {
        std::FILE *fp = std::fopen(path(c.name).c_str(), "w+b");
        ASSERT_NE(fp, nullptr);
        std::fputs("head:", fp);
        std::vector<ImagePiece> pieces;
        std::string want = "head:";
        for (size_t k = 0; k < c.pieces; ++k) {
            const size_t at = (k * c.stride) % 4000, size = k % 7;
            pieces.push_back({source.data() + at, size});
            want.append(source, at, size);
        }
        ASSERT_TRUE(image_write_pieces(fp, &pieces)) << c.name;
        std::fclose(fp);
        EXPECT_EQ(read(c.name), want) << c.name;
    }
}

TEST_F(ImageOutput, AFullDeviceFailsTheWrite) {
    std::FILE *fp = std::fopen("/dev/full", "wb");
    if (!fp) GTEST_SKIP() << "no /dev/full";
    const std::string bytes(10000, 'x');
    std::vector<ImagePiece> pieces = {{bytes.data(), bytes.size()}};
    EXPECT_FALSE(image_write_pieces(fp, &pieces));
    std::fclose(fp);
}

TEST_F(ImageOutput, AWriteCutShortByTheFileSizeLimitKeepsItsBytesInOrderAndFails) {
    // Under a limit of 5,000 bytes the system takes the first gathered
    // write only in part, and the next one not at all: the part written
    // is the pieces' first bytes in order, and the write reports failing.
    std::string source;
    for (int k = 0; k < 400; ++k) source += "row " + std::to_string(k) + ";";
    std::vector<ImagePiece> pieces;
    std::string want;
    while (want.size() < 12000)
        for (size_t at = 0; at + 37 <= source.size(); at += 37) {
            pieces.push_back({source.data() + at, 37});
            want.append(source, at, 37);
        }
    std::FILE *fp = std::fopen(path("cut.bin").c_str(), "w+b");
    ASSERT_NE(fp, nullptr);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    if (before.rlim_max != RLIM_INFINITY && before.rlim_max < 5000) GTEST_SKIP() << "file size limit below 5000";
    void (*signal_before)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cut = before;
    cut.rlim_cur = 5000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    const bool written = image_write_pieces(fp, &pieces);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal_before);
    std::fclose(fp);
    EXPECT_FALSE(written);
    EXPECT_EQ(read("cut.bin"), want.substr(0, 5000));
}

TEST_F(ImageOutput, ABmpFileOfManyPaddedRowsHoldsEveryRowFromTheBottom) {
    // 1,023 pixels a row: each row gets a byte of padding, so the rows and
    // their padding are more pieces than one system write takes.
    const unsigned width = 1023, height = 600;
    ImageRecord *image = image_create_mapped(width, height, 8);
    ASSERT_NE(image, nullptr);
    for (int k = 0; k < 20; ++k) image->red[k] = image->green[k] = image->blue[k] = uint16_t(k * 3000);
    image->used = 20;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) image->data[size_t(y) * width + x] = uint8_t((x * 7 + y * 3) % 20);
    ASSERT_TRUE(image_write_file_type(kImageFileBmp, path("rows.bmp").c_str(), image));
    const std::string b = read("rows.bmp");
    const size_t offset = 54 + 4 * 256, padded = 1024;
    ASSERT_EQ(b.size(), offset + padded * height);
    for (unsigned i = 0; i < height; ++i) {
        const unsigned y = height - 1 - i;
        std::string want(reinterpret_cast<const char *>(image->data) + size_t(y) * width, width);
        want.push_back('\0');
        ASSERT_EQ(b.substr(offset + i * padded, padded), want) << "row " << i;
    }
    image_free(image);
}

}  // namespace
