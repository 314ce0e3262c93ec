// The point data files of the advanced solid operations and their shared
// helpers.
#include "commands/solids/point_data.h"

#include <cmath>
#include <cstring>

#include "cmdlang/families/token_array.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/file_layer/text_units.h"

// One block for the whole process, built on first use. The point arrays and the tolerance outlive
// an operation, so each one must fill what it reads.
AdvopsShared &advops_shared() {
    static AdvopsShared shared;
    return shared;
}

// The points run in order round the face: (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Callers set out
// beforehand, because points in line leave it untouched.
void tri_normal(const double p1[3], const double p2[3], const double p3[3], double out[3]) {
    const double a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double b[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
    double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length == 0.0) return;
    for (int k = 0; k < 3; ++k) {
        n[k] /= length;
        out[k] = std::fabs(n[k]) < 1e-7 ? 0.0 : n[k];
    }
}

double point_distance_tol(const double p[3], const double q[3]) {
    const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    const double squared = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // The limit is on the square: points 0.005 apart give 2.5e-5 and so 0, points 0.02 apart give
    // 4e-4 and so 0.02.
    return squared <= 1e-4 ? 0.0 : std::sqrt(squared);
}

int read_point_data_file(const char *name, int count, bool comments, bool with_flag, std::vector<Point3> *points,
                         std::string *flags) {
    std::string path(name ? name : "");
    if (!path.empty() && path.back() == ',') path.pop_back();
    const int read_mode = 0, text = 1;
    int unit = 0, status = 0;
    mfopen(path.c_str(), &read_mode, &text, &unit, &status);
    if (status != 0 || unit == 0) return 0;
    // Cleared only once the file is open, so a failed open keeps the old points; a short file
    // leaves those read so far.
    points->clear();
    if (flags) flags->clear();
    bool ok = true;
    // Counts stored points, not lines, so skipped comments do not use up the count.
    while (int(points->size()) < count) {
        char line[kTextRecordMax + 2] = "";
        const int max = kTextRecordMax, unpack = 0;
        const int length = mf_read_text(unit, line, max, unpack);
        if (length < 0) {
            ok = false;
            break;
        }
        line[length < kTextRecordMax ? length : kTextRecordMax] = 0;
        if (comments && line[0] == '#') continue;
        tok_set_text(line);
        double flag = 0.0;
        Point3 p{};
        // The order of the tests is the order of the numbers on the line.
        if ((with_flag && !tok_read_number(&flag)) || !tok_read_number(&p.v[0]) || !tok_read_number(&p.v[1]) ||
            !tok_read_number(&p.v[2])) {
            ok = false;
            break;
        }
        points->push_back(p);
        // Truncation makes 0.9 a "0" and -1 a "1"; without with_flag each point gets "0".
        if (flags) *flags += int(flag) != 0 ? '1' : '0';
    }
    int close_status = 0;
    mf_close(unit, &close_status);
    return ok ? 1 : 0;
}
