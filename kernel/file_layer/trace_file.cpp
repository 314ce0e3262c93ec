// The trace file and the resource sample of the macro trace.
#include "kernel/file_layer/trace_file.h"

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_unit_table.h"

namespace {

// Set as a pair by open_trace_file; an empty path means that no open has succeeded yet.
int g_trace_unit = 0;
std::string g_trace_path;

}  // namespace

extern "C" {

int open_trace_file(void) {
    velko::FileUnit *u = velko::open_unit(g_trace_unit);
    // The path is compared too, since the number alone does not prove that the unit still holds
    // the trace.
    if (u && u->path == g_trace_path) return g_trace_unit;
    bool first = g_trace_path.empty();
    if (first) g_trace_path = velko::layer_host_path("trace.txt");
    int unit = 0;
    if (velko::open_path_on_unit(g_trace_path, first ? "w+b" : "a+b", velko::kUnitText, &unit) != 0) {
        // With the path empty again, the next call counts as a first one and still replaces an
        // older trace.
        if (first) g_trace_path.clear();
        return 0;
    }
    g_trace_unit = unit;
    return unit;
}

void trace_resource_sample(int out[4]) {
    long resident_kb = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        long total = 0, resident = 0;
        // statm counts in pages: 250 resident pages of 4096 bytes give 250 * 4 = 1000.
        if (std::fscanf(f, "%ld %ld", &total, &resident) == 2) resident_kb = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(f);
    }
    struct rusage ru = {};
    getrusage(RUSAGE_SELF, &ru);
    // User and system microseconds are added before the division, so 600 + 600 gives 1 ms, not 0.
    long ms = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000L + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000L;
    out[0] = int(resident_kb);
    out[1] = int(ms);
    out[2] = 0;
    out[3] = 0;
}

}  // extern "C"
