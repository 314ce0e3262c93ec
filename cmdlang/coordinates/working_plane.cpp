// The working plane of AXES and the vane's display record: the axes
// collected by the statement, the plane computed from them and the current
// point, and the hook through which geometry and coordinate input read it.
#include "cmdlang/coordinates/working_plane.h"

#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/io/var_file.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/geometry/vectors.h"

namespace {

// The block the AXES statement fills before it runs.
struct AxesBlock {
    // point[i] has meaning only while given[i] is 1; index 0 is x, 1 is y, 2 is z.
    int given[3] = {0, 0, 0};
    double point[3][3] = {};
};

AxesBlock &axes_block() {
    static AxesBlock b;
    return b;
}

// The messages of a refused plane: the plane stays as it was.
void refuse(int group, int number) {
    var_file_message(group, number, "", 1);
    // The flag is cleared on a refusal too, so it ends the same way as after a plane that was
    // accepted.
    coord_set_first_flag(0);
}

void draw_vane(int erase) {
    if (working_plane_hooks().draw_vane) working_plane_hooks().draw_vane(erase);
}

}  // namespace

WorkingPlaneHooks &working_plane_hooks() {
    static WorkingPlaneHooks h;
    return h;
}

WorkingPlane &working_plane() {
    static WorkingPlane p;
    return p;
}

VaneDisplay &vane_display() {
    static VaneDisplay v;
    return v;
}

extern "C" {

int working_plane_axes_of(double axes[9]) {
    const WorkingPlane &p = working_plane();
    if (!p.active) return 0;
    std::memcpy(axes, p.x, sizeof p.x);
    std::memcpy(axes + 3, p.y, sizeof p.y);
    std::memcpy(axes + 6, p.z, sizeof p.z);
    return 1;
}

void axes_clear(void) {
    // set_working_plane leaves the block filled, so without this an axis of an earlier statement
    // would still count as given in the next one.
    axes_block() = AxesBlock{};
    coord_set_first_flag(1);
}

void axes_store(int axis, const double point[3]) {
    if (axis < 0 || axis > 2) return;
    AxesBlock &b = axes_block();
    b.given[axis] = 1;
    vec_copy(b.point[axis], point);
}

// The plane is built in next and stored only after the last check, so each refusal can return
// early with the old plane untouched.
void set_working_plane(int reset) {
    AxesBlock &b = axes_block();
    WorkingPlane next;
    if (!reset) {
        double current[3];
        smt_vec_get_cc(current);
        double dir[3][3] = {};
        for (int i = 0; i < 3; ++i) {
            if (!b.given[i]) continue;
            // An axis point on the current point has no direction, and the normalising below would
            // have a zero length to divide by.
            if (dist3d(current, b.point[i]) <= 1e-6) return refuse(4, 51);
            double d[3] = {b.point[i][0] - current[0], b.point[i][1] - current[1], b.point[i][2] - current[2]};
            vec_normalize(d, dir[i]);
        }
        const double default_z[3] = {0, 0, 1};
        double z[3];
        vec_copy(z, b.given[2] ? dir[2] : default_z);
        double t[3];
        if (b.given[0] && b.given[1]) {
            // 0.999 is the cosine of about 2.6 degrees. The absolute value refuses opposite
            // directions as well as equal ones.
            if (std::fabs(vec_dot(dir[0], dir[1])) > 0.999) return refuse(1, 31);
            vec_copy(next.x, dir[0]);
            // The x direction is kept exactly and y is made perpendicular to it. With x (1,0,0)
            // and y (0.6,0.8,0), t is (0,0,0.8), z becomes (0,0,1) and y becomes (0,1,0). A z axis
            // that was also given plays no part here.
            vecpro(dir[0], dir[1], t);
            vec_normalize(t, next.z);
            vecpro(next.z, next.x, next.y);
        } else if (b.given[1]) {
            if (std::fabs(vec_dot(dir[1], z)) > 0.999) return refuse(1, 31);
            vec_copy(next.y, dir[1]);
            // Here y is kept exactly, and z only settles the side: it is computed again from x and
            // y, so a slanted z axis still ends in a right-handed, perpendicular set.
            vecpro(dir[1], z, t);
            vec_normalize(t, next.x);
            vecpro(next.x, next.y, next.z);
        } else if (b.given[0]) {
            if (std::fabs(vec_dot(dir[0], z)) > 0.999) return refuse(1, 31);
            vec_copy(next.x, dir[0]);
            vecpro(z, dir[0], t);
            vec_normalize(t, next.y);
            vecpro(next.x, next.y, next.z);
        } else {
            return refuse(1, 62);
        }
        next.active = 1;
    }
    const VaneDisplay &v = vane_display();
    // The hook receives nothing but the erase flag, so the old vane is taken away while the old
    // plane is still the stored one.
    if (working_plane().active && v.shown) draw_vane(1);
    working_plane() = next;
    if (v.shown) draw_vane(0);
    coord_set_first_flag(0);
}

void vane_settings(int mode, const double *point, double size) {
    VaneDisplay &v = vane_display();
    if (mode >= 3) mode = 1;
    v.size = size;
    // Without a point, the earlier position and placement stay. Size and point are stored before
    // the test for mode 2, so they are kept even when the vane is hidden.
    if (point) {
        v.placement = 3;
        vec_copy(v.position, point);
    }
    if (mode == 2) {
        v.shown = 0;
        return;
    }
    if (mode == 1) v.shown = 1;
    draw_vane(0);
    if (working_plane_hooks().refresh) working_plane_hooks().refresh();
}

void working_plane_attach(void) { kernel_hooks().working_plane_axes = working_plane_axes_of; }
}
