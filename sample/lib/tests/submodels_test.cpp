// Submodels through the library: the items of a submodel's file placed by
// the item, as a chain of their own or joined to the model; and the
// dimension text with its measured value.
#include <cmath>
#include <vector>

#include "model/store/model_stack.h"
#include "sample/lib/tests/library_fixture.h"

namespace {

// Writes a part file of an arc and a point and returns its name.
std::string write_part(LibraryTest::Name file) {
    const double centre[3] = {1, 0, 0}, dir[3] = {1, 0, 0}, normal[3] = {0, 0, 1}, p[3] = {1, 0, 0};
    int id = 0;
    EXPECT_EQ(lib_add_arc(11, 4, centre, dir, normal, 2.0, 1.0, 1, &id), 1);
    EXPECT_EQ(lib_add_point(17, 4, p, 1, 42, &id), 1);
    int status = 0;
    ItemRecord *first = nullptr;
    EXPECT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 1);
    return std::string(file.text, size_t(file.length));
}

}  // namespace

TEST_F(LibraryTest, ASubmodelsItemsArePlacedByTheItem) {
    const std::string part = write_part(name("part"));
    // Turned a quarter about z, doubled, moved by (10, 0, 0).
    const double origin[3] = {10, 0, 0}, scale[3] = {2, 2, 2}, axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    const double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(lib_add_submodel(10, 7, origin, 1, scale, 1, axes, 0, 0, 0, 0, part.c_str(), int(part.size()), lo, hi, 0,
                               &id),
              1);
    ItemRecord *submodel = active_stack()->tail;
    char ignored[8] = "x";
    int length = 1, status = 5;
    ItemRecord *chain = nullptr;
    ASSERT_EQ(lib_submodel_expand(submodel, ignored, &length, &chain, &status), 1);
    EXPECT_EQ(status, 0);
    ASSERT_NE(chain, nullptr);
    int layer = 0, pen = 0;
    double centre[3], dir[3], normal[3], end[3], radius = 0, sweep = 0, degrees = 0;
    double start_point[3];
    lib_read_arc(chain, &layer, &pen, &sweep, &degrees, &radius, centre, normal, dir, start_point, end);
    EXPECT_NEAR(centre[0], 10.0, 1e-12);
    EXPECT_NEAR(centre[1], 2.0, 1e-12);
    EXPECT_NEAR(dir[1], 1.0, 1e-12);
    EXPECT_NEAR(radius, 4.0, 1e-12);
    EXPECT_NEAR(sweep, 1.0, 1e-12);
    EXPECT_EQ(layer, 7) << "the submodel's layer";
    ItemRecord *point = lib_item_next(chain, nullptr);
    double p[3];
    int marker = 0;
    lib_read_point(point, &layer, p, &pen, &marker);
    EXPECT_NEAR(p[0], 10.0, 1e-12);
    EXPECT_NEAR(p[1], 2.0, 1e-12);
    lib_chain_free(&chain);
    EXPECT_EQ(chain, nullptr);

    // Appended after the model's last item the items join the model.
    ItemRecord *tail = submodel;
    lib_submodel_append(submodel, ignored, 1, &tail, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tail, active_stack()->tail);
    EXPECT_EQ(lib_item_type(tail), 17);
    EXPECT_EQ(tail->id, id + 2);

    // Something that is no submodel gives nothing.
    EXPECT_EQ(lib_submodel_expand(tail, ignored, &length, &chain, &status), 0);
    EXPECT_EQ(status, -2);
}

TEST_F(LibraryTest, ADimensionTextTakesItsMeasuredValue) {
    const double arrows[2] = {1, 1}, values[2] = {0, 0};
    const double points3[9] = {0, 0, 0, 12.5, 0, 7, 0, 0, 0}, points4[12] = {};
    const double text_pos[3] = {5, 5, 0}, text_values[3] = {0, 2, 1};
    const int pens[3] = {1, 1, 1}, arrow_words[2] = {0, 0};
    struct Case {
        int flags;
        std::vector<int> lengths;
        const char *text, *shown;
        int first_length;
    } cases[] = {
        {1, {-3}, "L=#", "L=12.5", 6},
        {1, {3}, "L=#", "L=#", 3},            // not a template
        {1 | 4, {-3}, "L=#", "L=#", -3},      // a third point: no value put in
        {1, {-4, -2}, "a#b#c#", "a12.5b#c12.5", 7},
    };
    for (const Case &k : cases) {
        int id = 0;
        ASSERT_EQ(lib_add_dimension(16, 1, arrows, values, points3, points4, text_pos, text_values, 0, k.flags, pens,
                                    arrow_words, 0, 0, 1, int(k.lengths.size()), k.lengths.data(), k.text, &id),
                  1);
        double value = 0;
        int lines = 0, lengths[4] = {};
        char text[64];
        ASSERT_EQ(lib_read_dimension_text(active_stack()->tail, &value, &lines, lengths, text, sizeof text), 1);
        EXPECT_EQ(lines, int(k.lengths.size()));
        EXPECT_STREQ(text, k.shown) << k.text;
        EXPECT_EQ(lengths[0], k.first_length) << k.text;
        if (!(k.flags & 4)) {
            EXPECT_DOUBLE_EQ(value, 12.5) << "over x and y only";
        }
    }
}
