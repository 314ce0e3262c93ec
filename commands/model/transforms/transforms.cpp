// The transform worker over the partition: each operation becomes one
// affine transformation (point matrix, normal matrix, mirror signs, scale)
// applied to every item of the partition.
#include "commands/model/transforms/transforms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/transforms/pull_drag.h"
#include "commands/model/selection/region_select.h"
#include "commands/model/treat4.h"
#include "kernel/messages/messages.h"
#include "model/edit/item_transform.h"
#include "model/edit/pen_word_forms.h"
#include "model/edit/items_set.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

namespace {

// The 4 x 4 point matrix (rows) of p -> m (p - c) + c + t.
void affine_about(const double m[9], const double c[3], const double t[3], double out[16]) {
    for (int r = 0; r < 3; ++r) {
        double moved = c[r] + t[r];
        for (int k = 0; k < 3; ++k) {
            out[4 * r + k] = m[3 * r + k];
            moved -= m[3 * r + k] * c[k];
        }
        out[4 * r + 3] = moved;
    }
    out[12] = out[13] = out[14] = 0;
    out[15] = 1;
}

// The rotation by angle degrees about the coordinate axis (0 x, 1 y, 2 z).
void axis_rotation(int axis, double degrees, double m[9]) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    for (int k = 0; k < 9; ++k) m[k] = k % 4 == 0 ? 1 : 0;
    m[3 * i + i] = c;
    m[3 * i + j] = -s;
    m[3 * j + i] = s;
    m[3 * j + j] = c;
}

bool partition_has_items() {
    if (!active_stack()->partitions_on) return false;
    std::vector<ItemRecord *> items;
    return traversal_items(active_stack(), 3, 0, 0, nullptr, &items) && !items.empty();
}

// The rotation by angle degrees about the unit axis u (Rodrigues).
void general_rotation(const double u[3], double degrees, double m[9]) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a), t = 1 - c;
    m[0] = t * u[0] * u[0] + c;        m[1] = t * u[0] * u[1] - s * u[2]; m[2] = t * u[0] * u[2] + s * u[1];
    m[3] = t * u[0] * u[1] + s * u[2]; m[4] = t * u[1] * u[1] + c;        m[5] = t * u[1] * u[2] - s * u[0];
    m[6] = t * u[0] * u[2] - s * u[1]; m[7] = t * u[1] * u[2] + s * u[0]; m[8] = t * u[2] * u[2] + c;
}

// The partition items (each with its joined items) that lie wholly in the
// region. False when the region cannot be had (its error line is out).
bool region_items(const RegionParams &r, std::vector<ItemRecord *> *out) {
    RegionTest test;
    if (!region_select_setup(r, &test)) return false;
    for (const auto &group : item_groups_of(3)) {
        int whole = 1;
        if (region_picks(group.front(), test, 0, &whole) && whole) out->insert(out->end(), group.begin(), group.end());
    }
    return true;
}

int failed(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return 0;
}

// The nib is the width of the pen's tip: every line of the items is drawn
// with thickness number nib; 0 and 1 give the lines back their pen's own
// thickness.
int set_nib(int nib) {
    const int pen = 0, dash = 0, thickness = nib < 1 ? 1 : nib, no_flag = 0;
    int word = 0;
    pen_word_pack_flags(&word, pen, dash, thickness, no_flag, no_flag, no_flag);
    items_set_pens(3, 0, nullptr, word, 4);
    return 1;
}

}  // namespace

TransformParams &transform_params() {
    static TransformParams params;
    return params;
}

RegionParams &region_params() {
    static RegionParams params;
    return params;
}

extern "C" int transform_items(int code) {
    const TransformParams &p = transform_params();
    if (code < 1 || code > 12) return failed("This transform is not available");
    // NIB takes no region: one left from an earlier transform does not count.
    static const RegionParams no_region;
    const RegionParams &region = code == 10 ? no_region : region_params();
    std::vector<ItemRecord *> chosen;
    if (region.kind != 0 && (code == 3 || code == 12))
        return failed("Transforms of this region of items are not available");
    if (region.kind != 0 && !region_items(region, &chosen)) {
        cmd_set_iferr_failed();
        return 0;
    }
    // Stretching and mirroring need an axis; without one nothing moves.
    if ((code == 1 || code == 7) && !p.axis_x && !p.axis_y && !p.axis_z) return failed("");
    if (code == 3) {
        // The whole workspace moves so that the point becomes its origin.
        ItemTransform t = identity_transform();
        const double shift[3] = {-p.point[0], -p.point[1], -p.point[2]};
        const double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, zero[3] = {0, 0, 0};
        affine_about(m, zero, shift, t.point_matrix);
        t.offset_flag = 1;
        std::memcpy(t.offset, shift, sizeof shift);
        if (!items_transform(9, 0, nullptr, &t, 1, 0)) return failed("The items cannot be transformed");
        return 1;
    }
    if (!partition_has_items()) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return 0;
    }
    if (code == 11) return pull_drag();
    if (code == 10) return set_nib(p.nib);
    ItemTransform t = identity_transform();
    const double zero[3] = {0, 0, 0};
    const double *centre = p.point_given ? p.point : zero;
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (code == 12) {
        int first = 0, last = 0;
        if (!item_duplic(3, 0, nullptr, &first, &last)) return failed("The partition items cannot be copied");
        return 1;
    }
    switch (code) {
        case 1: {
            const double factors[3] = {p.axis_x ? p.second[0] : 1.0, p.axis_y ? p.second[1] : 1.0,
                                       p.axis_z ? p.second[2] : 1.0};
            if (factors[0] == 0 || factors[1] == 0 || factors[2] == 0) return failed("parameter out of range");
            for (int k = 0; k < 3; ++k) m[4 * k] = factors[k];
            affine_about(m, centre, zero, t.point_matrix);
            // Normals go through the inverse transpose: 1 / factor per axis.
            double n[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            for (int k = 0; k < 3; ++k) n[4 * k] = 1.0 / factors[k];
            std::memcpy(t.normal_matrix, n, sizeof n);
            t.axis_scale_flag = 1;
            std::memcpy(t.axis_factors, factors, sizeof factors);
            break;
        }
        case 9: {
            double u[3] = {p.second[0] - p.point[0], p.second[1] - p.point[1], p.second[2] - p.point[2]};
            const double length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            if (length < 1e-12) return failed("parameter out of range");
            for (double &c : u) c /= length;
            general_rotation(u, p.factor, m);
            affine_about(m, p.point, zero, t.point_matrix);
            std::memcpy(t.normal_matrix, m, sizeof m);
            t.rotation_flag = 1;
            std::memcpy(t.rotation, m, sizeof m);
            break;
        }
        case 2: {
            const double shift[3] = {p.point[0] - p.saved_current[0], p.point[1] - p.saved_current[1],
                                     p.point[2] - p.saved_current[2]};
            affine_about(m, zero, shift, t.point_matrix);
            t.offset_flag = 1;
            std::memcpy(t.offset, shift, sizeof shift);
            break;
        }
        case 4:
        case 5:
        case 6:
            axis_rotation(code == 5 ? 0 : code == 6 ? 1 : 2, p.factor, m);
            affine_about(m, centre, zero, t.point_matrix);
            std::memcpy(t.normal_matrix, m, sizeof m);
            t.rotation_flag = 1;
            std::memcpy(t.rotation, m, sizeof m);
            break;
        case 7: {
            const double signs[3] = {p.axis_x ? -1.0 : 1.0, p.axis_y ? -1.0 : 1.0, p.axis_z ? -1.0 : 1.0};
            for (int k = 0; k < 3; ++k) m[4 * k] = signs[k];
            affine_about(m, centre, zero, t.point_matrix);
            std::memcpy(t.normal_matrix, m, sizeof m);
            t.axis_scale_flag = 1;
            std::memcpy(t.axis_factors, signs, sizeof signs);
            break;
        }
        case 8:
            if (p.factor == 0) return failed("parameter out of range");
            for (int k = 0; k < 3; ++k) m[4 * k] = p.factor;
            affine_about(m, centre, zero, t.point_matrix);
            t.scale_flag = 1;
            t.scale = p.factor;
            break;
        default: break;
    }
    if (region.kind == 0) {
        if (!items_transform(3, 0, nullptr, &t, 1, 0)) return failed("The partition items cannot be transformed");
        return 1;
    }
    for (ItemRecord *item : chosen) {
        int status = 0;
        if (!trans_item(item, t.point_matrix, t.normal_matrix, t.rotation_flag, t.rotation, t.scale_flag, t.scale,
                        t.axis_scale_flag, t.axis_factors, t.offset_flag, t.offset, 0, &status))
            return failed("The partition items cannot be transformed");
    }
    return 1;
}
