// Solids from triangulated surfaces.
#include "commands/solids/mesh_solid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/extrusion_worker.h"
#include "commands/solids/point_data.h"
#include "commands/solids/result_item.h"
#include "commands/solids/solid_params.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

constexpr int kTriangleBytes = 72, kNeighbourBytes = 12;

int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

// Reads the next number of the line at *at; false when there is none.
bool next_double(const char **at, double *out) {
    char *end = nullptr;
    const double x = std::strtod(*at, &end);
    if (end == *at) return false;
    *at = end;
    *out = x;
    return true;
}

bool next_int(const char **at, long *out) {
    char *end = nullptr;
    const long x = std::strtol(*at, &end, 10);
    if (end == *at) return false;
    *at = end;
    *out = x;
    return true;
}

// The two stacks the builder reads, freed on every way out.
struct Stacks {
    SolidCommandHooks &hooks = solid_command_hooks();
    int triangles = 0, neighbours = 0;
    ~Stacks() {
        if (triangles) hooks.mesh_stack_release(triangles);
        if (neighbours) hooks.mesh_stack_release(neighbours);
    }
};

void syntax_error(const char *what, long number) {
    vel_printf("** TMESH> Data file syntax error for %s %ld\n", what, number);
}

// Reads the count entries into the stacks; the lowest corner and the
// tolerance come from the facets, *facets is the highest facet number.
// Facets 1 to *facets must all be given, each once, and name no other
// facet across a side. false after the message.
bool read_facets(FILE *f, int count, Stacks &stacks, double lowest[3], double *tolerance, int *facets) {
    char line[2048];
    bool first_facet = true;
    std::vector<char> given(size_t(count) + 1, 0);
    long highest_side = 0, named_by = 0;
    *facets = 0;
    for (int entry = 1; entry <= count; ++entry) {
        if (end_of_command_reset()) return false;  // the user asked for a break
        // A line longer than the buffer is no entry of this file.
        if (!std::fgets(line, sizeof line, f) || (!std::strchr(line, '\n') && !std::feof(f))) {
            syntax_error("entry", entry);
            return false;
        }
        if (line[0] == '#') continue;
        const char *at = line;
        long number = 0;
        if (!next_int(&at, &number)) {
            syntax_error("entry", entry);
            return false;
        }
        double v[9];
        for (double &x : v)
            if (!next_double(&at, &x)) {
                syntax_error("face", number);
                return false;
            }
        long side[3];
        for (long &n : side)
            if (!next_int(&at, &n)) {
                syntax_error("face", number);
                return false;
            }
        // A facet is stored at its own number, which must name a place in
        // the tables. The neighbours it names are only values there: they
        // are checked against the facets read once the file is done.
        if (number < 1 || number > count || given[size_t(number)]) {
            syntax_error("face", number);
            return false;
        }
        given[size_t(number)] = 1;
        *facets = std::max(*facets, int(number));
        for (long n : side)
            if (n > highest_side || n < 0) {
                highest_side = n < 0 ? std::numeric_limits<long>::max() : n;
                named_by = number;
            }
        if (first_facet) {
            const double d = std::sqrt((v[3] - v[0]) * (v[3] - v[0]) + (v[4] - v[1]) * (v[4] - v[1]) +
                                       (v[5] - v[2]) * (v[5] - v[2]));
            *tolerance = std::fmin(d * 1e-6, 1e-6);
            for (int k = 0; k < 3; ++k) lowest[k] = v[k];
            first_facet = false;
        }
        for (int corner = 0; corner < 3; ++corner)
            for (int k = 0; k < 3; ++k) lowest[k] = std::fmin(lowest[k], v[3 * corner + k]);
        double a[3], b[3], n[3];
        for (int k = 0; k < 3; ++k) {
            a[k] = v[3 + k] - v[k];
            b[k] = v[6 + k] - v[k];
        }
        n[0] = a[1] * b[2] - a[2] * b[1];
        n[1] = a[2] * b[0] - a[0] * b[2];
        n[2] = a[0] * b[1] - a[1] * b[0];
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        if (len <= *tolerance * la || len == 0.0) {
            vel_printf("** TMESH> Error computing normal for face %ld\n", number);
            return false;
        }
        // Every facet faces upwards: a facet turned the other way has its
        // second and third vertex, and so its first and third side, swapped.
        if (n[2] < 0.0) {
            for (int k = 0; k < 3; ++k) std::swap(v[3 + k], v[6 + k]);
            std::swap(side[0], side[2]);
        }
        const int at_number = int(number);
        const int32_t sides[3] = {int32_t(side[0]), int32_t(side[1]), int32_t(side[2])};
        if (!stacks.hooks.mesh_entry_put(stacks.triangles, at_number, v) ||
            !stacks.hooks.mesh_entry_put(stacks.neighbours, at_number, sides))
            return false;
    }
    // The builder reads facets 1 to the highest: none may be left out.
    for (int n = 1; n <= *facets; ++n)
        if (!given[size_t(n)]) {
            vel_printf("** TMESH> No data for face %d\n", n);
            return false;
        }
    if (*facets == 0 || highest_side > *facets) {
        syntax_error("face", named_by);
        return false;
    }
    return true;
}

}  // namespace

extern "C" void solid_mesh(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.data_file_length[0] < 2 || p.value_count != 1 || p.count == 0) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    advops_shared().error = 0;
    std::string file(p.data_file[0]);
    if (!file.empty() && file.back() == ',') file.pop_back();
    FILE *f = open_text_file(file.c_str(), "", "r");
    if (!f) {
        vel_printf("(E) the data file %s cannot be opened\n", file.c_str());
        failed();
        return;
    }
    const int count = p.count;
    const double base = p.values[1];
    Stacks stacks;
    if (!stacks.hooks.mesh_build_solid || !stacks.hooks.mesh_stack_reserve) {
        std::fclose(f);
        cmd_error("MESH: the mesh-to-solid builder is not available");
        failed();
        return;
    }
    if (count < 0) {
        // No "num=": nothing says how many entries to read.
        std::fclose(f);
        vel_printf("(E) MESH: the number of entries is not given (num=)\n");
        failed();
        return;
    }
    int status = 0;
    stacks.hooks.mesh_stack_reserve(kTriangleBytes, count, &stacks.triangles, &status);
    if (!status) stacks.hooks.mesh_stack_reserve(kNeighbourBytes, count, &stacks.neighbours, &status);
    if (status) {
        std::fclose(f);
        print_message_by_value(16, 27);
        failed();
        return;
    }
    double lowest[3] = {0, 0, 0}, tolerance = 1e-6;
    int facets = 0;
    const bool read = read_facets(f, count, stacks, lowest, &tolerance, &facets);
    std::fclose(f);
    if (!read) {
        failed();
        return;
    }
    int id = 0;
    status = 1;
    stacks.hooks.mesh_build_solid(facets, stacks.triangles, stacks.neighbours, lowest, tolerance, base, &id, &status);
    if (status || id == 0) {
        if (id) ufo_kill(id);
        failed();
        return;
    }
    if (!solid_write_file(p.ufo_file, id)) {
        ufo_kill(id);
        failed();
        return;
    }
    advops_finish_solid(id, tolerance);
}
