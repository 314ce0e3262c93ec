// Height maps: the build, the Gaussian interpolation and the map files.
#include "images/height_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"

namespace {

// Header length in 4-byte words: points start at byte 1024 in both the double and the single form.
// The double form fills only 4 + 24 * 8 + 14 * 8 + 15 * 4 = 368 bytes of it, and the rest stays
// zero.
constexpr size_t kHeaderWords = 256;
constexpr int kDoubles = 38;

// The correlation of two places dx, dy apart: 1 at no distance and about 0.607 at a distance of
// sigma. It divides by stats[7], twice sigma squared, which must be set and positive before the
// first call.
double gauss(const HeightMap &m, double dx, double dy) { return std::exp(-(dx * dx + dy * dy) / m.stats[7]); }

// Inverse of the symmetric positive matrix through its Cholesky factor;
// false when a pivot falls below 1e-6.
bool invert_spd(std::vector<double> &a, int n) {
    // Only the lower triangle of a is read, and a is replaced only on success. All matrices here
    // are stored row by row.
    const size_t nn = static_cast<size_t>(n);
    std::vector<double> l(nn * nn, 0.0);
    for (int j = 0; j < n; ++j) {
        double d = a[size_t(j * n + j)];
        for (int k = 0; k < j; ++k) d -= l[size_t(j * n + k)] * l[size_t(j * n + k)];
        // A tiny pivot means that a row is almost a combination of earlier ones, as happens when
        // points are very close compared with sigma. Two points one sigma apart are far from it:
        // the second pivot is 1 - 0.368 = 0.632.
        if (d < 1e-6) return false;
        l[size_t(j * n + j)] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = a[size_t(i * n + j)];
            for (int k = 0; k < j; ++k) s -= l[size_t(i * n + k)] * l[size_t(j * n + k)];
            l[size_t(i * n + j)] = s / l[size_t(j * n + j)];
        }
    }
    // Column by column: L y = e, then L^T x = y.
    std::vector<double> inv(nn * nn);
    std::vector<double> y(nn);
    for (int c = 0; c < n; ++c) {
        for (int i = 0; i < n; ++i) {
            double s = i == c ? 1.0 : 0.0;
            for (int k = 0; k < i; ++k) s -= l[size_t(i * n + k)] * y[size_t(k)];
            y[size_t(i)] = s / l[size_t(i * n + i)];
        }
        // Runs from the last row up, since each unknown needs those below it. The transposed
        // factor is read by swapping the indexes, as l[k * n + i].
        for (int i = n - 1; i >= 0; --i) {
            double s = y[size_t(i)];
            for (int k = i + 1; k < n; ++k) s -= l[size_t(k * n + i)] * inv[size_t(k * n + c)];
            inv[size_t(i * n + c)] = s / l[size_t(i * n + i)];
        }
    }
    a.swap(inv);
    return true;
}

template <typename T>
void put(std::string &out, size_t at, T v) {
    // Copying bytes avoids any alignment need. The string must already be long enough, and T
    // decides how many bytes are written.
    std::memcpy(&out[at], &v, sizeof v);
}

// Reads a value of n bytes at a byte offset, reversed when swap is set.
template <typename T>
T get(const std::string &in, size_t at, bool swap) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, in.data() + at, sizeof b);
    if (swap) std::reverse(b, b + sizeof b);
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

}  // namespace

HeightMap &height_map() {
    static HeightMap map;
    return map;
}

int height_map_add_point(HeightMapInput *input, double x, double y, double z) {
    if (input->has_box) {
        // The box corners may come in any order, and points on the edge are accepted. Only x and y
        // are tested, not z.
        const double x0 = std::min(input->box[0][0], input->box[1][0]), x1 = std::max(input->box[0][0], input->box[1][0]);
        const double y0 = std::min(input->box[0][1], input->box[1][1]), y1 = std::max(input->box[0][1], input->box[1][1]);
        if (x < x0 || x > x1 || y < y0 || y > y1) return 1;
    }
    // Two points at the same place would give the correlation matrix two equal rows and make it
    // singular, so the second is refused even when its z is the same.
    for (const HeightMapPoint &p : input->points)
        if (p.x == x && p.y == y) {
            print_message_by_value(12, 32);
            const double point[3] = {x, y, z};
            print_point(point);
            return 2;
        }
    if (int(input->points.size()) >= kHeightMapPointsMax) {
        print_message_by_value(10, 22);
        return 3;
    }
    HeightMapPoint p;
    p.x = x, p.y = y, p.z = z;
    input->points.push_back(p);
    return 0;
}

int height_map_build(const HeightMapInput &input, HeightMap *map) {
    const int n = int(input.points.size());
    if (n < 2) {
        print_message_by_value(10, 23);
        return 1;
    }
    // All work goes into a local map, so a failed build leaves *map unchanged.
    HeightMap m;
    double zmin = input.points[0].z, zmax = zmin, s = 0;
    double xmin = input.points[0].x, xmax = xmin, ymin = input.points[0].y, ymax = ymin;
    for (const HeightMapPoint &p : input.points) {
        zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        s = std::max({s, std::fabs(p.x), std::fabs(p.y)});
    }
    // Without a box the corners take their heights from the data. A and B get the low z, C and D
    // the high one.
    double bz0 = zmin, bz1 = zmax;
    if (input.has_box) {
        xmin = std::min(input.box[0][0], input.box[1][0]), xmax = std::max(input.box[0][0], input.box[1][0]);
        ymin = std::min(input.box[0][1], input.box[1][1]), ymax = std::max(input.box[0][1], input.box[1][1]);
        bz0 = std::min(input.box[0][2], input.box[1][2]), bz1 = std::max(input.box[0][2], input.box[1][2]);
    }
    const double corners[4][3] = {{xmin, ymin, bz0}, {xmax, ymin, bz0}, {xmax, ymax, bz1}, {xmin, ymax, bz1}};
    std::memcpy(m.corners, corners, sizeof corners);
    double dmin = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double d = std::hypot(input.points[size_t(i)].x - input.points[size_t(j)].x,
                                        input.points[size_t(i)].y - input.points[size_t(j)].y);
            // Zero distances are passed over, so dmin is the smallest gap between points at
            // different places.
            if (d > 0 && (dmin == 0 || d < dmin)) dmin = d;
        }
    double mean = input.mean;
    // A given mean outside the range of the data is dropped and estimated further down instead.
    if (mean != -1 && (mean < zmin || mean > zmax)) mean = -1;
    double sigma = dmin;
    // A given radius is never allowed below half the smallest gap: radius 1 with dmin 4 gives
    // sigma 2.
    if (input.radius != -1) sigma = std::max(input.radius, dmin * 0.5);
    // The order is fixed by the file format and by code that reads by index: 4 is the mean, 5
    // sigma and 7 the divisor in gauss. Slot 4 may still hold -1 here and is then filled in after
    // the inversion.
    const double stats[14] = {0.01745, 5e-4 * s, 0.01 * s, 0.001 * s, mean, sigma, sigma * sigma,
                              2 * sigma * sigma, s, zmax, zmin, dmin, 1e-5 * s,
                              5e-6 * std::max(std::fabs(zmin), std::fabs(zmax))};
    std::memcpy(m.stats, stats, sizeof stats);
    const int words[15] = {kHeightMapPointsMax, 0, 20, 103, 500, n, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(m.words, words, sizeof words);
    m.points = input.points;
    if (!messages_are_suppressed()) {
        print_message_by_value(10, input.radius != -1 ? 29 : 24);
        print_real(sigma);
        message_flush();
    }
    const size_t nn = static_cast<size_t>(n);
    // The correlation of each pair of points. It needs m.stats and m.points, so both are set
    // before this.
    std::vector<double> k(nn * nn);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            k[size_t(i * n + j)] = i == j ? 1.0
                                          : gauss(m, m.points[size_t(i)].x - m.points[size_t(j)].x,
                                                  m.points[size_t(i)].y - m.points[size_t(j)].y);
    if (!invert_spd(k, n)) {
        print_message_by_value(14, 29);
        print_message_by_value(14, 30);
        return 1;
    }
    // The generalised least-squares mean: each height is weighted by its row sum in the inverse,
    // so clustered points do not count in full. For two points the row sums are equal, and heights
    // 10 and 20 give 15.
    if (mean == -1) {
        double num = 0, den = 0;
        for (int i = 0; i < n; ++i) {
            double c = 0;
            for (int j = 0; j < n; ++j) c += k[size_t(i * n + j)];
            num += m.points[size_t(i)].z * c, den += c;
        }
        mean = den != 0 ? num / den : 0;
        m.stats[4] = mean;
    }
    // The weights are the inverse times the heights less the mean, which is what makes
    // height_map_evaluate return the given z at each data point, up to rounding.
    for (int i = 0; i < n; ++i) {
        double w = 0;
        for (int j = 0; j < n; ++j) w += k[size_t(i * n + j)] * (m.points[size_t(j)].z - mean);
        m.points[size_t(i)].w = w;
    }
    // The assignment below copies the whole struct, so the name is carried over first.
    m.name = map->name;
    *map = m;
    return 0;
}

double height_map_evaluate(const HeightMap &map, double x, double y) {
    // Far from all points the Gaussian terms vanish and the surface settles at the mean.
    double z = map.mean();
    for (const HeightMapPoint &p : map.points) z += p.w * gauss(map, p.x - x, p.y - y);
    return z;
}

std::string height_map_bytes(const HeightMap &map) {
    // Eight words are four doubles, so 200 points take 1024 + 200 * 32 = 7424 bytes.
    std::string out((kHeaderWords + 8 * map.points.size()) * 4, '\0');
    put<int32_t>(out, 0, kHeightMapMagic);
    size_t at = 4;
    for (const auto &c : map.corners)
        for (double v : c) put(out, at, v), at += 8;
    for (double v : map.stats) put(out, at, v), at += 8;
    int words[15];
    std::memcpy(words, map.words, sizeof words);
    // The count is taken from the points themselves, because height_map_parse relies on this word
    // for the number of records that follow.
    words[5] = int(map.points.size());
    for (int v : words) put<int32_t>(out, at, v), at += 4;
    at = kHeaderWords * 4;
    for (const HeightMapPoint &p : map.points)
        for (double v : {p.x, p.y, p.z, p.w}) put(out, at, v), at += 8;
    return out;
}

bool height_map_parse(const std::string &bytes, HeightMap *map) {
    if (bytes.size() < kHeaderWords * 4) return false;
    const int32_t word = get<int32_t>(bytes, 0, false), turned = get<int32_t>(bytes, 0, true);
    // A first word that matches neither magic number is assumed to be byte-swapped, and the check
    // below confirms it. Read in the wrong order, 38170 appears as 445972480.
    const bool swap = word != kHeightMapMagic && word != kHeightMapMagicSingle;
    const int32_t magic = swap ? turned : word;
    if (magic != kHeightMapMagic && magic != kHeightMapMagicSingle) return false;
    const bool single = magic == kHeightMapMagicSingle;
    const size_t value = single ? 4 : 8;
    HeightMap m;
    size_t at = 4;
    auto real = [&](size_t where) {
        return single ? double(get<float>(bytes, where, swap)) : get<double>(bytes, where, swap);
    };
    for (auto &c : m.corners)
        for (double &v : c) v = real(at), at += value;
    for (double &v : m.stats) v = real(at), at += value;
    for (int &v : m.words) v = get<int32_t>(bytes, at, swap), at += 4;
    const int n = m.words[5];
    // The count comes from the file, so it is limited before it is used in the size calculation
    // and the loop.
    if (n < 0 || n > kHeightMapPointsMax) return false;
    // Ten points need 1024 + 320 bytes in the double form and 1024 + 160 in the single form. Extra
    // bytes at the end are ignored.
    if (bytes.size() < kHeaderWords * 4 + size_t(n) * 4 * value) return false;
    // gauss divides by this value. The negated comparison also turns away NaN, which a plain test
    // for <= 0 would let through.
    if (!(m.stats[7] > 0) || !std::isfinite(m.stats[7])) return false;
    at = kHeaderWords * 4;
    for (int i = 0; i < n; ++i) {
        HeightMapPoint p;
        p.x = real(at), p.y = real(at + value), p.z = real(at + 2 * value), p.w = real(at + 3 * value);
        at += 4 * value;
        m.points.push_back(p);
    }
    m.name = map->name;
    *map = m;
    return true;
}

int height_map_write(const HeightMap &map, const std::string &host_path) {
    return velko::replace_file_contents(host_path, height_map_bytes(map));
}

int height_map_read(const std::string &host_path, HeightMap *map) {
    // Binary mode keeps the bytes exactly as stored; newline translation on some platforms would
    // shift the offsets.
    std::ifstream in(host_path, std::ios::binary);
    if (!in) return kFileNotFound;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return height_map_parse(bytes, map) ? kFileDone : kFileWrongKind;
}
