// The library's model-file cache: a table of whole-file buffers found by
// name and read as pseudo-units from 33 on, so that a program reading one
// model file many times reads it from disk once.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/text/text_case.h"
#include "sample/lib/library_state.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

const int kFirstUnit = 33;
const size_t kEntryName = 96;

// A non-null data marks a slot as taken; the entry owns that buffer.
struct CacheEntry {
    char name[kEntryName];
    // The next byte to read. There is one position per file, so everyone reading it through the
    // cache shares it.
    int position;
    int size;
    // Raised by lib_cache_open and lowered by lib_cache_release; lib_cache_load alone leaves it at
    // 0.
    int users;
    unsigned char *data;
};

struct Cache {
    CacheEntry *entries = nullptr;
    int capacity = 0;      // entries of the table in use
    int next_capacity = 0;  // what the next lib_cache_init makes
    bool on = false;
    // Upper bound of the slots index_of searches. Emptying a single entry does not lower it.
    int highest = -1;
    int size_limit = 0;  // 0: none
};

Cache &cache() {
    static Cache c;
    return c;
}

// The name with ".mod" when it has no extension, in lower case; empty when
// it does not fit an entry.
std::string cache_key(const char *name) {
    // "Part" and "PART.mod" both become "part.mod" and so share one entry.
    std::string text = velko::name_with_default_extension(velko::unit_name_text(name), ".mod");
    if (text.size() >= kEntryName) return std::string();
    std::string lower(text.size() + 1, '\0');
    string_lower(&lower[0], text.c_str());
    // Takes off the closing zero, which would otherwise count as a character and keep the key from
    // matching any entry.
    lower.resize(std::strlen(lower.c_str()));
    return lower;
}

// Clearing data is what makes the slot free again. An entry that is already empty may be passed,
// as freeing null does nothing.
void entry_empty(CacheEntry *e) {
    std::free(e->data);
    std::memset(e, 0, sizeof *e);
}

int index_of(const std::string &key) {
    Cache &c = cache();
    if (key.empty()) return -1;
    for (int i = 0; i <= c.highest && i < c.capacity; ++i)
        if (c.entries[i].data && key == c.entries[i].name) return i;
    return -1;
}

// Unit 35 is slot 2. The entry returned may be an empty one, so lib_cache_read tests its data as
// well.
CacheEntry *entry_of_unit(int unit) {
    Cache &c = cache();
    const int i = unit - kFirstUnit;
    return c.on && i >= 0 && i < c.capacity ? &c.entries[i] : nullptr;
}

}  // namespace

extern "C" {

void lib_cache_set_capacity(int n) { cache().next_capacity = n > 0 ? n : 0; }

void lib_cache_set_size_limit(int n) { cache().size_limit = n > 0 ? n : 0; }

// The new table is allocated before the old one is freed, so on failure the old cache stays as it
// was. A capacity of 0 turns the cache on without slots, and every load then returns 0.
int lib_cache_init(void) {
    Cache &c = cache();
    CacheEntry *table = c.next_capacity > 0
                            ? static_cast<CacheEntry *>(std::calloc(size_t(c.next_capacity), sizeof(CacheEntry)))
                            : nullptr;
    if (c.next_capacity > 0 && !table) return 0;
    // A table of an earlier start goes with its buffers.
    for (int i = 0; i < c.capacity; ++i) entry_empty(&c.entries[i]);
    std::free(c.entries);
    c.entries = table;
    c.capacity = c.next_capacity;
    c.on = true;
    c.highest = -1;
    return 1;
}

// Only the switch changes: the buffers stay in memory until the next lib_cache_init.
void lib_cache_disable(void) { cache().on = false; }

void lib_cache_flush(void) {
    Cache &c = cache();
    if (!c.on) return;
    for (int i = 0; i < c.capacity; ++i)
        if (c.entries[i].data) entry_empty(&c.entries[i]);
    c.highest = -1;
}

int lib_cache_free_slot(void) {
    Cache &c = cache();
    if (!c.on) return -1;
    for (int i = 0; i < c.capacity; ++i)
        if (!c.entries[i].data) return i;
    return -1;
}

int lib_cache_find(const char *name, int *unit) {
    if (!cache().on) return 0;
    const int i = index_of(cache_key(name));
    if (i < 0) return 0;
    *unit = i + kFirstUnit;
    return 1;
}

int lib_cache_load(const char *name, int *unit) {
    Cache &c = cache();
    if (!c.on) return 0;
    ensure_started();
    const std::string key = cache_key(name);
    if (key.empty()) return 0;
    // A file already in the table is not read again, and its position stays where it was.
    if (lib_cache_find(name, unit)) return 1;
    const int slot = lib_cache_free_slot();
    if (slot < 0) return 0;
    if (slot > c.highest) c.highest = slot;
    // The path is built from the name in the caller's case, not from the lower-case key.
    const std::string host =
        velko::layer_host_path(velko::name_with_default_extension(velko::unit_name_text(name), ".mod"));
    FILE *file = std::fopen(host.c_str(), "rb");
    if (!file) return 0;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    // The size must fit the entry's int and the limit, if one is set; a file of exactly the limit
    // is accepted. The last fseek goes back to the start for reading.
    if (size < 0 || size > 0x7fffffffL || (c.size_limit > 0 && size > c.size_limit) || std::fseek(file, 0, SEEK_SET)) {
        std::fclose(file);
        return 0;
    }
    // An empty file still gets one byte, because malloc(0) may return null, which would count as a
    // failure.
    unsigned char *data = static_cast<unsigned char *>(std::malloc(size_t(size > 0 ? size : 1)));
    if (!data || std::fread(data, 1, size_t(size), file) != size_t(size)) {
        std::free(data);
        std::fclose(file);
        return 0;
    }
    std::fclose(file);
    // The entry is filled only once the whole file is in memory, so a failed load leaves the slot
    // free.
    CacheEntry &e = c.entries[slot];
    std::memcpy(e.name, key.c_str(), key.size() + 1);
    e.position = 0;
    e.size = int(size);
    e.users = 0;
    e.data = data;
    *unit = slot + kFirstUnit;
    return 1;
}

// With 10 bytes left a request for 30 returns 10 and status 0; the next call returns -1.
int lib_cache_read(int unit, void *buffer, int n, int *status) {
    CacheEntry *e = entry_of_unit(unit);
    if (!e || !e->data || e->position >= e->size || n < 0) {
        *status = -1;
        return -1;
    }
    *status = 0;
    // Comparing n with the bytes left avoids adding it to the position, which could overflow.
    const int take = n <= e->size - e->position ? n : e->size - e->position;
    std::memcpy(buffer, e->data + e->position, size_t(take));
    e->position += take;
    return take;
}

void lib_cache_rewind(int unit) {
    if (CacheEntry *e = entry_of_unit(unit)) e->position = 0;
}

void lib_cache_open(const char *name) {
    int unit = 0;
    if (!cache().on || !lib_cache_load(name, &unit)) return;
    ++entry_of_unit(unit)->users;
}

void lib_cache_release(const char *name) {
    int unit = 0;
    if (!lib_cache_find(name, &unit)) return;
    CacheEntry *e = entry_of_unit(unit);
    // With two users the first release keeps the buffer and the second frees it.
    if (--e->users <= 0) entry_empty(e);
}

// Empties the entry however many users it has.
void lib_cache_purge(const char *name) {
    int unit = 0;
    if (lib_cache_find(name, &unit)) entry_empty(entry_of_unit(unit));
}

void lib_cache_dump(void) {
    Cache &c = cache();
    vel_printf(" *** DEBUG Cached Files starts *** \n ");
    if (!c.on) return;
    for (int i = 0; i < c.capacity; ++i)
        if (c.entries[i].name[0])
            vel_printf(" ==== File,LU=(%s,%d) - OCC=(%d) \n", c.entries[i].name, i, c.entries[i].users);
}
}
