// The item nodes: surfaces, extruded and irregular solids, vector series,
// arcs and annotations of the current item, each a Separator group with
// its material.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kernel/geometry/constants.h"
#include "plugins/vrml/vpi/vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// Buffers for n points, filled by the VPI queries through raw pointers. The coordinates lie flat
// as x, y, z and are viewed as rows of three. The vectors must not be resized while a record
// points into them. A negative n gives empty buffers.
struct Polygon {
    std::vector<double> points;
    std::vector<int> colours, dashes, thicknesses;
    explicit Polygon(int n)
        : points(3 * size_t(n > 0 ? n : 0)), colours(size_t(n > 0 ? n : 0)), dashes(colours.size()),
          thicknesses(colours.size()) {}
    double (*xyz())[3] { return reinterpret_cast<double(*)[3]>(points.data()); }
    const double (*cxyz() const)[3] { return reinterpret_cast<const double(*)[3]>(points.data()); }
};

// Asks for the point count of the current item before its query, because the caller has to supply
// buffers of the right size. A negative answer counts as zero.
int point_count() {
    const int code = 3;
    int n = 0;
    VPI_inqInfNum(&code, &n);
    return n > 0 ? n : 0;
}

// The colour of the submodel being expanded: it replaces the colour of
// each of its items (0: the items keep their own).
int &colour_override() {
    static int colour = 0;
    return colour;
}

void write_face(const Polygon &p) {
    vrml_write_face_geometry(int(p.colours.size()), p.cxyz(), p.colours.data(), p.dashes.data(),
                             p.thicknesses.data());
}

// The side faces between two polygons of n points: a, b, b + 1, a + 1.
void write_sides(const double (*a)[3], const double (*b)[3], int n) {
    const int colours[4] = {1, 1, 1, 1}, zeros[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        // The last side wraps round to the first point: with n = 4, i = 3 gives j = 0. Without
        // this the shell would stay open along one edge.
        const int j = (i + 1) % n;
        const double quad[4][3] = {{a[i][0], a[i][1], a[i][2]},
                                   {b[i][0], b[i][1], b[i][2]},
                                   {b[j][0], b[j][1], b[j][2]},
                                   {a[j][0], a[j][1], a[j][2]}};
        vrml_write_face_geometry(4, quad, colours, zeros, zeros);
    }
}

}  // namespace

// Opens the group and writes its material. A nonzero submodel colour wins over the item's own.
// Each call needs a matching vrml_end_node, or the braces of the file no longer balance; kind
// appears only in the trailing remarks.
void vrml_begin_node(const char *kind, int colour) {
    MaterialValues m;
    vrml_material_values(colour_override() ? colour_override() : colour, &m);
    vrml_line("Separator {\t\t# Start of %s node", kind);
    vrml_write_material(m);
}

void vrml_end_node(const char *kind) { vrml_line("}\t\t\t# End of %s node ", kind); }

// Sizes the buffers, queries into them and only then opens the group, so an empty or unreadable
// face leaves no half-written node. The other nodes with points follow the same order.
void vrml_face_node() {
    const int n = point_count();
    Polygon p(n);
    VpiFaceRecord r{};
    r.vertices = p.xyz();
    r.colours = p.colours.data();
    r.dashes = p.dashes.data();
    r.thicknesses = p.thicknesses.data();
    if (!n || !VPI_queryFace(&r)) return;
    vrml_begin_node("FACE", r.colour);
    write_face(p);
    vrml_end_node("FACE");
}

void vrml_solid_node() {
    const int n = point_count();
    Polygon base(n);
    VpiSolidRecord r{};
    r.vertices = base.xyz();
    r.colours = base.colours.data();
    r.dashes = base.dashes.data();
    r.thicknesses = base.thicknesses.data();
    if (!n || !VPI_querySolid(&r)) return;
    // The copy gives the top the base's colours, dashes and thicknesses; its points are then
    // overwritten by the base points moved along the direction by the height.
    Polygon top = base;
    for (int i = 0; i < n; ++i) VPI_moveAlongDircos(base.xyz()[i], top.xyz()[i], r.direction, &r.height);
    vrml_begin_node("SOLID", r.colour);
    // From here to vrml_solid_end, vrml_write_face_geometry hands its faces to the solid instead
    // of writing them one by one, so the two calls must stay paired around base, sides and top.
    vrml_solid_begin();
    write_face(base);
    write_sides(base.cxyz(), top.cxyz(), n);
    write_face(top);
    vrml_solid_end();
    vrml_end_node("SOLID");
}

// Both ends are read from the item with the same point count, which lets write_sides join point i
// of the bottom to point i of the top.
void vrml_irregular_node() {
    const int n = point_count();
    Polygon bottom(n), top(n);
    VpiIrregularRecord r{};
    r.bottom = bottom.xyz();
    r.bottom_colours = bottom.colours.data();
    r.bottom_dashes = bottom.dashes.data();
    r.bottom_thicknesses = bottom.thicknesses.data();
    r.top = top.xyz();
    r.top_colours = top.colours.data();
    r.top_dashes = top.dashes.data();
    r.top_thicknesses = top.thicknesses.data();
    if (!n || !VPI_queryIrregular(&r)) return;
    vrml_begin_node("IRREGULAR SOLID", r.colour);
    vrml_solid_begin();
    write_face(bottom);
    write_sides(bottom.cxyz(), top.cxyz(), n);
    write_face(top);
    vrml_solid_end();
    vrml_end_node("IRREGULAR SOLID");
}

void vrml_line_node() {
    const int n = point_count();
    Polygon p(n);
    VpiLineRecord r{};
    r.points = p.xyz();
    r.colours = p.colours.data();
    r.dashes = p.dashes.data();
    r.thicknesses = p.thicknesses.data();
    if (!n || !VPI_queryLine(&r)) return;
    // The colour of a vector series is that of its second point.
    vrml_begin_node("LINE", n >= 2 ? p.colours[1] : p.colours[0]);
    // Scales the points of p in place, which is harmless as p is local and not read again.
    vrml_write_polyline(n, p.xyz());
    vrml_end_node("LINE");
}

// Approximates the arc by k chords, giving k + 1 points in model units. The start direction and
// its perpendicular q span the plane of the arc, and each point is the centre plus radius * cos(t)
// along start and radius * sin(t) along q.
void vrml_arc_points(const double centre[3], const double start[3], const double normal[3], double radius,
                     double angle, std::vector<double> *points) {
    int segments_per_circle = 0;
    VPI_getApproximation(&segments_per_circle);
    const double degrees = angle / kTableRadiansPerDegree;
    // The chord count is the arc's share of a full circle, from whole degrees and rounded down.
    // With 36 segments per circle, 95.5 degrees gives 95 / 360 * 36 = 9.5, so 9 chords.
    int k = int(double(int(std::fabs(degrees))) / 360.0 * segments_per_circle);
    if (k < 1) k = 1;  // an arc shorter than one segment still gets one
    // Uses the unrounded, signed angle, so the last point falls on the true end of the arc and a
    // negative angle turns the other way.
    const double step = degrees / k;
    double q[3];
    VPI_vectorProduct(normal, start, q);
    points->assign(3 * size_t(k + 1), 0.0);
    VPI_moveAlongDircos(centre, points->data(), start, &radius);
    for (int j = 1; j <= k; ++j) {
        const double t = step * j * kTableRadiansPerDegree;
        const double s1 = radius * std::cos(t), s2 = radius * std::sin(t);
        VPI_moveAlongTwoDirections(centre, points->data() + 3 * j, start, &s1, q, &s2);
    }
}

void vrml_arc_node() {
    VpiArcRecord r{};
    if (!VPI_queryArc(&r)) return;
    std::vector<double> points;
    vrml_arc_points(r.centre, r.start_dir, r.normal, r.radius, r.angle, &points);
    vrml_begin_node("ARC", r.colour);
    vrml_write_polyline(int(points.size() / 3), reinterpret_cast<double(*)[3]>(points.data()));
    vrml_end_node("ARC");
}

// Codes 0, 4 and 8 are centred, 2, 6 and 10 are right; odd codes and those outside 0 to 10 fall
// back to left.
const char *vrml_justification(int code) {
    if (code >= 0 && code <= 10) {
        if (code % 4 == 0) return "CENTER";
        if (code % 4 == 2) return "RIGHT";
    }
    return "LEFT";
}

void vrml_annotation_node() {
    const int code = 20;
    int lines = 0;
    VPI_inqInfNum(&code, &lines);
    if (lines < 0) lines = 0;
    // One entry more than the line count, so the buffers handed to the query are never empty, even
    // for zero lines.
    std::vector<int> lengths(size_t(lines) + 1, 0);
    std::vector<char> text(size_t(lines + 1) * kVpiTextLine, 0);
    VpiAnnotationRecord r{};
    r.lines = lines;
    r.line_lengths = lengths.data();
    r.text = text.data();
    if (!VPI_queryAnnotation(&r)) return;
    std::string joined;
    // Each line starts at a fixed stride of kVpiTextLine characters, and its length, taken without
    // sign, tells how many are used. The lines are joined with nothing between them.
    for (int k = 0; k < r.lines; ++k) joined.append(text.data() + size_t(k) * kVpiTextLine, size_t(std::abs(lengths[size_t(k)])));
    // vrml_write_translation writes its values as they are, so the position is scaled here.
    const double f = vrml_unit_factor();
    const double at[3] = {r.position[0] * f, r.position[1] * f, r.position[2] * f};
    vrml_begin_node("Annotation", r.colour);
    vrml_write_translation(at);
    vrml_write_text(joined, 1.0, vrml_justification(r.justification), r.height * r.aspect);
    vrml_end_node("Annotation");
}

// Writes the items of the current submodel as nodes of their own, next to those of the model.
// VPI_endSubmodel is called on both paths, also when the submodel could not be begun.
void vrml_submodel_items() {
    int colour = 0;
    if (!VPI_beginSubmodel(&colour)) {
        VPI_endSubmodel();
        return;
    }
    colour_override() = colour;
    int type = 0;
    void *item = nullptr;
    while (VPI_nextSubmodelItem(&item, &type)) {
        switch (type < 0 ? -type : type) {
            case 1: vrml_face_node(); break;
            case 2: vrml_solid_node(); break;
            case 3: vrml_line_node(); break;
            case 4: case 5: case 6: case 7: case 8: case 9: vrml_meshed_pipe_node(item, type, true); break;
            case 11: vrml_arc_node(); break;
            case 13: vrml_irregular_node(); break;
            case 14: vrml_ufo_node(); break;
            case 15: vrml_annotation_node(); break;
            default: break;  // a submodel nested too deep, bodies and the rest give no node
        }
    }
    // Must be cleared before returning to the main traversal, or the items after this submodel
    // would take its colour as well.
    colour_override() = 0;
    VPI_endSubmodel();
}
