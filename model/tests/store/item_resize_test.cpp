// item_data_resize: insertion and removal in place with every offset the
// item keeps into its block adjusted.
#include "model/store/item_resize.h"

#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/tests/model_fixture.h"

namespace {

// Inserts and removes bytes inside item blocks and checks that the stored offsets still lead to
// the right data. Most tests start from a surface whose points begin at 40, pens at 136,
// membership word at 152 and attribute area at 156. An insertion exactly at an offset moves that
// offset, but a removal starting there leaves it in place. The later tests cover offsets of 0,
// refused types and positions, and a failed allocation.
class ItemResizeTest : public ModelTest {
protected:
    // A 4-vertex surface with one integer in attribute slot 2.
    ItemRecord *surface_with_attribute() {
        int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 2, 3, 4});
        double normal[3] = {0, 0, 1};
        int id = 0;
        if (build_surface_item(1, 4, vertices, normal, 0, 0, nullptr, &id) != 1) return nullptr;
        ItemRecord *item = get_last_item();
        int value = 42;
        if (!item_set_attribute(item, 2, 2, 1, &value, 1)) return nullptr;
        return item;
    }
};

TEST_F(ItemResizeTest, DeltaZeroChangesNothing) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    std::vector<unsigned char> before = block_bytes(item);
    unsigned char *data = item->data;
    // Null is returned here although nothing failed, so a caller passing a delta of 0 cannot read
    // null as an error.
    EXPECT_EQ(item_data_resize(item, item->data + 40, 0, 1), nullptr);
    EXPECT_EQ(item->data, data);
    EXPECT_EQ(block_bytes(item), before);
}

TEST_F(ItemResizeTest, InsertionAtTheEndMovesNothing) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    std::vector<unsigned char> before = block_bytes(item);
    uint32_t member = item->member_off, attr = item->attr_off, size = item->size;
    unsigned char *at = item_data_resize(item, item->data + size, 12, 1);
    ASSERT_NE(at, nullptr);
    // The result is compared with the data pointer as it stands after the call, because a resize
    // may replace the block; pointers taken earlier must not be relied on.
    EXPECT_EQ(at, item->data + size);
    EXPECT_EQ(item->size, size + 12);
    EXPECT_EQ(item->member_off, member);
    EXPECT_EQ(item->attr_off, attr);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), item->data));
}

TEST_F(ItemResizeTest, InsertionAtTheAttributeAreaMovesIt) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    uint32_t member = item->member_off, attr = item->attr_off;
    ASSERT_NE(item_data_resize(item, item->data + attr, 8, 1), nullptr);
    EXPECT_EQ(item->member_off, member);
    // The insertion point equals the area's own offset, so the area moves up by 8, while the
    // membership word before it stays.
    EXPECT_EQ(item->attr_off, attr + 8);
    int value = 0, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 2, 1, &value, &count, &kind), 1);
    // Reading the value back proves that the area's contents moved together with its offset.
    EXPECT_EQ(value, 42);
}

TEST_F(ItemResizeTest, InsertionInsideTheArraysMovesTheOffsetsBehindIt) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    // At the vertex-pen array: the points offset stays, the pens, the
    // membership word and the area move.
    ASSERT_NE(item_data_resize(item, item->data + 136, 24, 1), nullptr);
    // With 24 bytes put in at 136, the pens go from 136 to 160, the membership word from 152 to
    // 176 and the area from 156 to 180. The points at 40 lie before the insertion and keep their
    // offset.
    EXPECT_EQ(item_int(item, surface_layout::points), 40);
    EXPECT_EQ(item_int(item, surface_layout::words), 160);
    EXPECT_EQ(item->member_off, 176u);
    EXPECT_EQ(item->attr_off, 180u);
    int32_t pen = 0;
    // Vertices count from 0 here, so index 3 is the last of the pens 1 to 4.
    ASSERT_TRUE(item_vertex_word(item, kFirstWords, 3, &pen));
    EXPECT_EQ(pen, 4);
}

TEST_F(ItemResizeTest, RemovalOfIndexNamesKeepsTheMembershipWord) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item_index_name_add(item, "WALLS", 5, 1), 1);
    ASSERT_EQ(item_index_name_add(item, "%VISIBLE%", 9, 1), 1);
    ASSERT_EQ(item_index_name_count(item), 2);
    uint32_t member = item->member_off, attr = item->attr_off;
    // The index names lie between the membership word and the attribute area, and these two take
    // 32 bytes: 152 + 4 + 32 = 188.
    EXPECT_EQ(attr, member + 4 + 32);
    // For a removal the position is the first byte to go. Starting 4 behind the membership word
    // spares the word itself and brings the area back from 188 to 156.
    ASSERT_NE(item_data_resize(item, item->data + member + 4, -32, 1), nullptr);
    EXPECT_EQ(item->member_off, member);
    EXPECT_EQ(item->attr_off, attr - 32);
    int value = 0, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 2, 1, &value, &count, &kind), 1);
    EXPECT_EQ(value, 42);
}

TEST_F(ItemResizeTest, RemovalAtTheMembershipWordKeepsItsOffset) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    uint32_t member = item->member_off, attr = item->attr_off, size = item->size;
    // A removal that begins exactly at the membership word keeps the word's
    // offset; the area behind it moves down.
    ASSERT_NE(item_data_resize(item, item->data + member, -4, 1), nullptr);
    EXPECT_EQ(item->member_off, member);
    // The area drops from 156 to 152, so both offsets now have the same value.
    EXPECT_EQ(item->attr_off, attr - 4);
    EXPECT_EQ(item->size, size - 4);
}

TEST_F(ItemResizeTest, TextWordsStayNullWithoutText) {
    double p[3] = {0, 0, 0}, values[7] = {};
    int id = 0, elements[4] = {}, modes[2] = {};
    ItemRecord *refs[4] = {};
    ASSERT_EQ(add_gdim(9, refs, elements, p, values, 1, 0.1, 0, 1023, 32769, modes, 0, 0, nullptr, &id), 1);
    ItemRecord *gdim = get_last_item();
    ASSERT_NE(item_data_resize(gdim, gdim->data + gdim->member_off, 8, 1), nullptr);
    // An offset of 0 means there is no text. Adding the delta to it would give 8, which would look
    // like a real position inside the fixed part.
    EXPECT_EQ(item_int(gdim, gdim_layout::text), 0);
    EXPECT_EQ(gdim->member_off, 184u);

    ASSERT_EQ(build_annotation_item(p, 1, 1, 0, 1, 1, 32769, 0, 0, 0, 0, nullptr, nullptr, &id), 1);
    ItemRecord *annotation = get_last_item();
    ASSERT_NE(item_data_resize(annotation, annotation->data + 80, 8, 1), nullptr);
    EXPECT_EQ(item_int(annotation, annotation_layout::lengths), 0);
    EXPECT_EQ(item_int(annotation, annotation_layout::text), 0);

    // With text, both move.
    int lengths[1] = {3};
    ASSERT_EQ(build_annotation_item(p, 1, 1, 0, 1, 1, 32769, 0, 0, 0, 1, lengths, "XYZ", &id), 1);
    annotation = get_last_item();
    ASSERT_NE(item_data_resize(annotation, annotation->data + 80, 8, 1), nullptr);
    // One length word at 80 puts the text at 84; inserting 8 bytes at 80 makes these 88 and 92.
    EXPECT_EQ(item_int(annotation, annotation_layout::lengths), 88);
    EXPECT_EQ(item_int(annotation, annotation_layout::text), 92);
    int chars = 0;
    const char *text = item_text(annotation, &chars);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, size_t(chars)), "XYZ");
}

TEST_F(ItemResizeTest, TypesWithoutBlocksAreRefused) {
    for (int type : {12, 21, 22, 28, -21, 0}) {
        ItemRecord *item = item_record_new(0);
        ASSERT_NE(item, nullptr);
        item->type = type;
        // A real block of 200 bytes is attached so that position 100 is within range and the type
        // is what causes the refusal.
        item->data = static_cast<unsigned char *>(model_malloc_item(200));
        item->size = 200;
        SCOPED_TRACE(type);
        EXPECT_EQ(item_data_resize(item, item->data + 100, 8, 0), nullptr);
        EXPECT_EQ(item->size, 200u);
        item_record_release(item, 0);
    }
}

TEST_F(ItemResizeTest, FailedAllocationLeavesTheBlockWhole) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    std::vector<unsigned char> before = block_bytes(item);
    uint32_t member = item->member_off, attr = item->attr_off;
    OutputCapture out;
    // Removal is tried as well as insertion because shrinking a block also allocates and can fail.
    for (int delta : {16, -16}) {
        // The failure is armed anew for each pass, and offsets and bytes must come out unchanged
        // each time.
        model_alloc_fail_after(1);
        EXPECT_EQ(item_data_resize(item, item->data + 40, delta, 1), nullptr);
        EXPECT_EQ(block_bytes(item), before);
        EXPECT_EQ(item->member_off, member);
        EXPECT_EQ(item->attr_off, attr);
    }
    EXPECT_NE(out.text().find("(E) not enough memory for the model"), std::string::npos);
    EXPECT_EQ(model_out_of_memory(), 1);
    // The out-of-memory state outlasts the failed calls until it is cleared, so it is reset before
    // the test ends.
    model_clear_out_of_memory();
}

TEST_F(ItemResizeTest, PositionsOutsideTheBlockAreRefused) {
    ItemRecord *item = surface_with_attribute();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item_data_resize(item, item->data + item->size + 4, 8, 1), nullptr);
    // The start is inside the block, but removing 8 bytes with just 4 left would run past its end.
    EXPECT_EQ(item_data_resize(item, item->data + item->size - 4, -8, 1), nullptr);
    // Removing the whole block is refused too, even though the range fits exactly.
    EXPECT_EQ(item_data_resize(item, item->data, -int(item->size), 1), nullptr);
}

}  // namespace
