// The services that the model's geometry, polygon, selection and
// measurement routines take from layers above the model database: the
// command language's variables, the sweep of the solid commands, the solid
// modeller, the shape layer, the item drawing and text measuring, the face
// triangulation and the display. Each
// layer fills its entries when it starts. An entry still empty means the
// service is not there: the routine that needs it fails as its caller
// expects (a status, a 0 result, an "(E) " line), never with a success.
#pragma once
#include <string>
#include <vector>

struct ItemRecord;
struct PlacedMeasures;

// A NURBS patch of a face: the full knot vectors, degrees, the poles
// (rows along u, columns along v, three doubles each, row by row) and the
// trimming loop in (u, v), counter-clockwise (none: the whole patch).
struct SurfacePatch {
    std::vector<double> u_knots, v_knots;
    int u_degree = 0, v_degree = 0, rows = 0, columns = 0;
    std::vector<double> poles, trim;
};

struct ModelServiceHooks {
    // --- command-language variables
    // Stores a number in the numeric variable of the name (length bytes):
    // index 1 or more an element of a numeric array, else the variable. 0
    // done, otherwise the variable store's status.
    int (*store_number)(const char *name, int length, int index, double value) = nullptr;
    // Stores a point likewise in a point variable or point-array element.
    int (*store_point)(const char *name, int length, int index, const double point[3]) = nullptr;
    // The numbered point P<number> (other_kind: the other kind of point
    // variable); 1 when defined, with the point.
    int (*numbered_point)(int number, int other_kind, double point[3]) = nullptr;
    // Element index of the point array of the name; 1 when defined.
    int (*point_element)(const char *name, int length, int index, double point[3]) = nullptr;
    // The name of numbered numeric variable n (X, Y, Z, V1 ...), zero-ended;
    // its length.
    int (*numbered_number_name)(int n, char name[16]) = nullptr;
    // Stores a text in the string variable of the name (index 1 or more: an
    // element of a string array); 0 done.
    int (*store_text)(const char *name, int length, int index, const char *text, int text_length) = nullptr;
    // Refreshes the markers of the point variables on the screen (mode 1:
    // all of them).
    void (*display_point_variables)(int mode) = nullptr;
    // The cursor point: 1 with the point when one is set; setting it.
    int (*cursor_point)(double point[3]) = nullptr;
    void (*set_cursor_point)(const double point[3]) = nullptr;
    // The edit of an item that a next-hit search met: the item, the index
    // of the hit segment of a vector series, the two ordered points (the
    // second the continuation), the pen and layer, the edit mode (-1, 0, 1,
    // 10) and the two edit flags. Its status, 0 done.
    int (*vecser_edit)(int id, int segment, const double first[3], const double second[3], int pen, int layer,
                       int edit_mode, int flag1, int flag2) = nullptr;

    // --- units: the model's unit and the current unit as four-byte unit
    // words ("MM  "); 1 when known.
    int (*unit_words)(int *model_unit, int *current_unit) = nullptr;

    // --- solid modeller
    // Starts the face and edge exploration of a solid under a placement
    // (scale factors, axis matrix row by row, origin); 1 done.
    int (*explore_start)(int solid_id, const double scale[3], const double axes[9], const double origin[3]) = nullptr;

    // --- shape layer (shape ids of items 20, 23-26)
    int (*shape_exists)(int shape_id) = nullptr;
    // The control net of a surface shape: u * v points, row by row; 1 done.
    int (*surface_control_net)(int shape_id, int *u, int *v, std::vector<double> *points) = nullptr;
    // The points of a curve shape; 1 done.
    int (*curve_points)(int shape_id, std::vector<double> *points) = nullptr;
    // The points the shape's edges give, edge after edge (sampled along
    // curves, the vertices of straight edges); 1 done.
    int (*edge_points)(int shape_id, std::vector<double> *points) = nullptr;
    // The same points kept apart per edge: one list of points (three
    // doubles each) for every edge curve; 1 done.
    int (*edge_curves)(int shape_id, std::vector<std::vector<double>> *edges) = nullptr;
    // The triangles of the shape's faces: three corners (nine doubles) and
    // their three normals (nine doubles) for every triangle; 1 done.
    int (*face_triangles)(int shape_id, std::vector<double> *corners, std::vector<double> *normals) = nullptr;
    // The lines of constant parameter of the shape's faces while the shape
    // layer draws them (SET cpar=on; none otherwise), at the tolerance
    // given: one list of points for every line; 1 done.
    int (*parameter_lines)(int shape_id, double tolerance, std::vector<std::vector<double>> *lines) = nullptr;
    // The shape layer's NURBS display settings read again (each pass of
    // the renderer), and whether its surfaces are drawn as their triangles
    // (1) or as NURBS patches (0).
    void (*nurbs_settings_read)() = nullptr;
    int (*nurbs_faceted)() = nullptr;
    // The faces of a shape as non-rational NURBS patches (with the outer
    // trimming loop while the layer trims); 0 when a face is no such patch
    // (rational, too many poles): its triangles are drawn instead.
    int (*surface_patches)(int shape_id, std::vector<SurfacePatch> *patches) = nullptr;
    // The area, volume, length and mass properties of a placed shape-layer
    // item in the unit given (the model unit's factor); 1 done.
    int (*placed_measures)(const ItemRecord *item, double unit, PlacedMeasures *measures) = nullptr;

    // --- item drawing and texts
    // The item being drawn now, null when none.
    ItemRecord *(*item_being_drawn)() = nullptr;
    // The view scale (0 while there is none), the unit factor of text
    // heights and the vertical extent of the window in model units.
    double (*view_scale)() = nullptr;
    double (*text_unit_factor)() = nullptr;
    double (*window_height)() = nullptr;
    // A text's lines expanded for measuring and drawing: line k takes
    // |line_lengths[k]| bytes of text, a negative length flagging a line
    // whose "#" placeholders take the value text; the expanded lines come
    // back one after another with their (positive) lengths, with the number
    // of display lines and the widest line.
    void (*expand_text_variables)(int line_count, const int *line_lengths, const char *text, const char *value,
                                  int value_length, int *out_count, std::vector<int> *out_lengths,
                                  std::string *out_text, int *display_lines, int *widest) = nullptr;
    // Width and height of a text of lines in a font at a height and width
    // height; 1 done.
    int (*text_box_size)(const std::vector<const char *> &lines, const std::vector<int> &lengths, int font,
                         double height, double width_height, double *width, double *box_height,
                         double *line_spacing) = nullptr;
    // Where the drawing puts the character cells of a text block of n
    // lines, the longest of `longest` characters, with justification j,
    // angle (radians), placement code (frame, underline), height h and
    // character advance c: the ranges along the base line and along up
    // of the angle, relative to the reference (a block the drawing turns
    // to read upright included).
    void (*text_frame)(int j, double angle, int placement, double h, double c, int n, int longest, double *along0,
                       double *along1, double *across0, double *across1) = nullptr;

    // --- dimensions: moves the third point of a dimension 0.01 off the line
    // of the first two when the three are collinear (an arc can be laid
    // through them); the plane is that of the current view.
    void (*offset_third_point)(const double p1[3], const double p2[3], double p3[3]) = nullptr;

    // --- item construction: the polygon punch between two items (operation
    // 1 joins them into a new surface); 1 done.
    int (*polygon_punch)(int first_id, int second_id, int operation) = nullptr;

    // --- face triangulation: the passes over a segment table filled by
    // contour_edges_build (n segments): random order, trapezoidation,
    // monotone polygons, triangulation into triangles (3 ints each). The
    // result of the last pass.
    int (*triangulate_segments)(int n, int (*triangles)[3]) = nullptr;

    // --- swept solids of the control-point sweep (see polygon_sweep.h)
    int (*sweep_build)(int count, const double *points, const int *flags, const double profile[6], double twist,
                       int segments, int *solid_id) = nullptr;
    // Self-intersection test of a solid; 1 when it is free of clashes.
    int (*solid_self_check)(int solid_id) = nullptr;
    // Releases a solid; takes a solid's box (minimum then maximum corner).
    void (*solid_kill)(int solid_id) = nullptr;
    int (*solid_box)(int solid_id, double box[6]) = nullptr;
    // Shows a new item (the model's display).
    void (*show_item)(int id) = nullptr;

    // --- the display
    // True while primitives go to the OpenGL renderer and display lists must
    // be dropped after a change (automatic display off or no OpenGL window).
    int (*display_lists_stale)() = nullptr;
    // The current view: a model point into view axes (x across, y the depth
    // along the line of sight, z up), and the window coordinates of a
    // view-axes point (divided for perspective).
    void (*world_to_view)(const double p[3], double out[3]) = nullptr;
    void (*view_xy)(const double v[3], double *x, double *vertical) = nullptr;

    // --- the polygon region of the partition statements: 1 when a model
    // point lies inside it; 1 when the segment ab (with line set: the whole
    // line through a along the unit direction b) has an end inside it or
    // crosses its outline.
    int (*polygon_region_point)(const double p[3]) = nullptr;
    int (*polygon_region_segment)(const double a[3], const double b[3], int line) = nullptr;
};

ModelServiceHooks &model_service_hooks();

// Prints message (16, 270) with the name of the missing service (nothing
// while messages are suppressed); for the routines above when an entry is
// empty.
void service_missing(const char *what);
