// The model allocators: every item record and data block of the model
// database is taken through them, so that the bytes the model uses can be
// counted and a failure reported in one way. Two counters are kept: the
// model's own memory (model_malloc family, items committed to a workspace)
// and the memory of detached item records (model_malloc_item family, items
// read from files, copies, work buffers).
//
// Contracts chosen where callers were written apart:
// - the free routines take the block and its size, and lower the counter by
//   that size;
// - both counters refuse a request that would take them above
//   2,147,483,647 bytes (unsigned comparison) with message (16, 26); a
//   failed allocation prints (16, 27) and sets the out-of-memory flag. Both
//   messages are printed unless messages are suppressed.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" {
// size bytes booked on the model counter; null after the messages above.
void *model_malloc(size_t size);
// Grows or shrinks a block booked on the model counter from old_size to
// new_size bytes and books the difference; null on failure (the old block
// stays as it was).
void *model_realloc(void *block, size_t old_size, size_t new_size);
// Frees a block of model_malloc; the counter drops by size. Null does nothing.
void model_free(void *block, size_t size);

// The same three for the counter of detached item records.
void *model_malloc_item(size_t size);
void *model_realloc_item(void *block, size_t old_size, size_t new_size);
void model_free_item(void *block, size_t size);

// Moves bytes booked on one counter to the other (to_model non-zero: from
// the detached-item counter to the model's), as when detached items join a
// workspace or leave it. 0 with message (16, 26) when the receiving counter
// would pass the limit; nothing is moved then.
int model_memory_rebook(size_t bytes, int to_model);

// 1 when size more bytes would fit under the model counter's limit now; 0
// after message (16, 26). For memory held outside the model that a typed
// line or a file sizes (the arrays of the command language), so that such a
// request meets the same limit and message as the model's own.
int model_memory_admits(size_t size);

// Prints numbered message (group, number) unless messages are suppressed.
void model_message(int group, int number);

// Bytes booked on each counter now.
size_t model_bytes_in_use(void);
// The limit the model may take: the program's memory bound (memory_bound.h),
// at most 2,147,483,647, which neither counter may pass either.
size_t model_memory_limit(void);
// 1 after an allocation failed, until model_clear_out_of_memory.
int model_out_of_memory(void);
void model_clear_out_of_memory(void);
}

// What a reader of many items looks up once for the whole read (the
// program's memory bound does not change while it reads): the counter its
// pairs go on, its records' size, and the sum of
// both counters up to which a pair can come from the arena's cursor
// without the limit's further checks.
struct ModelPairRun {
    int in_model = 0;
    bool quick = false;
    size_t quick_total = 0;
    size_t record_size = 0;
};
ModelPairRun model_pair_run(int in_model, size_t record_size);
// A record of the run's size and a block of block_size bytes taken in one
// step on the run's counter (the model's, or the detached items'), as a
// reader makes every item: the same bytes, limit, messages and testing-aid
// count as two requests, the record first; each is freed on its own with
// its size. 0 with nothing taken when either cannot be had. Pairs taken one
// after another lie back to back, each chunk aligned as model_malloc's; the
// block may come before the record. A pair taken after the run was looked
// up meets the same limit.
int model_malloc_pair_in(const ModelPairRun &run, size_t block_size, void **record, void **block);

// Reserves address space, touching none of it, on a huge-page boundary:
// 16 GB, or the largest of 4 GB, 1 GB and 256 MB a machine that will not
// reserve that much gives, in *bytes. Null (*bytes 0) when none can be had.
// The arena and the handle table each take theirs once.
unsigned char *model_space_reserve(size_t *bytes);

// The allocators' state, visible here only so that the common case of a
// reader's pair (model_pair_quick) can be taken inline in its loop; nothing
// outside model_memory.cpp, that function and the test support's probes
// (model/testing) touches it.
namespace model_memory_state {
struct Counters {
    size_t model_bytes = 0;  // model_malloc family
    size_t item_bytes = 0;   // model_malloc_item family
    int out_of_memory = 0;
    int fail_countdown = 0;  // testing aid: the request that fails
};
constexpr size_t kGrain = 4;
constexpr size_t kSmallMax = 512;
constexpr size_t kClassCount = kSmallMax / kGrain;
struct SmallPool {
    uint32_t free[kClassCount] = {};  // arena refs of the first free chunk of each class
    unsigned char *cursor = nullptr;  // the arena's unused rest
    unsigned char *end = nullptr;
    unsigned char *scanned = nullptr;  // leak checkers scan the arena up to here
    bool reserve_failed = false;
};
extern Counters counters;
extern SmallPool pool;
// The class of a request: 0 for 1..4 bytes (and for 0 bytes, which still
// get a block of their own), up to kClassCount - 1.
inline size_t class_of(size_t size) { return size ? (size - 1) / kGrain : 0; }
inline size_t chunk_bytes(size_t size) { return (class_of(size) + 1) * kGrain; }
#if defined(__SANITIZE_ADDRESS__)
// Names the arena up to to as a place the leak checker scans.
void scanned_to(unsigned char *to);
#endif
}  // namespace model_memory_state

// The common case of model_malloc_pair_in, inline, in two steps. First,
// whether the run's pairs may come from the cursor at all: no failure
// pending for the testing aid and a bound with room for the quick path
// (nothing but the testing aid changes that while a reader reads, so it
// asks once for many pairs).
inline bool model_pair_ready(const ModelPairRun &run) {
    return run.quick && model_memory_state::counters.fail_countdown == 0;
}
// Then, for a run that is ready: the block small, both counters well under
// the limit and no freed chunk of the record's or the block's class to
// reuse, so that both come from the arena's cursor, back to back and each
// aligned as its size needs (the record first, or the block first where
// only that keeps both aligned). False, with nothing taken or booked, in
// every other case, for which model_malloc_pair_in decides; where this
// gives a pair, model_malloc_pair_in would have given the same one.
// record_size is the run's, given again so that a caller whose records
// have one size known at compile time has the chunk worked out there.
inline __attribute__((always_inline)) bool model_pair_from_cursor(const ModelPairRun &run, size_t record_size,
                                                                  size_t block_size, void **record, void **block) {
    using namespace model_memory_state;
    Counters &c = counters;
    if (block_size > kSmallMax || c.model_bytes + c.item_bytes > run.quick_total) return false;
    const size_t first = chunk_bytes(record_size), second = chunk_bytes(block_size);
    // Before the arena is reserved the cursor and its end are both null.
    unsigned char *at = pool.cursor;
    if (size_t(pool.end - at) < first + second || pool.free[class_of(record_size)] || pool.free[class_of(block_size)])
        return false;
    // A chunk whose size is a multiple of 8 must start on 8 bytes.
    auto fits = [](const unsigned char *p, size_t a, size_t b) {
        return (a % 8 != 0 || reinterpret_cast<uintptr_t>(p) % 8 == 0) &&
               (b % 8 != 0 || reinterpret_cast<uintptr_t>(p + a) % 8 == 0);
    };
    if (fits(at, first, second)) {
        *record = at;
        *block = at + first;
    } else if (fits(at, second, first)) {
        *block = at;
        *record = at + second;
    } else {
        return false;
    }
    pool.cursor = at + first + second;
#if defined(__SANITIZE_ADDRESS__)
    scanned_to(pool.cursor);
#endif
    (run.in_model ? c.model_bytes : c.item_bytes) += record_size + block_size;
    return true;
}
inline bool model_pair_quick(const ModelPairRun &run, size_t block_size, void **record, void **block) {
    return model_pair_ready(run) && model_pair_from_cursor(run, run.record_size, block_size, record, block);
}

// Every small block (512 bytes or less: every item record, most data
// blocks) lies in one arena, so it is also named by a 32-bit ref: its
// distance from the arena's start in 4-byte steps; ref 0 names nothing.
// The arena's start is null until the first small block is taken.
extern unsigned char *model_arena_base;
// The ref of block; 0 for null. Stops the program with a message when
// block lies outside the arena (a record on the stack linked into a chain,
// say), which no ref can name.
uint32_t model_arena_ref_slow(const void *block);
inline uint32_t model_arena_ref(const void *block) {
    // One test for both: inside the 16 GB a ref can name, on a 4-byte step.
    const uintptr_t d = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(model_arena_base);
    if (__builtin_expect((d & ~((uintptr_t(1) << 34) - 4)) == 0, 1)) return uint32_t(d >> 2);
    return model_arena_ref_slow(block);
}
inline void *model_arena_at(uint32_t ref) { return ref ? model_arena_base + size_t(ref) * 4 : nullptr; }
