// Insert placement decoding: parameters to placement (name, overrides,
// scale and frame).
#include "commands/files/placement_decode.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"

namespace {

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The result is built apart and copied last, so out may be the same array as a or b.
void cross(const double a[3], const double b[3], double out[3]) {
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
}

// Unit direction from a to b; false when they are within 1e-6.
bool unit_direction(const double a[3], const double b[3], double out[3]) {
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double length = std::sqrt(dot(d, d));
    if (length <= 1e-6) return false;
    for (int k = 0; k < 3; ++k) out[k] = d[k] / length;
    return true;
}

// Y perpendicular to X in the xy plane, or (0, 1, 0) when X has no x or y part.
void horizontal_y(const double x[3], double y[3]) {
    // Without this test a vertical X would divide 0 by 0. Otherwise Y has unit length even when X
    // is tilted: (0.6, 0, 0.8) gives (0, 1, 0).
    if (x[0] == 0.0 && x[1] == 0.0) {
        y[0] = 0, y[1] = 1, y[2] = 0;
        return;
    }
    const double length = std::hypot(x[0], x[1]);
    y[0] = -x[1] / length, y[1] = x[0] / length, y[2] = 0;
}

// Both callers return right after this, with the frame flag already 1 and the axes perhaps partly
// written, so status must be tested before the frame is used.
int refuse(PlacementDecoded *out) {
    print_message_by_value(1, 31);
    out->status = 1;
    return 1;
}

}  // namespace

void insert_placement_decode(const FileCommandParams &p, const PlacementContext &c, PlacementDecoded *out) {
    // Only the fields set here start afresh; colour, sixth, the counts, the position fields and
    // the frame flag keep the caller's values unless a later step sets them.
    out->layer = c.current_layer;
    out->tr = 0;
    out->scale_flag = 0;
    out->ind = 1;
    out->plain_insert = p.insert_mode == 0 ? 1 : 0;
    out->scale[0] = out->scale[1] = out->scale[2] = 1.0;
    out->status = 0;

    // A longer name is cut to the field; length and extension are taken from the copy so that they
    // agree with it.
    std::snprintf(out->name, sizeof out->name, "%s", p.name);
    out->name_length = int(std::strlen(out->name));
    get_extension_word(out->name, &out->extension);

    // Layer, pen parts, colour and sixth arrive as the value plus one, so that 0 can mean not
    // given: 1 selects layer 0.
    if (p.layer > 0) out->layer = p.layer - 1;
    int pen = c.pen_word;
    if (p.pen_group[0] > 0 || p.pen_group[1] > 0 || p.pen_group[2] > 0) {
        int number = 0, dash = 0, thickness = 0;
        unpack_pen_word(pen, &number, &dash, &thickness);
        if (p.pen_group[0] > 0) number = p.pen_group[0] - 1;
        if (p.pen_group[1] > 0) dash = p.pen_group[1] - 1;
        if (p.pen_group[2] > 0) thickness = p.pen_group[2] - 1;
        pen = pack_pen_word(number, dash, thickness);
    }
    out->pen_word = pen;
    if (p.pen_group[3] > 0) out->colour = p.pen_group[3] - 1;
    if (p.pen_group[5] > 0) out->sixth = p.pen_group[5] - 1;
    // The counts arrive plus two: 2 gives 0, and 1 gives -1, which plot_etch_run replaces by 0.
    if (p.count_i > 0) out->count_i = p.count_i - 2;
    if (p.count_o > 0) out->count_o = p.count_o - 2;
    if (p.position_kind == 1 || p.position_kind == 2) out->position_flag = 1;
    if (p.position_kind == 2) {
        out->point_number = p.point_number;
        out->second_value = p.second_value;
    }
    if (p.scale_given) {
        // A factor of 1e-4 or less in size is ignored and leaves 1, so that no axis collapses.
        for (int k = 0; k < 3; ++k)
            if (std::fabs(p.scale[k]) > 1e-4) out->scale[k] *= p.scale[k];
        out->scale_flag = 1;
    }
    if (p.tr_flag) out->tr = 1;
    if (p.reference_flag) out->ind = 0;

    // A direction overrides an angle.
    const int orientation = p.orientation_kind ? p.orientation_kind + 1 : (p.angle != 0.0 ? 1 : 0);
    // Orientation is 0 for none, 1 for an angle, 2 for one direction point, 3 for two.
    if (orientation == 0 && p.rotation == 0.0) return;
    out->frame_flag = 1;
    double *x = out->x_axis, *y = out->y_axis, *z = out->normal;
    if (orientation == 1) {
        const double phi = p.angle * c.angle_factor;
        for (int k = 0; k < 3; ++k) x[k] = std::cos(phi) * c.plane_u[k] + std::sin(phi) * c.plane_v[k];
        if (c.worker_mode != 4) out->sixth = 0;
    } else if (orientation >= 2) {
        if (!unit_direction(c.current_point, p.direction1, x)) {
            refuse(out);
            return;
        }
    } else {
        // A rotation alone turns the working plane's frame about its x axis.
        std::memcpy(x, c.plane_u, sizeof c.plane_u);
    }
    if (orientation == 3) {
        if (!unit_direction(c.current_point, p.direction2, y) || std::fabs(dot(x, y)) > 0.1) {
            refuse(out);
            return;
        }
        // Y may be up to about 5.7 degrees off the perpendicular here. X is kept exactly, Z is
        // scaled to unit length, and Y is rebuilt from both, which makes the frame orthonormal and
        // right-handed.
        cross(x, y, z);
        const double length = std::sqrt(dot(z, z));
        for (int k = 0; k < 3; ++k) z[k] /= length;
        cross(z, x, y);
    } else {
        horizontal_y(x, y);
        cross(x, y, z);
    }
    if (p.rotation != 0.0) {
        const double psi = p.rotation * c.angle_factor;
        for (int k = 0; k < 3; ++k) y[k] = y[k] * std::cos(psi) + z[k] * std::sin(psi);
    }
    out->status = 0;
}
