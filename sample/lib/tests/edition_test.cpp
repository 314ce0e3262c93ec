// The library's own rules for boxes, fill and render values and pen edits.
#include <cmath>

#include "model/store/item_attributes.h"
#include "model/store/model_stack.h"
#include "sample/lib/edition/item_box.h"
#include "sample/lib/edition/item_edit.h"
#include "sample/lib/tests/library_fixture.h"

using namespace samplelib;

// Goes from an empty model to one holding only a line and then to the full sample, since the first
// two must both give status 1.
TEST_F(LibraryTest, TheWholeModelBoxHoldsEveryItemWithABox) {
    double max[3], min[3];
    int status = 0;
    lib_model_box(max, min, &status);
    EXPECT_EQ(status, 1) << "no model";
    const double p[3] = {500, 500, 500}, d[3] = {0, 1, 0};
    int id = 0;
    ASSERT_EQ(lib_add_line(18, 1, p, d, 1, &id), 1);
    lib_model_box(max, min, &status);
    EXPECT_EQ(status, 1) << "a line has no box";
    // max has no starting value here, so this also checks that zeros are written when there is no
    // box.
    EXPECT_EQ(max[0], 0.0);

    int ids[4];
    build_sample_model(ids);
    lib_model_box(max, min, &status);
    EXPECT_EQ(status, 0);
    // The line through (500, 500, 500) is still in the model, yet must not widen the box.
    const double want_min[3] = {0, 0, 0}, want_max[3] = {200, 220, 0};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(min[c], want_min[c], 1e-9) << c;
        EXPECT_NEAR(max[c], want_max[c], 1e-9) << c;
    }
    // The arc's box alone: its quarter from (135.5, 0) to (100, 35.5).
    ItemRecord *arc = active_stack()->head->next->next;
    // The line was made first and is the head, so the sample's series and arc come second and
    // third.
    double lo[3], hi[3];
    lib_item_box(arc, lo, hi);
    // Looser than the other bounds: the sample's sweep of 1.57079625 falls about 7.7e-8 short of a
    // quarter turn, which at radius 35.5 leaves x about 2.7e-6 above 100.
    EXPECT_NEAR(lo[0], 100.0, 1e-5);
    EXPECT_NEAR(hi[0], 135.5, 1e-9);
    EXPECT_NEAR(hi[1], 35.5, 1e-9);
    EXPECT_NEAR(lo[1], 0.0, 1e-9);
}

TEST_F(LibraryTest, ABoxMappedThroughAMatrixIsSortedIntoItsCorners) {
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double first[3] = {3, 4, 5}, second[3] = {-1, -2, -3};
    // The identity moves nothing, so only the sorting shows: the smaller coordinates end up in
    // first and the larger ones in second.
    lib_bbox_transform(identity, first, second);
    EXPECT_EQ(first[0], -1.0);
    EXPECT_EQ(first[2], -3.0);
    EXPECT_EQ(second[1], 4.0);

    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    // The matrix is read by rows, x' = c*x - s*y. Turning just the two given corners would give x
    // = 0 for both; the expected width from -0.707 to 0.707 comes from the corners (0, 1) and (1,
    // 0), so all corners must be mapped.
    const double turn[16] = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double a[3] = {0, 0, 0}, b[3] = {1, 1, 1};
    lib_bbox_transform(turn, a, b);
    EXPECT_NEAR(a[0], -0.7071068, 1e-6);
    EXPECT_NEAR(b[0], 0.7071068, 1e-6);
    EXPECT_NEAR(a[1], 0.0, 1e-12);
    EXPECT_NEAR(b[1], 1.4142136, 1e-6);
    EXPECT_NEAR(a[2], 0.0, 1e-12);
    EXPECT_NEAR(b[2], 1.0, 1e-12);
}

TEST_F(LibraryTest, RenderNumbersWrapAt65536AndPenEditsKeepDashesTo15) {
    int ids[4];
    build_sample_model(ids);
    ItemRecord *face = active_stack()->head->next->next;
    struct Case {
        int render, stored;
    } cases[] = {{70000, 4464}, {9999, 4464}, {-3, 4464}, {1, 1}, {65535, 65535}};
    // The order of the cases matters. 70000 wraps to 70000 - 65536 = 4464, and 9999 and -3 then
    // leave that value in place, though the call still returns 1.
    for (const Case &k : cases) {
        ASSERT_EQ(edition::edit_rend(face, k.render, 1), 1);
        int values[2] = {}, count = 0, kind = 0;
        ASSERT_EQ(item_get_attribute(face, 3, 2, values, &count, &kind), 1);
        EXPECT_EQ(values[0] / 256, k.stored) << k.render;
        EXPECT_EQ(values[0] % 256, 198) << "the fill number stays";
    }

    ItemRecord *series = active_stack()->head;
    int word = 0;
    // Pen 0 keeps the stored pen 43, while dash 16 is beyond the range and ends as 0.
    ASSERT_EQ(edition::item_set_pens(series, lib_pen_pack(&word, 0, 16, 0), 0), 1);
    int pens[2], count_word = 0, count = 0, pen = 0, dash = 9, thickness = 0;
    double points[6];
    lib_read_vector(series, pens, points, &count_word, &count);
    lib_pen_split(pens[1], &pen, &dash, &thickness);
    EXPECT_EQ(dash, 0);
    EXPECT_EQ(pen, 43);
    ASSERT_EQ(edition::item_set_pens(series, lib_pen_pack(&word, 0, 15, 0), 0), 1);
    lib_read_vector(series, pens, points, &count_word, &count);
    lib_pen_split(pens[1], &pen, &dash, &thickness);
    EXPECT_EQ(dash, 15);
}
