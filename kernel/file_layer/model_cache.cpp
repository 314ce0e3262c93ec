// The model-file cache: a table of whole-file buffers looked up by name.
#include "kernel/file_layer/model_cache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_unit_table.h"
#include "platform/path_resolver.h"

namespace velko {

namespace {

struct CacheEntry {
    bool used = false;
    std::string key;
    std::vector<unsigned char> data;
    size_t position = 0;  // byte offset of the next read
    int users = 0;
};

struct ModelCache {
    bool on = false;
    long size_limit = 0;  // 0: no limit
    std::vector<CacheEntry> entries;
};

ModelCache &cache() {
    static ModelCache c;
    return c;
}

CacheEntry *entry_of_unit(int unit) {
    ModelCache &c = cache();
    long i = long(unit) - kFirstCacheUnit;
    if (!c.on || i < 0 || i >= long(c.entries.size()) || !c.entries[size_t(i)].used) return nullptr;
    return &c.entries[size_t(i)];
}

int find_key(const std::string &key) {
    ModelCache &c = cache();
    for (size_t i = 0; i < c.entries.size(); ++i)
        if (c.entries[i].used && c.entries[i].key == key) return int(i);
    return -1;
}

// Loads a file into a free entry; its index, or -1.
int load(const std::string &name) {
    ModelCache &c = cache();
    std::string key = modcache_key(name);
    int found = find_key(key);
    if (found >= 0) return found;
    size_t slot = 0;
    while (slot < c.entries.size() && c.entries[slot].used) ++slot;
    if (slot == c.entries.size()) return -1;
    std::string path = layer_host_path(name_with_default_extension(name, ".mod"));
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode) || (c.size_limit > 0 && st.st_size > c.size_limit)) {
        std::fclose(f);
        return -1;
    }
    CacheEntry e;
    e.data.resize(size_t(st.st_size));
    bool ok = e.data.empty() || std::fread(e.data.data(), 1, e.data.size(), f) == e.data.size();
    std::fclose(f);
    if (!ok) return -1;
    e.used = true;
    e.key = key;
    c.entries[slot] = std::move(e);
    return int(slot);
}

}  // namespace

std::string modcache_key(const std::string &name) {
    std::string n = name_with_default_extension(name, ".mod");
    for (char &ch : n) ch = char(std::tolower((unsigned char)ch));
    std::string key = absolute_path(rewrite_path(n, kernel_path_rules()));
    for (char &ch : key) ch = char(std::tolower((unsigned char)ch));
    return key;
}

bool modcache_holds_unit(int unit) { return entry_of_unit(unit) != nullptr; }

int modcache_read(int unit, void *buffer, int n) {
    CacheEntry *e = entry_of_unit(unit);
    if (!e || e->position >= e->data.size() || n < 0) return -1;
    size_t count = std::min(size_t(n), e->data.size() - e->position);
    std::memcpy(buffer, e->data.data() + e->position, count);
    e->position += count;
    return int(count);
}

void modcache_rewind(int unit) {
    if (CacheEntry *e = entry_of_unit(unit)) e->position = 0;
}

long modcache_size(int unit) {
    CacheEntry *e = entry_of_unit(unit);
    return e ? long(e->data.size()) : -1;
}

void modcache_purge(const std::string &name) {
    if (!cache().on) return;
    int i = find_key(modcache_key(name));
    if (i >= 0) cache().entries[size_t(i)] = CacheEntry();
}

}  // namespace velko

extern "C" {

void modcache_switch(int capacity, int size_limit) {
    velko::ModelCache &c = velko::cache();
    c.entries.clear();
    c.on = capacity > 0;
    if (c.on) c.entries.resize(size_t(capacity));
    c.size_limit = size_limit > 0 ? size_limit : 0;
}

int modcache_is_on(void) { return velko::cache().on ? 1 : 0; }

int modcache_load(const char *name) {
    if (!velko::cache().on || !name || !*name) return 0;
    return velko::load(velko::unit_name_text(name)) >= 0 ? 1 : 0;
}

int modcache_find(const char *name, int *unit) {
    if (!velko::cache().on || !name || !*name) return 0;
    int i = velko::find_key(velko::modcache_key(velko::unit_name_text(name)));
    if (i < 0) return 0;
    if (unit) *unit = i + velko::kFirstCacheUnit;
    return 1;
}

void modcache_addref(const char *name) {
    if (!velko::cache().on || !name || !*name) return;
    int i = velko::load(velko::unit_name_text(name));
    if (i >= 0) ++velko::cache().entries[size_t(i)].users;
}

void model_cache_close_all(void) {
    for (velko::CacheEntry &e : velko::cache().entries) e = velko::CacheEntry();
}

}  // extern "C"
