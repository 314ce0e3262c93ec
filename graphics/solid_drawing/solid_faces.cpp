// Triangulated faces of solids and irregular solids
// (graphics/solid_drawing/solid_faces.h).
#include "graphics/solid_drawing/solid_faces.h"

#include <cmath>
#include <cstring>

#include "graphics/faces/face_triangulation.h"
#include "graphics/faces/loop_chains.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_state.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/edit/item_slot3_values.h"

namespace {

using Point = std::array<double, 3>;

// The face-mode word sits after the offset of the further pens in both
// layouts.
const size_t kFaceModeOffset = 76;

Point sub(const Point &a, const Point &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point cross(const Point &a, const Point &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Point &a, const Point &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// A vector of length zero comes back as zero instead of being divided by its length.
Point unit(const Point &v) {
    const double l = std::sqrt(dot(v, v));
    return l > 0 ? Point{v[0] / l, v[1] / l, v[2] / l} : Point{0, 0, 0};
}

// One triangle with its plane normal, turned to agree with the face normal.
void triangle(const Point &a, const Point &b, const Point &c, const Point &face_normal, int pen, int fill,
              int material) {
    Point n = unit(cross(sub(b, a), sub(c, a)));
    // The winding of a, b, c sets the sign of n, so a normal pointing against the face is negated:
    // n (0,0,-1) with face normal (0,0,1) has dot -1 and becomes (0,0,1). The corners keep their
    // order.
    if (std::sqrt(dot(sub(n, face_normal), sub(n, face_normal))) > 1e-7 && dot(n, face_normal) < 0)
        n = {-n[0], -n[1], -n[2]};
    const double points[3][3] = {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, {c[0], c[1], c[2]}};
    const double normals[3][3] = {{n[0], n[1], n[2]}, {n[0], n[1], n[2]}, {n[0], n[1], n[2]}};
    OGL_drawPolygon(points, 3, normals, pen, fill, material);
}

// A cap through the tessellator: one contour per loop of the outline
// (split at its -1 pen words); outlines of fewer than five points as one
// polygon.
void tessellated_cap(const std::vector<Point> &points, const std::vector<int> &words, const Point &normal, int pen,
                     int fill, int material) {
    // Three or four points leave no room for a second loop of three corners, so there are no loops
    // to split.
    if (points.size() < 5) {
        std::vector<Point> normals(points.size(), normal);
        OGL_drawPolygon(reinterpret_cast<const double(*)[3]>(points.data()), int(points.size()),
                        reinterpret_cast<const double(*)[3]>(normals.data()), pen, fill, material);
        return;
    }
    std::vector<PointPen> records(points.size()), kept;
    for (size_t i = 0; i < points.size(); ++i) {
        std::memcpy(records[i].point, points[i].data(), sizeof(double) * 3);
        records[i].word = words[i];
    }
    std::vector<int> counts;
    // From here on only the kept points count: counts holds the length of each loop, and the loops
    // follow one another in kept.
    split_outline_loops(records, &kept, &counts);
    OGL_beginTessellation();
    size_t at = 0;
    for (int count : counts) {
        std::vector<Point> loop, normals(size_t(count), normal);
        for (int k = 0; k < count; ++k, ++at) loop.push_back({kept[at].point[0], kept[at].point[1], kept[at].point[2]});
        // The copy above has already moved at past this loop, so skipping a short one does not
        // shift the next. With counts 4, 2, 3 the second loop takes points 4 and 5 and is dropped,
        // and the third starts at 6.
        if (count >= 3)
            OGL_tessContour(reinterpret_cast<const double(*)[3]>(loop.data()), count,
                            reinterpret_cast<const double(*)[3]>(normals.data()), pen, fill, material);
    }
    OGL_endTessellation();
}

// The unit normal of the outline's first loop by Newell's rule.
Point outline_normal(const std::vector<Point> &points, const std::vector<int> &words) {
    Point n = {0, 0, 0};
    size_t end = points.size();
    // The first -1 word marks the last point of the first loop. With words 1, 1, 1, -1, 1, 1, 1,
    // -1 end becomes 4, and the sum closes from point 3 to point 0 without mixing in the second
    // loop.
    for (size_t i = 0; i < points.size(); ++i)
        if (words[i] == -1) {
            end = i + 1;
            break;
        }
    for (size_t i = 0; i < end; ++i) {
        const Point &a = points[i], &b = points[(i + 1) % end];
        vec_newell_add(n.data(), a.data(), b.data());
    }
    return unit(n);
}

}  // namespace

int solid_face_mode(const ItemRecord *item) {
    // The sign of the type is ignored here, so an item with a negated type code still gives its
    // face mode.
    const int code = std::abs(item->type);
    if ((code != kSolid && code != kIrregular) || !item->data) return 0;
    return item_int(item, kFaceModeOffset);
}

// Works on a copy, because triangIt cleans the points in place and numbers its corners from 1
// within the cleaned list. The corners are then mapped back to the caller's outline, so the same
// triples can index any array parallel to it, such as the top outline of a solid.
bool triangulate_outline(const std::vector<Point> &points, const std::vector<int> &words,
                         std::vector<std::array<int, 3>> *triangles) {
    const int n = int(points.size());
    std::vector<Point> work = points;
    std::vector<int> pens(points.size()), dashes(points.size()), thicknesses(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        int w = words[i];
        unpack_pen_word(w, &pens[i], &dashes[i], &thicknesses[i]);
        // Any negative word is handed on as pen -1, whatever unpacking made of it.
        if (words[i] < 0) pens[i] = -1;
    }
    // Room for two triangles of three corners per point, and for at least one point when the
    // outline is empty.
    std::vector<int> corners(size_t(std::max(n, 1)) * 6);
    int count = 0;
    triangIt(reinterpret_cast<double(*)[3]>(work.data()), n, pens.data(), dashes.data(), thicknesses.data(),
             corners.data(), &count);
    if (count <= 0) return false;
    // The cleaned points are a subsequence of the outline (vertex 0 may
    // have gone): each is matched to the outline point it came from.
    std::vector<int> origin;
    // Corner numbers start at 1, so the highest one used tells how many cleaned points have to be
    // matched.
    int cleaned = 0;
    for (int c = 0; c < count; ++c)
        for (int k = 0; k < 3; ++k) cleaned = std::max(cleaned, corners[size_t(3 * c + k)]);
    // Both lists are walked forward once. If B was dropped from A, B, C, D, the cleaned A, C, D
    // map to 0, 2, 3, and corners 1, 2, 3 become 0, 2, 3. The tolerance grows with the
    // coordinates: about 0.0015 at (1000, 500, 0).
    for (int j = 0, i = 0; j < cleaned; ++j) {
        while (i < n && std::sqrt(dot(sub(points[size_t(i)], work[size_t(j)]), sub(points[size_t(i)], work[size_t(j)]))) >
                            1e-6 * (1.0 + std::fabs(points[size_t(i)][0]) + std::fabs(points[size_t(i)][1]) +
                                    std::fabs(points[size_t(i)][2])))
            ++i;
        // A point without a match falls back to the last outline point, which keeps the index in
        // range. Stepping past a match stops two equal points from sharing one origin.
        origin.push_back(i < n ? i : n - 1);
        if (i < n) ++i;
    }
    for (int c = 0; c < count; ++c)
        triangles->push_back({origin[size_t(corners[size_t(3 * c)] - 1)], origin[size_t(corners[size_t(3 * c + 1)] - 1)],
                              origin[size_t(corners[size_t(3 * c + 2)] - 1)]});
    return true;
}

// Gathers both outlines and their normals first and opens the OpenGL object last, so the early
// returns leave nothing open. *drawn is written only after a complete drawing; every other path
// leaves it as the caller set it.
int draw_solid_item(const ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    const int n = item_vertex_count(item);
    std::vector<Point> bottom(size_t(std::max(n, 0))), top;
    std::vector<int> words(bottom.size());
    for (int i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!item_vertex(item, kFirstPolygon, i, bottom[size_t(i)].data()) ||
            !item_vertex_word(item, kFirstWords, i, &w))
            return 0;
        words[size_t(i)] = w;
    }
    if (n < 3) return 1;
    Point bottom_normal, top_normal;
    if (code == kSolid) {
        Point direction;
        item_point(item, solid_layout::direction, direction.data());
        const double depth = item_real(item, solid_layout::depth);
        // The top is the bottom moved point by point, so index i names the same corner in both,
        // which the triangles and side walls rely on.
        top = bottom;
        for (Point &p : top) movdc(p.data(), p.data(), direction.data(), depth);
        // The caps face away from each other.
        const Point along = unit(depth < 0 ? Point{-direction[0], -direction[1], -direction[2]} : direction);
        top_normal = outline_normal(bottom, words);
        if (dot(top_normal, along) < 0) top_normal = {-top_normal[0], -top_normal[1], -top_normal[2]};
        bottom_normal = {-top_normal[0], -top_normal[1], -top_normal[2]};
    } else {
        top.resize(bottom.size());
        for (int i = 0; i < n; ++i)
            if (!item_vertex(item, kSecondPolygon, i, top[size_t(i)].data())) return 0;
        Point stored;
        item_point(item, irregular_layout::normal, stored.data());
        // The first stored normal is negated for the bottom cap, while the second serves the top
        // cap as stored.
        bottom_normal = unit({-stored[0], -stored[1], -stored[2]});
        item_point(item, irregular_layout::second, stored.data());
        top_normal = unit(stored);
    }
    const bool triangulated = solid_face_mode(item) == kTriangulatedFaces;
    std::vector<std::array<int, 3>> triangles;
    if (triangulated && !triangulate_outline(bottom, words, &triangles)) return 1;  // refused, with its message

    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    int pen = 0;
    // The first positive word decides the pen for the whole body, after the override is applied;
    // with none it stays 0.
    for (int w : words)
        if (w > 0) {
            int p = 0, d = 0, t = 0, word = apply_override_pen(w);
            unpack_pen_word(word, &p, &d, &t);
            pen = p;
            break;
        }
    const int fill = first > 0 ? first : pen, material = third;
    const int opened = begin_item_object(item->id, 0, 0, pen, fill, material, 0, item->layer + 1);
    if (opened == 1) return 1;
    // With no object opened, the result is 1 only if the grove already holds one for this item in
    // the current render mode.
    if (opened == 0) return grove_has_object(item->id, OGL_getRenderMode()) ? 1 : 0;
    if (triangulated) {
        for (const auto &t : triangles) {
            triangle(bottom[size_t(t[0])], bottom[size_t(t[1])], bottom[size_t(t[2])], bottom_normal, pen, fill,
                     material);
            triangle(top[size_t(t[0])], top[size_t(t[1])], top[size_t(t[2])], top_normal, pen, fill, material);
        }
    } else {
        tessellated_cap(bottom, words, bottom_normal, pen, fill, material);
        tessellated_cap(top, words, top_normal, pen, fill, material);
    }
    for (int i = 0; i < n; ++i) {
        // A -1 word is the jump between loops and gets no wall. Otherwise the last point pairs
        // with point 0, so a plain square gives four walls of two triangles.
        if (words[size_t(i)] == -1) continue;
        const size_t a = size_t(i), b = size_t((i + 1) % n);
        // Edge (1,0,0) and rise (0,0,2) give side (0,-1,0). Both triangles are turned to agree
        // with it, even where the four corners of an irregular solid are not in one plane.
        const Point side = unit(cross(sub(bottom[b], bottom[a]), sub(top[a], bottom[a])));
        triangle(bottom[a], bottom[b], top[b], side, pen, fill, material);
        triangle(bottom[a], top[b], top[a], side, pen, fill, material);
    }
    OGL_endObject(0);
    *drawn = 1;
    return 1;
}
