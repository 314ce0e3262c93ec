// The adders and the argument helpers of the C interface: the edge cases of
// their small rules as a table, the join by a negative type, and the fields
// the builders get from the reordered arguments.
#include <malloc.h>

#include <cmath>

#include "model/store/model_stack.h"
#include "sample/lib/library_state.h"
#include "sample/lib/tests/library_fixture.h"

namespace {

ItemRecord *last_item() { return active_stack()->tail; }

// The count word (count + 4096 x flag) of a two-point series made with the
// series flag given to the adder.
int series_count_word(int flag) {
    // -99999 reports a failed adder, a value that none of the expected count words equals.
    const double points[6] = {0, 0, 0, 1, 1, 0};
    const int pens[2] = {0, 1};
    int id = 0;
    if (!lib_add_vector(3, 1, 2, points, pens, flag, &id)) return -99999;
    int read_pens[2], count_word = 0, count = 0;
    double read[6];
    lib_read_vector(last_item(), read_pens, read, &count_word, &count);
    return count_word;
}

}  // namespace

TEST_F(LibraryTest, SmallRulesOfTheArgumentHelpers) {
    // The series flag reaches the builder as its C remainder modulo 4096.
    EXPECT_EQ(series_count_word(4097), 2 + 4096 * 1);
    // The remainder keeps its sign in C: -1 stays -1 and gives -4094, while 4097 leaves 1 and
    // gives 4098, the same as a flag of 1.
    EXPECT_EQ(series_count_word(-1), 2 - 4096);
    EXPECT_EQ(series_count_word(1), 2 + 4096);

    // The rows follow (count + 1) x width x element size, with 4, 8 and 1 bytes for kinds 1, 2 and
    // 3. So 9 triples of kind 2 take 10 x 3 x 8 = 240 bytes, and a count of 0 still gets one row.
    struct Alloc {
        int kind, count, width;
        long long bytes;
    } allocs[] = {{2, 9, 3, 240}, {1, 2, 1, 12}, {3, 4, 2, 10}, {1, 0, 3, 12}};
    for (const Alloc &a : allocs) {
        EXPECT_EQ(samplelib::array_bytes(a.kind, a.count, a.width), a.bytes) << a.kind << " " << a.count;
        void *array = lib_array_alloc(a.kind, a.count, a.width);
        ASSERT_NE(array, nullptr);
        // The allocator may round a block up, so the usable size is only a lower bound check.
        EXPECT_GE(malloc_usable_size(array), size_t(a.bytes));
        lib_array_free(array);
    }

    // The results are the characters divided by 4, rounded up, plus one, but at least 2: 5
    // characters need 2 + 1 = 3 words, and 0 characters still get 2.
    struct Words {
        int n, words;
    } words[] = {{0, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {12, 4}, {13, 5}};
    for (const Words &w : words) EXPECT_EQ(lib_text_words(w.n), w.words) << w.n;

    int word = 0;
    // The old packing gives each value its own power of 16: 3 + 2 x 16 + 1 x 256 = 291. It is both
    // returned and stored in word.
    EXPECT_EQ(lib_pen_pack_old(&word, 3, 2, 1), 291);
    EXPECT_EQ(word, 291);

    // Division rounds toward zero, so -3 gives half -1 and remainder -1; rounding down would give
    // -2 and 1.
    struct Halve {
        int code, remainder, half;
    } halves[] = {{-3, -1, -1}, {3, 1, 1}, {-4, 0, -2}, {7, 1, 3}};
    for (const Halve &h : halves) {
        // Both start at 9, which no case expects, so an output left unwritten would show.
        int remainder = 9, half = 9;
        lib_code_halve(h.code, &remainder, &half);
        EXPECT_EQ(remainder, h.remainder) << h.code;
        EXPECT_EQ(half, h.half) << h.code;
    }

    int pen = 0, dash = 0, thickness = 0;
    lib_pen_split(lib_pen_pack(&word, 43, 4, 2), &pen, &dash, &thickness);
    // One number checks all three parts at once: 43 x 10000 + 4 x 100 + 2.
    EXPECT_EQ(pen * 10000 + dash * 100 + thickness, 430402);
    // A negative pen has no packed form and gives -1.
    EXPECT_EQ(lib_pen_pack(&word, -5, 1, 1), -1);
}

// The join shows only in the sign of the stored type, so the test reads the type back after each
// adder.
TEST_F(LibraryTest, ANegativeTypeJoinsTheNewItemToTheOneBefore) {
    const double p[3] = {0, 0, 0}, q[3] = {5, 0, 0};
    int id = 0;
    ASSERT_EQ(lib_add_point(17, 1, p, 1, 42, &id), 1);
    ASSERT_EQ(lib_add_point(-17, 1, q, 1, 42, &id), 1);
    EXPECT_EQ(lib_item_type(last_item()), -17);
    // Without an id pointer the item is made unjoined.
    ASSERT_EQ(lib_add_point(-17, 1, q, 1, 42, nullptr), 1);
    EXPECT_EQ(lib_item_type(last_item()), 17);
    EXPECT_EQ(lib_item_type(nullptr), 0);
}

TEST_F(LibraryTest, TheAddersHandTheBuildersTheirArgumentsInTheBuildersOrder) {
    int ids[4];
    build_sample_model(ids);
    ItemRecord *series = active_stack()->head;
    int pens[2], count_word = 0, count = 0;
    double points[6];
    lib_read_vector(series, pens, points, &count_word, &count);
    EXPECT_EQ(count, 2);
    // Points lie as x, y, z triples, so index 4 is the y of the second point.
    EXPECT_DOUBLE_EQ(points[4], 100.0);
    int pen = 0, dash = 0, thickness = 0;
    // Each point has its own pen word; the second one is the word with pen 43 and dash 4.
    lib_pen_split(pens[1], &pen, &dash, &thickness);
    EXPECT_EQ(pen, 43);
    EXPECT_EQ(dash, 4);

    ItemRecord *arc = series->next;
    int layer = 0, pen_word = 0;
    double centre[3], dir[3], normal[3], end[3], radius = 0, sweep = 0, degrees = 0;
    double start_point[3];
    lib_read_arc(arc, &layer, &pen_word, &sweep, &degrees, &radius, centre, normal, dir, start_point, end);
    EXPECT_EQ(layer, 15);
    EXPECT_DOUBLE_EQ(sweep, 1.57079625);
    // 1.57079625 is half of 3.1415925, so 90 to within 1e-12 requires the reader to convert with
    // that shortened pi. The full value would give about 89.9999956.
    EXPECT_NEAR(degrees, 90.0, 1e-12);
    EXPECT_NEAR(end[0], 100.0, 1e-5);  // a quarter turn from (135.5, 0, 0)
    EXPECT_NEAR(end[1], 35.5, 1e-9);

    ItemRecord *note = arc->next->next;
    // One length is enough because the sample's note has a single line, and 8 characters hold
    // "Prova" with its terminator.
    int occurrence, font_word, font, bit0, bit1, justification, lines, lengths[1];
    char text[8] = {};
    double position[3], angle, height, aspect;
    lib_read_annotation(note, position, &angle, &height, &aspect, &occurrence, &font_word, &font, &bit0, &bit1,
                        &justification, &pen_word, lengths, &lines, text);
    EXPECT_DOUBLE_EQ(height, 20.0);
    EXPECT_EQ(justification, 2);
    EXPECT_EQ(pen_word, 2);
    EXPECT_EQ(font, 0);
    EXPECT_EQ(bit1, 1);  // style low part 2
    EXPECT_STREQ(text, "Prova");
}

// lib_set_attribute takes no item, so what it reaches depends on which item was made just before.
TEST_F(LibraryTest, AttributesAndTheRenderNumberGoToTheItemMadeLast) {
    const double p[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(lib_add_point(17, 1, p, 1, 42, &id), 1);
    const double reals[2] = {1.5, 2.5};
    const int integer = 77;
    ASSERT_EQ(lib_set_attribute(reals, 1, 3, 2), 1);
    ASSERT_EQ(lib_set_attribute(&integer, 2, 2, 1), 1);
    int got = 0;
    // The index counts from 0 in the order of adding: the reals are attribute 0 and the integer is
    // attribute 1.
    EXPECT_EQ(lib_read_attribute(last_item(), &got, 1), 1);
    EXPECT_EQ(got, 77);
    double got_reals[2] = {};
    EXPECT_EQ(lib_read_attribute(last_item(), got_reals, 0), 1);
    EXPECT_DOUBLE_EQ(got_reals[1], 2.5);

    const double q[3] = {1, 1, 1};
    // A new item becomes the last one and starts without attributes; those of the first point do
    // not carry over.
    ASSERT_EQ(lib_add_point(17, 1, q, 1, 42, &id), 1);
    EXPECT_EQ(lib_read_attribute(last_item(), &got, 0), -1) << "no attributes yet";
}

// Each item is read back as the model's tail before the next adder runs, because the next item
// takes that place.
TEST_F(LibraryTest, EachAddersArgumentsComeBackThroughItsReader) {
    const double up[3] = {0, 0, 1}, square[12] = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    const int pens[4] = {1, 2, 3, 4}, second[4] = {5, 6, 7, 8};
    int id = 0;
    ASSERT_EQ(lib_add_solid(2, up, 4, square, pens, up, 7.5, 9, 1, 1, 3, 1, second, nullptr, &id), 1);
    double normal[3], direction[3], points[12], height = 0;
    int style, read_pens[4], read_second[4] = {}, bit1, bit2, bit0, combined, count;
    lib_read_solid(active_stack()->tail, normal, direction, &height, &style, read_pens, read_second, points, &bit1,
                   &bit2, &bit0, &combined, &count);
    EXPECT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(height, 7.5);
    EXPECT_EQ(style, 3);
    EXPECT_EQ(bit1, 1) << "further pens present";
    EXPECT_EQ(read_second[3], 8);
    // The record holds the layer one lower than the adder was given, here 8 for 9; lib_read_pipe
    // below gives back the caller's number.
    EXPECT_EQ(active_stack()->tail->layer + 1, 9);

    const double top[12] = {0, 0, 5, 10, 0, 5, 10, 10, 5, 0, 10, 5}, along[3] = {1, 0, 0};
    ASSERT_EQ(lib_add_irregular(13, 4, up, along, 4, square, pens, top, second, nullptr, 0, 0, 0, 2, 0, &id), 1);
    double second_point[3], bottom[12], top_read[12];
    int bottom_pens[4], top_pens[4];
    lib_read_irregular(active_stack()->tail, normal, second_point, &style, &bit2, &bit1, &bit0, bottom, top_read,
                       bottom_pens, top_pens, nullptr, &combined, &count);
    EXPECT_EQ(count, 4);
    // Index 11 is the z of the fourth top corner. The bottom corners all have z = 0, so a mix-up
    // of the two outlines would show.
    EXPECT_DOUBLE_EQ(top_read[11], 5.0);
    // The top pens must come from second (5 to 8) and not from pens (1 to 4).
    EXPECT_EQ(top_pens[0], 5);
    EXPECT_EQ(style, 2);

    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 20}, v[3] = {0, 0, 1};
    ASSERT_EQ(lib_add_pipe(5, 6, a, b, v, 1.5, 2.5, 11, 12, 13, 0, nullptr, &id), 1);
    int layer, word1, word2, pen_word;
    double start[3], end[3], vector[3], size1, size2;
    lib_read_pipe(active_stack()->tail, &layer, start, end, vector, &size1, &size2, &word1, &word2, &pen_word);
    EXPECT_EQ(lib_item_type(active_stack()->tail), 5);
    EXPECT_EQ(layer, 6);
    EXPECT_DOUBLE_EQ(end[2], 20.0);
    EXPECT_DOUBLE_EQ(size2, 2.5);
    // 11, 12 and 13 are combined into one number, so two words in exchanged places would change
    // the result.
    EXPECT_EQ(word1 * 10000 + word2 * 100 + pen_word, 111213);

    const double u[3] = {1, 0, 0}, w[3] = {0, 1, 0};
    ASSERT_EQ(lib_add_tee(9, 2, a, u, w, 3.0, 4.0, 21, nullptr, &id), 1);
    double tee[9];
    lib_read_tee(active_stack()->tail, &layer, tee, &size1, &size2, &pen_word);
    EXPECT_EQ(layer, 2);
    // The nine values are the point a and the vectors u and w in turn, so index 7 is the y of w.
    EXPECT_DOUBLE_EQ(tee[7], 1.0);
    EXPECT_DOUBLE_EQ(size2, 4.0);
    EXPECT_EQ(pen_word, 21);
}
