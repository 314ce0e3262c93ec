// The item chain's links: 32-bit refs that read and are set as pointers.
#include "model/store/item_record.h"
#include "model/tests/model_fixture.h"

namespace {

class ItemLinkTest : public ModelTest {};

// A record with a block of size bytes, taken as a reader takes them.
ItemRecord *record_with_block(uint32_t size) {
    return item_record_new_in(model_pair_run(0, sizeof(ItemRecord)), size);
}
class ItemLinkDeathTest : public ModelTest {};

// Links set, read, compared, cleared and walked as pointers, over records
// taken both ways (alone and with a block), in a chain whose ends are null.
TEST_F(ItemLinkTest, LinksActAsPointers) {
    ItemRecord *a = item_record_new(0), *b = record_with_block(60), *c = record_with_block(500);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->next, nullptr);  // new records are linked to nothing
    EXPECT_FALSE(a->prev);
    a->next = b;
    b->prev = a;
    b->next = c;
    c->prev = a->next;  // b, read through a link
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(a->next->next, c);
    EXPECT_TRUE(a->next == c->prev);
    EXPECT_NE(a->next, c);
    std::vector<uint32_t> walked;
    for (ItemRecord *i = a; i; i = i->next) walked.push_back(i->handle);
    EXPECT_EQ(walked, (std::vector<uint32_t>{a->handle, b->handle, c->handle}));
    walked.clear();
    for (ItemRecord *i = c; i; i = i->prev) walked.push_back(i->handle);
    EXPECT_EQ(walked, (std::vector<uint32_t>{c->handle, b->handle, a->handle}));
    // A copy of a record keeps its links; a cleared link reads null.
    ItemRecord copy = *b;
    EXPECT_EQ(copy.next, c);
    EXPECT_EQ(copy.prev, a);
    copy.next = copy.prev = nullptr;
    EXPECT_EQ(copy.next, nullptr);
    EXPECT_EQ(copy.prev, nullptr);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(item_from_handle(b->handle), b);
    item_free(a, 0);
}

// A record outside the model's memory cannot be linked: the program stops
// with a message rather than keep a link that names something else.
TEST_F(ItemLinkDeathTest, LinkingARecordElsewhereStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ItemRecord *a = item_record_new(0);
    ASSERT_NE(a, nullptr);
    EXPECT_DEATH(
        {
            ItemRecord outside{};
            a->next = &outside;
        },
        "not a small block of the model's memory");
    EXPECT_EQ(a->next, nullptr);
    item_record_release(a, 0);
}

}  // namespace
