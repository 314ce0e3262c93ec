// The model-file cache: whole model files held in memory and served to the
// unit layer as units from 33 on (entry index + 33), so that a model file
// read many times (a submodel used by many items) is read from disk once.
//
// The cache is off until modcache_switch turns it on. Names are compared in
// lower case after they are completed like model file names: the default
// extension ".mod" and the working folder in front of a relative name.
#pragma once
#include <string>

extern "C" {
// capacity > 0 turns the cache on with that many entries (entries held
// before are dropped); 0 turns it off and drops every entry. size_limit > 0
// keeps files larger than that many bytes out of the cache; 0 or less sets
// no limit.
void modcache_switch(int capacity, int size_limit);
int modcache_is_on(void);
// Reads the whole model file (zero-terminated name, ".mod" added when it has
// no extension) into the cache when the cache is on, a slot is free and the
// file fits the size limit; 1 when the file is cached afterwards, else 0 (the
// caller then reads it from disk).
int modcache_load(const char *name);
// 0 when the cache is off or holds no file of that name; otherwise 1 with
// the file's unit (above 32) in *unit.
int modcache_find(const char *name, int *unit);
// Finds or loads the file and counts one more user of it.
void modcache_addref(const char *name);
// Drops every cached file (the cache stays on or off as it was).
void model_cache_close_all(void);
}

namespace velko {

// The lower-case key under which a name is cached.
std::string modcache_key(const std::string &name);
// True when unit is the unit of a cached file.
bool modcache_holds_unit(int unit);
// Reads up to n bytes of a cached file from its read position; the count
// read, -1 at its end or when the unit holds no cached file.
int modcache_read(int unit, void *buffer, int n);
// Puts the read position of a cached file back to its start.
void modcache_rewind(int unit);
// The size in bytes of a cached file, -1 when the unit holds none.
long modcache_size(int unit);
// Drops the cached copy of a name, whatever its users (the file is about to
// be opened for writing).
void modcache_purge(const std::string &name);

}  // namespace velko
