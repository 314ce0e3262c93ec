// What the builders decide beyond the layout: refusals, degenerate surfaces,
// joined pipes, appending to a vector series, pending attributes, display
// values and the membership of new items.
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/tests/model_fixture.h"

namespace {

// The tests count on the first new item getting id 101, so an id or next_item_id() also tells how
// many ids the calls before it have used up.
class ItemBuildersTest : public ModelTest {
protected:
    // Count 0 and array 0 make the builder take the two end points a and b. The result is the id
    // the builder reports, which is that of an older series when the segment was appended to it,
    // or 0 when the builder fails.
    int segment(int layer, const double a[3], const double b[3], int pen = 32769) {
        int id = 0;
        return build_vector_series_item(layer, 0, 0, pen, 0, a, b, &id) ? id : 0;
    }
};

TEST_F(ItemBuildersTest, PipeKindOutsideFourToSevenIsRefused) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    OutputCapture out;
    // Preset to a value no builder hands out, so the check below shows that a refused call leaves
    // the caller's id alone.
    int id = -1;
    // Kinds 3 and 8 lie directly outside the two ends of the accepted range, so a bound shifted by
    // one would show here.
    EXPECT_EQ(build_pipe_item(3, 1, a, b, v, 1, 1, 0, 0, 32769, nullptr, 0, &id), 0);
    EXPECT_EQ(build_pipe_item(8, 1, a, b, v, 1, 1, 0, 0, 32769, nullptr, 0, &id), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) invalid item type", "(E) invalid item type"}));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(next_item_id(), 101);
}

TEST_F(ItemBuildersTest, JoinedKindSevenPipe) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {5, 0, 0}, v[3] = {0, 0, 1};
    int id = 0;
    // The continuation flag is already 1 here, but there is no pipe before this one to continue,
    // so the type stays positive.
    ASSERT_EQ(build_pipe_item(7, 1, a, b, v, 2.0, 1, 0, 0, 32769, nullptr, 1, &id), 1);
    EXPECT_EQ(get_last_item()->type, 7);
    // Same start point a, same size 2.0 and the flag set: the pipe counts as joined, which is
    // stored as the negated kind. Code that reads the type must therefore expect -7 as well as 7.
    ASSERT_EQ(build_pipe_item(7, 1, a, c, v, 2.0, 1, 0, 0, 32769, nullptr, 1, &id), 1);
    EXPECT_EQ(get_last_item()->type, -7);
    // Another start point, another size, or no continuation: not joined.
    ASSERT_EQ(build_pipe_item(7, 1, b, c, v, 2.0, 1, 0, 0, 32769, nullptr, 1, &id), 1);
    EXPECT_EQ(get_last_item()->type, 7);
    ASSERT_EQ(build_pipe_item(7, 1, b, c, v, 3.0, 1, 0, 0, 32769, nullptr, 1, &id), 1);
    EXPECT_EQ(get_last_item()->type, 7);
    // This repeats the previous call with only the flag changed to 0, so equal geometry alone does
    // not join.
    ASSERT_EQ(build_pipe_item(7, 1, b, c, v, 3.0, 1, 0, 0, 32769, nullptr, 0, &id), 1);
    EXPECT_EQ(get_last_item()->type, 7);
}

TEST_F(ItemBuildersTest, DegenerateSurfacesUseNoId) {
    double normal[3] = {0, 0, 1};
    int id = -1;
    // Three of the four vertices coincide. The builder answers 2 for a degenerate surface, which
    // callers can tell from 0 for invalid input and 1 for an item built.
    int same = vertex_array({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}}, {1, 1, 1, 1});
    EXPECT_EQ(build_surface_item(1, 4, same, normal, 0, 0, nullptr, &id), 2);
    // The coordinate 2e20 puts one vertex absurdly far out, and that is treated as degenerate too,
    // not as an error.
    int far = vertex_array({{0, 0, 0}, {2e20, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    EXPECT_EQ(build_surface_item(1, 3, far, normal, 0, 0, nullptr, &id), 2);
    // An array with fewer vertices than the count is invalid: no item.
    int short_array = vertex_array({{0, 0, 0}, {1, 0, 0}}, {1, 1});
    EXPECT_EQ(build_surface_item(1, 3, short_array, normal, 0, 0, nullptr, &id), 0);
    // So does an array of other elements than vertex records.
    int wide = 0, size = 32, three = 3, status = 0;
    maallc(&size, &three, &wide, &status);
    EXPECT_EQ(build_surface_item(1, 3, wide, normal, 0, 0, nullptr, &id), 0);
    // After four calls without an item the id is untouched, no number has been used up and nothing
    // is linked into the stack.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(next_item_id(), 101);
    EXPECT_EQ(active_stack()->head, nullptr);
    // Two equal vertices of three are no degenerate surface.
    int two_same = vertex_array({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {1, 1, 1});
    EXPECT_EQ(build_surface_item(1, 3, two_same, normal, 0, 0, nullptr, &id), 1);
    EXPECT_EQ(id, 101);
}

TEST_F(ItemBuildersTest, SegmentsAppendToTheLastSeries) {
    set_vector_join_flag(1);
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0}, d[3] = {5, 5, 0}, e[3] = {6, 5, 0};
    int first = segment(1, a, b);
    ASSERT_EQ(first, 101);
    // The start equals the last point: one point more.
    EXPECT_EQ(segment(1, b, c, 32770), 101);
    // Elsewhere: a move and a point.
    EXPECT_EQ(segment(1, d, e, 32771), 101);
    ItemRecord *series = get_last_item();
    ASSERT_EQ(item_vertex_count(series), 5);
    // Each point takes 28 bytes, 24 for three coordinates and 4 for its pen word. With the 16 byte
    // header and the 4 byte membership word at the end that is 16 + 140 + 4 = 160.
    EXPECT_EQ(series->size, 16u + 5 * 28 + 4);
    const double expected[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 5, 0}};
    // A pen word of 0 marks a move. Points 0 and 3 begin a stroke, and the others carry the pen of
    // the segment that ends there.
    const int32_t pens[5] = {0, 32769, 32770, 0, 32771};
    for (int k = 0; k < 5; ++k) {
        double p[3];
        int32_t pen = -1;
        ASSERT_TRUE(item_vertex(series, kFirstPolygon, k, p));
        ASSERT_TRUE(item_vertex_word(series, kFirstWords, k, &pen));
        EXPECT_EQ(p[0], expected[k][0]);
        EXPECT_EQ(p[1], expected[k][1]);
        EXPECT_EQ(pen, pens[k]);
    }
    // The pen words follow all the coordinates, at 16 + 120 = 136, so appending a point has to
    // shift them and whatever lies behind them.
    EXPECT_EQ(item_int(series, series_layout::words), 16 + 5 * 24);
    EXPECT_EQ(series->member_off, 16u + 5 * 28);
    EXPECT_EQ(item_membership(series), kMemberForeground);
    // Three segments used up one id, as the second and third went into the first one's record.
    EXPECT_EQ(next_item_id(), 102);
}

TEST_F(ItemBuildersTest, SegmentsStartANewSeriesWhenTheyMayNotAppend) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    EXPECT_EQ(segment(1, a, b), 101);
    EXPECT_EQ(segment(1, b, a), 102);  // appending off
    set_vector_join_flag(1);
    EXPECT_EQ(segment(2, b, a), 103);  // another layer
    // This changes the membership a new item would get. The last series is still a foreground
    // item, so it cannot take the segment although layer and end point fit.
    active_stack()->partitions_on = 1;
    EXPECT_EQ(segment(2, a, b), 104);  // another membership
    EXPECT_EQ(item_membership(get_last_item()), kMemberPartition);
    EXPECT_EQ(segment(2, b, a), 104);
    // A full series takes no more points.
    std::vector<std::vector<double>> points(4094, std::vector<double>{0, 0, 0});
    std::vector<int32_t> pens(4094, 32769);
    int array = vertex_array(points, pens), id = 0;
    // With a count above 0 the points come from the array, and a and b play no part. The array
    // starts where series 104 ends, yet it becomes an item of its own: only single segments are
    // appended.
    ASSERT_EQ(build_vector_series_item(2, 4094, array, 32769, 0, a, b, &id), 1);
    EXPECT_EQ(id, 105);
    // The segment starts at b, not at the last point a, so it would need a move and a point: 4094
    // + 2 = 4096 points, too many for one series.
    EXPECT_EQ(segment(2, b, a), 106);
    EXPECT_EQ(item_vertex_count(get_last_item()->prev), 4094);
    EXPECT_EQ(item_vertex_count(get_last_item()), 2);
    // Its last point is a: a segment from there fits into the new series.
    EXPECT_EQ(segment(2, a, b), 106);
    EXPECT_EQ(item_vertex_count(get_last_item()), 3);
}

TEST_F(ItemBuildersTest, SeriesDropsTrailingMovesAndRefusesTooManyPoints) {
    // The last two pen words are moves that draw nothing, so 4 points shrink to 2.
    int array = vertex_array({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {0, 32769, 0, 0});
    double unused[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(build_vector_series_item(1, 4, array, 0, 2, unused, unused, &id), 1);
    // The header word holds the point count below 4096 and the flag value above it: 2 points and
    // flag value 2 give 8194.
    EXPECT_EQ(item_int(get_last_item(), series_layout::header), 2 + 2 * 4096);
    // A count of 4096 would run into the flag part of the header word, so the largest count that
    // can be stored is 4095.
    EXPECT_EQ(build_vector_series_item(1, 4096, array, 0, 0, unused, unused, &id), 0);
}

TEST_F(ItemBuildersTest, PendingAttributesAndDisplayValues) {
    char texts[kPendingTextCount][kPendingTextBytes] = {};
    int lengths[kPendingTextCount];
    // A length of -1 marks a text that is not pending; only the text at index 1 is given one
    // below.
    for (int &length : lengths) length = -1;
    std::memcpy(texts[1], "SECOND", 6);
    lengths[1] = 6;
    pending_attrs_set(1, 5, "VALVE", 1, -12, 1, -3, 1, lengths, texts);
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    int display[2] = {3 + 256 * 2, 9}, id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, 32769, display, 0, &id), 1);
    ItemRecord *pipe = get_last_item();
    // Slot n has bit n - 1 in the mask. Name, numbers, display pair and the second text fill slots
    // 1, 2, 3 and 7: 1 + 2 + 4 + 64 = 71.
    EXPECT_EQ(item_attribute_mask(pipe), 1 | 2 | 4 | (1 << 6));
    char name[8] = {};
    int count = 0, kind = 0, numbers[2] = {}, pair[2] = {};
    ASSERT_EQ(item_get_attribute(pipe, 1, 2, name, &count, &kind), 1);
    // The string is built from the returned count, so the test does not depend on a terminating
    // zero in the stored text.
    EXPECT_EQ(std::string(name, size_t(count)), "VALVE");
    ASSERT_EQ(item_get_attribute(pipe, 2, 2, numbers, &count, &kind), 1);
    EXPECT_EQ(count, 2);
    // The numbers were given as -12 and -3 but are stored without their sign.
    EXPECT_EQ(numbers[0], 12);
    EXPECT_EQ(numbers[1], 3);
    ASSERT_EQ(item_get_attribute(pipe, 3, 2, pair, &count, &kind), 1);
    EXPECT_EQ(pair[0], 3 + 256 * 2);
    EXPECT_EQ(pair[1], 9);
    ASSERT_EQ(item_get_attribute(pipe, 7, 2, name, &count, &kind), 1);
    EXPECT_EQ(std::string(name, size_t(count)), "SECOND");

    // The next item carries them too; a zero display pair adds no slot 3.
    int zero[2] = {0, 0};
    ASSERT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, 32769, zero, 0, &id), 1);
    EXPECT_EQ(item_attribute_mask(get_last_item()), 1 | 2 | (1 << 6));
    pending_attrs_clear();
    ASSERT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, 32769, zero, 0, &id), 1);
    // An offset of 0 means that the block has no attribute part at all.
    EXPECT_EQ(get_last_item()->attr_off, 0u);
}

TEST_F(ItemBuildersTest, ServicesThatAreMissingFail) {
    double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6] = {};
    int id = -1, second = -1;
    OutputCapture out;
    EXPECT_EQ(build_instance_item(origin, 1, 0, scale, 0, axes, 32769, 0, 0, 5, "A.SOL", box, nullptr, 50, &id), 0);
    // The third argument from the end before the ids asks for merging. It is 1 here and fails; the
    // call further down passes 0 and gets its item.
    EXPECT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, 32769, 5, "A.MOD", box, 0, 0, 1, 0, &id, &second),
              0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "(E) solid instances need the solid modeller, which is not available",
                               "(E) merging model files is not available"}));
    EXPECT_EQ(id, -1);
    // Without a file layer the submodel keeps the box it was given.
    double given[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, 32769, 5, "A.MOD", given, 0, 0, 0, 0, &id, &second),
              1);
    EXPECT_EQ(id, 101);
    double stored[3];
    // The box is stored as two points, so the third coordinate of the second one is given[5],
    // which is 6.
    item_point(get_last_item(), placement_layout::box_second, stored);
    EXPECT_EQ(stored[2], 6.0);
}

}  // namespace
