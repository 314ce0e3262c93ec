// Skinned solids through profile lists.
#include "commands/solids/builders/skinned_solid.h"

#include <cmath>
#include <cstdio>

#include "cmdlang/messages/message_lines.h"
#include "commands/solids/extrusion_worker.h"
#include "commands/solids/result_item.h"
#include "commands/solids/ruled_solid.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/model_files/point_output.h"

namespace {

// Builds a closed solid by stacking point profiles of equal length. makesk_front checks the
// numbers, reads the profiles, flattens the first and last and turns their normals along the
// stack; skin_column_interpolate then fills a grid of rows, one point index at a time. The rows go
// in order to SectionSolid and, as closed outlines, to the recout file. Inputs come from
// solid_params(), and a failure in makesk_front passes through failed(), which sets the shared
// error flag and the IF error and returns 0.
int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

double distance(const Point3 &a, const Point3 &b) {
    const double d[3] = {a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The profile list: rows profiles of cols points, the flags of the last.
bool read_profiles(const char *name, int rows, int cols, std::vector<std::vector<Point3>> *profiles,
                   std::string *flags) {
    std::string file(name);
    if (!file.empty() && file.back() == ',') file.pop_back();
    FILE *f = open_text_file(file.c_str(), "", "r");
    if (!f) return false;
    char line[512];
    bool ended = false, ok = true, started = false;
    flags->assign(size_t(cols), '1');
    while (ok && !ended && std::fgets(line, sizeof line, f)) {
        if (line[0] == '#') continue;
        if (line[0] == '&') {
            ended = true;
            break;
        }
        if (line[0] == '%') {
            if (int(profiles->size()) == rows) {
                ok = false;
                break;
            }
            profiles->emplace_back();
            started = true;
            continue;
        }
        int flag = 0;
        Point3 p{};
        // The order of the tests matters: started guards profiles->back() against an empty list,
        // and the size test keeps the flag index below cols. A blank line fails here too, since
        // sscanf then converts nothing.
        if (!started || std::sscanf(line, "%d %lf %lf %lf", &flag, &p.v[0], &p.v[1], &p.v[2]) != 4 ||
            int(profiles->back().size()) == cols) {
            ok = false;
            break;
        }
        (*flags)[profiles->back().size()] = flag ? '1' : '0';
        profiles->back().push_back(p);
    }
    std::fclose(f);
    if (!ok || !ended || int(profiles->size()) != rows) return false;
    for (const auto &profile : *profiles)
        if (int(profile.size()) != cols) return false;
    return true;
}

void write_outline(const std::vector<Point3> &row) {
    recout_start_point(row[0].v);
    for (size_t j = 1; j < row.size(); ++j) recout_line_point(row[j].v);
    recout_line_point(row[0].v);
}

}  // namespace

// Runs a Hermite cubic over each span, so the given points come back unchanged at every (p + 1)th
// place. The result has n + (n - 1) * p points: 3 points with p = 2 give 7. An empty column gives
// an empty result, and a single point comes back alone.
std::vector<Point3> skin_column_interpolate(const std::vector<Point3> &column, int p, const double start[3],
                                            const double end[3]) {
    const size_t n = column.size();
    std::vector<Point3> out;
    if (n == 0) return out;
    // Tangents: the end directions scaled to the first and last chord,
    // chord-weighted differences between.
    std::vector<Point3> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        double t[3];
        if (i == 0 || i + 1 == n) {
            const double *d = i == 0 ? start : end;
            const double chord = n > 1 ? distance(column[i == 0 ? 0 : n - 2], column[i == 0 ? 1 : n - 1]) : 0.0;
            for (int k = 0; k < 3; ++k) t[k] = d[k] * chord;
        } else {
            const double h0 = distance(column[i - 1], column[i]), h1 = distance(column[i], column[i + 1]);
            for (int k = 0; k < 3; ++k) {
                // Each term is a unit chord direction, and their plain mean is the tangent: 1 long
                // on a straight run, about 0.71 at a right-angled turn. Coincident points give 0
                // instead of a division by zero.
                const double s0 = h0 > 0 ? (column[i].v[k] - column[i - 1].v[k]) / h0 : 0.0;
                const double s1 = h1 > 0 ? (column[i + 1].v[k] - column[i].v[k]) / h1 : 0.0;
                t[k] = 0.5 * (s0 + s1);
            }
        }
        for (int k = 0; k < 3; ++k) tangent[i].v[k] = t[k];
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        out.push_back(column[i]);
        const double h = distance(column[i], column[i + 1]);
        // Inner tangents are per unit length; the end ones span one chord.
        const double s0 = (i == 0) ? 1.0 : h, s1 = (i + 2 == n) ? 1.0 : h;
        for (int q = 1; q <= p; ++q) {
            // u stays strictly between 0 and 1, so the given points are not repeated. With p = 1,
            // u is 0.5 and the weights are 0.5, 0.125, 0.5 and -0.125: for points at 0 and 10 with
            // end tangents of 10 that gives 0 + 1.25 + 5 - 1.25 = 5.
            const double u = double(q) / (p + 1), u2 = u * u, u3 = u2 * u;
            const double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            Point3 pt{};
            for (int k = 0; k < 3; ++k)
                pt.v[k] = h00 * column[i].v[k] + h10 * s0 * tangent[i].v[k] + h01 * column[i + 1].v[k] +
                          h11 * s1 * tangent[i + 1].v[k];
            out.push_back(pt);
        }
    }
    out.push_back(column[n - 1]);
    return out;
}

int makesk_front(void) {
    SolidParams &p = solid_params();
    advops_shared().error = 0;
    const int kind = sld_int(p.values[0]), between = sld_int(p.values[1]), cols = sld_int(p.values[3]),
              rows = sld_int(p.values[4]);
    // Later steps rely on these limits: three points for a plane, and two rows so that profiles[1]
    // and profiles[rows - 2] exist. The upper ones keep total at or below 10000 + 9999 * 100 =
    // 1009900, well inside an int.
    if (kind < 1 || kind > 3 || between < 0 || between > 100 || cols < 3 || rows < 2 || cols > 10000 ||
        rows > 10000) {
        vel_printf(" Parameters error \n");
        return failed();
    }
    std::vector<std::vector<Point3>> profiles;
    std::string flags;
    if (!read_profiles(p.data_file[0], rows, cols, &profiles, &flags)) {
        vel_printf(" Data-file error \n");
        return failed();
    }
    // The end profiles become the caps and must be flat; those between stay as read. flatten moves
    // the points, so it has to come before the normals and the grid.
    if (!flatten(profiles.front()) || !flatten(profiles.back())) {
        print_message_by_value(1, 9);
        return failed();
    }
    // The columns leave the first profile and reach the last at right
    // angles to them.
    double n1[3], n2[3];
    if (!profile_normal(reinterpret_cast<const double(*)[3]>(profiles.front().data()), cols, n1) ||
        !profile_normal(reinterpret_cast<const double(*)[3]>(profiles.back().data()), cols, n2)) {
        print_message_by_value(1, 9);
        return failed();
    }
    auto centroid = [&](const std::vector<Point3> &row) {
        Point3 c{};
        for (const Point3 &q : row)
            for (int k = 0; k < 3; ++k) c.v[k] += q.v[k] / double(row.size());
        return c;
    };
    const Point3 c1 = centroid(profiles[0]), c2 = centroid(profiles[1]), cl = centroid(profiles[size_t(rows - 2)]),
                 cn = centroid(profiles.back());
    double forward[3], out_dir[3];
    for (int k = 0; k < 3; ++k) {
        forward[k] = c2.v[k] - c1.v[k];
        out_dir[k] = cn.v[k] - cl.v[k];
    }
    // The normal is turned to agree with the step between the centroids, or the curves would leave
    // the first profile backwards. With forward (0, 0, 5) and n1 (0, 0, -1) the product is -5 and
    // n1 becomes (0, 0, 1).
    if ((n1[0] * forward[0] + n1[1] * forward[1] + n1[2] * forward[2]) < 0)
        for (double &x : n1) x = -x;
    if ((n2[0] * out_dir[0] + n2[1] * out_dir[1] + n2[2] * out_dir[2]) < 0)
        for (double &x : n2) x = -x;
    const int total = rows + (rows - 1) * between;
    std::vector<std::vector<Point3>> grid(static_cast<size_t>(total), std::vector<Point3>(static_cast<size_t>(cols)));
    for (int j = 0; j < cols; ++j) {
        std::vector<Point3> column;
        for (int i = 0; i < rows; ++i) column.push_back(profiles[size_t(i)][size_t(j)]);
        const std::vector<Point3> c = skin_column_interpolate(column, between, n1, n2);
        for (int i = 0; i < total; ++i) grid[size_t(i)][size_t(j)] = c[size_t(i)];
    }

    auto smooth = [&](int j) { return flags[size_t(j)] == '0'; };
    std::vector<int32_t> run(static_cast<size_t>(cols), 1), edge_tags(static_cast<size_t>(cols)),
        face_tags(static_cast<size_t>(cols));
    // Neighbouring columns share a face tag when either of the two points is smooth; otherwise a
    // new tag, the 1-based column number, starts. Flags 1, 0, 1, 1 give the tags 1, 1, 1, 4.
    for (int j = 1; j < cols; ++j) run[size_t(j)] = (smooth(j - 1) || smooth(j)) ? run[size_t(j - 1)] : j + 1;
    for (int j = 0; j < cols; ++j) {
        edge_tags[size_t(j)] = smooth(j) ? 1 : 0;
        face_tags[size_t(j)] = run[size_t(j)];
    }

    const std::string outline = solid_outline_file_name(p);
    const int length = int(outline.size());
    int err = 0;
    recout_open(outline.c_str(), &length, &err);
    if (err) return failed();
    SectionSolid s;
    bool ok = s.begin(grid[0], forward, 0);
    write_outline(grid[0]);
    for (int i = 1; ok && i < total; ++i) {
        ok = s.step(grid[size_t(i)], edge_tags, i + 1 < total ? 1 : 0, face_tags, true);
        write_outline(grid[size_t(i)]);
    }
    // Column tags lie between 1 and cols, so cols + 1 and cols + 2 keep the two caps apart from
    // the sides. After an earlier failure neither the caps nor the solid file are made.
    ok = ok && s.caps(cols + 1, cols + 2) && solid_write_file(p.ufo_file, s.id);
    int status = 0;
    // Closed before ok is tested, so that a failed build closes the outline file as well.
    recout_close(&status);
    if (!ok) {
        vel_printf("ADVOPS : error makesk \n");
        s.discard();
        return failed();
    }
    return advops_finish_solid(s.id, 1e-6);
}

extern "C" void solid_blend(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.value_count != 4 || p.values[0] == 0 || p.data_file_length[0] < 2) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    // The result can be dropped, because makesk_front has already recorded a failure in the flags.
    makesk_front();
}
