// The model allocators with their two byte counters, the out-of-memory flag
// and the numbered messages of a refused or failed request.
#include "model/model_memory.h"

#include <cstdlib>

#include "kernel/flags.h"
#include "kernel/messages.h"

namespace {

// Each counter is held to this limit separately, not their sum.
const size_t kCounterLimit = 2147483647u;

// Blocks carry no record of their size or counter here: the caller must pass the size back on
// release and use the family the bytes are booked on, or the counters drift from what is really
// held.
struct ModelMemoryState {
    size_t model_bytes = 0;      // model_malloc family
    size_t item_bytes = 0;       // model_malloc_item family
    int out_of_memory = 0;
    int fail_countdown = 0;      // testing aid: the request that fails
};

ModelMemoryState g_memory;

// True when the request should fail for the testing aid.
bool injected_failure() {
    // After model_alloc_fail_after(3) two requests pass, the third fails and the aid is off again.
    // Requests refused by the limit do not count, as they return before this is asked.
    if (g_memory.fail_countdown <= 0) return false;
    if (--g_memory.fail_countdown == 0) return true;
    return false;
}

// The counter may take `extra` more bytes without passing the limit.
bool within_limit(size_t counter, size_t extra) {
    // Testing extra first keeps the subtraction from wrapping, and no sum is formed that could
    // overflow. With 2147483000 bytes booked, a request for 700 is refused, since only 647 remain.
    if (extra > kCounterLimit || counter > kCounterLimit - extra) {
        model_message(16, 26);
        return false;
    }
    return true;
}

void report_failure() {
    // The flag stays set until model_clear_out_of_memory. A refusal by the limit does not set it.
    g_memory.out_of_memory = 1;
    model_message(16, 27);
}

void *counted_malloc(size_t *counter, size_t size) {
    if (!within_limit(*counter, size)) return nullptr;
    // A request for no bytes still gets a block of its own.
    void *block = injected_failure() ? nullptr : std::malloc(size ? size : 1);
    if (!block) {
        report_failure();
        return nullptr;
    }
    *counter += size;
    return block;
}

void *counted_realloc(size_t *counter, void *block, size_t old_size, size_t new_size) {
    // Only growth is checked; a block that shrinks or keeps its size passes even at the limit.
    if (new_size > old_size && !within_limit(*counter, new_size - old_size)) return nullptr;
    void *moved = injected_failure() ? nullptr : std::realloc(block, new_size ? new_size : 1);
    // On failure the old block is still valid and still booked, so the caller goes on owning it.
    if (!moved) {
        report_failure();
        return nullptr;
    }
    *counter = *counter - (old_size <= *counter ? old_size : *counter) + new_size;
    return moved;
}

// A size larger than the counter brings it to 0 instead of wrapping round.
void counted_free(size_t *counter, void *block, size_t size) {
    if (!block) return;
    std::free(block);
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

// Moves the booking of existing blocks between the counters without touching the memory. When the
// receiving counter has no room, neither changes and the result is 0.
int model_memory_rebook(size_t bytes, int to_model) {
    size_t *from = to_model ? &g_memory.item_bytes : &g_memory.model_bytes;
    size_t *to = to_model ? &g_memory.model_bytes : &g_memory.item_bytes;
    if (!within_limit(*to, bytes)) return 0;
    *from -= bytes <= *from ? bytes : *from;
    *to += bytes;
    return 1;
}

// Books nothing, but a refusal prints the limit message.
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

// The countdown is shared by both families and by realloc; 0 or less switches it off.
void model_alloc_fail_after(int n) { g_memory.fail_countdown = n > 0 ? n : 0; }
}
