// The model allocators: the two byte counters, the limit and the messages.
#include "model/tests/model_fixture.h"

namespace {

class ModelMemoryTest : public ModelTest {};

TEST_F(ModelMemoryTest, CountersFollowEveryBlock) {
    size_t model = model_bytes_in_use(), items = model_item_bytes_in_use();
    void *a = model_malloc(100);
    void *b = model_malloc_item(40);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(model_bytes_in_use(), model + 100);
    EXPECT_EQ(model_item_bytes_in_use(), items + 40);
    a = model_realloc(a, 100, 250);
    b = model_realloc_item(b, 40, 8);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(model_bytes_in_use(), model + 250);
    EXPECT_EQ(model_item_bytes_in_use(), items + 8);
    model_free(a, 250);
    model_free_item(b, 8);
    model_free(nullptr, 10);
    EXPECT_EQ(model_bytes_in_use(), model);
    EXPECT_EQ(model_item_bytes_in_use(), items);
}

TEST_F(ModelMemoryTest, RequestsAboveTheLimitAreRefused) {
    EXPECT_EQ(model_memory_limit(), 2147483647u);
    OutputCapture out;
    EXPECT_EQ(model_malloc(size_t(3) << 30), nullptr);
    void *a = model_malloc_item(16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(model_realloc_item(a, 16, size_t(1) << 31), nullptr);
    model_free_item(a, 16);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) the model would exceed its memory limit",
                                                      "(E) the model would exceed its memory limit"}));
    EXPECT_EQ(model_out_of_memory(), 0);
}

TEST_F(ModelMemoryTest, FailuresSetTheFlagAndAreSilentWhenSuppressed) {
    set_messages_suppressed(1);
    OutputCapture out;
    model_alloc_fail_after(1);
    EXPECT_EQ(model_malloc(8), nullptr);
    EXPECT_EQ(model_out_of_memory(), 1);
    EXPECT_TRUE(out.lines().empty());
    model_clear_out_of_memory();
    set_messages_suppressed(0);
}

}  // namespace
