// Golden bytes of every item type: the block a builder lays out equals the
// file layout written field by field, membership word and all.
#include "model/store/item_layout.h"

#include "model/store/item_access.h"
#include "model/testing/model_testing.h"
#include "model/tests/model_fixture.h"

namespace {

// Builds items through the builder calls and compares the resulting records and blocks with images
// written by hand at explicit byte offsets. After a build, a test writes the expected bytes and
// passes them to expect_item, which looks at whatever item was added last, so the check has to run
// before another item is built. In these images the membership word is the final four bytes, so
// member_off is the image size minus 4. Layers go in counted from 1 and are expected in the record
// counted from 0.
class ItemLayoutTest : public ModelTest {
protected:
    // The item just built: its record fields and its block.
    void expect_item(int type, int stored_layer, const Image &expected, uint32_t member_off) {
        // A failed ASSERT in this helper leaves only the helper, so the calling test carries on
        // with the statements after it.
        ItemRecord *item = get_last_item();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->type, type);
        EXPECT_EQ(item->layer, stored_layer);
        EXPECT_EQ(item->occurrence, 1023);
        EXPECT_EQ(item->member_off, member_off);
        EXPECT_EQ(item->attr_off, 0u);
        EXPECT_EQ(item->size, expected.bytes.size());
        // The comparison is of raw bytes: places the image does not write explicitly are compared
        // too, and 0.0 differs from -0.0.
        EXPECT_EQ(block_bytes(item), expected.bytes);
    }
};

TEST_F(ItemLayoutTest, Surface) {
    int pens[4] = {32769, 32770, 32771, 32772};
    int vertices = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pens[0], pens[1], pens[2], pens[3]});
    double normal[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 4, vertices, normal, 3, 2, nullptr, &id), 1);
    // Points at 40, vertex pens at 136, the membership word at 152, 156 bytes.
    Image e(156);
    // The word at 28 packs two arguments, 3 + 8 * 2 = 19. The words at 32 and 36 are offsets from
    // the block's start: four points of 24 bytes fill 40 to 136, four pen words fill 136 to 152.
    e.p(0, 0, 0, 1).i(24, 4).i(28, 3 + 8 * 2).i(32, 40).i(36, 136);
    e.p(40, 0, 0, 0).p(64, 2, 0, 0).p(88, 2, 3, 0).p(112, 0, 3, 0);
    e.i(136, pens[0]).i(140, pens[1]).i(144, pens[2]).i(148, pens[3]).i(152, kMemberForeground);
    expect_item(1, 0, e, 152);
}

TEST_F(ItemLayoutTest, SolidWithFurtherPens) {
    int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {11, 12, 13});
    int further = 0, four = 4, three = 3, status = 0, first = 1;
    // The further pens reach the builder through a handle, not an array. The handle is set here
    // through its address and 21, 22, 23 are stored under it from position 1, so both calls must
    // come before the build.
    maallc(&four, &three, &further, &status);
    int words[3] = {21, 22, 23};
    mastor(&further, &first, &three, words);
    double normal[3] = {0, 0, 1}, direction[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_solid_item(2, 3, normal, vertices, 0, 1, 5, direction, 2.5, 1, further, nullptr, &id), 1);
    // The normal points along the extrusion and is reversed; flag word: flag,
    // pens present, edge flag 0, style 5.
    Image e(180);
    // The flag word is 1 + 2 + 4 + 40 = 47, where the 4 stands for an edge flag of 0. Reversing
    // (0, 0, 1) yields -0.0 in x and y, and the image must spell out those signs because bytes are
    // compared. The arrays follow one another: 80 + 72 = 152, + 12 = 164, + 12 = 176.
    e.p(0, -0.0, -0.0, -1).p(24, 0, 0, 1).d(48, 2.5).i(56, 3).i(60, 1 + 2 + 4 + 8 * 5).i(64, 80).i(68, 152).i(72, 164);
    e.p(80, 0, 0, 0).p(104, 1, 0, 0).p(128, 0, 1, 0);
    e.i(152, 11).i(156, 12).i(160, 13).i(164, 21).i(168, 22).i(172, 23).i(176, kMemberForeground);
    expect_item(2, 1, e, 176);
}

TEST_F(ItemLayoutTest, SolidWithoutFurtherPens) {
    int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {11, 12, 13});
    double normal[3] = {0, 0, 1}, direction[3] = {0, 0, -1};
    int id = 0;
    ASSERT_EQ(build_solid_item(1, 3, normal, vertices, 1, 0, 0, direction, 1.0, 0, 0, nullptr, &id), 1);
    Image e(168);
    // The normal already points against the extrusion, so it is stored unreversed. Edge flag 1,
    // pen mode 0 and style 0 add nothing to the word at 60, and the offset at 72 is 0 because
    // there are no further pens.
    e.p(0, 0, 0, 1).p(24, 0, 0, -1).d(48, 1.0).i(56, 3).i(60, 0).i(64, 80).i(68, 152).i(72, 0);
    e.p(80, 0, 0, 0).p(104, 1, 0, 0).p(128, 0, 1, 0).i(152, 11).i(156, 12).i(160, 13).i(164, kMemberForeground);
    expect_item(2, 0, e, 164);

    // A negative pen mode stores the one pen word for every edge.
    int pen_word = 32775;
    ASSERT_EQ(build_solid_item(1, 3, normal, vertices, 1, -1, 0, direction, 1.0, 0, pen_word, nullptr, &id), 1);
    ItemRecord *item = get_last_item();
    // Just the pens-present bit is set now, and the offset at 72 changes from 0 to 164, directly
    // behind the three vertex pens.
    EXPECT_EQ(block_get_int(item->data, 60), 2);
    EXPECT_EQ(block_get_int(item->data, 72), 164);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(block_get_int(item->data, 164 + 4 * k), pen_word);
}

TEST_F(ItemLayoutTest, VectorSeries) {
    int points = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 32769, 32770});
    // These two vectors are required by the call but leave no trace in the expected block.
    double unused[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(build_vector_series_item(3, 3, points, 0, 1, unused, unused, &id), 1);
    Image e(104);
    // The count shares its word with bit 12, 3 + 4096 = 4099. Three points from 16 end at 88,
    // where the words begin; the first word is 0 and is stored like the others.
    e.i(0, 3 + 4096).i(4, 16).i(8, 88);
    e.p(16, 0, 0, 0).p(40, 1, 0, 0).p(64, 1, 1, 0).i(88, 0).i(92, 32769).i(96, 32770).i(100, kMemberForeground);
    expect_item(3, 2, e, 100);
}

TEST_F(ItemLayoutTest, Pipe) {
    double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, v[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_pipe_item(5, 1, a, b, v, 0.5, 0.25, 7, 8, 32769, nullptr, 0, &id), 1);
    Image e(108);
    // The six end coordinates all differ, so swapped ends or axes would show. The bytes 100 to 103
    // lie between the pen word and the membership word and belong to the block.
    e.p(0, 1, 2, 3).p(24, 4, 5, 6).p(48, 0, 0, 1).d(72, 0.5).d(80, 0.25).i(88, 7).i(92, 8).i(96, 32769);
    e.i(104, kMemberForeground);
    expect_item(5, 0, e, 104);
}

TEST_F(ItemLayoutTest, Bend) {
    double points[21];
    // Values 1 to 21 make a misplaced coordinate visible. They fill seven points, 21 * 8 = 168
    // bytes, which is where the two scalars start.
    for (int k = 0; k < 21; ++k) points[k] = k + 1;
    int id = 0;
    ASSERT_EQ(build_bend_item(1, points, 0.5, 1.5, 32769, nullptr, &id), 1);
    Image e(196);
    for (int k = 0; k < 21; ++k) e.d(8 * size_t(k), k + 1);
    e.d(168, 0.5).d(176, 1.5).i(184, 32769).i(192, kMemberForeground);
    expect_item(8, 0, e, 192);
}

TEST_F(ItemLayoutTest, TeeAndArc) {
    double points[9] = {1, 2, 3, 0, 1, 0, 0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_tee_item(1, points, 0.5, 0.75, 32770, nullptr, &id), 1);
    Image tee(100);
    tee.p(0, 1, 2, 3).p(24, 0, 1, 0).p(48, 0, 0, 1).d(72, 0.5).d(80, 0.75).i(88, 32770).i(96, kMemberForeground);
    expect_item(9, 0, tee, 96);

    double centre[3] = {1, 1, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    ASSERT_EQ(build_arc_item(2, centre, start, normal, 2.0, 1.5, 32771, &id), 1);
    Image arc(100);
    // The block has the same form as the tee's: three triples, two doubles, one word, four more
    // bytes, then the membership word at 96. The record's type, 11 against 9, tells the two apart.
    arc.p(0, 1, 1, 0).p(24, 1, 0, 0).p(48, 0, 0, 1).d(72, 2.0).d(80, 1.5).i(88, 32771).i(96, kMemberForeground);
    expect_item(11, 1, arc, 96);
}

TEST_F(ItemLayoutTest, PointAndLine) {
    double position[3] = {1, 2, 3};
    int id = 0;
    ASSERT_EQ(build_point_item(4, 7, 42, position, &id), 1);
    Image point(36);
    point.p(0, 1, 2, 3).i(24, 7).i(28, 42).i(32, kMemberForeground);
    expect_item(17, 3, point, 32);

    double direction[3] = {0, 1, 0};
    ASSERT_EQ(build_line_item(1, 32769, 5, position, direction, &id), 1);
    Image line(60);
    // The two integers come before the vectors in the call but behind them in the block, as they
    // do for the point item.
    line.p(0, 1, 2, 3).p(24, 0, 1, 0).i(48, 32769).i(52, 5).i(56, kMemberForeground);
    expect_item(18, 0, line, 56);
}

TEST_F(ItemLayoutTest, Irregular) {
    int bottom = vertex_array({{0, 0, 0}, {1, 0, 0}}, {31, 32});
    int top = vertex_array({{0, 0, 1}, {1, 0, 1}}, {41, 42});
    double normal[3] = {0, 0, -1}, second[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_irregular_item(1, 2, normal, second, bottom, top, 1, 0, 1, 0, 0, nullptr, &id), 1);
    Image e(196);
    // The offsets chain through two outlines of two vertices: 80 + 48 = 128 for the top points,
    // 176 for the bottom pens, 184 for the top pens, 192 for the membership word. The word at 72
    // stays 0 and takes no room behind the pens.
    e.p(0, 0, 0, -1).p(24, 0, 0, 1).i(48, 2).i(52, 8).i(56, 80).i(60, 128).i(64, 176).i(68, 184).i(72, 0);
    e.p(80, 0, 0, 0).p(104, 1, 0, 0).p(128, 0, 0, 1).p(152, 1, 0, 1);
    e.i(176, 31).i(180, 32).i(184, 41).i(188, 42).i(192, kMemberForeground);
    expect_item(13, 0, e, 192);
}

TEST_F(ItemLayoutTest, Annotation) {
    double position[3] = {1, 2, 0};
    // A negative length still counts characters by its magnitude, 2 + 3 = 5 for "ABCDE", and its
    // sign is kept in the block at 84.
    int lengths[2] = {2, -3};
    int id = 0;
    ASSERT_EQ(build_annotation_item(position, 1, 1023, 0.5, 2.0, 0.8, 32769, 4, 1, 6, 2, lengths, "ABCDE", &id), 1);
    // Line lengths at 80, the five characters at 88 in eight bytes.
    Image e(100);
    e.p(0, 1, 2, 0).d(24, 0.5).d(32, 2.0).d(40, 0.8).i(48, 1023).i(52, 1 + 256 * 4).i(56, 6).i(60, 32769);
    e.i(64, 2).i(68, 80).i(72, 88).i(80, 2).i(84, -3).text(88, "ABCDE").i(96, kMemberForeground);
    expect_item(15, 0, e, 96);

    // Without text both offsets stay 0 and the membership word follows the
    // fixed part.
    ASSERT_EQ(build_annotation_item(position, 1, 1, 0.0, 1.0, 1.0, 32769, 0, 0, 0, 0, nullptr, nullptr, &id), 1);
    // The fixed part of 80 bytes plus the membership word gives 84.
    EXPECT_EQ(get_last_item()->size, 84u);
    EXPECT_EQ(block_get_int(get_last_item()->data, 68), 0);
    EXPECT_EQ(block_get_int(get_last_item()->data, 72), 0);
}

TEST_F(ItemLayoutTest, Dimension) {
    double arrows[2] = {0.1, 0.2}, values[2] = {3, 4}, text_values[3] = {0.5, 1.5, 0.9};
    double points3[9], points4[12], text_pos[3] = {7, 8, 9};
    // The two arrays get separate ranges, 10 to 18 and 20 to 31, so that nine doubles at 32 and
    // twelve at 104 cannot be confused.
    for (int k = 0; k < 9; ++k) points3[k] = 10 + k;
    for (int k = 0; k < 12; ++k) points4[k] = 20 + k;
    int pens[3] = {32769, 32770, 32771}, arrow_words[2] = {1, 2}, length = 4, id = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, text_pos, text_values, 99, 1 + 8, pens,
                                   arrow_words, 3, 2, 5, 1, &length, "12.5", &id),
              1);
    Image e(308);
    e.d(0, 0.1).d(8, 0.2).d(16, 3).d(24, 4);
    for (int k = 0; k < 9; ++k) e.d(32 + 8 * size_t(k), 10 + k);
    for (int k = 0; k < 12; ++k) e.d(104 + 8 * size_t(k), 20 + k);
    // The three pens are not stored side by side but at 256, 268 and 280, with the arrow words and
    // the packed word 2 + 256 * 3 = 770 between them.
    e.p(200, 7, 8, 9).d(224, 0.5).d(232, 1.5).d(240, 0.9).i(248, 99).i(252, 9).i(256, 32769).i(260, 1).i(264, 2);
    e.i(268, 32770).i(272, 2 + 256 * 3).i(276, 5).i(280, 32771).i(284, 1).i(288, 296).i(292, 300);
    e.i(296, 4).text(300, "12.5").i(304, kMemberForeground);
    expect_item(16, 0, e, 304);

    // Without bit 0 no text is stored, whatever the lines say.
    ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, text_pos, text_values, 0, 0, pens,
                                   arrow_words, 3, 2, 5, 1, &length, "12.5", &id),
              1);
    // The fixed part of 296 bytes and the membership word make 300. The line count at 284 is
    // stored as 0 although 1 was passed.
    EXPECT_EQ(get_last_item()->size, 300u);
    EXPECT_EQ(block_get_int(get_last_item()->data, 284), 0);
    EXPECT_EQ(block_get_int(get_last_item()->data, 288), 0);
}

TEST_F(ItemLayoutTest, SubmodelTakesTheFileBox) {
    // The builder obtains the box through this hook, so it must be set before the build. The
    // caller's box goes in as zeros and comes back filled.
    model_store_hooks().model_file_bbox = [](const char *, int, double box[6]) {
        const double file_box[6] = {-1, -2, -3, 4, 5, 6};
        std::memcpy(box, file_box, sizeof file_box);
        return 1;
    };
    double origin[3] = {1, 2, 3}, scale[3] = {2, 2, 2}, axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}, box[6] = {};
    int id = 0, second = 0;
    ASSERT_EQ(build_submodel_item(origin, 2, 1, scale, 1, axes, 32769, 8, "PART.MOD", box, 3, 1, 0, 0, &id, &second),
              1);
    EXPECT_EQ(second, id);
    EXPECT_EQ(box[0], -1.0);
    EXPECT_EQ(box[5], 6.0);
    int length = 0;
    const char *name = item_file_name(get_last_item(), &length);
    ASSERT_NE(name, nullptr);
    // The name has to be read with its length: its eight characters fill 192 to 200 exactly and
    // the membership word follows without a terminator.
    EXPECT_EQ(std::string(name, size_t(length)), "PART.MOD");
    Image e(204);
    e.p(0, 1, 2, 3).p(24, 2, 2, 2);
    for (int k = 0; k < 9; ++k) e.d(48 + 8 * size_t(k), axes[k]);
    // The box is stored as the hook delivered it; neither the scale of 2 nor the quarter turn in
    // the axes changes it.
    e.p(120, -1, -2, -3).p(144, 4, 5, 6).i(168, 1 + 2 * 3).i(172, 1 + 2).i(176, 32769).i(180, 0).i(184, 8).i(188, 192);
    e.text(192, "PART.MOD").i(200, kMemberForeground);
    expect_item(10, 1, e, 200);
}

TEST_F(ItemLayoutTest, InstanceTakesTheSolidBox) {
    // This hook answers with two things, the solid's id and its box, and both end up in the block.
    model_store_hooks().solid_bbox = [](int *solid, const char *, int, double box[6]) {
        *solid = 150;
        const double solid_box[6] = {0, 0, 0, 1, 2, 3};
        std::memcpy(box, solid_box, sizeof solid_box);
        return 1;
    };
    double origin[3] = {5, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6] = {};
    int display[2] = {0, 0}, id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, scale, 0, axes, 32769, 0, 2, 9, "BLOCK.SOL", box, display, 50, &id),
              1);
    EXPECT_EQ(box[4], 2.0);
    // The name takes 12 bytes; the solid id sits above bit 0 of the second
    // flag word, the negated flag and the integer in the third.
    Image e(208);
    e.p(0, 5, 0, 0).p(24, 1, 1, 1);
    for (int k = 0; k < 9; ++k) e.d(48 + 8 * size_t(k), axes[k]);
    // The id gives 2 * 150 = 300 and the third flag word is 1 + 8 * 2 = 17. The box is not shifted
    // by the origin's x of 5. Nine name characters are padded to 12, so 192 + 12 = 204.
    e.p(120, 0, 0, 0).p(144, 1, 2, 3).i(168, 1).i(172, 2 * 150).i(176, 32769).i(180, 1 + 8 * 2).i(184, 9);
    e.i(188, 192).text(192, "BLOCK.SOL").i(204, kMemberForeground);
    expect_item(14, 0, e, 204);
}

TEST_F(ItemLayoutTest, GenericDimension) {
    double p[3] = {0, 0, 0}, q[3] = {1, 0, 0};
    int id1 = 0, id2 = 0, id = 0;
    ASSERT_EQ(build_point_item(1, 1, 42, p, &id1), 1);
    // The pointer is taken now because get_last_item returns a different record after the next
    // build.
    ItemRecord *first = get_last_item();
    ASSERT_EQ(build_point_item(1, 1, 42, q, &id2), 1);
    ItemRecord *second = get_last_item();
    ItemRecord *refs[4] = {first, second, nullptr, nullptr};
    int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 2};
    double text_pos[3] = {0.5, 1, 0}, values[7] = {2.5, 2.5, 0.8, 0.0, 1.0, -1, -2};
    ASSERT_EQ(add_gdim(1, refs, elements, text_pos, values, 3, 0.3, 4, 1023, 32769, modes, 256 * 2, 2, "AB", &id), 1);
    // Two characters take 4 x 1 + 4 bytes behind the fixed part.
    Image e(188);
    // The seven values are split up: the last two, -1 and -2, go to 8 and 16 behind the 0.3, while
    // the first five go to 48 through 80.
    e.d(0, 0.3).d(8, -1).d(16, -2).p(24, 0.5, 1, 0).d(48, 2.5).d(56, 2.5).d(64, 0.8).d(72, 0.0).d(80, 1.0);
    // References are stored as 32-bit handles, here at 88 and 96, and gdim_reference turns them
    // back into record pointers below.
    e.i(88, int32_t(first->handle)).i(96, int32_t(second->handle)).i(104, 1023).i(108, 1).i(112, 32769);
    e.i(116, 1).i(120, 2).i(124, 32769).i(128, 512).i(132, 4).i(136, 32769).i(156, 176).i(160, 2);
    e.text(176, "AB").i(184, kMemberForeground);
    expect_item(19, 2, e, 184);
    ItemRecord *gdim = get_last_item();
    EXPECT_EQ(gdim_reference(gdim, 0), first);
    EXPECT_EQ(gdim_reference(gdim, 1), second);
    EXPECT_EQ(gdim_reference(gdim, 2), nullptr);
    int chars = 0;
    const char *text = item_text(gdim, &chars);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, size_t(chars)), "AB");
}

TEST_F(ItemLayoutTest, HandlesAreNeverGivenOutAgain) {
    ItemRecord *a = item_record_new(0);
    ASSERT_NE(a, nullptr);
    // The handle is copied out before the release, since the record must not be read afterwards.
    uint32_t handle = a->handle;
    EXPECT_EQ(item_from_handle(handle), a);
    item_record_release(a, 0);
    EXPECT_EQ(item_from_handle(handle), nullptr);
    ItemRecord *b = item_record_new(0);
    ASSERT_NE(b, nullptr);
    // Blocks refer to other items by handle, so a number used twice could make an old reference
    // name an unrelated record.
    EXPECT_GT(b->handle, handle);
    EXPECT_EQ(item_from_handle(0), nullptr);
    item_record_release(b, 0);
}

TEST_F(ItemLayoutTest, ProfileAndShapeItems) {
    double box[6] = {-1, -2, -3, 1, 2, 3};
    int id = 0;
    ASSERT_EQ(build_profile_item(box, 2, 77, 5, 32769, &id), 1);
    // The maximum corner is the first box corner, the minimum the second.
    Image profile(188);
    // The ones at 48, 80 and 112 are the diagonal of a 3 by 3 matrix that starts at 48: 48 + 8 * 4
    // = 80 and 48 + 8 * 8 = 112.
    profile.p(24, 1, 1, 1).d(48, 1).d(80, 1).d(112, 1).p(120, 1, 2, 3).p(144, -1, -2, -3);
    profile.i(168, 5).i(172, 32769).i(176, 77).i(184, kMemberForeground);
    expect_item(20, 1, profile, 184);

    int fragment = 4, pen = 9, zero = 0, pen_word = 0;
    // The shape builders take neither a layer nor a pen and use the current settings instead, so
    // these are set first. Fragment 4 is expected as layer 3, and the pen word is read back rather
    // than worked out here.
    set_current_fragment(&fragment);
    set_current_pen(&pen);
    set_current_dash(&zero);
    get_current_pen_word(&pen_word);
    const int types[4] = {23, 24, 25, 26};
    for (int type : types) {
        int shape_id = 100 + type;
        switch (type) {
        case 23: ASSERT_EQ(build_shape_body_item(shape_id, &id, box, box + 3), 1); break;
        case 24: ASSERT_EQ(build_shape_shell_item(shape_id, &id, box, box + 3), 1); break;
        case 25: ASSERT_EQ(build_shape_surface_item(shape_id, &id, box, box + 3), 1); break;
        default: ASSERT_EQ(build_shape_curve_item(shape_id, &id, box, box + 3), 1); break;
        }
        bool curve = type == 26;
        // The curve's layout is not the others' shifted evenly: its pen word moves from 180 to
        // 172, 8 bytes, but its id from 188 to 176, 12 bytes.
        Image e(curve ? 188 : 196);
        e.p(24, 1, 1, 1).d(48, 1).d(80, 1).d(112, 1).p(120, 1, 2, 3).p(144, -1, -2, -3);
        if (curve)
            e.i(172, pen_word).i(176, shape_id).i(184, kMemberForeground);
        else
            e.i(180, pen_word).i(188, shape_id).i(192, kMemberForeground);
        // A failure in the shared helper would otherwise not say which type the loop had reached.
        SCOPED_TRACE(type);
        expect_item(type, fragment - 1, e, curve ? 184 : 192);
    }
}

TEST_F(ItemLayoutTest, CustomKeepsItsUserWords) {
    int pen = 3, zero = 0, pen_word = 0, status = -1;
    set_current_pen(&pen);
    set_current_dash(&zero);
    get_current_pen_word(&pen_word);
    // A negative value and one beyond 16 bits show that user words are kept as full signed
    // integers.
    int words[2] = {-7, 70000};
    double a[3] = {1, 1, 1}, b[3] = {2, 2, 2};
    ASSERT_EQ(add_custom(3, 12, 2, words, a, b, &status), 1);
    EXPECT_EQ(status, 0);
    Image e(208);
    // The corners stay in the order given, the first at 120 and the second at 144, whereas the
    // shape items store their second corner first.
    e.p(24, 1, 1, 1).d(48, 1).d(80, 1).d(112, 1).p(120, 1, 1, 1).p(144, 2, 2, 2);
    e.i(172, pen_word).i(176, 12).i(192, 2).i(196, -7).i(200, 70000).i(204, kMemberForeground);
    expect_item(27, 2, e, 204);
    EXPECT_EQ(custom_word_count(get_last_item()), 2);
    EXPECT_EQ(custom_word(get_last_item(), 1), 70000);

    // No user words still leaves the fixed part of 200 bytes.
    ASSERT_EQ(add_custom(3, 12, 0, nullptr, a, b, &status), 1);
    // One word slot at 196 belongs to the fixed part, so no words give 196 + 4 = 200, while two
    // give 196 + 8 = 204.
    EXPECT_EQ(get_last_item()->member_off, 200u);
}

}  // namespace
