// Solids of revolution.
#include "commands/solids/builders/revolved_solid.h"

#include <cmath>
#include <vector>

#include "commands/solids/extrusion_worker.h"
#include "commands/solids/point_data.h"
#include "commands/solids/result_item.h"
#include "commands/solids/ruled_solid.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/modeller_geometry.h"

namespace {

// Turns a planar profile about an axis into a faceted solid, one section at a time, and writes it
// to a file. The worker reads the profile and its crease flags into the shared bottom array,
// flattens it, checks the angle and calls sweep, which takes its points from that array. There a
// SectionSolid must be begun, then stepped, then either capped or welded, and the file is written
// last. A failure on the way kills the instance, leaves the id at zero and sets the shared error
// flag.
int fail_sweep(SectionSolid &s, int32_t *id) {
    vel_printf("ADVOPS : error in sweep\n");
    s.discard();
    *id = 0;
    advops_shared().error = 1;
    return 0;
}

// Gives false as soon as one point cannot be rotated, so the points in *to are complete only after
// true.
bool turn(const std::vector<Point3> &from, const double a[3], const double b[3], double by,
          std::vector<Point3> *to) {
    to->resize(from.size());
    for (size_t j = 0; j < from.size(); ++j) {
        int flag = 0;
        rotate_about_axis(from[j].v, a, b, -by, &flag, (*to)[j].v);
        if (!flag) return false;
    }
    return true;
}

// Unlike a failure inside sweep, this also raises the IF-error flag, so the worker's error exits
// go through here.
int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

}  // namespace

int sweep(const char *name, int32_t *id, const double a[3], const double b[3], int count, double angle, int steps,
          const std::string &flags) {
    AdvopsShared &sh = advops_shared();
    sh.error = 0;
    *id = 0;
    SectionSolid s;
    if (count < 3 || int(sh.bottom.size()) < count || steps < 1 || angle == 0.0) return fail_sweep(s, id);
    std::vector<Point3> section(sh.bottom.begin(), sh.bottom.begin() + count);
    std::string f = flags;
    // Points without a flag count as creases, and surplus flags are cut off.
    f.resize(size_t(count), '1');
    // Holds f by reference, so it also sees the flag inserted below for a doubled axis point.
    auto smooth = [&](int j) { return f[size_t(j)] == '0'; };

    const double step_angle = angle / steps;
    const bool full = 2.0 * M_PI - std::fabs(angle) <= 1e-4;

    // Forward: the way the point farthest from the axis moves in one step.
    std::vector<Point3> next;
    // This first turned section only serves to find the forward direction and the points on the
    // axis; the building loop computes it again.
    if (!turn(section, a, b, step_angle, &next)) return fail_sweep(s, id);
    double forward[3] = {0, 0, 0}, widest = 0.0;
    for (int j = 0; j < count; ++j) {
        const double d[3] = {next[size_t(j)].v[0] - section[size_t(j)].v[0],
                             next[size_t(j)].v[1] - section[size_t(j)].v[1],
                             next[size_t(j)].v[2] - section[size_t(j)].v[2]};
        const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (len > widest) {
            widest = len;
            for (int k = 0; k < 3; ++k) forward[k] = d[k];
        }
    }
    // Nothing moves if the whole profile lies on the axis, or if a full turn is made in one step;
    // then there is no forward direction.
    if (widest <= 1e-4) return fail_sweep(s, id);
    if (full) {
        // A full turn closes through points on the axis only where the
        // profile runs along the axis for one edge, or touches it at one
        // point. That point is taken twice, as an edge of no length on the
        // axis: the two fans of faces the turn makes about it, which meet
        // only there, then keep a corner each.
        std::vector<int> still;
        // The same distance test as in SectionSolid::step, so these are the points that will keep
        // their vertex there.
        for (int j = 0; j < count; ++j)
            if (point_distance_tol(next[size_t(j)].v, section[size_t(j)].v) <= 1e-4) still.push_back(j);
        if (still.size() == 1) {
            const size_t at = size_t(still[0]);
            section.insert(section.begin() + long(at) + 1, section[at]);
            next.insert(next.begin() + long(at) + 1, next[at]);
            f.insert(f.begin() + long(at) + 1, f[at]);
            ++count;
            still.push_back(still[0] + 1);
        }
        // The last and first points are neighbours too: with 5 points, 0 and 4 form an edge. The
        // weld accepts no other pair.
        const bool edge = still.size() == 2 && (still[1] == still[0] + 1 || (still[0] == 0 && still[1] == count - 1));
        if (!still.empty() && !edge) {
            vel_printf("(E) a full turn of a profile that touches the axis other than along one edge or at one point "
                       "is not available\n");
            return fail_sweep(s, id);
        }
    }

    // Side faces: a face between two crease points starts a new tag, a
    // face beside a smooth point keeps the tag of the face before.
    std::vector<int32_t> tag(size_t(count) + 1, 1);
    // With 4 points flagged 1, 1, 0, 1 the tags 1 to 4 become 1, 2, 2, 2, and the faces from
    // points 0 to 3 get 2, 2, 2, 1.
    for (int i = 2; i <= count; ++i)
        tag[size_t(i)] = (smooth(i - 2) || smooth(i - 1)) ? tag[size_t(i - 1)] : i;
    std::vector<int32_t> face_tags(static_cast<size_t>(count)), edge_tags(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        face_tags[size_t(j)] = j + 1 < count ? tag[size_t(j + 2)] : tag[1];
        edge_tags[size_t(j)] = smooth(j) ? 1 : 0;
    }

    if (!s.begin(section, forward, full ? 1 : 0)) return fail_sweep(s, id);
    // In a full turn the weld makes the last ring of faces: 12 steps are 11 sections added and one
    // weld.
    const int made = full ? steps - 1 : steps;
    for (int k = 1; k <= made; ++k) {
        if (!turn(section, a, b, step_angle, &next)) return fail_sweep(s, id);
        // The end cap's boundary is a crease.
        const int32_t ring = (!full && k == made) ? 0 : 1;
        if (!s.step(next, edge_tags, ring, face_tags)) return fail_sweep(s, id);
        section = next;
    }
    // Side tags run from 1 to count, so the caps' tags cannot clash with them.
    if (full ? !s.weld(edge_tags, face_tags) : !s.caps(count + 1, count + 2)) return fail_sweep(s, id);
    // The caller's profile is overwritten by the last section made, which has one more point if an
    // axis point was doubled.
    sh.bottom.assign(section.begin(), section.end());
    if (!solid_write_file(name, s.id)) return fail_sweep(s, id);
    *id = s.id;
    return 1;
}

int revolution_worker(int mode) {
    SolidParams &p = solid_params();
    AdvopsShared &sh = advops_shared();
    sh.error = 0;
    std::string flags;
    int count = 0;
    if (mode == 1) {
        // The start index may be negative, and its size is what counts: -5 to 8 gives 4 points.
        const int first = p.range[0].index < 0 ? -p.range[0].index : p.range[0].index;
        count = p.range[0].last - first + 1;
        if (count < 3) {
            print_message_by_value(1, 9);
            return failed();
        }
        if (!read_range(p.range[0], count, &sh.bottom)) return failed();
        flags = p.profile[0];
    } else {
        count = sld_int(p.values[2]);
        if (count < 3 || !read_point_data_file(p.data_file[0], count, true, true, &sh.bottom, &flags)) {
            vel_printf(" Data-file error \n");
            return failed();
        }
    }
    // Leaves just the two flag values, so any character but "0" means a crease.
    for (char &c : flags)
        if (c != '0') c = '1';
    if (!flatten(sh.bottom)) {
        print_message_by_value(1, 9);
        return failed();
    }
    const double angle = p.values[1] * angle_unit_factor();
    // More than a full turn would wrap the solid over itself.
    if (!(std::fabs(angle) <= 2.0 * M_PI + 1e-4)) {
        vel_printf("(E) a revolution cannot turn by more than a full turn\n");
        return failed();
    }
    int32_t approx = 0;
    get_approx(&approx);
    // At least 1, since sweep refuses fewer steps.
    if (approx < 1) approx = 1;
    if (approx > 100) approx = 100;
    const int steps = approx;
    int32_t id = 0;
    if (!sweep(p.ufo_file, &id, p.axis[0], p.axis[1], count, angle, steps, flags)) return failed();
    return advops_finish_solid(id, 1e-4);
}
