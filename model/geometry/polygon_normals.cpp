// Polygon normals and the planarity check (model/geometry/polygon_normals.h).
#include "model/geometry/polygon_normals.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"

namespace {

// Reads the n points from element first on; false when the array does not
// hold them or its elements are too small for a point.
bool read_points(int handle, int n, int first, std::vector<double> *points) {
    const int size = kernel_array_element_size(handle);
    if (size < 24 || first < 1 || n < 0 || first - 1 + n > kernel_array_count(handle)) return false;
    std::vector<unsigned char> bytes(size_t(size) * size_t(n));
    if (n > 0) kernel_array_fetch(handle, first, n, bytes.data());
    points->resize(size_t(3 * n));
    for (int k = 0; k < n; ++k) std::memcpy(&(*points)[size_t(3 * k)], &bytes[size_t(k) * size_t(size)], 24);
    return true;
}

// Writes point k (0-based within the polygon) back into its element,
// keeping the bytes behind the point.
void store_point(int handle, int first, int k, const double point[3]) {
    const int size = kernel_array_element_size(handle);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    int element = first + k;
    kernel_array_fetch(handle, element, 1, bytes.data());
    std::memcpy(bytes.data(), point, 24);
    kernel_array_store(handle, element, 1, bytes.data());
}

}  // namespace

int polygon_newell_normal(const double *points, int n, double normal[3]) {
    if (n < 3) return -1;
    double sum[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        const double *a = &points[size_t(3 * i)];
        const double *b = &points[size_t(3 * ((i + 1) % n))];
        sum[0] += (b[1] - a[1]) * (a[2] + b[2]);
        sum[1] += (b[2] - a[2]) * (a[0] + b[0]);
        sum[2] += (b[0] - a[0]) * (a[1] + b[1]);
    }
    const double length = std::sqrt(vec_dot(sum, sum));
    vec_copy(normal, sum);
    if (length <= 1e-05) return -1;
    for (double &c : sum) c /= length;
    vec_copy(normal, sum);
    return 0;
}

extern "C" {

void facnor(const int *handle, const int *n, const int *first, double normal[3], int *status) {
    std::vector<double> p;
    *status = -1;
    if (*n < 3 || !read_points(*handle, *n, *first, &p)) return;
    *status = polygon_newell_normal(p.data(), *n, normal);
}

void polygon_planarity_check(int handle, int n, int first, double normal[3],
                             int /*unused*/, int report, int compute, int project,
                             int *status) {
    *status = -1;
    std::vector<double> p;
    if (n < 3 || !read_points(handle, n, first, &p)) return;
    if (compute && polygon_newell_normal(p.data(), n, normal) != 0) return;
    double d = 0.0;
    for (int k = 0; k < n; ++k) d += vec_dot(normal, &p[size_t(3 * k)]);
    d /= n;
    *status = 0;
    // The first point fixes nothing on its own; its distance only enters
    // the mean, so the check starts at the second point.
    for (int k = 1; k < n; ++k) {
        double *point = &p[size_t(3 * k)];
        const double e = d - vec_dot(normal, point);
        if (std::fabs(e) <= 1e-06) continue;
        if (report && !kernel_flags().quiet_switch) {
            print_message_by_value(1, 14);
            print_point(point);
            message_flush();
        }
        if (project) {
            double moved[3];
            movdc(point, moved, normal, e);
            store_point(handle, first, k, moved);
            *status = -2;
        } else if (*status == 0) {
            *status = -1;
        }
    }
}
}
