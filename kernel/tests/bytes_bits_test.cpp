// Bit arrays, bytes at 1-based positions, copies, packing, searches, byte
// order and case conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/containers/bits.h"
#include "kernel/containers/bytes.h"
#include "kernel/text/text_case.h"

namespace {

// Fixes the counting rules of the bit, byte and case helpers with small tables and buffers that
// each test builds for itself. Bits of an array count from 0 at the top of the first byte, but
// bits of a word from 1 at the low end. Byte positions and search results count from 1, which
// leaves 0 free to mean not found. In the copies, the sign of the count chooses the end from which
// the addresses are meant.
TEST(BitArrays, BitZeroIsTheTopBitOfTheFirstByte) {
    struct Case {
        int n, byte;
        unsigned char mask;
    } cases[] = {{0, 0, 0x80}, {7, 0, 0x01}, {8, 1, 0x80}, {13, 1, 0x04}, {31, 3, 0x01}};
    for (const Case &c : cases) {
        unsigned char bits[4] = {0, 0, 0, 0};
        mapset(bits, c.n);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(bits[k], k == c.byte ? c.mask : 0) << "bit " << c.n;
        EXPECT_EQ(ibtest(bits, c.n), 1);
        int other = c.n ^ 1;
        EXPECT_EQ(ibtest(bits, other), 0);
        bitmap_clear(bits, c.n);
        EXPECT_EQ(ibtest(bits, c.n), 0);
    }
    unsigned char all[2] = {0xFF, 0xFF};
    int nine = 9, negative = -1;
    bitmap_clear(all, nine);
    EXPECT_EQ(all[1], 0xBF);
    EXPECT_EQ(ibtest(all, negative), 0);
}

TEST(BitArrays, BitOfWordCountsFromOneAtTheLowEnd) {
    // Bits 1, 3 and 32 are set. The numbers 0 and 33 lie outside the word and must read as 0.
    int word = int(0x80000005u);
    struct Case {
        int n, bit;
    } cases[] = {{1, 1}, {2, 0}, {3, 1}, {32, 1}, {31, 0}, {0, 0}, {33, 0}};
    for (const Case &c : cases) EXPECT_EQ(bit_of_word(&word, &c.n), c.bit) << c.n;
}

TEST(Bytes, SingleBytesAtOneBasedPositions) {
    unsigned char buf[4] = {0, 0, 0, 0};
    // Only the low byte of 0x1C8 is stored, and it reads back as 200 and not as a negative number.
    int pos = 3, value = 0x1C8, one = 1;
    set_byte(buf, &pos, &value);
    EXPECT_EQ(buf[2], 0xC8);
    EXPECT_EQ(get_byte(buf, &pos), 200);
    EXPECT_EQ(get_byte(buf, &one), 0);
}

TEST(Bytes, CopiesRunForwardsOrBackwardsFromTheGivenEnd) {
    // In the case {8, 6, -6} the positions name the last bytes, so bytes 1 to 6 go to 3 to 8 and
    // "abcdef" lands behind the untouched "ab". In {2, 1, -3} the source would be positions -1 to
    // 1, so the whole copy is dropped, including the byte that does exist.
    struct Case {
        int to, from, count;
        std::string want;
    } cases[] = {
        {1, 5, 3, "efgdefgh"},   // plain copy to the front
        {3, 1, -0, "abcdefgh"},  // nothing
        // backwards: the positions are the last bytes, so a range can shift
        // towards the end over itself
        {8, 6, -6, "ababcdef"},
        {2, 1, -3, "abcdefgh"},  // would begin before position 1: nothing
    };
    for (const Case &c : cases) {
        // A fresh buffer for each case, since the copy works within it.
        char buf[9] = "abcdefgh";
        copy_bytes(buf, &c.to, buf, &c.from, &c.count);
        EXPECT_EQ(std::string(buf), c.want) << c.to << " " << c.from << " " << c.count;
    }
    // Forwards onto a later position of the same buffer behaves like memmove.
    char buf[9] = "abcdefgh";
    // Bytes 1 to 4 go to 3 to 6. A plain loop from the front would read bytes it had already
    // replaced and give "abababgh".
    int to = 3, from = 1, count = 4;
    copy_bytes(buf, &to, buf, &from, &count);
    EXPECT_EQ(std::string(buf), "ababcdgh");
}

TEST(Bytes, WordsAndDoublesCopyThroughUnalignedBuffers) {
    // The extra byte lets the data start one past the beginning of each buffer, so the copy cannot
    // count on word alignment.
    unsigned char src[1 + 12], dst[1 + 12] = {0};
    int32_t words[3] = {1, -2, 0x7FFFFFFF};
    std::memcpy(src + 1, words, 12);
    int three = 3;
    copy_words(dst + 1, src + 1, &three);
    EXPECT_EQ(std::memcmp(dst + 1, words, 12), 0);
    EXPECT_EQ(words_equal(dst + 1, src + 1, &three), 1);
    int32_t shifted[4] = {1, 2, 3, 4};
    int back = -3;
    // Words 0 to 2 go to 1 to 3. Copied from the front, the first word would spread over all four.
    copy_words(&shifted[3], &shifted[2], &back);  // addresses of the last words
    EXPECT_EQ(std::vector<int32_t>(shifted, shifted + 4), (std::vector<int32_t>{1, 1, 2, 3}));

    double d[2] = {1.25, -7.0};
    unsigned char raw[1 + 16];
    int two = 2;
    copy_doubles(raw + 1, d, &two);
    double e[2];
    // The doubles are taken out with memcpy, because reading one directly at raw + 1 would be a
    // misaligned access.
    std::memcpy(e, raw + 1, 16);
    EXPECT_EQ(e[0], 1.25);
    EXPECT_EQ(e[1], -7.0);
}

TEST(Bytes, ComparePackUnpackAndSearch) {
    // The texts differ only in the fourth byte, so a length of 4 finds them unequal and 3 equal.
    // With length 0 even "a" and "b" are equal.
    int n = 4, zero = 0, five = 5;
    EXPECT_EQ(bytes_equal("abcd", "abcx", &n), 0);
    n = 3;
    EXPECT_EQ(bytes_equal("abcd", "abcx", &n), 1);
    EXPECT_EQ(bytes_equal("a", "b", &zero), 1);
    // Words of four bytes, rounded up: 5 bytes need 2 words.
    int counts[] = {0, 1, 4, 5};
    int words[] = {0, 1, 1, 2};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(words_for_bytes(&counts[k]), words[k]);

    unsigned char buf[6] = {'-', '-', '-', '-', '-', '-'};
    // The low byte of 0x14B is 'K'. Three codes from position 2 fill positions 2 to 4, and the
    // dashes around them must survive.
    int codes[3] = {'V', 0x14B, 'O'}, two = 2, three = 3;
    pack(buf, two, codes, three);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buf), 6), "-VKO--");
    int back[3];
    unpack(buf, two, back, three);
    EXPECT_EQ(std::vector<int>(back, back + 3), (std::vector<int>{'V', 'K', 'O'}));

    // The value 9 stands at positions 2 and 3; the first one counts.
    int array[5] = {4, 9, 9, 2, 7}, nine = 9, absent = 3;
    EXPECT_EQ(index_of_int(&nine, array, &five), 2);
    EXPECT_EQ(index_of_int(&absent, array, &five), 0);
    int k = 'K', x = 'x', six = 6;
    EXPECT_EQ(index_of_byte(&k, buf, &six), 3);
    EXPECT_EQ(index_of_byte(&x, buf, &six), 0);
}

TEST(Bytes, SwapReversesEachItem) {
    unsigned char b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int four = 4, two = 2, eight = 8, one = 1;
    swap_bytes_array(b, four, two);
    EXPECT_EQ(std::vector<int>(b, b + 8), (std::vector<int>{4, 3, 2, 1, 8, 7, 6, 5}));
    // Works on the result of the swap before: 4 3 2 1 8 7 6 5 reversed as one item of eight bytes.
    swap_bytes_array(b, eight, one);
    EXPECT_EQ(std::vector<int>(b, b + 8), (std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4}));
    // Assumes a little-endian machine, where reversing the bytes of 1.0 gives the big-endian
    // pattern. The bytes are compared, since the swapped value is no longer a meaningful number.
    double d = 1.0, swapped;
    swap_bytes_array(&d, eight, one);
    const unsigned char big_endian_one[8] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    std::memcpy(&swapped, big_endian_one, 8);
    EXPECT_EQ(std::memcmp(&d, &swapped, 8), 0);
}

TEST(TextCase, OnlyAsciiLettersChange) {
    // '@', '[' and '{' are direct neighbours of the letter ranges and catch a bound that is off by
    // one; 0xE4 and -1 lie outside ASCII and must pass unchanged.
    struct Case {
        int code, upper, lower;
    } cases[] = {{'a', 'A', 'a'}, {'z', 'Z', 'z'}, {'A', 'A', 'a'}, {'@', '@', '@'}, {'[', '[', '['},
                 {'{', '{', '{'}, {0xE4, 0xE4, 0xE4}, {-1, -1, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(char_upper(&c.code), c.upper) << c.code;
        EXPECT_EQ(char_lower(&c.code), c.lower) << c.code;
    }
    char text[] = "Mixed_Case 9z";
    // Five bytes end just before the underscore, so "Case" keeps its small letters; 13 is the
    // whole text.
    int n = 5;
    bytes_upper(text, &n);
    EXPECT_STREQ(text, "MIXED_Case 9z");
    n = 13;
    bytes_lower(text, &n);
    EXPECT_STREQ(text, "mixed_case 9z");
    char out[16];
    string_lower(out, "ABC.Mod");
    EXPECT_STREQ(out, "abc.mod");
    string_lower(text, text);  // in place
    EXPECT_STREQ(text, "mixed_case 9z");
}

}  // namespace
