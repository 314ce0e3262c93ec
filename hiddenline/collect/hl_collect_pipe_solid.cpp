// The advanced hidden-line mode's collector of pipe-like items: each
// cylinder, cone, dished end and bend is built as a temporary solid of the
// modeller with the request's segment count (in the two-pass variant one
// sized by the screen), its faces are read into the
// scene through the explore walk (as a solid instance's are) and the solid
// is deleted again. A tee junction makes no faces in this mode: the pipes
// that end at its branch run on to its centre instead. See
// hl_collect_curved.h.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "hiddenline/collect/hl_adaptive_segments.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_explored_faces.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "kernel/geometry/rounding.h"
#include "model/geometry/geometry_tees.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// The temporary solid, deleted whichever way the collection ends.
struct TemporarySolid {
    int32_t id = 0;
    ~TemporarySolid() {
        if (id == 0 || !solid_modeller_hooks().ufo_kill) return;
        solid_modeller_hooks().ufo_kill(id);
    }
};

bool have(void *slot, const char *what) {
    if (slot) return true;
    hl_stage_missing(what);
    return false;
}

// The request's segment count; without one (a request that bounds no
// circle) the count the drawing of the item's radii takes.
int32_t segment_count(const ItemRecord *item, int type) {
    const int request = hl_state().advanced_approx;
    if (request >= 3) return request;
    double r1, r2;
    if (type == kBend) {
        r1 = r2 = item_real(item, bend_layout::size1);
    } else {
        r1 = item_real(item, pipe_layout::size1);
        r2 = item_real(item, pipe_layout::size2);
    }
    const int n = pipe_facet_count(&r1, &r2);
    return n >= 3 ? n : 3;
}

// The hatch of the item's section faces: the integer in its text
// attribute HIDE_PIPES_HATCH + 5 while that setting is at least 1.
int pipes_hatch_number(const ItemRecord *item) {
    const int slot = hl_state().pipes_hatch;
    if (slot < 1 || slot + 5 > 15) return 0;
    char text[64] = {};
    int count = 0, kind = 0;
    if (!item_get_attribute(item, slot + 5, 15, text, &count, &kind) || kind != 1) return 0;
    return std::atoi(std::string(text, size_t(count > 10 ? 10 : count)).c_str());
}

// Builds the item's solid; false (the collection fails) when the maker is
// missing, refuses it, or the cylinder has no length.
bool build(const ItemRecord *item, int type, int32_t *id) {
    SolidModellerHooks &h = solid_modeller_hooks();
    int32_t n = segment_count(item, type);
    const int32_t whole = 0;
    int32_t err = 0;
    if (type == kBend) {
        if (!have(reinterpret_cast<void *>(h.make_torus), "torus sections of the solid modeller")) return false;
        double start[3], end[3], centre[3], normal[3];
        item_point(item, bend_layout::points, start);
        item_point(item, bend_layout::points + 48, end);
        item_point(item, bend_layout::points + 72, centre);
        item_point(item, bend_layout::points + 96, normal);
        const double tube = item_real(item, bend_layout::size1), radius = item_real(item, bend_layout::size2);
        // Round the tube the request's count; along the bend a quarter of
        // it, which keeps a quarter bend as fine as its tube. The two-pass
        // variant sizes both by the screen.
        const int32_t request = n;
        hl_adaptive_segments(item, false, &n);
        const int32_t along = hl_get_qsx_mode() ? n : (request > 15 ? request / 4 : request);
        h.make_torus(centre, normal, start, end, tube, radius, whole, along, n, id, &err);
    } else if (type == kPipeLast) {
        if (!have(reinterpret_cast<void *>(h.make_dished_end), "dished ends of the solid modeller")) return false;
        double centre[3], axis[3];
        item_point(item, pipe_layout::start, centre);
        item_point(item, pipe_layout::vector, axis);
        const double radius = item_real(item, pipe_layout::size1), height = item_real(item, pipe_layout::size2);
        hl_adaptive_segments(item, false, &n);
        h.make_dished_end(centre, axis, radius, height, whole, n, n, id, &err);
    } else {
        TeeSegment axis{};
        item_point(item, pipe_layout::start, axis.start);
        item_point(item, pipe_layout::end, axis.end);
        // A pipe that ends at a tee's branch runs on to the tee's centre,
        // so that the branch is the pipe's own solid.
        TeeSegment extended{};
        const bool to_tee = tee_branch_for_segment(&axis, &extended) != 0;
        if (to_tee) axis = extended;
        hl_adaptive_segments(item, to_tee, &n);
        const double dx = axis.end[0] - axis.start[0], dy = axis.end[1] - axis.start[1],
                     dz = axis.end[2] - axis.start[2];
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-7) return false;
        const double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
        if (type == 4) {
            if (!have(reinterpret_cast<void *>(h.MAKCYL), "cylinders of the solid modeller")) return false;
            h.MAKCYL(axis.start, axis.end, &r1, &n, id, &err);
        } else {
            if (!have(reinterpret_cast<void *>(h.MAKCON), "cones of the solid modeller")) return false;
            double vector[3];
            item_point(item, pipe_layout::vector, vector);
            h.MAKCON(axis.start, axis.end, vector, &r1, &r2, &n, id, &err);
        }
    }
    if (err != 0 || *id == 0) {
        if (*id != 0 && h.ufo_kill) h.ufo_kill(*id);
        *id = 0;
        return false;
    }
    return true;
}

}  // namespace

int hl_collect_pipe_as_solid(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const int type = std::abs(item->type);
    if (type == kTee) return 1;
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.ex_init_ufo || !h.exnxlo || !h.exnxed) {
        hl_stage_missing("the explore walk of the solid modeller");
        return 0;
    }
    TemporarySolid solid;
    if (!build(item, type, &solid.id)) return 0;
    const int pen = item_int(item, type == kBend ? bend_layout::pen : pipe_layout::pen);
    hl_set_current_pen(pen);
    hl_collect().fragment = item->layer + 1;
    const int fill = hl_item_fill_colour(item, shading);
    const SolidViewTest view = current_view_test();
    int32_t err = 0;
    solid_explore_start(solid.id, SolidPlacement(), &err, &view);
    if (err != 0) return 0;
    if (!hl_collect_explored_faces(pen, fill, remove_hidden, shading, out)) return 0;
    const int hatch_number = pipes_hatch_number(item);
    return hl_finish_item_faces(kInstance, 1, hatch_number, hl_item_hatch_frame(hatch_number), out);
}
