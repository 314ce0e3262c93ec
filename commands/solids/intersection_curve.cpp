// Intersection curves of solids.
#include "commands/solids/intersection_curve.h"

#include <set>
#include <string>

#include "commands/solids/boolean_construction.h"
#include "commands/solids/chamfers.h"
#include "commands/solids/point_data.h"
#include "graphics/display_state.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/projection/view_projection.h"
#include "graphics/redraw/redraw.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/model_files/point_output.h"
#include "model/public/velko_api.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// The pen the curve is drawn in; moves and draws go through the view.
struct CurveDrawing {
    bool on = !display_state().graphics_output_off;
    int pen = 0;
    CurveDrawing() {
        get_current_pen_word(&pen);
        if (on) curoff();
    }
    void move(const double p[3]) const {
        const int move = 0;
        int drawn = 0;
        if (on) world_move_draw(p, move, &drawn);
    }
    void draw(const double p[3]) const {
        int drawn = 0;
        if (on) world_move_draw(p, pen, &drawn);
    }
    ~CurveDrawing() {
        const int flush = 0;
        if (on) display_flush(flush);
    }
};

int makint_failed() {
    vel_printf("ADVOPS : error makint\n");
    return 0;
}

}  // namespace

int makint(int32_t id, int32_t edge, bool records) {
    int32_t err = 0, s0 = 0, e0 = 0, nface = 0, pface = 0;
    double n1[3], n2[3];
    ufo_inq_edge_faces(&id, &edge, &s0, &e0, &nface, &pface, n1, n2, &err);
    if (err) return makint_failed();
    double ps[3], pe[3];
    int32_t shell = 0, at = 0, word = 0;
    ufo_inq_vertex(&id, &s0, &shell, ps, &at, &word, &err);
    if (!err) ufo_inq_vertex(&id, &e0, &shell, pe, &at, &word, &err);
    if (err) return makint_failed();
    CurveDrawing drawing;
    drawing.move(ps);
    drawing.draw(pe);
    if (records) {
        recout_start_point(ps);
        recout_line_point(pe);
    }
    // Each way along the curve: from the end vertex, then (when the curve
    // does not come back to the edge) from the start vertex. An edge met
    // twice ends the way, so that a curve that branches cannot go round
    // for ever.
    std::set<int32_t> met{edge};
    for (int way = 0; way < 2; ++way) {
        int32_t current = edge, vertex = way == 0 ? e0 : s0;
        bool started = way == 0;
        for (;;) {
            int32_t next = 0, far = 0, f1 = 0, f2 = 0, tag = 0;
            double p[3];
            ufo_inq_intersection_edge(&id, &current, &vertex, &next, &far, p, &f1, &f2, &tag, &err);
            if (err) return makint_failed();
            if (next == edge) return 1;  // closed
            if (next <= 0 || !met.insert(next).second) break;
            if (!started) {
                // The second half starts again at the edge's start.
                drawing.move(ps);
                if (records) recout_start_point(ps);
                started = true;
            }
            drawing.draw(p);
            if (records) recout_line_point(p);
            current = next;
            vertex = far;
        }
    }
    return 1;
}

int fim(int32_t edge, int length, const char *name) {
    advops_shared().error = 0;
    ItemRecord *item = partition_solid();
    if (!item) {
        vel_printf("VCHA : ITEM UNDER PARTITION IS NOT AN UFO\n");
        advops_shared().error = 1;
        set_iferr(1);
        return 0;
    }
    int32_t id = 0, nothing = 0, err = 0;
    boecon(&item, 0, 0, 0, &id, &nothing, &err);
    if (err || nothing || id == 0) {
        advops_shared().error = 1;
        set_iferr(1);
        return 0;
    }
    const bool records = length > 0;
    if (records) {
        int error = 0;
        recout_open(name, &length, &error);
        if (error) {
            ufo_kill(id);
            advops_shared().error = 1;
            set_iferr(1);
            return 0;
        }
    }
    const int done = makint(id, edge, records);
    if (!done) {
        vel_printf("ADVOPS : error fim\n");
        advops_shared().error = 1;
        set_iferr(3);
    }
    if (records) {
        int status = 0;
        recout_close(&status);
    }
    ufo_kill(id);
    return done;
}

extern "C" void solid_xcurve(int edge, const char *name) {
    std::string file = name ? name : "";
    if (!file.empty()) {
        const size_t slash = file.rfind('/');
        const size_t dot = file.rfind('.');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ".pfi";
        file += ",";
    }
    fim(edge, int(file.size()), file.c_str());
}
