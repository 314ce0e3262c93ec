// The pen words a model file read keeps: older 12-bit words packed as the
// general packing packs them, every other word (packed, moves, no pen) as
// it was.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "model/edit/pen_word_forms.h"
#include "model/model_files/model_file_format.h"

namespace {

int32_t general(int32_t word) { return word > 0 ? pen_word_normalise(word) : word; }

TEST(ModelFilePen, AReadPacksOlderWordsAsTheGeneralPackingAndKeepsTheRest) {
    // Every word up to bit 17 (all 12-bit words, with and without the
    // packed mark and the bits above them), the words below zero near it,
    // and words with the high bits set.
    int mismatches = 0;
    int32_t first_mismatch = 0;
    auto check = [&](int32_t word) {
        if (model_file_pen(word) != general(word) && mismatches++ == 0) first_mismatch = word;
    };
    for (int32_t word = -0x10000; word <= 0x3FFFF; ++word) check(word);
    for (int32_t word : {INT_MAX, INT_MIN, INT_MIN + 1, 0x12345678, 0x7FFF7FFF, 0x0FFF0FFF, 0x10000FFF, -1, -0x8000})
        check(word);
    EXPECT_EQ(mismatches, 0) << "first at word " << first_mismatch;
    // The forms a file holds: an older word, a packed one, a move, no pen.
    EXPECT_EQ(model_file_pen(0x123), int32_t(0x8123));
    EXPECT_EQ(model_file_pen(int32_t(0x00018123)), int32_t(0x00018123));
    EXPECT_EQ(model_file_pen(0), 0);
    EXPECT_EQ(model_file_pen(-1), -1);
}

}  // namespace
