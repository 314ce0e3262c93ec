// The model allocators: the two byte counters, the limit and the messages.
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "kernel/state/memory_bound.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/state/settings.h"
#include "model/store/item_record.h"
#include "model/tests/model_fixture.h"

namespace {

class ModelMemoryTest : public ModelTest {};

// A record and a block in one step, as a reader takes every item.
int pair(int in_model, size_t record_size, size_t block_size, void **record, void **block) {
    return model_malloc_pair_in(model_pair_run(in_model, record_size), block_size, record, block);
}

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
    // A memory bound above the counters' own limit leaves that limit.
    setenv("MEMORY_LIMIT", "8192", 1);
    settings_reset();
    memory_bound_reset();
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
    unsetenv("MEMORY_LIMIT");
    settings_reset();
    memory_bound_reset();
}

TEST_F(ModelMemoryTest, TheModelAsAWholeStaysWithinTheProgramsMemoryBound) {
    setenv("MEMORY_LIMIT", "1", 1);
    settings_reset();
    memory_bound_reset();
    EXPECT_EQ(model_memory_limit(), size_t(1) << 20);
    OutputCapture out;
    EXPECT_EQ(model_malloc(size_t(2) << 20), nullptr);
    EXPECT_EQ(model_malloc_item(size_t(2) << 20), nullptr);
    // Small pairs, as a reader books its items, of both counters together:
    // the one that would pass the bound is refused.
    std::vector<std::pair<void *, void *>> pairs;
    int refused_at = -1;
    for (int k = 0; k < 20000 && refused_at < 0; ++k) {
        void *record = nullptr, *block = nullptr;
        if (!pair(k % 2, 56, 60, &record, &block)) refused_at = k;
        else pairs.emplace_back(record, block);
    }
    ASSERT_GT(refused_at, 0);
    EXPECT_LE(model_bytes_in_use() + model_item_bytes_in_use(), size_t(1) << 20);
    EXPECT_GT(model_bytes_in_use() + model_item_bytes_in_use() + 116, size_t(1) << 20);
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (k % 2) {
            model_free(pairs[k].first, 56);
            model_free(pairs[k].second, 60);
        } else {
            model_free_item(pairs[k].first, 56);
            model_free_item(pairs[k].second, 60);
        }
    }
    EXPECT_EQ(out.lines(), std::vector<std::string>(3, "(E) the model would exceed its memory limit"));
    unsetenv("MEMORY_LIMIT");
    settings_reset();
    memory_bound_reset();
    // Without the setting: half the machine's memory, at most the counters' limit.
    EXPECT_GT(model_memory_limit(), size_t(1) << 20);
}

// A reader looks the limit up once for a whole file: pairs taken through
// that run, among other blocks the load takes on the way (the indexes'),
// still stop at the bound and at the testing aid's count exactly as pairs
// taken one by one do.
TEST_F(ModelMemoryTest, APairRunMeetsTheSameLimitAndCountAsSinglePairs) {
    setenv("MEMORY_LIMIT", "1", 1);
    settings_reset();
    memory_bound_reset();
    for (int in_model : {0, 1}) {
        SCOPED_TRACE(in_model);
        const ModelPairRun run = model_pair_run(in_model, 56);
        OutputCapture out;
        std::vector<std::pair<void *, void *>> pairs;
        std::vector<void *> others;
        int refused_at = -1;
        for (int k = 0; k < 20000 && refused_at < 0; ++k) {
            void *record = nullptr, *block = nullptr;
            if (!model_malloc_pair_in(run, 60, &record, &block)) {
                refused_at = k;
                EXPECT_EQ(record, nullptr);
                EXPECT_EQ(block, nullptr);
                break;
            }
            pairs.emplace_back(record, block);
            // Every tenth pair one block of the other counter.
            if (k % 10 == 9) others.push_back(in_model ? model_malloc_item(200) : model_malloc(200));
        }
        ASSERT_GT(refused_at, 0);
        const size_t used = model_bytes_in_use() + model_item_bytes_in_use();
        EXPECT_LE(used, size_t(1) << 20);
        EXPECT_GT(used + 116, size_t(1) << 20);
        EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) the model would exceed its memory limit"});
        for (const auto &pair : pairs) {
            if (in_model) {
                model_free(pair.first, 56);
                model_free(pair.second, 60);
            } else {
                model_free_item(pair.first, 56);
                model_free_item(pair.second, 60);
            }
        }
        for (void *other : others) {
            if (in_model) model_free_item(other, 200);
            else model_free(other, 200);
        }
    }
    unsetenv("MEMORY_LIMIT");
    settings_reset();
    memory_bound_reset();

    // A failure asked for after the run was looked up: the first or the
    // second request of the pair fails, nothing is booked.
    const ModelPairRun run = model_pair_run(0, 56);
    set_messages_suppressed(1);
    const size_t items = model_item_bytes_in_use();
    for (int n : {1, 2}) {
        model_alloc_fail_after(n);
        void *record = &record, *block = &block;
        EXPECT_EQ(model_malloc_pair_in(run, 60, &record, &block), 0) << n;
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(model_out_of_memory(), 1) << n;
        EXPECT_EQ(model_item_bytes_in_use(), items) << n;
        model_clear_out_of_memory();
    }
    model_alloc_fail_after(0);
    set_messages_suppressed(0);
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

// Blocks of every size class and above it, grown and shrunk across classes
// and freed and taken again in a mixed order, keep their own bytes: a block
// handed out twice or a resize that loses bytes shows as a changed pattern.
TEST_F(ModelMemoryTest, BlocksKeepTheirBytesThroughResizesAndReuse) {
    struct Block {
        unsigned char *at;
        size_t size;
        unsigned char mark;
    };
    std::mt19937 random(7);
    std::vector<Block> blocks;
    unsigned char next_mark = 1;
    auto take = [&](size_t size) {
        Block b{static_cast<unsigned char *>(model_malloc(size)), size, next_mark++};
        ASSERT_NE(b.at, nullptr);
        std::memset(b.at, b.mark, size);
        blocks.push_back(b);
    };
    auto intact = [](const Block &b) {
        for (size_t k = 0; k < b.size; ++k)
            if (b.at[k] != b.mark) return false;
        return true;
    };
    const size_t before = model_bytes_in_use();
    for (int k = 0; k < 600; ++k) take(random() % 700);
    for (size_t k = 0; k < blocks.size(); k += 3) {  // resize a third, into other classes
        Block &b = blocks[k];
        const size_t size = random() % 700;
        b.at = static_cast<unsigned char *>(model_realloc(b.at, b.size, size));
        ASSERT_NE(b.at, nullptr);
        if (size > b.size) std::memset(b.at + b.size, b.mark, size - b.size);
        b.size = size;
    }
    for (size_t k = 1; k < blocks.size(); k += 2) {  // free half, then take as many again
        model_free(blocks[k].at, blocks[k].size);
        blocks[k].at = nullptr;
    }
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const Block &b) { return !b.at; }), blocks.end());
    for (int k = 0; k < 300; ++k) take(random() % 700);
    size_t total = 0;
    for (const Block &b : blocks) {
        EXPECT_TRUE(intact(b)) << "block of " << b.size << " bytes";
        total += b.size;
    }
    EXPECT_EQ(model_bytes_in_use(), before + total);
    for (const Block &b : blocks) model_free(b.at, b.size);
    EXPECT_EQ(model_bytes_in_use(), before);
}

}  // namespace

namespace {

// A record and its block taken in one step book, fail and free exactly as
// two requests would: both counters, the limit, the testing aid's count, and
// blocks that neither overlap nor lose bytes when freed chunks are reused.
TEST_F(ModelMemoryTest, APairBooksAndFailsAsTwoRequests) {
    struct Case {
        int in_model;
        size_t record, block;
    };
    // Sizes of classes nothing else takes come straight from the slab; the
    // common ones may reuse chunks other tests freed.
    const Case cases[] = {{0, 56, 60}, {1, 56, 60}, {0, 56, 0}, {1, 56, 700}, {0, 512, 513}, {0, 472, 488}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.in_model << " " << c.record << "+" << c.block);
        const size_t model = model_bytes_in_use(), items = model_item_bytes_in_use();
        void *record = nullptr, *block = nullptr;
        ASSERT_EQ(pair(c.in_model, c.record, c.block, &record, &block), 1);
        ASSERT_NE(record, nullptr);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(model_bytes_in_use(), model + (c.in_model ? c.record + c.block : 0));
        EXPECT_EQ(model_item_bytes_in_use(), items + (c.in_model ? 0 : c.record + c.block));
        // The record freed first; the next pair reuses its chunk and must
        // still get a block of its own.
        auto give = [&](void *p, size_t n) { c.in_model ? model_free(p, n) : model_free_item(p, n); };
        std::memset(block, 0xB1, c.block);
        give(record, c.record);
        void *record2 = nullptr, *block2 = nullptr;
        ASSERT_EQ(pair(c.in_model, c.record, c.block, &record2, &block2), 1);
        std::memset(record2, 0xA2, c.record);
        std::memset(block2, 0xB2, c.block);
        const unsigned char *b = static_cast<unsigned char *>(block);
        EXPECT_TRUE(std::all_of(b, b + c.block, [](unsigned char x) { return x == 0xB1; }));
        const unsigned char *r2 = static_cast<unsigned char *>(record2);
        EXPECT_TRUE(std::all_of(r2, r2 + c.record, [](unsigned char x) { return x == 0xA2; }));
        give(block, c.block);
        give(record2, c.record);
        give(block2, c.block);
        EXPECT_EQ(model_bytes_in_use(), model);
        EXPECT_EQ(model_item_bytes_in_use(), items);
    }

    // Many pairs in a row, as a reader takes them: once the free lists of
    // their classes run dry they come straight from the slab, and each is
    // still booked in full and overlaps no other; freed, their chunks are
    // the next pairs' again (the last freed first), so the pool does not grow.
    {
        const size_t record_bytes = 400, block_bytes = 436, pairs = 300;
        const size_t before = model_item_bytes_in_use();
        std::vector<std::pair<unsigned char *, unsigned char *>> taken;
        for (size_t k = 0; k < pairs; ++k) {
            void *record = nullptr, *block = nullptr;
            ASSERT_EQ(pair(0, record_bytes, block_bytes, &record, &block), 1);
            ASSERT_EQ(model_item_bytes_in_use(), before + (k + 1) * (record_bytes + block_bytes));
            std::memset(record, int(k & 0x7F), record_bytes);
            std::memset(block, int(0x80 | (k & 0x7F)), block_bytes);
            taken.push_back({static_cast<unsigned char *>(record), static_cast<unsigned char *>(block)});
        }
        for (size_t k = 0; k < pairs; ++k) {
            const unsigned char r = static_cast<unsigned char>(k & 0x7F), b = static_cast<unsigned char>(0x80 | r);
            EXPECT_TRUE(std::all_of(taken[k].first, taken[k].first + record_bytes, [r](unsigned char x) { return x == r; }))
                << k;
            EXPECT_TRUE(std::all_of(taken[k].second, taken[k].second + block_bytes, [b](unsigned char x) { return x == b; }))
                << k;
        }
        for (const auto &pair : taken) {
            model_free_item(pair.first, record_bytes);
            model_free_item(pair.second, block_bytes);
        }
        EXPECT_EQ(model_item_bytes_in_use(), before);
        void *record = nullptr, *block = nullptr;
        ASSERT_EQ(pair(0, record_bytes, block_bytes, &record, &block), 1);
        EXPECT_EQ(record, taken.back().first);
        EXPECT_EQ(block, taken.back().second);
        model_free_item(record, record_bytes);
        model_free_item(block, block_bytes);
    }

    // The testing aid: the first or the second request of the pair fails;
    // a countdown of three passes the pair and stops the request after it.
    set_messages_suppressed(1);
    const size_t items = model_item_bytes_in_use();
    for (int n : {1, 2}) {
        model_alloc_fail_after(n);
        void *record = &record, *block = &block;
        EXPECT_EQ(pair(0, 56, 60, &record, &block), 0) << n;
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(block, nullptr);
        EXPECT_EQ(model_out_of_memory(), 1) << n;
        EXPECT_EQ(model_item_bytes_in_use(), items) << n;
        model_clear_out_of_memory();
    }
    model_alloc_fail_after(3);
    void *record = nullptr, *block = nullptr;
    ASSERT_EQ(pair(0, 56, 60, &record, &block), 1);
    EXPECT_EQ(model_malloc_item(8), nullptr);
    EXPECT_EQ(model_out_of_memory(), 1);
    model_clear_out_of_memory();
    model_free_item(record, 56);
    model_free_item(block, 60);
    set_messages_suppressed(0);

    // A block above the limit: the limit's message, nothing booked.
    OutputCapture out;
    EXPECT_EQ(pair(0, 56, size_t(3) << 30, &record, &block), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) the model would exceed its memory limit"});
    EXPECT_EQ(model_item_bytes_in_use(), items);
    EXPECT_EQ(model_out_of_memory(), 0);
}

}  // namespace

namespace {

// Small blocks come from one arena: a chunk of a multiple of 8 bytes is
// 8-byte aligned whatever came before it, one of 4 more is at least 4-byte
// aligned, each block is named by its ref and back, and a freed chunk goes
// only to a request of its own class (sizes 4 apart are different classes).
TEST_F(ModelMemoryTest, SmallBlocksKeepTheirAlignmentAndRefs) {
    struct Taken {
        void *at;
        size_t size;
    };
    std::vector<Taken> taken;
    // Odd-sized chunks between even ones: the even ones must still be 8-aligned.
    for (size_t size : {4u, 8u, 12u, 16u, 20u, 44u, 48u, 52u, 56u, 60u, 64u, 508u, 512u, 1u, 9u, 13u}) {
        for (int k = 0; k < 3; ++k) {
            void *p = model_malloc_item(size);
            ASSERT_NE(p, nullptr) << size;
            const size_t chunk = (size + 3) / 4 * 4;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (chunk % 8 == 0 ? 8 : 4), 0u) << size;
            EXPECT_EQ(model_arena_at(model_arena_ref(p)), p) << size;
            std::memset(p, int(size & 0xFF), size);
            taken.push_back({p, size});
        }
    }
    for (const Taken &t : taken) {
        const unsigned char *b = static_cast<const unsigned char *>(t.at);
        EXPECT_TRUE(std::all_of(b, b + t.size, [&](unsigned char x) { return x == (t.size & 0xFF); })) << t.size;
    }
    EXPECT_EQ(model_arena_ref(nullptr), 0u);
    EXPECT_EQ(model_arena_at(0), nullptr);
    // A 60-byte chunk freed is not handed to a 64-byte request, nor the other way.
    void *sixty = model_malloc_item(60), *sixty_four = model_malloc_item(64);
    model_free_item(sixty, 60);
    model_free_item(sixty_four, 64);
    void *again64 = model_malloc_item(64), *again60 = model_malloc_item(60);
    EXPECT_EQ(again64, sixty_four);
    EXPECT_EQ(again60, sixty);
    model_free_item(again64, 64);
    model_free_item(again60, 60);
    for (const Taken &t : taken) model_free_item(t.at, t.size);
}

// A reader's pairs lie back to back with no gap (a line item: a 48-byte
// record and a 60-byte block), the record 8-byte aligned, so the block goes
// first in every other pair; across many pairs and the 2 MB steps in which
// the arena is handed to the leak checker. A block whose size is a multiple
// of 8 still lands 8-aligned.
TEST_F(ModelMemoryTest, PairsLieBackToBack) {
    const size_t record = sizeof(ItemRecord), pairs = 60000;  // over 6 MB
    // Chunks other tests freed are taken out of the two classes first.
    std::vector<std::pair<void *, size_t>> drained;
    for (size_t size : {record, size_t(60)}) {
        for (size_t n = model_free_chunks(size); n > 0; --n) drained.push_back({model_malloc_item(size), size});
        EXPECT_EQ(model_free_chunks(size), 0u);
    }
    std::vector<std::pair<unsigned char *, unsigned char *>> taken;
    taken.reserve(pairs);
    for (size_t k = 0; k < pairs; ++k) {
        void *r = nullptr, *b = nullptr;
        ASSERT_EQ(pair(0, record, 60, &r, &b), 1);
        taken.push_back({static_cast<unsigned char *>(r), static_cast<unsigned char *>(b)});
        std::memset(r, 0x5A, record);
        std::memset(b, int(k & 0xFF), 60);
    }
    size_t block_first = 0;
    for (size_t k = 0; k < pairs; ++k) {
        ASSERT_EQ(reinterpret_cast<uintptr_t>(taken[k].first) % 8, 0u) << k;
        ASSERT_EQ(taken[k].second[59], (k & 0xFF)) << k;
        ASSERT_TRUE(taken[k].second == taken[k].first + record || taken[k].first == taken[k].second + 60)
            << k << " " << static_cast<void *>(taken[k].first) << " " << static_cast<void *>(taken[k].second);
        block_first += taken[k].second < taken[k].first;
        if (k == 0) continue;
        const unsigned char *start = std::min(taken[k].first, taken[k].second);
        const unsigned char *end_before = std::max(taken[k - 1].first, taken[k - 1].second) +
                                          (taken[k - 1].first > taken[k - 1].second ? record : 60);
        ASSERT_EQ(start, end_before) << k;
    }
    EXPECT_NEAR(double(block_first), pairs / 2.0, 1.0);
    for (const auto &d : drained) model_free_item(d.first, d.second);
    void *r = nullptr, *b = nullptr;
    ASSERT_EQ(pair(0, record, 56, &r, &b), 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 8, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(r) % 8, 0u);
    model_free_item(r, record);
    model_free_item(b, 56);
    for (const auto &p : taken) {
        model_free_item(p.first, record);
        model_free_item(p.second, 60);
    }
}

}  // namespace
