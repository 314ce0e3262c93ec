// ViewParameters: the current view. A model point p becomes the view point
// v = R (p - origin); in view axes x runs to the right, y is the depth away
// from the viewer and z runs upward. The window coordinates of a view point
// are (v.x, v.z), in a 3D view (v.x f, v.z f) with f = |projection distance
// / v.y| (a point with |v.y| <= 1e-5 maps to (0, 0)). Every viewport keeps a
// copy of the block; ViewState holds what lies beside it: the requested
// view, the view kind, the 3D and rotated flags, the model box, the depth
// planes of the standard views and the work plane.
#pragma once

struct ViewParameters {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;  // window limits (model units)
    double mapped_xmin = 0.0, mapped_xmax = 0.0, mapped_ymin = 0.0, mapped_ymax = 0.0;
    double near_depth = 0.0;     // depth of the nearest part of the model
    double depth_extent = 0.0;   // distance to the farthest part along the view direction
    double rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // R stored by columns
    double origin[3] = {0, 0, 0};
    double pixel_aspect = 1.0;   // page height / page width (single precision)
    double far_value = 1e20;     // far value of a 3D view; 1e20 when not set
    double focus[3] = {0, 0, 0};
    double view_distance = 0.0;  // the distance focus_on_box falls back to
    double minimum_distance = 0.0;  // the view commands bring the eye no closer to the focus
    double near_offset = 0.0;    // near offset of a 3D view
    double projection_distance = 0.0;
    double direction[3] = {0, 1, 0};  // view direction
    double eye[3] = {0, 0, 0};
    double window_width = 0.0;   // window width of a 3D view at the projection distance
    double view_angle = 1.0471975511965976;  // radians (60 degrees)
    double units_per_pixel = 1.0, pixels_per_unit = 1.0;
    double plot_scale = 0.0;     // drawing scale
    double units_factor = 1.0;   // millimetres expressed in model units (1 in a 3D view)
    double edge_tolerance = 0.0; // 0.51 x stroke step x units per pixel
    double previous_pixels_per_unit = 1.0;  // kept for the zoom of raster images
};

// Requested views of the orthographic view command.
enum RequestedView {
    kViewIsometric = 7,       // with the isometric number 1..4 beside it
    kViewDirection = 8,       // 8 and above: along the view direction
    kViewWorkPlane = 999,
};

// A depth plane of the standard views: mode 0 not set, 1 a value, 3 a point
// whose depth coordinate counts.
struct DepthPlane {
    int mode = 0;
    double value = 0.0;
    double point[3] = {0, 0, 0};
};

struct ViewState {
    int requested_view = 6;   // 1..6 standard, 7 isometric, 8+ direction, 999 work plane
    int isometric_number = 1; // 1..4
    int view_kind = 6;        // 1..6 standard, 7..10 isometric, 11 direction
    int is_3d = 0;            // set by set_view_from_eye, cleared by setup_view_projection
    int rotated = 0;          // R is a general matrix
    double box_max[3] = {0, 0, 0};  // model box of the view commands
    double box_min[3] = {0, 0, 0};
    DepthPlane planes[2];     // the two optional depth planes of the standard views
    int ortho_layout = 0;     // several orthographic views share the page
    double plane_axes[6] = {1, 0, 0, 0, 1, 0};  // the work plane's first and second axis
    double plane_origin[3] = {0, 0, 0};
    char units[5] = "MM";     // the model's unit code
    double stroke_step = 0.0; // stroke step of line styles, scales the edge tolerance
};

ViewParameters &view_parameters();
ViewState &view_state();
