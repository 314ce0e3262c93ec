// The counting allocators of the interpreter. Every block comes from the
// C library's malloc, directly (the raw domain; the object domains too when
// PYTHONMALLOC=malloc) or through the arenas of Python's small-object
// allocator, whose large blocks go to the raw domain: counting those two
// levels counts each byte once. A block's size is what malloc reports for
// it, so that a block the interpreter took before the counting began is
// forgotten correctly when it is freed (the count only ever errs low).
#include "scripting/script_memory.h"

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kernel/state/memory_bound.h"

namespace {

// After a refusal the traceback and its report still need a little memory:
// blocks up to kSmallBlock may then use kReserve beyond the bound until the
// script has ended.
constexpr size_t kSmallBlock = size_t(64) << 10;
constexpr size_t kReserve = size_t(32) << 20;

std::atomic<long long> g_used{0};
std::atomic<size_t> g_bound{0};
std::atomic<bool> g_refused{false};

struct Domain {
    PyMemAllocatorDomain domain;
    PyMemAllocatorEx original{};
};
Domain g_domains[] = {{PYMEM_DOMAIN_RAW}, {PYMEM_DOMAIN_MEM}, {PYMEM_DOMAIN_OBJ}};
PyObjectArenaAllocator g_arena_original{};

bool admit(size_t bytes) {
    const long long used = g_used.load(std::memory_order_relaxed);
    const size_t now = used > 0 ? size_t(used) : 0, bound = g_bound.load(std::memory_order_relaxed);
    if (bytes <= bound && now <= bound - bytes) return true;
    if (g_refused.load(std::memory_order_relaxed) && bytes <= kSmallBlock && now + bytes <= bound + kReserve)
        return true;
    g_refused.store(true, std::memory_order_relaxed);
    return false;
}

void counted(void *block) {
    if (block) g_used.fetch_add(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
}

void *counting_malloc(void *ctx, size_t size) {
    const Domain *d = static_cast<const Domain *>(ctx);
    if (!admit(size)) return nullptr;
    void *block = d->original.malloc(d->original.ctx, size);
    counted(block);
    return block;
}

void *counting_calloc(void *ctx, size_t count, size_t size) {
    const Domain *d = static_cast<const Domain *>(ctx);
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (!admit(count * size)) return nullptr;
    void *block = d->original.calloc(d->original.ctx, count, size);
    counted(block);
    return block;
}

void *counting_realloc(void *ctx, void *block, size_t size) {
    const Domain *d = static_cast<const Domain *>(ctx);
    const size_t before = block ? malloc_usable_size(block) : 0;
    if (size > before && !admit(size - before)) return nullptr;
    void *moved = d->original.realloc(d->original.ctx, block, size);
    // A failed realloc leaves the block as it was.
    if (!moved) return nullptr;
    g_used.fetch_sub(static_cast<long long>(before), std::memory_order_relaxed);
    counted(moved);
    return moved;
}

void counting_free(void *ctx, void *block) {
    const Domain *d = static_cast<const Domain *>(ctx);
    if (block) g_used.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
    d->original.free(d->original.ctx, block);
}

void *counting_arena_alloc(void *, size_t size) {
    if (!admit(size)) return nullptr;
    void *arena = g_arena_original.alloc(g_arena_original.ctx, size);
    if (arena) g_used.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    return arena;
}

void counting_arena_free(void *, void *arena, size_t size) {
    if (arena) g_used.fetch_sub(static_cast<long long>(size), std::memory_order_relaxed);
    g_arena_original.free(g_arena_original.ctx, arena, size);
}

// The sizes malloc reports are those of the blocks Python asked for only
// when no debugging layer sits between (PYTHONMALLOC=debug and the
// development mode add one): then nothing is counted.
bool plain_allocators() {
    const char *kind = std::getenv("PYTHONMALLOC");
    const char *dev = std::getenv("PYTHONDEVMODE");
    if (dev && *dev) return false;
    return !kind || !*kind || std::strcmp(kind, "malloc") == 0 || std::strcmp(kind, "pymalloc") == 0;
}

void wrap(Domain &d, const PyMemAllocatorEx &raw) {
    PyMemAllocatorEx now;
    PyMem_GetAllocator(d.domain, &now);
    if (now.malloc == counting_malloc) return;
    // The object domains are wrapped only when they are malloc itself;
    // the small-object allocator is counted at its arenas instead.
    if (d.domain != PYMEM_DOMAIN_RAW && now.malloc != raw.malloc) return;
    d.original = now;
    PyMemAllocatorEx counting = {&d, counting_malloc, counting_calloc, counting_realloc, counting_free};
    PyMem_SetAllocator(d.domain, &counting);
}

}  // namespace

void script_memory_install() {
    g_bound = memory_bound();
    if (!plain_allocators()) return;
    // A start after a stop may have put the interpreter's own allocators
    // back: each level is wrapped again where it is not counted.
    PyMemAllocatorEx raw;
    PyMem_GetAllocator(PYMEM_DOMAIN_RAW, &raw);
    const PyMemAllocatorEx raw_original = raw.malloc == counting_malloc ? g_domains[0].original : raw;
    for (Domain &d : g_domains) wrap(d, raw_original);
    PyObjectArenaAllocator arena;
    PyObject_GetArenaAllocator(&arena);
    if (arena.alloc != counting_arena_alloc) {
        g_arena_original = arena;
        PyObjectArenaAllocator counting = {nullptr, counting_arena_alloc, counting_arena_free};
        PyObject_SetArenaAllocator(&counting);
    }
}

size_t script_memory_in_use() {
    const long long used = g_used.load(std::memory_order_relaxed);
    return used > 0 ? size_t(used) : 0;
}

void script_memory_script_ended() {
    // While the objects a script kept still pass the bound, small blocks
    // keep the reserve: a console line deleting them can still be read.
    if (script_memory_in_use() <= g_bound.load(std::memory_order_relaxed))
        g_refused.store(false, std::memory_order_relaxed);
}
