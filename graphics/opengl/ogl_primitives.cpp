// OpenGL primitives of the renderer: vectors, points, polygons, the
// tessellator, NURBS curves and surfaces, cones, discs and spheres.
#include "graphics/opengl/ogl_primitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"

namespace {

// Cosine of 45 degrees: the weight of the middle control point of a quarter circle in rational
// quadratic form.
const double kHalfRoot2 = 0.7071067811865476;
// Knots of a circle made of four quadratic quarters: nine control points plus order 3 make twelve.
// The double knots at 0.25, 0.5 and 0.75 are the joints between quarters, so the first count + 3
// knots also serve an arc of 3, 5 or 7 points, which is how OGL_arcCurve uses them.
const float kCircleKnots[12] = {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1};
// Knots of a straight segment: two control points of order 2.
const float kLinearKnots[4] = {0, 0, 1, 1};

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
// Unit vector in place; false when its squared length is below 1e-11.
bool unit(double v[3]) {
    const double l2 = dot(v, v);
    if (l2 < 1e-11) return false;
    const double l = std::sqrt(l2);
    for (int i = 0; i < 3; ++i) v[i] /= l;
    return true;
}

// OpenGL raises an error for a width of zero or less, so such widths become 1.
void line_width(int width) { glLineWidth(float(width > 0 ? width : 1)); }

// A NURBS renderer for one primitive.
struct Nurbs {
    GLUnurbs *renderer = gluNewNurbsRenderer();
    Nurbs(double tolerance, bool curve, bool filled) {
        if (!renderer) return;
        if (curve) {
            // For curves the tolerance is the longest edge in pixels; for surfaces, below, it is
            // the greatest distance in pixels between the facets and the true surface.
            gluNurbsProperty(renderer, GLU_SAMPLING_METHOD, GLU_PATH_LENGTH);
            gluNurbsProperty(renderer, GLU_SAMPLING_TOLERANCE, float(tolerance));
        } else {
            gluNurbsProperty(renderer, GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
            gluNurbsProperty(renderer, GLU_PARAMETRIC_TOLERANCE, float(tolerance));
            const float mode = filled ? GLU_FILL
                                      : (ogl_state().nurbs_outline_patch ? GLU_OUTLINE_PATCH : GLU_OUTLINE_POLYGON);
            gluNurbsProperty(renderer, GLU_DISPLAY_MODE, mode);
        }
    }
    ~Nurbs() {
        if (renderer) gluDeleteNurbsRenderer(renderer);
    }
    // A copy would delete the same renderer twice.
    Nurbs(const Nurbs &) = delete;
    Nurbs &operator=(const Nurbs &) = delete;
};

// Colour of a surface primitive: the pen's vector colour in the outline
// pass or without fill and material, else the material or the fill colour.
bool surface_colour(int pen, int fill, int material) {
    const OglState &s = ogl_state();
    if (s.outline_pass || (fill == 0 && material == 0)) {
        OGL_setPenColour(pen);
        return false;
    }
    if (material != 0)
        OGL_setMaterial(material);
    else
        OGL_setFillColour(fill);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    return true;
}

// The vertex store of the polygon being tessellated: position (times N)
// and normal per vertex; its capacity never changes, so the tessellator's
// pointers into it stay valid.
struct TessStore {
    GLUtesselator *tess = nullptr;
    std::vector<double> vertices;      // 6 doubles a vertex
    // A deque, since adding to its end moves no element, and GLU holds pointers to these vertices
    // until the polygon ends.
    std::deque<std::vector<double>> combined;  // vertices the tessellator made
    // Set once a contour has been left out, so that the error line appears once per polygon.
    int refused = 0;
};
// The combine callback is registered without user data and reaches its storage through this one
// object, so only one polygon can be in tessellation at a time.
TessStore g_tess;

void GLAPIENTRY tess_begin(GLenum type) { ogl_begin(type); }
void GLAPIENTRY tess_end() { ogl_end(); }
// With an edge-flag callback the tessellator gives plain triangles and
// marks which of their edges lie on the face's own outline, so that an
// outline drawn with the polygons in line mode shows the face's edges and
// not the diagonals of its triangles.
void GLAPIENTRY tess_edge_flag(GLboolean on_outline) { glEdgeFlag(on_outline); }
void GLAPIENTRY tess_vertex(void *data) {
    const double *v = static_cast<const double *>(data);
    // The normal goes first because glVertex takes the normal that is current at that moment. The
    // position was already multiplied by N in OGL_tessContour, so it goes straight to OpenGL.
    glNormal3dv(v + 3);
    glVertex3dv(v);
}
// A new vertex where edges cross: its position, and the normal of the
// nearest-weighted source vertex so that lighting stays continuous.
void GLAPIENTRY tess_combine(GLdouble coords[3], void *data[4], GLfloat weight[4], void **out) {
    // The position is already in scaled units, as it comes from scaled vertices. The normal 0, 0,
    // 1 stays only if there is no source vertex to copy from.
    std::vector<double> v = {coords[0], coords[1], coords[2], 0, 0, 1};
    int best = 0;
    // Weights of 0.2, 0.5, 0.3 and 0 choose source 1. Unused sources are null and are passed over.
    for (int i = 1; i < 4; ++i)
        if (data[i] && weight[i] > weight[best]) best = i;
    if (data[best]) {
        const double *n = static_cast<const double *>(data[best]) + 3;
        v[3] = n[0];
        v[4] = n[1];
        v[5] = n[2];
    }
    g_tess.combined.push_back(v);
    *out = g_tess.combined.back().data();
}
void GLAPIENTRY tess_error(GLenum error) {
    vel_printf("(E) Tesselation error: %s\n", reinterpret_cast<const char *>(gluErrorString(error)));
}

}  // namespace

// Each pair of neighbouring points becomes a separate segment: three points give two lines and
// four vertices, and fewer than two points give none.
void OGL_drawVector(const double (*points)[3], int count, int pen, int width) {
    if (ogl_state().debug_gl) vel_printf("Drawing a vector...\n");
    OGL_setPenColour(pen);
    line_width(width);
    ogl_begin(GL_LINES);
    for (int i = 0; i + 1 < count; ++i) {
        ogl_vertex(points[i]);
        ogl_vertex(points[i + 1]);
    }
    ogl_end();
    // glFlush is not stored in a display list; it runs at once even while a list is being
    // compiled.
    glFlush();
}

void OGL_drawDashedVector(const double (*points)[3], int count, int pen, int dash_factor, int width) {
    if (ogl_state().debug_gl) vel_printf("Drawing a dashed vector...\n");
    glEnable(GL_LINE_STIPPLE);
    // Each bit of the pattern covers 4 * dash_factor pixels, so a factor of 1 draws four pixels
    // and skips four. OpenGL limits the repeat to 1 to 256, so factors above 64 look the same.
    // Because OGL_drawVector sends separate GL_LINES segments, the pattern starts afresh at each
    // point of the polyline.
    glLineStipple(4 * dash_factor, 0x5555);
    OGL_drawVector(points, count, pen, width);
    glDisable(GL_LINE_STIPPLE);
}

void OGL_drawPoint(const double point[3], int pen) {
    // The size cannot be changed between begin and end, so it is set before the block opens.
    glPointSize(10);
    ogl_begin(GL_POINTS);
    OGL_setPenColour(pen);
    ogl_vertex(point);
    ogl_end();
    glFlush();
}

void OGL_drawPolygon(const double (*points)[3], int count, const double (*normals)[3], int pen, int fill,
                     int material) {
    if (ogl_state().debug_gl) vel_printf("Polygon creation\n");
    // A single -1 among the three is enough to skip the call and keep the rendering state that is
    // current.
    if (pen != -1 && fill != -1 && material != -1) setPolygonRendering(pen, fill, material);
    glLineWidth(1);
    // GL_POLYGON is only defined for convex outlines; concave ones or ones with holes go through
    // the tessellation functions. With fewer than three points the triangle block draws nothing.
    ogl_begin(count < 4 ? GL_TRIANGLES : GL_POLYGON);
    for (int i = 0; i < count; ++i) {
        glNormal3dv(normals[i]);
        ogl_vertex(points[i]);
    }
    ogl_end();
    glFlush();
}

// Opens and closes no block itself: the caller must have a GL_TRIANGLES block open, and OpenGL
// forms a triangle from each three vertices in turn, across calls as well.
void OGL_drawTriangleVertices(const double (*points)[3], int count, const double (*normals)[3]) {
    if (ogl_state().debug_gl) vel_printf("Triangle creation\n");
    for (int i = 0; i < count; ++i) {
        glNormal3dv(normals[i]);
        ogl_vertex(points[i]);
    }
}

// Opens the GLU polygon that OGL_endTessellation closes; the contours must come between the two.
// If GLU gives no tessellator, the contour calls return at once and the end call only clears up.
void OGL_beginTessellation() {
    g_tess.vertices.clear();
    // The whole room is taken before the first contour, 4095 * 6 = 24570 doubles, because a later
    // reallocation would invalidate the vertex pointers GLU already holds.
    g_tess.vertices.reserve(size_t(kTessVertices) * 6);
    g_tess.combined.clear();
    g_tess.refused = 0;
    g_tess.tess = gluNewTess();
    if (!g_tess.tess) return;
    // GLU declares callbacks as functions without arguments, whatever they really take, hence the
    // casts.
    gluTessCallback(g_tess.tess, GLU_TESS_BEGIN, reinterpret_cast<void(GLAPIENTRY *)()>(tess_begin));
    gluTessCallback(g_tess.tess, GLU_TESS_END, reinterpret_cast<void(GLAPIENTRY *)()>(tess_end));
    gluTessCallback(g_tess.tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<void(GLAPIENTRY *)()>(tess_edge_flag));
    gluTessCallback(g_tess.tess, GLU_TESS_VERTEX, reinterpret_cast<void(GLAPIENTRY *)()>(tess_vertex));
    gluTessCallback(g_tess.tess, GLU_TESS_COMBINE, reinterpret_cast<void(GLAPIENTRY *)()>(tess_combine));
    gluTessCallback(g_tess.tess, GLU_TESS_ERROR, reinterpret_cast<void(GLAPIENTRY *)()>(tess_error));
    // With the odd rule a contour inside another cuts a hole whichever way round it runs, so
    // callers need not orient their contours.
    gluTessProperty(g_tess.tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessBeginPolygon(g_tess.tess, nullptr);
}

void OGL_tessContour(const double (*points)[3], int count, const double (*normals)[3], int pen, int fill,
                     int material) {
    if (!g_tess.tess || count <= 0) return;
    if (ogl_state().debug_gl) vel_printf("Tessel creation\n");
    const size_t used = g_tess.vertices.size() / 6;
    // With 4000 vertices stored, a contour of 95 still fits and one of 96 does not. A refused
    // contour adds nothing, so a smaller one after it can still be accepted.
    if (used + size_t(count) > size_t(kTessVertices)) {
        // The store is fixed: a contour that does not fit is left out.
        if (!g_tess.refused)
            vel_printf("(E) Polygon of more than %d vertices: contour left out\n", kTessVertices);
        g_tess.refused = 1;
        return;
    }
    for (int i = 0; i < count; ++i)
        g_tess.vertices.insert(g_tess.vertices.end(), {ogl_n(points[i][0]), ogl_n(points[i][1]), ogl_n(points[i][2]),
                                                       normals[i][0], normals[i][1], normals[i][2]});
    // The triangles are drawn only when the polygon ends, so the state set here is not per
    // contour: what the last contour leaves applies to the whole polygon.
    if (pen != -1 && fill != -1 && material != -1) setPolygonRendering(pen, fill, material);
    glLineWidth(1);
    gluTessBeginContour(g_tess.tess);
    for (size_t i = used; i < used + size_t(count); ++i) {
        double *v = &g_tess.vertices[i * 6];
        // The first pointer gives GLU the position, the second is the data it hands back to
        // tess_vertex, which reads the normal three doubles further on.
        gluTessVertex(g_tess.tess, v, v);
    }
    gluTessEndContour(g_tess.tess);
}

void OGL_endTessellation() {
    if (g_tess.tess) {
        // Triangulation takes place in this call, which runs the callbacks and reads the stored
        // vertices; both stores may therefore be cleared only afterwards.
        gluTessEndPolygon(g_tess.tess);
        gluDeleteTess(g_tess.tess);
        g_tess.tess = nullptr;
    }
    glFlush();
    g_tess.vertices.clear();
    g_tess.combined.clear();
}

// Builds a frame from u, towards the start, and v, a quarter turn ahead of it, and sets control
// points every 45 degrees, followed by a last segment for the remainder. At most three quarters
// plus that segment give nine points, the size of out. The remainder stays near a quarter only for
// angles up to a full turn.
int arc_control_points(const double centre[3], double radius, const double start[3], const double normal[3],
                       double angle, double out[9][4]) {
    double u[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
    double n[3] = {normal[0], normal[1], normal[2]};
    // A negative angle becomes a positive one about the reversed normal, so the steps below handle
    // one direction only.
    if (angle < 0)
        for (double &c : n) c = -c;
    double v[3];
    if (!unit(u) || !unit(n)) return 0;
    cross(n, u, v);
    // Fails when the start direction is parallel to the normal, which leaves no plane for the arc.
    if (!unit(v)) return 0;
    const double alpha = std::fabs(angle);
    // Writes one homogeneous point. A middle point lies where the end tangents meet, at radius / w
    // from the centre; multiplied by its weight that is radius again, so only the centre carries
    // the factor w.
    auto point = [&](int k, double theta, double w) {
        for (int i = 0; i < 3; ++i)
            out[k][i] = w * centre[i] + radius * (u[i] * std::cos(theta) + v[i] * std::sin(theta));
        out[k][3] = w;
    };
    // Angles within 1e-4 of a full turn are closed exactly, so that rounding leaves no gap or
    // sliver.
    if (std::fabs(alpha - 2 * kPi) < 1e-4) {
        for (int k = 0; k < 9; ++k) point(k, k * kPi / 4, (k % 2) ? kHalfRoot2 : 1.0);
        return 9;
    }
    // The limits are 3/2 pi, pi and pi/2, each plus 0.001, so an angle a hair over a whole quarter
    // gets no tiny extra segment. An angle of 2.0 gives one quarter.
    const int quarters = alpha > 4.71338898038469 ? 3 : alpha > 3.142592653589793 ? 2 : alpha > 1.5717963267948964 ? 1 : 0;
    for (int k = 0; k <= 2 * quarters; ++k) point(k, k * kPi / 4, (k % 2) ? kHalfRoot2 : 1.0);
    // For an angle of 2.0, rest is 0.4292 and base 1.5708: the middle point is at 1.7854 with
    // weight 0.977, the end at 2.0, and the count is 5.
    const double rest = alpha - quarters * kPi / 2, base = quarters * kPi / 2;
    point(2 * quarters + 1, base + rest / 2, std::cos(rest / 2));
    point(2 * quarters + 2, alpha, 1.0);
    return 2 * quarters + 3;
}

void OGL_drawArc(const double centre[3], double radius, const double start_direction[3], const double normal[3],
                 double angle, int pen) {
    // Only the direction from the centre to this point is used later, so start_direction need not
    // be a unit vector. A radius of 0 puts the point on the centre and ends in the error line of
    // OGL_arcCurve.
    const double s[3] = {centre[0] + radius * start_direction[0], centre[1] + radius * start_direction[1],
                         centre[2] + radius * start_direction[2]};
    OGL_setPenColour(pen);
    glLineWidth(1);
    OGL_arcCurve(centre, radius, s, normal, angle);
    glFlush();
}

void OGL_arcCurve(const double centre[3], double radius, const double start[3], const double normal[3],
                  double angle) {
    double control[9][4];
    const int count = arc_control_points(centre, radius, start, normal, angle, control);
    if (count == 0) {
        vel_printf("Error in normalisation!\n");
        return;
    }
    // GLU reads floats here. N scales the three coordinates but not the weight; scaling that as
    // well would cancel N out.
    float points[9][4];
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < 4; ++i) points[k][i] = float(i < 3 ? ogl_n(control[k][i]) : control[k][i]);
    float knots[12];
    for (int k = 0; k < count + 3; ++k) knots[k] = kCircleKnots[k];
    Nurbs nurbs(ogl_state().arcs_approx, true, false);
    if (!nurbs.renderer) return;
    // A tolerance of zero or less replaces the pixel sampling that the Nurbs constructor has just
    // set.
    if (ogl_state().arcs_approx <= 0.0) {
        // Edges of the length that splits a full circle into the view's
        // segment count, in model units: the same at every zoom.
        const int segments = std::max(view_block().segment_count, 8);
        // A scaled radius of 100 with 36 segments gives edges of 628.3 / 36 = 17.45.
        const double edge = kTwoPi * ogl_n(radius) / segments;
        gluNurbsProperty(nurbs.renderer, GLU_SAMPLING_METHOD, GLU_OBJECT_PATH_LENGTH);
        gluNurbsProperty(nurbs.renderer, GLU_SAMPLING_TOLERANCE, float(edge > 0.0 ? edge : 1.0));
    }
    gluBeginCurve(nurbs.renderer);
    gluNurbsCurve(nurbs.renderer, count + 3, knots, 4, &points[0][0], 3, GL_MAP1_VERTEX_4);
    gluEndCurve(nurbs.renderer);
}

void OGL_drawNurbsCurve(int knot_count, const double *knots, int point_count, int degree, const double (*points)[3],
                        int pen) {
    // The last test is the NURBS rule: a cubic with 10 control points needs 14 knots. The refusal
    // comes before the pen is set, so it changes no state.
    if (knot_count > kNurbsKnots || point_count > kNurbsControlPoints || degree < 1 || point_count < degree + 1 ||
        knot_count != point_count + degree + 1) {
        vel_printf("(E) NURBS curve not drawn: %d knots and %d control points of degree %d\n", knot_count,
                   point_count, degree);
        return;
    }
    std::vector<float> k(knots, knots + knot_count), p;
    p.reserve(size_t(point_count) * 3);
    for (int i = 0; i < point_count; ++i)
        for (int c = 0; c < 3; ++c) p.push_back(float(ogl_n(points[i][c])));
    OGL_setPenColour(pen);
    Nurbs nurbs(ogl_state().nurbs_approx, true, false);
    if (!nurbs.renderer) return;
    gluBeginCurve(nurbs.renderer);
    // Three coordinates and no weight per point: the curve is not rational. GLU takes the order,
    // which is the degree plus one.
    gluNurbsCurve(nurbs.renderer, knot_count, k.data(), 3, p.data(), degree + 1, GL_MAP1_VERTEX_3);
    gluEndCurve(nurbs.renderer);
    glFlush();
}

void OGL_drawNurbsSurface(const double *u_knots, const double *v_knots, int u_count, int v_count, int u_degree,
                          int v_degree, int rows, int columns, const double (*points)[3], int trim_count,
                          const double (*trim)[2], int fill, int pen, int material) {
    // As for the curve, each direction needs as many knots as control points plus degree plus one:
    // 4 rows of degree 3 need 8 knots in u.
    if (rows < 1 || columns < 1 || u_count != rows + u_degree + 1 || v_count != columns + v_degree + 1) {
        vel_printf("(E) NURBS surface not drawn: %d x %d control points do not fit the knots\n", rows, columns);
        return;
    }
    std::vector<float> uk(u_knots, u_knots + u_count), vk(v_knots, v_knots + v_count), p, t;
    for (int i = 0; i < rows * columns; ++i)
        for (int c = 0; c < 3; ++c) p.push_back(float(ogl_n(points[i][c])));
    for (int i = 0; i < trim_count; ++i) t.insert(t.end(), {float(trim[i][0]), float(trim[i][1])});
    if (pen != -1 && fill != -1 && material != -1) setPolygonRendering(pen, fill, material);
    // Only a fill of 0 gives an outline here; the material does not count, and -1 counts as
    // filled.
    Nurbs nurbs(ogl_state().nurbs_approx, false, fill != 0);
    if (!nurbs.renderer) return;
    gluBeginSurface(nurbs.renderer);
    // Points are stored row by row with the column running fastest, so a step in u skips a whole
    // row: with 5 columns the strides are 15 and 3 floats.
    gluNurbsSurface(nurbs.renderer, u_count, uk.data(), v_count, vk.data(), 3 * columns, 3, p.data(), u_degree + 1,
                    v_degree + 1, GL_MAP2_VERTEX_3);
    // The trim is a polyline in knot parameters, not in model space. GLU needs it closed, the last
    // point equal to the first, and keeps the area on its left, so a counter-clockwise loop keeps
    // its inside. With fewer than two points the whole surface is drawn.
    if (trim_count > 1) {
        gluBeginTrim(nurbs.renderer);
        gluPwlCurve(nurbs.renderer, trim_count, t.data(), 2, GLU_MAP1_TRIM_2);
        gluEndTrim(nurbs.renderer);
    }
    gluEndSurface(nurbs.renderer);
}

// A ruled surface between two circles, both perpendicular to the axis; a radius of 0 makes an
// apex. The ends stay open. The colour is set before the axis is tested, so a null axis draws
// nothing but still changes the state.
void OGL_drawConeSurface(const double centre1[3], const double centre2[3], double radius1, double radius2,
                         const double axis[3], int pen, int fill, int material) {
    const bool filled = surface_colour(pen, fill, material);
    double a[3] = {axis[0], axis[1], axis[2]};
    if (!unit(a)) return;
    const double h = std::sqrt(a[0] * a[0] + a[2] * a[2]);
    double es[3], ec[3];
    // es is perpendicular to the axis and has no y part; ec is the cross product of axis and es.
    // Along the y axis that construction would divide by zero, so the other branch gives a fixed
    // frame with the same handedness for both y directions.
    if (h != 0) {
        es[0] = a[2] / h; es[1] = 0; es[2] = -a[0] / h;
        ec[0] = -a[0] * a[1] / h; ec[1] = h; ec[2] = -a[2] * a[1] / h;
    } else {
        es[0] = -a[1]; es[1] = 0; es[2] = 0;
        ec[0] = 0; ec[1] = 0; ec[2] = 1;
    }
    // Two rows of the nine circle points, interleaved point by point.
    float net[9][2][4];
    for (int k = 0; k < 9; ++k) {
        // Circle points by the same rule as arc_control_points: the radius is left without the
        // weight. Both rows share each weight, which keeps the lines between the circles straight.
        const double theta = k * kPi / 4, w = (k % 2) ? kHalfRoot2 : 1.0;
        for (int row = 0; row < 2; ++row) {
            const double *c = row ? centre2 : centre1;
            const double r = row ? radius2 : radius1;
            for (int i = 0; i < 3; ++i)
                net[k][row][i] = float(ogl_n(w * c[i] + r * (ec[i] * std::cos(theta) + es[i] * std::sin(theta))));
            net[k][row][3] = float(w);
        }
    }
    Nurbs nurbs(ogl_state().nurbs_approx, false, filled);
    if (!nurbs.renderer) return;
    gluBeginSurface(nurbs.renderer);
    // Around the circle the step is 8 floats, two rows of four; from one end to the other it is 4.
    gluNurbsSurface(nurbs.renderer, 12, const_cast<float *>(kCircleKnots), 4, const_cast<float *>(kLinearKnots), 8, 4,
                    &net[0][0][0], 3, 2, GL_MAP2_VERTEX_4);
    gluEndSurface(nurbs.renderer);
    glFlush();
}

// p0 is the centre of the bend; p1 and p2 count only by their directions from it. Coinciding or
// exactly opposite directions define no plane, so nothing is drawn.
void OGL_drawBend(const double p0[3], const double p1[3], const double p2[3], double tube, double bend, int pen,
                  int fill, int material) {
    const bool filled = surface_colour(pen, fill, material);
    double u1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]}, u2[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    if (!unit(u1) || !unit(u2)) return;
    // Rounding can push the product slightly past 1, where acos gives no number, hence the clamp.
    // The angle must be taken here, before u2 is overwritten.
    double theta = std::acos(std::max(-1.0, std::min(1.0, dot(u1, u2)))), d[3];
    cross(u1, u2, d);
    if (!unit(d)) return;
    // u2 becomes the direction in the bend plane at right angles to u1, on the side of p2, so a
    // row's radial direction is a plain cosine and sine sum.
    cross(d, u1, u2);
    if (!unit(u2)) return;
    // The rows along the sweep: angle, radial factor (a middle row lies
    // where the end rows' tangents meet) and weight.
    struct Row {
        double angle, reach, weight;
    };
    Row rows[5];
    int count = 3;
    // One quadratic segment serves up to a quarter turn; beyond it a full quarter and a remainder
    // are used, h being half the remainder. For 120 degrees h is 15 and the rows stand at 0, 45,
    // 90, 105 and 120, the fourth with reach 1.035 and weight 0.966.
    if (theta > kPi / 2 + 0.001) {
        const double h = theta / 2 - kPi / 4;
        rows[0] = {0, 1, 1};
        rows[1] = {kPi / 4, 1 / kHalfRoot2, kHalfRoot2};
        rows[2] = {kPi / 2, 1, 1};
        rows[3] = {kPi / 2 + h, 1 / std::cos(h), std::cos(h)};
        rows[4] = {kPi / 2 + 2 * h, 1, 1};
        count = 5;
    } else {
        theta = std::min(theta, kPi / 2);
        rows[0] = {0, 1, 1};
        rows[1] = {theta / 2, 1 / std::cos(theta / 2), std::cos(theta / 2)};
        rows[2] = {theta, 1, 1};
    }
    // The tube's section is the circle rule's nine points in the plane of
    // the row's radial direction and d, revolved with the rows.
    std::vector<float> net;
    net.reserve(size_t(count) * 36);
    for (int r = 0; r < count; ++r) {
        const Row &row = rows[r];
        double radial[3];
        for (int i = 0; i < 3; ++i) radial[i] = u1[i] * std::cos(row.angle) + u2[i] * std::sin(row.angle);
        for (int k = 0; k < 9; ++k) {
            const double phi = k * kPi / 4, reach = (k % 2) ? 1 / kHalfRoot2 : 1.0, wk = (k % 2) ? kHalfRoot2 : 1.0;
            // With bend 100 and tube 20, k = 0 lies at 120 from the centre, k = 4 at 80, and the
            // corner k = 1 at 120 and 20 up. The row's reach stretches only the radial distance,
            // as height along d does not change in the sweep.
            const double out = row.reach * (bend + tube * reach * std::cos(phi)), up = tube * reach * std::sin(phi);
            const double w = row.weight * wk;
            // Here the reaches already hold the division by the weight, so the whole point is
            // multiplied by w.
            for (int i = 0; i < 3; ++i) net.push_back(float(w * ogl_n(p0[i] + out * radial[i] + up * d[i])));
            net.push_back(float(w));
        }
    }
    static const float kHalfKnots[8] = {0, 0, 0, 0.5f, 0.5f, 1, 1, 1}, kSingleKnots[6] = {0, 0, 0, 1, 1, 1};
    Nurbs nurbs(ogl_state().nurbs_approx, false, filled);
    if (!nurbs.renderer) return;
    gluBeginSurface(nurbs.renderer);
    const bool two = count == 5;
    // The first direction runs round the tube in steps of 4 floats, the second along the sweep in
    // steps of 36, one row of nine points. Five rows need 8 knots and three rows need 6.
    gluNurbsSurface(nurbs.renderer, 12, const_cast<float *>(kCircleKnots), two ? 8 : 6,
                    const_cast<float *>(two ? kHalfKnots : kSingleKnots), 4, 36, net.data(), 3, 3, GL_MAP2_VERTEX_4);
    gluEndSurface(nurbs.renderer);
    glFlush();
}

void OGL_drawDome(const double centre[3], double base_radius, double height_radius, const double axis[3], int no_base,
                  int pen, int fill, int material) {
    bool filled = false;
    // A material goes before a fill, and the pen is used only when both are 0.
    if (material != 0) {
        OGL_setMaterial(material);
        filled = true;
    } else if (fill != 0) {
        OGL_setFillColour(fill);
        filled = true;
    } else {
        OGL_setPenColour(pen);
    }
    // The axis is used at the length it has: a vector that is not of unit length would distort the
    // dome and its base.
    const double *a = axis, h = std::sqrt(a[0] * a[0] + a[2] * a[2]);
    double e1[3], e2[3];
    if (h != 0) {
        e1[0] = a[2] / h, e1[1] = 0, e1[2] = -a[0] / h;
        e2[0] = -a[0] * a[1] / h, e2[1] = h, e2[2] = -a[2] * a[1] / h;
    } else {
        e1[0] = -a[1], e1[1] = 0, e1[2] = 0;
        e2[0] = 0, e2[1] = 0, e2[2] = 1;
    }
    // Five rows of five: half circles over theta (towards the axis) and phi,
    // in homogeneous form.
    const double R = base_radius, H = height_radius;
    float net[5][5][4];
    for (int i = 0; i < 5; ++i) {
        // Theta turns the half circle from e2 over the axis to -e2, while phi runs from e1 to -e1.
        // The rim is theta 0 and 180, and the top, centre plus H along the axis, is both angles at
        // 90. The e1 part does not depend on theta and so needs the factor wi, while in the other
        // part weight and reach cancel out.
        const double theta = i * kPi / 4, wi = (i % 2) ? kHalfRoot2 : 1.0;
        for (int j = 0; j < 5; ++j) {
            const double phi = j * kPi / 4, wj = (j % 2) ? kHalfRoot2 : 1.0;
            for (int k = 0; k < 3; ++k)
                net[i][j][k] = float(ogl_n(centre[k] * wi * wj + e1[k] * (wi * R * std::cos(phi)) +
                                           (e2[k] * R * std::cos(theta) + a[k] * H * std::sin(theta)) * std::sin(phi)));
            net[i][j][3] = float(wi * wj);
        }
    }
    static const float kHalfKnots[8] = {0, 0, 0, 0.5f, 0.5f, 1, 1, 1};
    {
        // The inner scope deletes this renderer before OGL_drawDisc makes its own. If none can be
        // made, the base is left out too.
        Nurbs nurbs(ogl_state().nurbs_approx, false, filled);
        if (!nurbs.renderer) return;
        gluBeginSurface(nurbs.renderer);
        gluNurbsSurface(nurbs.renderer, 8, const_cast<float *>(kHalfKnots), 8, const_cast<float *>(kHalfKnots), 20, 4,
                        &net[0][0][0], 3, 3, GL_MAP2_VERTEX_4);
        gluEndSurface(nurbs.renderer);
    }
    if (!no_base) {
        // OGL_drawDisc does not apply N, so centre and radius are scaled here.
        const double c[3] = {ogl_n(centre[0]), ogl_n(centre[1]), ogl_n(centre[2])};
        OGL_drawDisc(c, ogl_n(R), e1, e2, filled);
    }
    glFlush();
}

// Draws a flat square of side 2 * radius and trims it to its inscribed circle. Centre and radius
// must already be multiplied by N, e1 and e2 must be perpendicular unit vectors, and the colour is
// whatever is current.
void OGL_drawDisc(const double centre[3], double radius, const double e1[3], const double e2[3], int filled) {
    float corners[2][2][3];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double s = i ? 1 : -1, t = j ? 1 : -1;
            for (int c = 0; c < 3; ++c) corners[i][j][c] = float(centre[c] + (s * e1[c] + t * e2[c]) * radius);
        }
    // The circle of radius 0.5 in the square's parameters, as u w, v w, w: 0.7071, 0, 0.7071 is
    // the corner 1, 0. It runs counter-clockwise, so GLU keeps the inside; reversed, it would keep
    // the corners instead.
    static float trim[9][3] = {{0.5f, 0, 1},       {0.7071f, 0, 0.7071f}, {1, 0.5f, 1},
                               {0.7071f, 0.7071f, 0.7071f}, {0.5f, 1, 1}, {0, 0.7071f, 0.7071f},
                               {0, 0.5f, 1},       {0, 0, 0.7071f},       {0.5f, 0, 1}};
    Nurbs nurbs(ogl_state().nurbs_approx, false, filled != 0);
    if (!nurbs.renderer) return;
    gluBeginSurface(nurbs.renderer);
    gluNurbsSurface(nurbs.renderer, 4, const_cast<float *>(kLinearKnots), 4, const_cast<float *>(kLinearKnots), 6, 3,
                    &corners[0][0][0], 2, 2, GL_MAP2_VERTEX_3);
    gluBeginTrim(nurbs.renderer);
    gluNurbsCurve(nurbs.renderer, 12, const_cast<float *>(kCircleKnots), 3, &trim[0][0], 3, GLU_MAP1_TRIM_3);
    gluEndTrim(nurbs.renderer);
    gluEndSurface(nurbs.renderer);
}

void OGL_drawSphere(const double centre[3], double radius, int pen, int fill, int material) {
    const OglState &s = ogl_state();
    // Keeps the translation to the centre from reaching later drawing. The pop below runs even
    // when no quadric could be made, so the matrix stack stays balanced.
    glPushMatrix();
    bool filled = false;
    if (material != 0) {
        OGL_setMaterial(material);
        filled = true;
    } else if (fill != 0) {
        OGL_setFillColour(fill);
        filled = true;
    } else {
        OGL_setPenColour(pen);
    }
    if (filled) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    GLUquadric *q = gluNewQuadric();
    if (q) {
        gluQuadricDrawStyle(q, filled ? GLU_FILL : (s.quadric_tesselation == 1 ? GLU_LINE : GLU_SILHOUETTE));
        gluQuadricNormals(q, GLU_SMOOTH);
        glTranslated(ogl_n(centre[0]), ogl_n(centre[1]), ogl_n(centre[2]));
        // The same setting gives the slices round the z axis and the stacks along it.
        gluSphere(q, ogl_n(radius), s.quadric_approx, s.quadric_approx);
        gluDeleteQuadric(q);
    }
    glPopMatrix();
    glFlush();
}
