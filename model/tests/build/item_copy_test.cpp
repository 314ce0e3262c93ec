// Deep copies of items: every type equals its source but for its id, arrays
// are laid out afresh, a template's names replace the source's, overrides
// apply, and types the layout does not carry are refused.
#include "kernel/state/pen_word.h"
#include "model/build/item_copy.h"
#include "model/edit/items_set.h"
#include "model/testing/model_testing.h"
#include "model/tests/model_file_fixture.h"

namespace {

// Copies are made in two ways here. item_duplic adds them to the active stack under new ids, while
// item_copy fills a loose record that the test has to release itself.
class ItemCopyTest : public ModelFileTest {};

TEST_F(ItemCopyTest, EveryTypeEqualsItsSourceButItsId) {
    const std::string part = path("part.mod");
    const int other = 2, first = 1;
    MUSTK_createStack(&other);
    // The file is written before build_every_type receives its path. Stack 1 is activated
    // afterwards, so the sources and their copies are built there.
    ASSERT_EQ(save(part), 1);
    MUSTK_activateStack(&first);
    build_every_type(part);
    // The list is taken before the first copy is made. Walking the live chain instead would reach
    // the new copies and duplicate them as well.
    const std::vector<ItemRecord *> sources = chain();
    for (const ItemRecord *source : sources) {
        SCOPED_TRACE(source->type);
        int first_id = 0, last_id = 0;
        // Mode 14 picks the one item with the given id, so the first and last new id must be the
        // same.
        ASSERT_EQ(item_duplic(14, source->id, nullptr, &first_id, &last_id), 1);
        ASSERT_EQ(first_id, last_id);
        EXPECT_NE(first_id, source->id);
        const ItemRecord *copy = item_find_by_id(first_id);
        ASSERT_NE(copy, nullptr);
        // The copy needs a block of its own; with a shared one, an edit of either item would
        // change the other.
        EXPECT_NE(copy->data, source->data);
        EXPECT_EQ(copy->type, source->type);
        EXPECT_EQ(copy->layer, source->layer);
        EXPECT_EQ(copy->occurrence, source->occurrence);
        // Equal offsets and bytes show that the builders already produce the compact layout a copy
        // gets. The next test starts from a block that is not compact.
        EXPECT_EQ(copy->member_off, source->member_off);
        EXPECT_EQ(copy->attr_off, source->attr_off);
        EXPECT_EQ(block_bytes(copy), block_bytes(source));
    }
    // The copy of the custom item keeps all three user words.
    const ItemRecord *custom = active_stack()->tail;
    ASSERT_EQ(custom->type, kCustom);
    EXPECT_EQ(custom_word(custom, 2), 12);
}

TEST_F(ItemCopyTest, ArraysAreLaidOutAfresh) {
    // A surface of 4 vertices whose arrays lie apart and out of order.
    ItemRecord *source = item_record_new(0);
    // Fixed part 40, a gap of 8, four pen words 16, a gap of 4, four vertices 96 and the
    // membership word 4: 168 bytes in all.
    const size_t size = 40 + 8 + 16 + 4 + 96 + 4;
    source->type = kSurface;
    source->size = uint32_t(size);
    source->data = static_cast<unsigned char *>(model_malloc_item(size));
    std::memset(source->data, 0, size);
    Image e(size);
    // The words at 32 and 36 are the offsets of the vertices and the pen words. Here 68 and 48 put
    // the pens first, so a copy that assumes the usual order would mix up the arrays.
    e.p(0, 0, 0, 1).i(24, 4).i(28, 3).i(32, 68).i(36, 48);
    e.i(48, 32769).i(52, 32770).i(56, 32771).i(60, 32772);
    for (int k = 0; k < 4; ++k) e.p(68 + 24 * size_t(k), k, 2 * k, 0);
    e.i(164, kMemberForeground);
    std::memcpy(source->data, e.bytes.data(), size);
    source->member_off = 164;

    ItemRecord *copy = item_record_new(0);
    unsigned char *block = nullptr;
    ASSERT_EQ(item_copy(nullptr, source, copy, 0, 0, 0, 0, &block), 1);
    EXPECT_EQ(block, copy->data);
    // Without the 12 bytes of gaps the block is 156 bytes long: vertices at 40, pen words at 40 +
    // 96 = 136 and the membership at 136 + 16 = 152. Both stored offsets must be rewritten to
    // match.
    Image expected(156);
    expected.p(0, 0, 0, 1).i(24, 4).i(28, 3).i(32, 40).i(36, 136);
    for (int k = 0; k < 4; ++k) expected.p(40 + 24 * size_t(k), k, 2 * k, 0);
    expected.i(136, 32769).i(140, 32770).i(144, 32771).i(148, 32772).i(152, kMemberForeground);
    EXPECT_EQ(block_bytes(copy), expected.bytes);
    EXPECT_EQ(copy->member_off, 152u);
    item_record_release(copy, 0);
    item_record_release(source, 0);
}

TEST_F(ItemCopyTest, TemplateGivesLayerMembershipsAndNames) {
    const std::vector<int> ids = lines(2);
    ItemRecord *templ = item_find_by_id(ids[0]);
    ItemRecord *source = item_find_by_id(ids[1]);
    templ->layer = 6;
    ASSERT_EQ(item_index_name_add(templ, "FIRST", 5, 1), 1);
    ASSERT_EQ(item_index_name_add(templ, "SECOND", 6, 1), 1);
    // Only the low four bits are replaced. The bits above them count the index names just added
    // and must stay as they are.
    item_set_membership(templ, (item_membership(templ) & ~0xF) | kMemberPartition);
    const double value = 2.5;
    ASSERT_EQ(item_set_attribute(source, 4, 3, 1, &value, 1), 1);

    ItemRecord *copy = item_record_new(0);
    unsigned char *block = nullptr;
    ASSERT_EQ(item_copy(templ, source, copy, 1, 0, 0, 0, &block), 1);
    // Two names of 16 bytes each come on top of the source's size.
    EXPECT_EQ(copy->size, source->size + 32);
    EXPECT_EQ(copy->layer, 6);
    // The name count sits above the low four bits, so two names add 2 * 16 = 32 to the membership
    // value.
    EXPECT_EQ(item_membership(copy), kMemberPartition + 32);
    char name[16];
    // Name positions count from 0, so 1 asks for the second name.
    ASSERT_EQ(item_index_name_at(copy, 1, name), 1);
    EXPECT_EQ(std::string(name, 6), "SECOND");
    double read = 0;
    int count = 0, kind = 0;
    // The template's names go in without pushing out the source's own attributes.
    ASSERT_EQ(item_get_attribute(copy, 4, 2, &read, &count, &kind), 1);
    EXPECT_EQ(read, 2.5);
    item_record_release(copy, 0);

    // Without the names flag only the layer comes from the template.
    copy = item_record_new(0);
    ASSERT_EQ(item_copy(templ, source, copy, 0, 0, 0, 0, &block), 1);
    // The whole block equals the source, so membership and names are the source's although a
    // template was given.
    EXPECT_EQ(block_bytes(copy), block_bytes(source));
    EXPECT_EQ(copy->layer, 6);
    item_record_release(copy, 0);
}

TEST_F(ItemCopyTest, OverridesAndRefusals) {
    int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {32769, 32769, 32769, 32769});
    double normal[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
    ItemRecord *source = get_last_item();
    // A render value is accepted only once a material limit is set; 10 leaves room for the 2 used
    // below.
    set_render_material_limit(10);
    ItemRecord *copy = item_record_new(0);
    unsigned char *block = nullptr;
    // Fill 3 and render 2; the pen-edit word gives every pen the pen 5.
    int five = 5, zero = 0, pen_edit = 0;
    forpen(&pen_edit, &five, &zero, &zero);
    // The display value 515 is 2 * 256 + 3, render value above and fill below, just as slot 3
    // stores it.
    ASSERT_EQ(item_copy(nullptr, source, copy, 0, 0, 515, pen_edit, &block), 1);
    int values[2] = {0, 0}, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(copy, 3, 2, values, &count, &kind), 1);
    EXPECT_EQ(values[0], 2 * 256 + 3);
    int32_t word = 0;
    ASSERT_TRUE(item_vertex_word(copy, kFirstWords, 2, &word));
    EXPECT_EQ(word, pen_edit);
    EXPECT_EQ(item_attribute_mask(source), 0);  // the source is left as it was
    item_record_release(copy, 0);

    // A type the layout does not carry: message, nothing allocated.
    ItemRecord odd;
    std::memset(&odd, 0, sizeof odd);
    odd.type = 21;
    copy = item_record_new(0);
    // Measured after item_record_new, so only memory that item_copy itself takes could change the
    // figure.
    const size_t before = model_item_bytes_in_use();
    OutputCapture out;
    EXPECT_EQ(item_copy(nullptr, &odd, copy, 0, 0, 0, 0, &block), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) invalid item type"});
    EXPECT_EQ(model_item_bytes_in_use(), before);
    item_record_release(copy, 0);
}

}  // namespace
