// The model allocators with their two byte counters, the out-of-memory flag
// and the numbered messages of a refused or failed request.
#include "model/store/model_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/state/memory_bound.h"
#include "kernel/messages/messages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VELKO_LEAK_CHECKED 1
#else
#define VELKO_LEAK_CHECKED 0
#endif

unsigned char *model_arena_base = nullptr;

namespace model_memory_state {
Counters counters;
SmallPool pool;
}  // namespace model_memory_state

namespace {

const size_t kCounterLimit = 2147483647u;

using model_memory_state::chunk_bytes;
using model_memory_state::class_of;
using model_memory_state::kClassCount;
using model_memory_state::kGrain;
using model_memory_state::kSmallMax;
model_memory_state::Counters &g_memory = model_memory_state::counters;
model_memory_state::SmallPool &g_pool = model_memory_state::pool;

// True when the request should fail for the testing aid.
bool injected_failure() {
    if (g_memory.fail_countdown <= 0) return false;
    if (--g_memory.fail_countdown == 0) return true;
    return false;
}

// The counter may take `extra` more bytes without passing its own range,
// and the model as a whole may take them within the program's memory bound.
bool within_limit(size_t counter, size_t extra) {
    const size_t bound = model_memory_limit();
    const size_t total = g_memory.model_bytes + g_memory.item_bytes;
    if (extra > kCounterLimit || counter > kCounterLimit - extra || extra > bound || total > bound - extra) {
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
// one arena of address space reserved at the first request and handed out
// by a cursor, with one free list per size class of 4 bytes: a model of a
// million items then costs one cursor bump per item instead of two heap
// requests, no heap header per block, and no padding between a record and
// its block. A chunk whose size is a multiple of 8 is always 8-byte aligned
// (what a structure of that size may need); one of 4 more than a multiple
// of 8 only 4-byte aligned, as nothing of that size can need more. A
// reader's pair of a 48-byte record and a 60-byte block therefore goes
// record first after an even pair and block first after an odd one, and
// the pairs tile the arena without a gap. Every block is freed with the
// size it was taken with (the contract above), which names its class.
// Chunks freed go back to their class's list for the next request; the
// arena itself stays with the program. Because the arena is one range, a
// small block is also named by a 32-bit ref (see model_arena_ref), which
// is what the item chain's links and the handle table hold. The pool's
// state lies in model_memory_state (model_memory.h) for the inline pair.
//
// The arena is aligned to huge pages and asked to be backed by them: loading
// a large model then takes one page fault per 2 MB instead of one per 4 KB.
// The reservation costs nothing until pages are written; a machine that
// will not reserve the largest size gets a smaller arena.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kArenaSizes[] = {size_t(1) << 34, size_t(1) << 32, size_t(1) << 30, size_t(1) << 28};

bool aligned8(const void *at) { return reinterpret_cast<uintptr_t>(at) % 8 == 0; }

bool reserve_arena() {
    if (g_pool.reserve_failed) return false;
    size_t bytes = 0;
    unsigned char *base = model_space_reserve(&bytes);
    if (!base) {
        g_pool.reserve_failed = true;
        return false;
    }
    madvise(base, bytes, MADV_HUGEPAGE);
    model_arena_base = base;
    // The first 8 bytes are never handed out, so that ref 0 names nothing.
    g_pool.cursor = g_pool.scanned = base + 8;
    g_pool.end = base + bytes;
    return true;
}

// A leak checker does not look into memory it did not hand out itself, so
// the part of the arena in use is named to it as a place that may hold
// pointers (to large blocks, for one).
void arena_scanned_to(unsigned char *to) {
#if VELKO_LEAK_CHECKED
    if (to <= g_pool.scanned) return;
    unsigned char *next = g_pool.scanned + kHugePage;
    if (next < to) next = to;
    if (next > g_pool.end) next = g_pool.end;
    __lsan_register_root_region(g_pool.scanned, size_t(next - g_pool.scanned));
    g_pool.scanned = next;
#else
    (void)to;
#endif
}

// bytes from the cursor, 8-byte aligned when bytes is a multiple of 8 (the
// 4 bytes skipped then are lost).
unsigned char *bump(size_t bytes) {
    if (!g_pool.cursor && !reserve_arena()) return nullptr;
    unsigned char *at = g_pool.cursor;
    if (bytes % 8 == 0 && !aligned8(at)) at += 4;
    if (size_t(g_pool.end - at) < bytes) return nullptr;
    g_pool.cursor = at + bytes;
    arena_scanned_to(g_pool.cursor);
    return at;
}

void *pool_take(size_t size) {
    const size_t c = class_of(size);
    if (const uint32_t ref = g_pool.free[c]) {
        void *chunk = model_arena_at(ref);
        std::memcpy(&g_pool.free[c], chunk, 4);
        return chunk;
    }
    return bump(chunk_bytes(size));
}

void pool_give(void *block, size_t size) {
    const size_t c = class_of(size);
    std::memcpy(block, &g_pool.free[c], 4);
    g_pool.free[c] = model_arena_ref(block);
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
__attribute__((noinline)) bool pair_take(size_t first, size_t second, void **a, void **b) {
    *a = raw_take(first);
    if (!*a) return false;
    *b = raw_take(second);
    if (*b) return true;
    raw_give(*a, first);
    *a = nullptr;
    return false;
}

// A pair outside the common case: checked and counted for the testing
// aid as the two requests would be, one after the other. Out of line, so
// that the common case takes no registers of its own.
__attribute__((noinline)) int pair_checked(size_t *counter, size_t record_size, size_t block_size, void **record,
                                           void **block) {
    *record = *block = nullptr;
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
size_t model_memory_limit(void) { return std::min(kCounterLimit, memory_bound()); }
int model_out_of_memory(void) { return g_memory.out_of_memory; }
void model_clear_out_of_memory(void) { g_memory.out_of_memory = 0; }

}

ModelPairRun model_pair_run(int in_model, size_t record_size) {
    ModelPairRun run;
    run.in_model = in_model;
    run.record_size = record_size;
    // Both counters' sum may pass neither the bound nor a counter's own
    // range; the sum bounds each counter, so one comparison covers both.
    const size_t bound = model_memory_limit();
    run.quick = bound >= 2 * kSmallMax && record_size <= kSmallMax;
    run.quick_total = run.quick ? bound - 2 * kSmallMax : 0;
    return run;
}

int model_malloc_pair_in(const ModelPairRun &run, size_t block_size, void **record, void **block) {
    if (model_pair_quick(run, block_size, record, block)) return 1;
    size_t *counter = run.in_model ? &g_memory.model_bytes : &g_memory.item_bytes;
    return pair_checked(counter, run.record_size, block_size, record, block);
}

#if VELKO_LEAK_CHECKED
void model_memory_state::scanned_to(unsigned char *to) { arena_scanned_to(to); }
#endif

unsigned char *model_space_reserve(size_t *bytes) {
    for (size_t size : kArenaSizes) {
        void *at = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                        -1, 0);
        if (at == MAP_FAILED) continue;
        *bytes = size;
        return reinterpret_cast<unsigned char *>((reinterpret_cast<uintptr_t>(at) + kHugePage - 1) / kHugePage *
                                                 kHugePage);
    }
    *bytes = 0;
    return nullptr;
}

__attribute__((cold, noinline)) uint32_t model_arena_ref_slow(const void *block) {
    if (!block) return 0;
    std::fprintf(stderr, "velko-occ: a link names %p, which is not a small block of the model's memory\n", block);
    std::abort();
}
