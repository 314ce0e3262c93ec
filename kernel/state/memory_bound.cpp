// The memory bound, from the setting MEMORY_LIMIT or the machine's memory.
#include "kernel/state/memory_bound.h"
#include "kernel/state/memory_bound_state.h"

#include <unistd.h>

#include <cstdlib>

#include "kernel/state/settings.h"

// Works out one byte limit for the process at the first memory_bound call and keeps it here;
// setting it to 0 makes the next call work it out again.
size_t &memory_bound_read() {
    static size_t bound = 0;
    return bound;
}

extern "C" {

size_t memory_bound(void) {
    size_t &bound = memory_bound_read();
    if (bound == 0) {
        char *v = vel_getenv("MEMORY_LIMIT");
        const long long mb = v && *v ? std::atoll(v) : 0;
        std::free(v);
        if (mb > 0) {
            // Megabytes to bytes: 512 gives 536870912.
            bound = size_t(mb) << 20;
        } else {
            const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
            // Falls back to 2 GiB when sysconf gives no usable figures.
            bound = pages > 0 && page > 0 ? size_t(pages) * size_t(page) / 2 : size_t(1) << 31;
        }
    }
    return bound;
}

}  // extern "C"
