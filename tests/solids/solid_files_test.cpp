// The solid files the solids statements write, seen from outside the
// program: EXTRUSION of a unit cube writes the pinned box file; a copy of
// it in the other byte order, loaded and combined with an empty layer by
// BOOLEAN, comes back byte for byte; two boxes apart intersect to nothing
// (a warning, IF-error 1, no file) and unite into one solid of two shells.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "tests/solids/solid_program.h"

namespace {

const char kCube[] =
    "POINTS P1\\P16\n"
    "P1 = (0,0,0)\nP2 = (1,0,0)\nP3 = (1,1,0)\nP4 = (0,1,0)\n"
    "P5 = (0,0,1)\nP6 = (1,0,1)\nP7 = (1,1,1)\nP8 = (0,1,1)\n";
const char kSecondCube[] =
    "P9 = (6,0,0)\nP10 = (7,0,0)\nP11 = (7,1,0)\nP12 = (6,1,0)\n"
    "P13 = (6,0,1)\nP14 = (7,0,1)\nP15 = (7,1,1)\nP16 = (6,1,1)\n";

class SolidFiles : public SolidProgram {
protected:
    // The same solid file in the other byte order: header words, placement
    // doubles, the record blocks word by word and the geometry records'
    // words and doubles.
    static Bytes swapped(Bytes b) {
        auto reverse = [&](size_t at, int width) {
            for (int i = 0; i < width / 2; ++i) std::swap(b[at + i], b[at + width - 1 - i]);
        };
        auto byte = [&](size_t at) { return int(static_cast<unsigned char>(b[at])); };
        int32_t blocks[6];
        for (int k = 0; k < 6; ++k) blocks[k] = byte(52 + 4 * k) | byte(53 + 4 * k) << 8 | byte(54 + 4 * k) << 16;
        for (size_t at = 0; at < 80; at += 4) reverse(at, 4);
        for (size_t at = 80; at < 280; at += 8) reverse(at, 8);
        size_t at = 280;
        const int block_bytes[5] = {192, 1536, 1024, 4096, 2560};
        for (int k = 0; k < 5; ++k)
            for (int32_t n = 0; n < blocks[k]; ++n)
                for (int i = 0; i < block_bytes[k]; i += 4, at += 4) reverse(at, 4);
        for (; at + 32 <= b.size(); at += 32) {
            reverse(at, 4);
            reverse(at + 4, 4);
            for (int i = 0; i < 3; ++i) reverse(at + 8 + 8 * i, 8);
        }
        return b;
    }

};


TEST_F(SolidFiles, TheExtrudedCubeWritesThePinnedBoxFile) {
    const std::string printed = run(std::string(kCube) + "EXTRUSION '1111', P1\\P4, P5\\P8, box\n");
    EXPECT_NE(printed.find("Solid created: box.ufo"), std::string::npos) << printed;
    const Bytes box = bytes("box.ufo");
    ASSERT_EQ(box.size(), 13784u);
    const unsigned char start[12] = {0xd5, 0xd7, 0x01, 0x00, 0x31, 0x2e, 0x30, 0x32, 0x20, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(box.data(), start, 12), 0);
    int32_t highest_tag = 0;
    std::memcpy(&highest_tag, box.data() + 76, 4);
    EXPECT_EQ(highest_tag, 6);
    EXPECT_EQ(shells_of("box.ufo"), 1);
}

TEST_F(SolidFiles, ASwappedCopyCombinedWithAnEmptyLayerComesBackByteForByte) {
    run(std::string(kCube) + "EXTRUSION '1111', P1\\P4, P5\\P8, box\n");
    const Bytes box = bytes("box.ufo");
    ASSERT_EQ(box.size(), 13784u);
    const Bytes other = swapped(box);
    ASSERT_NE(other, box);
    {
        std::ofstream f(path("swapped.ufo"), std::ios::binary);
        f << other;
    }
    const std::string printed = run("FRAGMENT 1\nUFO swapped\nBOOLEAN result = 1 - 5\nIFERROR TELL 'failed'\n");
    EXPECT_NE(printed.find("(W) no item on layer 5"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("failed"), std::string::npos) << printed;
    EXPECT_EQ(bytes("result.ufo"), box);
}

TEST_F(SolidFiles, BoxesApartIntersectToNothingAndUniteIntoTwoShells) {
    const std::string printed = run(std::string(kCube) + kSecondCube +
                                    "EXTRUSION '1111', P1\\P4, P5\\P8, a\n"
                                    "EXTRUSION '1111', P9\\P12, P13\\P16, b\n"
                                    "FRAGMENT 1\nUFO a\nFRAGMENT 2\nUFO b\n"
                                    "BOOLEAN meet = 1 & 2\nIFERROR TELL 'no solid'\n"
                                    "BOOLEAN both = 1 | 2\nIFERROR TELL 'union failed'\n");
    EXPECT_NE(printed.find("Warning - result of operation is null"), std::string::npos) << printed;
    EXPECT_NE(printed.find("no solid"), std::string::npos) << printed;
    EXPECT_FALSE(exists("meet.ufo"));
    EXPECT_EQ(printed.find("union failed"), std::string::npos) << printed;
    EXPECT_EQ(shells_of("both.ufo"), 2);
}

TEST_F(SolidFiles, SurfacesSplitAndMirrorAndAnItemOfAnotherTypeIsNoPlane) {
    const std::string printed = run(
        "POINTS P1\\P8\n"
        "P1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,10,0)\nP4 = (0,10,0)\n"
        "P5 = (0,0,10)\nP6 = (10,0,10)\nP7 = (10,10,10)\nP8 = (0,10,10)\n"
        "EXTRUSION '1111', P1\\P4, P5\\P8, box\n"
        "FRAGMENT 1\nUFO box\n"
        "FRAGMENT 2\nMOVE (0,0,5)\nFACES;(10,0,5),(10,10,5),(0,10,5),(0,0,5),no;\n"
        "FRAGMENT 3\nMOVE (0,0,20)\nFACES;(10,0,20),(10,10,20),(0,10,20),(0,0,20),no;\n"
        "BOOLEAN half = 1 / 2\nBOOLEAN pair = 1 % 3\nBOOLEAN same = 1 / 1\n");
    EXPECT_NEAR(volume_of("box.ufo"), 1000.0, 1e-6) << printed;
    EXPECT_NEAR(volume_of("half.ufo"), 500.0, 1e-6) << printed;
    EXPECT_EQ(shells_of("pair.ufo"), 2) << printed;
    EXPECT_NEAR(volume_of("pair.ufo"), 2000.0, 1e-6) << printed;
    // A split by an item that is no surface is skipped: the solid stays.
    EXPECT_EQ(bytes("same.ufo"), bytes("box.ufo"));
}

}  // namespace
