// The model allocators with their two byte counters, the out-of-memory flag
// and the numbered messages of a refused or failed request.
#include "model/store/model_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

const size_t kCounterLimit = 2147483647u;

struct ModelMemoryState {
    size_t model_bytes = 0;      // model_malloc family
    size_t item_bytes = 0;       // model_malloc_item family
    int out_of_memory = 0;
    int fail_countdown = 0;      // testing aid: the request that fails
};

ModelMemoryState g_memory;

// True when the request should fail for the testing aid.
bool injected_failure() {
    if (g_memory.fail_countdown <= 0) return false;
    if (--g_memory.fail_countdown == 0) return true;
    return false;
}

// The counter may take `extra` more bytes without passing the limit.
bool within_limit(size_t counter, size_t extra) {
    if (extra > kCounterLimit || counter > kCounterLimit - extra) {
        model_message(16, 26);
        return false;
    }
    return true;
}

void report_failure() {
    g_memory.out_of_memory = 1;
    model_message(16, 27);
}

// Small blocks (item records and the data blocks of most items) come from
// slabs cut into equal chunks, one free list per size class of 8 bytes
// (every block is 8-byte aligned, enough for the records and the words and
// reals of data blocks; an item record of 56 bytes then wastes nothing):
// a model of a million items then costs two pointer bumps per item instead
// of two heap requests, and no heap header per block. Every block is freed
// with the size it was taken with (the contract above), which names its
// class. Chunks freed go back to their class's list for the next request;
// the slabs themselves stay with the program.
constexpr size_t kGrain = 8;
constexpr size_t kSmallMax = 512;
constexpr size_t kClassCount = kSmallMax / kGrain;
// Slabs are huge-page sized and aligned, and asked to be backed by huge
// pages: loading a large model then takes one page fault per 2 MB instead
// of one per 4 KB.
constexpr size_t kSlabBytes = size_t(2) << 20;

struct FreeChunk {
    FreeChunk *next;
};

struct SmallPool {
    FreeChunk *free[kClassCount] = {};
    unsigned char *cursor = nullptr;  // the unused rest of the newest slab
    size_t left = 0;
};

SmallPool g_pool;

// The class of a request: 0 for 1..8 bytes (and for 0 bytes, which still
// get a block of their own), up to kClassCount - 1.
size_t class_of(size_t size) { return size ? (size - 1) / kGrain : 0; }

void *pool_take(size_t size) {
    const size_t c = class_of(size);
    if (FreeChunk *chunk = g_pool.free[c]) {
        g_pool.free[c] = chunk->next;
        return chunk;
    }
    const size_t bytes = (c + 1) * kGrain;
    if (g_pool.left < bytes) {
        // The rest of the old slab goes to the free lists it fits.
        while (g_pool.left >= kGrain) {
            const size_t piece = std::min(g_pool.left, kSmallMax) / kGrain * kGrain;
            FreeChunk *chunk = reinterpret_cast<FreeChunk *>(g_pool.cursor);
            chunk->next = g_pool.free[class_of(piece)];
            g_pool.free[class_of(piece)] = chunk;
            g_pool.cursor += piece;
            g_pool.left -= piece;
        }
        unsigned char *slab = static_cast<unsigned char *>(std::aligned_alloc(kSlabBytes, kSlabBytes));
        if (!slab) return nullptr;
        madvise(slab, kSlabBytes, MADV_HUGEPAGE);
        g_pool.cursor = slab;
        g_pool.left = kSlabBytes;
    }
    void *chunk = g_pool.cursor;
    g_pool.cursor += bytes;
    g_pool.left -= bytes;
    return chunk;
}

void pool_give(void *block, size_t size) {
    FreeChunk *chunk = static_cast<FreeChunk *>(block);
    const size_t c = class_of(size);
    chunk->next = g_pool.free[c];
    g_pool.free[c] = chunk;
}

void *raw_take(size_t size) { return size <= kSmallMax ? pool_take(size) : std::malloc(size); }

void raw_give(void *block, size_t size) {
    if (size <= kSmallMax)
        pool_give(block, size);
    else
        std::free(block);
}

// A block of new_size bytes holding the first bytes of block; block itself
// when both sizes share a class or both are large.
void *raw_resize(void *block, size_t old_size, size_t new_size) {
    const bool old_small = old_size <= kSmallMax, new_small = new_size <= kSmallMax;
    if (!old_small && !new_small) return std::realloc(block, new_size);
    if (old_small && new_small && class_of(old_size) == class_of(new_size)) return block;
    void *moved = raw_take(new_size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(old_size, new_size));
    raw_give(block, old_size);
    return moved;
}

void *counted_malloc(size_t *counter, size_t size) {
    if (!within_limit(*counter, size)) return nullptr;
    void *block = injected_failure() ? nullptr : raw_take(size);
    if (!block) {
        report_failure();
        return nullptr;
    }
    *counter += size;
    return block;
}

void *counted_realloc(size_t *counter, void *block, size_t old_size, size_t new_size) {
    if (new_size > old_size && !within_limit(*counter, new_size - old_size)) return nullptr;
    void *moved = injected_failure() ? nullptr : block ? raw_resize(block, old_size, new_size) : raw_take(new_size);
    if (!moved) {
        report_failure();
        return nullptr;
    }
    *counter = *counter - (old_size <= *counter ? old_size : *counter) + new_size;
    return moved;
}

// Two requests as usual; kept out of line so that the common case below
// stays short.
__attribute__((noinline)) bool pair_take_apart(size_t first, size_t second, void **a, void **b) {
    *a = raw_take(first);
    if (!*a) return false;
    *b = raw_take(second);
    if (*b) return true;
    raw_give(*a, first);
    *a = nullptr;
    return false;
}

// Two small blocks straight from the newest slab when neither class has a
// chunk to reuse; otherwise two requests as usual.
bool pair_take(size_t first, size_t second, void **a, void **b) {
    if (first <= kSmallMax && second <= kSmallMax && !g_pool.free[class_of(first)] && !g_pool.free[class_of(second)]) {
        const size_t first_bytes = (class_of(first) + 1) * kGrain, second_bytes = (class_of(second) + 1) * kGrain;
        if (g_pool.left >= first_bytes + second_bytes) {
            *a = g_pool.cursor;
            *b = g_pool.cursor + first_bytes;
            g_pool.cursor += first_bytes + second_bytes;
            g_pool.left -= first_bytes + second_bytes;
            return true;
        }
    }
    return pair_take_apart(first, second, a, b);
}

void counted_free(size_t *counter, void *block, size_t size) {
    if (!block) return;
    raw_give(block, size);
    *counter -= size <= *counter ? size : *counter;
}

}  // namespace

extern "C" {

void *model_malloc(size_t size) { return counted_malloc(&g_memory.model_bytes, size); }
void *model_realloc(void *block, size_t old_size, size_t new_size) {
    return counted_realloc(&g_memory.model_bytes, block, old_size, new_size);
}
void model_free(void *block, size_t size) { counted_free(&g_memory.model_bytes, block, size); }

void *model_malloc_item(size_t size) { return counted_malloc(&g_memory.item_bytes, size); }
void *model_realloc_item(void *block, size_t old_size, size_t new_size) {
    return counted_realloc(&g_memory.item_bytes, block, old_size, new_size);
}
void model_free_item(void *block, size_t size) { counted_free(&g_memory.item_bytes, block, size); }

int model_malloc_pair(int in_model, size_t record_size, size_t block_size, void **record, void **block) {
    size_t *counter = in_model ? &g_memory.model_bytes : &g_memory.item_bytes;
    // The common case of a reader: no failure pending, both blocks small and
    // well under the limit, and no freed chunk of either class to reuse, so
    // both come from the newest slab in one bump.
    if (g_memory.fail_countdown == 0 && record_size <= kSmallMax && block_size <= kSmallMax &&
        *counter <= kCounterLimit - 2 * kSmallMax) {
        const size_t first_bytes = (class_of(record_size) + 1) * kGrain;
        const size_t both = first_bytes + (class_of(block_size) + 1) * kGrain;
        if (g_pool.left >= both && !g_pool.free[class_of(record_size)] && !g_pool.free[class_of(block_size)]) {
            *record = g_pool.cursor;
            *block = g_pool.cursor + first_bytes;
            g_pool.cursor += both;
            g_pool.left -= both;
            *counter += record_size + block_size;
            return 1;
        }
    }
    *record = *block = nullptr;
    // Checked and counted for the testing aid as the two requests would be,
    // one after the other.
    if (!within_limit(*counter, record_size)) return 0;
    if (injected_failure()) {
        report_failure();
        return 0;
    }
    if (!within_limit(*counter + record_size, block_size)) return 0;
    if (injected_failure() || !pair_take(record_size, block_size, record, block)) {
        report_failure();
        return 0;
    }
    *counter += record_size + block_size;
    return 1;
}

int model_memory_rebook(size_t bytes, int to_model) {
    size_t *from = to_model ? &g_memory.item_bytes : &g_memory.model_bytes;
    size_t *to = to_model ? &g_memory.model_bytes : &g_memory.item_bytes;
    if (!within_limit(*to, bytes)) return 0;
    *from -= bytes <= *from ? bytes : *from;
    *to += bytes;
    return 1;
}

int model_memory_admits(size_t size) { return within_limit(g_memory.model_bytes, size) ? 1 : 0; }

void model_message(int group, int number) {
    if (messages_are_suppressed()) return;
    print_message_by_value(group, number);
}

size_t model_bytes_in_use(void) { return g_memory.model_bytes; }
size_t model_item_bytes_in_use(void) { return g_memory.item_bytes; }
size_t model_memory_limit(void) { return kCounterLimit; }
int model_out_of_memory(void) { return g_memory.out_of_memory; }
void model_clear_out_of_memory(void) { g_memory.out_of_memory = 0; }

void model_alloc_fail_after(int n) { g_memory.fail_countdown = n > 0 ? n : 0; }
}
