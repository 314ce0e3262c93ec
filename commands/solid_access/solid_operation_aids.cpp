// Two aids of the advanced solid operations: the option codes appended to
// an operation's integer list, and the plane and centroid of a surface.
#include <cstring>
#include <vector>

#include "commands/solid_access/solid_access.h"
#include "kernel/containers/arrays.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

namespace {

const int kGrowth = 50;

// Appends one code, growing the list by kGrowth when it is full. false when
// the list cannot be made or grown.
bool append(int *list, int *capacity, int *count, int code) {
    int status = 0;
    if (*list == 0) {
        const int size = int(sizeof(int));
        kernel_array_alloc(size, kGrowth, list, &status);
        if (status) return false;
        *capacity = kGrowth;
    }
    if (*count >= *capacity) {
        kernel_array_grow(*list, kGrowth, &status);
        if (status) return false;
        *capacity += kGrowth;
    }
    const int at = *count + 1;
    kernel_array_store(*list, at, 1, &code);
    *count = at;
    return true;
}

}  // namespace

extern "C" {

void advop_append_options(int *list, int *capacity, int *count, const int *flag, const int *first,
                          const int *second) {
    if (*flag && !append(list, capacity, count, -10)) return;
    if (*first > 0 && (!append(list, capacity, count, -11) || !append(list, capacity, count, *first))) return;
    if (*second > 0 && append(list, capacity, count, -12)) append(list, capacity, count, *second);
}

void surface_plane_centroid(int item, double record[6], int *status) {
    std::memset(record, 0, 6 * sizeof(double));
    *status = 1;
    int layer = 0, count = 0, vertices = 0, hatch = 0, flags = 0, display[2] = {0, 0}, attrs = 0, error = 0;
    double normal[3];
    if (!inquire_surface(-item, &layer, normal, &count, &vertices, &hatch, &flags, display, &attrs, &error) || error)
        return;
    if (count > 0 && vertices > 0) {
        // Vertex records begin with their point.
        const size_t size = size_t(kernel_array_element_size(vertices));
        std::vector<unsigned char> bytes(size_t(count) * size);
        kernel_array_fetch(vertices, 1, count, bytes.data());
        for (int i = 0; i < count && size >= 3 * sizeof(double); ++i) {
            double p[3];
            std::memcpy(p, &bytes[size_t(i) * size], sizeof p);
            for (int k = 0; k < 3; ++k) record[3 + k] += p[k] / count;
        }
    }
    if (vertices > 0) kernel_array_free(vertices);
    std::memcpy(record, normal, sizeof normal);
    *status = 0;
}

}  // extern "C"

SolidCommandHooks &solid_command_hooks() {
    static SolidCommandHooks services;
    return services;
}
