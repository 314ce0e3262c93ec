// Building the current view: standard, isometric, direction and work-plane
// views, the perspective view from the eye, and the focus distance of a box.
#include "graphics/projection/view_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "graphics/display_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/units.h"

// Keeps the one current view and its side state, and turns a requested view into rotation, origin,
// window limits and depth extent. The setters at the end only store their input; the view follows
// when setup_view_projection runs and branches on requested_view. set_view_from_eye instead builds
// a perspective from the stored eye, direction and window width, which perspective_from_box can
// derive from a box through focus_on_box. Rotation and origin must be in place before a window is
// fitted to the box, because its corners are measured through world_to_view. view_parameters and
// view_state hand out the live globals, so a caller's write changes the view directly.
static ViewParameters g_view;
static ViewState g_state;

ViewParameters &view_parameters() { return g_view; }
ViewState &view_state() { return g_state; }

namespace {

// Rows of R for the standard views 1..6: horizontal, depth, vertical.
const double kStandardRows[6][9] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1},   {0, -1, 0, 1, 0, 0, 0, 0, 1},  {1, 0, 0, 0, 0, 1, 0, -1, 0},
    {-1, 0, 0, 0, -1, 0, 0, 0, 1}, {0, 1, 0, -1, 0, 0, 0, 0, 1},  {1, 0, 0, 0, 0, -1, 0, 1, 0},
};
// The origin corner of each standard view per model axis: 0 the box's
// minimum, 1 its maximum.
const int kStandardCorner[6][3] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}};
// The model axes of the depth, and of the window's horizontal and vertical
// extents.
const int kDepthAxis[6] = {1, 0, 2, 1, 0, 2};
const int kHorizontalAxis[6] = {0, 1, 0, 0, 1, 0};
const int kVerticalAxis[6] = {2, 2, 1, 2, 2, 1};

// Rows of R for the isometric views 1..4 and their origin corners in x, y.
const double kIsometricRows[4][9] = {
    {0.707107, -0.707107, 0, 0.57735, 0.57735, -0.57735, 0.408248, 0.408248, 0.816497},
    {0.707107, 0.707107, 0, -0.57735, 0.57735, -0.57735, -0.408248, 0.408248, 0.816497},
    {-0.707107, 0.707107, 0, -0.57735, -0.57735, -0.57735, -0.408248, -0.408248, 0.816497},
    {-0.707107, -0.707107, 0, 0.57735, -0.57735, -0.57735, 0.408248, -0.408248, 0.816497},
};
// With the box's top as origin z, each entry picks the corner nearest the viewer, so no box corner
// gets a negative depth. View 2 looks along (-x, +y, -z) and so starts at maximum x, minimum y.
const int kIsometricCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// R from its rows (horizontal, depth, vertical), stored by columns.
void set_rotation_rows(const double h[3], const double d[3], const double v[3]) {
    // Element j * 3 + i is row i, column j, so the depth row sits at indices 1, 4 and 7. Filling
    // the array row by row would transpose R, which for a rotation is its inverse.
    for (int j = 0; j < 3; ++j) {
        g_view.rotation[j * 3 + 0] = h[j];
        g_view.rotation[j * 3 + 1] = d[j];
        g_view.rotation[j * 3 + 2] = v[j];
    }
}

double box_corner(int axis, int which) { return which ? g_state.box_max[axis] : g_state.box_min[axis]; }

void unit(double v[3]) {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A vector of no length stays zero instead of being divided by zero.
    if (n > 0.0) {
        v[0] /= n;
        v[1] /= n;
        v[2] /= n;
    }
}

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// R of a view along the direction: horizontal (d.y, -d.x, 0) made unit,
// depth d, vertical h x d. Looking along z the horizontal axis has no
// length; the model's x axis is taken then.
void rotation_from_direction() {
    // Works on a copy, so the stored direction keeps its length. The horizontal axis never has a z
    // part, which keeps the view level. Direction (0, 1, 0) gives h = (1, 0, 0) and v = (0, 0, 1),
    // the rows of standard view 1.
    double d[3] = {g_view.direction[0], g_view.direction[1], g_view.direction[2]};
    unit(d);
    double h[3] = {d[1], -d[0], 0.0};
    // Tested before unit(h), which would leave a near-zero vector pointing in an arbitrary
    // direction. With x as the horizontal axis, looking along -z gives v = (0, 1, 0), the same
    // rows as standard view 6.
    if (std::hypot(h[0], h[1]) < 1e-12) {
        h[0] = 1.0;
        h[1] = 0.0;
    }
    unit(h);
    double v[3];
    cross(h, d, v);
    set_rotation_rows(h, d, v);
}

// Requires view 1..6, since the tables are indexed without a check.
void set_standard_view(int view) {
    const double *r = kStandardRows[view - 1];
    set_rotation_rows(r, r + 3, r + 6);
    // The chosen corner is the one that maps to view point (0, 0, 0), with the rest of the box at
    // positive coordinates. In view 4 horizontal is -x and depth is -y, so the origin takes the
    // maximum x and y.
    for (int axis = 0; axis < 3; ++axis) g_view.origin[axis] = box_corner(axis, kStandardCorner[view - 1][axis]);
    g_state.view_kind = view;
    g_state.rotated = 0;
}

// Step 7: the window is the range of the box corners in view axes.
void fit_window_to_box() {
    double hmin = 1e300, hmax = -1e300, vmin = 1e300, vmax = -1e300, dmax = -1e300;
    for (int k = 0; k < 8; ++k) {
        // The three low bits of k choose minimum or maximum per axis: k = 5 is maximum x, minimum
        // y, maximum z.
        const double p[3] = {box_corner(0, k & 1), box_corner(1, (k >> 1) & 1), box_corner(2, (k >> 2) & 1)};
        double v[3];
        world_to_view(p, v);
        hmin = std::min(hmin, v[0]);
        hmax = std::max(hmax, v[0]);
        vmin = std::min(vmin, v[2]);
        vmax = std::max(vmax, v[2]);
        dmax = std::max(dmax, v[1]);
    }
    compute_window_mapping(hmin, hmax, vmin, vmax);
    // A far value other than the 1e20 that stands for not set takes precedence over the farthest
    // corner.
    g_view.depth_extent = g_view.far_value != 1e20 ? g_view.far_value : dmax;
}

// Mode 0 also ends up at value, so callers test the mode first.
double plane_depth(const DepthPlane &plane, int axis) { return plane.mode == 3 ? plane.point[axis] : plane.value; }

// Steps 1 to 3: a standard view with its depth planes, the page fitted to
// the box while several orthographic views share it, and the window.
void setup_standard_view(int view) {
    set_standard_view(view);
    const int axis = kDepthAxis[view - 1];
    const bool reversed = view >= 4;  // looking along the negative axis
    const DepthPlane &p1 = g_state.planes[0], &p2 = g_state.planes[1];
    bool near_set = p1.mode != 0, far_set = p2.mode != 0;
    double near = near_set ? plane_depth(p1, axis) : 0.0;
    double far = far_set ? plane_depth(p2, axis) : 0.0;
    // The planes may come in either order; near must be the one met first along the view
    // direction. In view 6, which looks down z, planes at 10 and 40 are swapped to near 40 and far
    // 10, giving origin z 40 and depth extent 30.
    if (near_set && far_set && (reversed ? near < far : near > far)) std::swap(near, far);
    // Only the depth coordinate of the origin moves, so the window limits below are unaffected.
    // The depth clip starts at view depth 0, which is now this plane.
    if (near_set) g_view.origin[axis] = near;

    const int ha = kHorizontalAxis[view - 1], va = kVerticalAxis[view - 1];
    const double w = g_state.box_max[ha] - g_state.box_min[ha];
    const double h = g_state.box_max[va] - g_state.box_min[va];
    if (g_state.ortho_layout && !display_state().plot_active && w > 0.0 && h > 0.0) {
        const PageRectangle &pr = page_rectangle();
        const double area_w = pr.full_x1 - pr.full_x0, area_h = pr.full_y1 - pr.full_y0;
        int x0 = pr.full_x0, y0 = pr.full_y0, x1, y1;
        // Keeps the box's proportions by filling the page width if the height then fits, otherwise
        // the page height. A 200 x 100 box on an 800 x 600 area needs 800 * 100 / 200 = 400 of
        // height, so it gets 800 x 400.
        if (area_w * h / w <= area_h) {
            x1 = x0 + int(area_w);
            y1 = y0 + int(area_w * h / w);
        } else {
            x1 = x0 + int(area_h * w / h);
            y1 = y0 + int(area_h);
        }
        fit_window_to_viewport(x0, x1, y0, y1);
    }
    // The origin corner maps to (0, 0), so the window starts at zero and spans the box's two
    // extents.
    compute_window_mapping(0.0, w, 0.0, h);
    // Without a far plane the depth ends at the box face opposite the viewer: the minimum when
    // looking along the negative axis, else the maximum.
    const double face = box_corner(axis, reversed ? 0 : 1);
    g_view.depth_extent = std::fabs((far_set ? far : face) - g_view.origin[axis]);
}

// Step 6: the work plane's normal, when it is an axis, gives a standard view.
bool work_plane_standard_view(const double n[3], int *view) {
    static const double kAxes[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}};
    static const int kViews[6] = {2, 5, 6, 3, 1, 4};
    // Only the normal is compared, to 1e-6 per component, so the directions of the plane's own
    // axes play no part in a match.
    for (int i = 0; i < 6; ++i) {
        if (std::fabs(n[0] - kAxes[i][0]) <= 1e-6 && std::fabs(n[1] - kAxes[i][1]) <= 1e-6 &&
            std::fabs(n[2] - kAxes[i][2]) <= 1e-6) {
            *view = kViews[i];
            return true;
        }
    }
    return false;
}

void setup_work_plane_view() {
    const double *a1 = g_state.plane_axes, *a2 = g_state.plane_axes + 3;
    double n[3];
    // The negated cross product points away from the viewer, as the depth row must. Axes x and z
    // give x cross z = -y, negated to +y, which is standard view 1.
    cross(a1, a2, n);
    n[0] = -n[0];
    n[1] = -n[1];
    n[2] = -n[2];
    unit(n);
    int view;
    if (work_plane_standard_view(n, &view)) {
        // Overwrites the work-plane request, so the next setup_view_projection takes the standard
        // branch, where depth planes apply.
        g_state.requested_view = view;
        set_standard_view(view);
    } else {
        // The axes enter R as stored, and only n is normalised. They must already be perpendicular
        // unit vectors, because view_to_world uses the transpose of R as its inverse.
        set_rotation_rows(a1, n, a2);
        std::memcpy(g_view.origin, g_state.plane_origin, sizeof g_view.origin);
        g_state.view_kind = 11;
        g_state.rotated = 1;
    }
    fit_window_to_box();
}

}  // namespace

extern "C" {

void setup_view_projection(void) {
    const int request = g_state.requested_view;
    if (request >= 1 && request <= 6) {
        setup_standard_view(request);
    } else if (request == kViewIsometric) {
        // An isometric number outside 1..4 is brought to the nearest end here, as
        // set_requested_view stores it unchecked.
        const int n = std::clamp(g_state.isometric_number, 1, 4);
        const double *r = kIsometricRows[n - 1];
        set_rotation_rows(r, r + 3, r + 6);
        g_view.origin[0] = box_corner(0, kIsometricCorner[n - 1][0]);
        g_view.origin[1] = box_corner(1, kIsometricCorner[n - 1][1]);
        g_view.origin[2] = g_state.box_max[2];
        g_state.view_kind = 6 + n;
        g_state.rotated = 1;
        fit_window_to_box();
    } else if (request == kViewWorkPlane) {
        setup_work_plane_view();
    } else if (request >= kViewDirection) {
        // The work-plane request 999 also satisfies this condition, so its branch has to come
        // first. A request of 0 or less matches no branch and keeps the present rotation, origin
        // and window.
        g_state.view_kind = 11;
        std::memcpy(g_view.origin, g_view.eye, sizeof g_view.origin);
        rotation_from_direction();
        g_state.rotated = 1;
        fit_window_to_box();
    }
    g_state.is_3d = 0;
    g_view.near_depth = 0.0;
    g_view.units_factor = ratio_of_units("MM", g_state.units);
    display_state().markers_stale = 1;
}

void set_view_from_eye(void) {
    rotation_from_direction();
    std::memcpy(g_view.origin, g_view.eye, sizeof g_view.origin);
    g_view.units_factor = 1.0;
    g_state.rotated = 1;
    // Set before compute_window_mapping, whose window rules depend on the 3D flag.
    g_state.is_3d = 1;
    // The window is centred on the line of sight, its height following from the page proportions.
    // Width 200 with aspect 0.75 gives x from -100 to 100 and y from -75 to 75.
    const double a = g_view.window_width / 2.0, k = g_view.pixel_aspect;
    const double xmin = -a, xmax = a, ymin = -k * a, ymax = k * a;
    compute_window_mapping(xmin, xmax, ymin, ymax);
    g_view.near_depth = g_view.near_offset;
    g_view.depth_extent = g_view.far_value;
    display_state().markers_stale = 1;
}

// Measures the box with the current rotation, so that must be set first. The focus moves even when
// the box has no extent and the stored view_distance is returned.
double focus_on_box(const double box[6]) {
    for (int i = 0; i < 3; ++i) g_view.focus[i] = (box[i] + box[i + 3]) / 2.0;
    double e = 0.0, v = 0.0, n = 1e20;
    for (int k = 0; k < 8; ++k) {
        const double corner[3] = {box[(k & 1) ? 3 : 0] - g_view.focus[0], box[(k & 2) ? 4 : 1] - g_view.focus[1],
                                  box[(k & 4) ? 5 : 2] - g_view.focus[2]};
        double r[3];
        rotate_to_view(corner, r);
        e = std::max(e, std::fabs(r[0]));
        v = std::max(v, std::fabs(r[2]));
        n = std::min(n, r[1]);
    }
    if (e <= 1e-4 && v <= 1e-4) return g_view.view_distance;
    // n is the nearest corner's depth relative to the focus, normally negative, so subtracting it
    // moves the eye back until the near face fits. Dividing v by the aspect turns height into the
    // equivalent width. With half width 100, smaller height, n = -20, 60 degrees, aspect 1 and no
    // near offset, the distance is 20 + 100 / 0.57735 = 193.2.
    return g_view.near_offset - n + std::max(e, v / g_view.pixel_aspect) / std::tan(g_view.view_angle / 2.0);
}

int perspective_from_box(const double box[6]) {
    // The depth axis of the view (row 2 of R, stored by columns) points away
    // from the viewer.
    const double sight[3] = {g_view.rotation[1], g_view.rotation[4], g_view.rotation[7]};
    // Saved because focus_on_box overwrites the focus before it is known whether a usable distance
    // results.
    const double focus[3] = {g_view.focus[0], g_view.focus[1], g_view.focus[2]};
    const double distance = focus_on_box(box);
    // Written as a negation so that a NaN distance is refused as well.
    if (!(distance > 0.0)) {
        std::memcpy(g_view.focus, focus, sizeof focus);
        return 0;
    }
    // Direction and eye must be stored before set_view_from_eye, which rebuilds R and the origin
    // from them.
    for (int k = 0; k < 3; ++k) {
        g_view.direction[k] = sight[k];
        g_view.eye[k] = g_view.focus[k] - sight[k] * distance;
    }
    g_view.view_distance = distance;
    g_view.projection_distance = distance;
    g_view.window_width = 2.0 * distance * std::tan(g_view.view_angle / 2.0);
    g_view.far_value = 1e20;
    set_view_from_eye();
    return 1;
}

// set_view_from_eye leaves view_kind alone, so a perspective entered from a standard view is
// recognised only by the flag.
int is_3d_view(void) { return g_state.is_3d || g_state.view_kind > 6; }

// Copies row by row, unlike the column order of ViewParameters::rotation. For an invalid view the
// output is left untouched.
int standard_view_rows(int view, double rows[9]) {
    if (view < 1 || view > 6) return 0;
    std::memcpy(rows, kStandardRows[view - 1], sizeof kStandardRows[0]);
    return 1;
}

void set_requested_view(int view, int isometric_number) {
    g_state.requested_view = view;
    if (view == kViewIsometric) g_state.isometric_number = isometric_number;
}

// Both mode pointers are always read, but a value only in mode 1 and a point only in mode 3. Each
// plane is reset first, so nothing of an earlier setting survives, and any other mode counts as
// not set.
void set_view_depth_planes(const int *mode1, const double *value1, const double point1[3], const int *mode2,
                           const double *value2, const double point2[3]) {
    const int *modes[2] = {mode1, mode2};
    const double *values[2] = {value1, value2};
    const double *points[2] = {point1, point2};
    for (int i = 0; i < 2; ++i) {
        DepthPlane &p = g_state.planes[i];
        p = DepthPlane();
        p.mode = (*modes[i] == 1 || *modes[i] == 3) ? *modes[i] : 0;
        if (p.mode == 1) p.value = *values[i];
        if (p.mode == 3) std::memcpy(p.point, points[i], sizeof p.point);
    }
}

// Stored without ordering the corners; setup_standard_view takes maximum minus minimum as the
// window size.
void set_view_model_box(const double minimum[3], const double maximum[3]) {
    std::memcpy(g_state.box_min, minimum, sizeof g_state.box_min);
    std::memcpy(g_state.box_max, maximum, sizeof g_state.box_max);
}

void set_view_work_plane(const double origin[3], const double axis1[3], const double axis2[3]) {
    std::memcpy(g_state.plane_origin, origin, sizeof g_state.plane_origin);
    std::memcpy(g_state.plane_axes, axis1, 3 * sizeof(double));
    std::memcpy(g_state.plane_axes + 3, axis2, 3 * sizeof(double));
}

}  // extern "C"
