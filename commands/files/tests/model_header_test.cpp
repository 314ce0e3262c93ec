// The header of a model file read for the placement: box, reference
// points, numbered points and sequence mark in every layout and both byte
// orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "commands/files/file_retrieve.h"
#include "model/model_files/model_file_format.h"

namespace {

// Builds model file headers in memory and checks what model_header_info reads from them. The
// builder places values at byte offsets, growing the buffer as needed and reversing the bytes when
// swap is set, so one description serves three layouts in both byte orders. The swap flag has to
// be set before the first value is written. Shortened lengths of the same bytes then show where
// reading stops.
struct HeaderBuilder {
    std::vector<unsigned char> bytes;
    bool swap = false;
    void word(size_t at, int32_t w) {
        // Growing fills the gap with zeros, so offsets that are skipped hold 0 and fields may be
        // written in any order.
        if (bytes.size() < at + 4) bytes.resize(at + 4);
        if (swap) w = swap_word(w);
        std::memcpy(&bytes[at], &w, 4);
    }
    void real(size_t at, double d) {
        if (bytes.size() < at + 8) bytes.resize(at + 8);
        unsigned char b[8];
        std::memcpy(b, &d, 8);
        // The eight bytes are reversed as a whole, first with last; swapping two four-byte halves
        // separately would leave the halves in the wrong order.
        if (swap)
            for (int k = 0; k < 4; ++k) std::swap(b[k], b[7 - k]);
        std::memcpy(&bytes[at], b, 8);
    }
    void single(size_t at, float f) {
        int32_t w;
        std::memcpy(&w, &f, 4);
        // The float's bits go through word(), which does the swapping; doing it here as well would
        // undo it.
        word(at, w);
    }
};

// A file of the layout with the box (1..6) and points 5 (10, 20, 30) and
// 7 (-1, -2, -3) behind the model record, whose sequence mark is 42.
std::vector<unsigned char> header(int layout, bool swap) {
    HeaderBuilder h;
    h.swap = swap;
    const bool floats = layout == 9;
    // The count follows the six box values: 4 + 6 * 4 = 28 with floats in layout 9, 4 + 6 * 8 = 52
    // in layout 10, and 16 + 48 = 64 in layout 11, whose box starts later.
    const size_t box = layout == 11 ? 16 : 4, count = layout == 9 ? 28 : layout == 10 ? 52 : 64;
    // A record is a four-byte number and three coordinates: 4 + 12 = 16 bytes with floats, 4 + 24
    // = 28 with doubles.
    const size_t record = floats ? 16 : 28;
    h.word(0, layout == 9 ? kMarkLayout9 : layout == 10 ? kMarkLayout10 : kMarkLayout11);
    for (int k = 0; k < 6; ++k) floats ? h.single(box + 4 * k, float(k + 1)) : h.real(box + 8 * k, k + 1);
    h.word(count, 3);
    const int32_t numbers[3] = {-1, 5, 7};
    const double points[3][3] = {{0, 0, 0}, {10, 20, 30}, {-1, -2, -3}};
    for (int r = 0; r < 3; ++r) {
        const size_t at = count + 4 + r * record;
        h.word(at, numbers[r]);
        // The model record carries its mark in the word after the number. The rest of it is not
        // written and becomes zeros when the next record extends the buffer.
        if (numbers[r] == -1) {
            h.word(at + 4, 42);
            continue;
        }
        for (int k = 0; k < 3; ++k)
            floats ? h.single(at + 4 + 4 * k, float(points[r][k])) : h.real(at + 4 + 8 * k, points[r][k]);
    }
    return h.bytes;
}

TEST(ModelHeaderInfo, EveryLayoutAndByteOrderGivesBoxAndPoints) {
    for (int layout : {9, 10, 11})
        for (bool swap : {false, true}) {
            const std::vector<unsigned char> bytes = header(layout, swap);
            ModelHeaderInfo info;
            ASSERT_EQ(model_header_info(bytes.data(), int(bytes.size()), 5, 7, &info), 1) << layout << swap;
            EXPECT_EQ(info.swapped, swap ? 1 : 0);
            // The stored count includes the model record, which is why it is 3 while the points
            // list checked below holds 2.
            EXPECT_EQ(info.point_count, 3);
            for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(info.box[k], k + 1) << layout << swap;
            EXPECT_EQ(info.found_a, 1);
            EXPECT_EQ(info.found_b, 1);
            EXPECT_DOUBLE_EQ(info.a[1], 20);
            EXPECT_DOUBLE_EQ(info.b[2], -3);
            EXPECT_EQ(info.has_model_record, 1);
            EXPECT_EQ(info.sequence_mark, 42) << layout << swap;
            ASSERT_EQ(info.points.size(), 2u);
            EXPECT_EQ(info.points[1].number, 7);
            EXPECT_DOUBLE_EQ(info.points[1].p[0], -1);
        }
}

TEST(ModelHeaderInfo, NoModelFileOrCutShortIsRefused) {
    const unsigned char text[8] = {'h', 'e', 'l', 'l', 'o', 0, 0, 0};
    ModelHeaderInfo info;
    EXPECT_EQ(model_header_info(text, 8, 0, 0, &info), 0);
    const std::vector<unsigned char> bytes = header(11, false);
    // In layout 11 the box fills bytes 16 to 63, so 40 bytes end inside it and the header is
    // refused.
    EXPECT_EQ(model_header_info(bytes.data(), 40, 0, 0, &info), 0);
    // Records past the bytes read are not looked at.
    EXPECT_EQ(model_header_info(bytes.data(), 68 + 28, 5, 7, &info), 1);
    // The first record starts at 64 + 4 = 68 and is 28 bytes long. The 96 bytes given therefore
    // end right before point 5: the header is accepted, the point is not found.
    EXPECT_EQ(info.found_a, 0);
}

}  // namespace
