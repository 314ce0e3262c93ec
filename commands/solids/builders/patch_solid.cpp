// Patch solids from point grids.
#include "commands/solids/builders/patch_solid.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/solids/extrusion_worker.h"
#include "commands/solids/result_item.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Marks the command as failed in both places and returns 0 for the caller to pass on.
int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

// The face of the two that is a triangle (the other one is the rest of
// the grid's outside face).
int32_t triangle_of(const SolidDefinition *def, int32_t a, int32_t b, int32_t *rest) {
    // A split does not tell which of the two faces is the triangle, so the edges of the first loop
    // are counted. The outside face keeps at least the four border edges of a 2 x 2 grid, so three
    // edges can only mean the triangle.
    const BrepFace *fa = brep_find_face(def, a);
    const BrepLoop *la = fa ? brep_find_loop(def, fa->first_loop) : nullptr;
    const bool a_is = la && la->edge_count == 3;
    *rest = a_is ? b : a;
    return a_is ? a : b;
}

}  // namespace

void patch_base_corner(const double corner[3], const double base[3], const double d[3], double out[3]) {
    double t = 0.0;
    // t is the distance from the corner to the base plane along d, which must have unit length.
    // Corner (3, 0, 0), base (0, 0, -5) and d = (0, 0, -1) give t = 5 and the foot (3, 0, -5).
    for (int k = 0; k < 3; ++k) t += (base[k] - corner[k]) * d[k];
    for (int k = 0; k < 3; ++k) out[k] = corner[k] + t * d[k];
}

// Builds a tree of edges over the grid, closes it into triangles, then drops four edges and cuts
// the sides from what remains. One face, outside, is split again and again until only the base is
// left of it. References to edges in the grid are computed from their creation order, so no edge
// or vertex may be added in between.
int makepa(const char *name, int32_t *id, const std::vector<Point3> &grid, int cols, int rows,
           const double base[3]) {
    *id = 0;
    int32_t err = 0;
    SolidDefinition *def = nullptr;
    auto fail = [&]() {
        vel_printf("ADVOPS : error makepa \n");
        if (*id) ufo_kill(*id);
        *id = 0;
        return 0;
    };
    // Checked before the instance exists, so on this path there is nothing to remove.
    if (cols < 2 || rows < 2 || int(grid.size()) != rows * cols) return fail();
    ufo_create_instance(id, &err);
    UfoInstance *inst = nullptr;
    if (err || !ufo_find_instance(*id, &inst) || !inst) {
        *id = 0;
        return fail();
    }
    def = inst->def;
    auto point = [&](int n) { return grid[size_t(n - 1)].v; };  // grid point n, 1-based
    int32_t v1 = 0, shell = 0, outside = 0;
    ufo_mvfs(id, &v1, point(1), &shell, &outside, &err);
    if (err) return fail();
    // A tree of edges: each row from its first point, and each row's first
    // point to the next row's. Vertex n stands at grid point n and edge n
    // made vertex n + 1.
    bool first = true;
    // With 3 columns and 2 rows, edges 1 and 2 make vertices 2 and 3, edge 3 runs from vertex 1 to
    // vertex 4, and edges 4 and 5 make vertices 5 and 6. The loops below find their edges by this
    // numbering.
    for (int i = 1; i <= rows; ++i) {
        // The first and last rows are the border of the patch and get edge tag 0; the rows between
        // get 1.
        const int32_t row_tag = (i == 1 || i == rows) ? 0 : 1;
        for (int j = 1; j < cols; ++j) {
            // The very first edge has no earlier edge to refer to, so it passes reference 0 and
            // side 0.
            const int32_t from = (i - 1) * cols + j, ref = from - 1, side = first ? 0 : 1;
            int32_t nv = 0, ne = 0;
            ufo_mev(*id, from, side, ref, &nv, point(from + 1), &ne, row_tag, &err);
            if (err) return fail();
            first = false;
        }
        if (i < rows) {
            const int32_t from = (i - 1) * cols + 1, ref = from, side = 1, tag = 0;
            int32_t nv = 0, ne = 0;
            ufo_mev(*id, from, side, ref, &nv, point(i * cols + 1), &ne, tag, &err);
            if (err) return fail();
        }
    }
    // The quads, each as two triangles split by the diagonal from point
    // (i + 1, j) to point (i, j + 1).
    const int32_t patch_tag = 1;
    for (int i = 1; i < rows; ++i) {
        // e is the left edge of the current quad. For the first quad of a row it is the tree edge
        // between the two row starts, which made vertex i * cols + 1.
        int32_t e = i * cols;
        for (int j = 1; j < cols; ++j) {
            // For 3 columns and i = j = 1, the diagonal joins a = 4 and b = 2, with e = 3 and eb =
            // 1 as the edges that fix the corners.
            const int32_t a = i * cols + j, b = (i - 1) * cols + j + 1, eb = (i - 1) * cols + j;
            const int32_t inner = 1;
            int32_t diagonal = 0, f = 0;
            ufo_mef(*id, a, 1, e, b, 0, eb, &diagonal, inner, &f, &err);
            if (err) return fail();
            int32_t rest = 0;
            int32_t tri = triangle_of(def, f, outside, &rest);
            // Either part may carry the old face number after a split, so outside has to be
            // renewed each time or the next split would be made in a finished triangle.
            outside = rest;
            ufo_set_face_tag(*id, tri, patch_tag, &err);
            // The second triangle is closed by the edge from point (i + 1, j + 1) up to point (i,
            // j + 1). In the last column that edge is the border and gets tag 0.
            const int32_t c = i * cols + j + 1, ec = i * cols + j, column_tag = j == cols - 1 ? 0 : 1;
            int32_t column = 0;
            ufo_mef(*id, c, 1, ec, b, 0, diagonal, &column, column_tag, &f, &err);
            if (err) return fail();
            tri = triangle_of(def, f, outside, &rest);
            outside = rest;
            ufo_set_face_tag(*id, tri, patch_tag, &err);
            // The right edge of this quad is the left edge of the next one.
            e = column;
        }
    }
    // The base: its corners in the plane through the base point square to
    // the direction from grid point 1 to it.
    double d[3];
    double length = 0.0;
    for (int k = 0; k < 3; ++k) {
        d[k] = base[k] - point(1)[k];
        length += d[k] * d[k];
    }
    length = std::sqrt(length);
    // A base point on grid point 1 gives no direction for the sides.
    if (length <= 1e-12) return fail();
    for (double &x : d) x /= length;
    // The corners go round the border, not row by row: 3 columns and 2 rows give 1, 3, 6, 4. The
    // side faces and the feet rely on neighbours in this array being neighbours on the border.
    const int32_t corner[4] = {1, cols, rows * cols, (rows - 1) * cols + 1};
    double bottom[4][3];
    // The base point is itself the foot under grid point 1, because d runs from one to the other.
    for (int k = 0; k < 3; ++k) bottom[0][k] = base[k];
    for (int c = 1; c < 4; ++c) patch_base_corner(point(corner[c]), base, d, bottom[c]);
    // Down from each corner, then round the base: side faces 2 to 5.
    int32_t down[4] = {}, foot[4] = {};
    for (int c = 0; c < 4; ++c) {
        BrepEdge *at = nullptr;
        int side = 0;
        // The outside face now has the whole border as its boundary, so the edge and side at a
        // corner are looked up in it and no longer computed from the numbering.
        if (!face_corner(def, corner[c], outside, &at, &side)) return fail();
        const int32_t ref = at->id, s = side, tag = 0;
        ufo_mev(*id, corner[c], s, ref, &foot[c], bottom[c], &down[c], tag, &err);
        if (err) return fail();
    }
    for (int c = 0; c < 4; ++c) {
        const int n = (c + 1) % 4;
        BrepEdge *ea = nullptr, *eb = nullptr;
        int sa = 0, sb = 0;
        if (!face_corner(def, foot[n], outside, &ea, &sa) || !face_corner(def, foot[c], outside, &eb, &sb))
            return fail();
        const int32_t ra = ea->id, rb = eb->id, tag = 0;
        int32_t edge = 0, f = 0;
        // Joins the foot of the next corner to this one, which cuts one side face off the outside
        // face.
        ufo_mef(*id, foot[n], sa, ra, foot[c], sb, rb, &edge, tag, &f, &err);
        if (err) return fail();
        // The side is the part that does not reach the opposite foot.
        BrepEdge *probe = nullptr;
        int ps = 0;
        int32_t side_face = f;
        // If the opposite foot is found on the new face f, then f is the remainder and the old
        // face is the side. The two change roles, so that outside still leads to the base.
        if (face_corner(def, foot[(c + 2) % 4], f, &probe, &ps)) {
            side_face = outside;
            outside = f;
        }
        const int32_t side_tag = 2 + c;
        ufo_set_face_tag(*id, side_face, side_tag, &err);
    }
    const int32_t base_tag = 6;
    // After four cuts, only the base is left of the outside face.
    ufo_set_face_tag(*id, outside, base_tag, &err);
    // Every plane from its own boundary, so that it points out.
    bool planes = true;
    // The call stands before "&& planes", so that a face which fails does not stop the remaining
    // faces from getting their planes.
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { planes = face_plane_from_loop(def, f.id) && planes; });
    if (!planes) return fail();
    if (!solid_write_file(name, *id)) return fail();
    return 1;
}

int patch_front(void) {
    SolidParams &p = solid_params();
    advops_shared().error = 0;
    const int cols = sld_int(p.values[1]), rows = sld_int(p.values[2]);
    // The limit on each count and the product in double keep rows * cols within an int for the
    // calls that follow.
    if (cols < 2 || rows < 2 || cols > 10000 || rows > 10000 || double(cols) * rows > 1e6) {
        vel_printf(" Parameters error \n");
        return failed();
    }
    // This also decides where the base point's number stands: values[3] with a data file,
    // values[4] without one, because values[3] is then the first grid variable.
    const bool from_file = p.data_file_length[0] >= 2 && p.value_count == 3;
    std::vector<Point3> grid, extra;
    SolidPointRange range;
    range.name[0] = 'P';
    range.name_length = 1;
    if (from_file) {
        if (!read_point_data_file(p.data_file[0], rows * cols, false, false, &grid, nullptr)) {
            vel_printf(" Data-file error \n");
            return failed();
        }
    } else {
        const int first = sld_int(p.values[3]);
        if (first < 1) {
            vel_printf(" Parameters error \n");
            return failed();
        }
        // A negative index stands for a number that is part of the variable's name, so first = 12
        // starts the grid at P12.
        range.index = -first;
        if (!read_range(range, rows * cols, &grid)) return failed();
    }
    const int base_number = sld_int(p.values[from_file ? 3 : 4]);
    if (base_number < 1) {
        vel_printf(" Parameters error \n");
        return failed();
    }
    // The same range is used again for the base point. Only the index changes, so the grid must
    // have been read before this.
    range.index = -base_number;
    if (!read_range(range, 1, &extra)) return failed();
    int32_t id = 0;
    if (!makepa(p.ufo_file, &id, grid, cols, rows, extra[0].v)) return failed();
    return advops_finish_solid(id, 1e-4);
}

extern "C" void solid_hyperpatch(void) {
    SolidParams &p = solid_params();
    // patch_front picks its source with the same test on the count and the data file, so the two
    // conditions must be changed together.
    if (p.ufo_file_length < 2 || !(p.value_count == 4 || (p.value_count == 3 && p.data_file_length[0] >= 2))) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    patch_front();
}
