// The hidden-line and shaded drawing requests; see hl_fronts.h.
#include "hiddenline/hl_fronts.h"
#include "hiddenline/hl_list_requests.h"

#include "graphics/projection/view_parameters.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/hl_request.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_settings.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/hl_tiles.h"
#include "hiddenline/output/hl_output_pass.h"
#include "hiddenline/shading/hl_scan_shading.h"
#include "hiddenline/visibility/hl_visibility.h"
#include "kernel/state/flags.h"
#include "model/api/api_hooks.h"
#include "model/api/api_services.h"
#include "model/geometry/geometry_tees.h"

namespace {

// The temporary list of tee junctions and expanded submodels of the
// advanced mode, made afresh.
bool advanced_items_prepare() {
    // The free comes first because hl_hide calls this once per tile, and each build then starts
    // without the previous tile's list.
    tee_list_free();
    return tee_list_build() != 0;
}

// Runs the visibility or output stage through its seam; false when it
// failed or is missing.
bool run_visibility(HlObject *objects, int mode, int draw_hidden, int hidden_pen) {
    // An empty hook is recorded as missing as well as failing, which lets hl_hide tell it from
    // other tile failures at the end.
    if (!hl_stage_hooks().visibility) {
        hl_stage_missing("hidden-line polygon visibility");
        return false;
    }
    return hl_stage_hooks().visibility(objects, mode, draw_hidden, hidden_pen) != 0;
}

bool run_output(HlObject *objects, HlLineSet *lines, int mode, int draw_hidden, int hidden_pen) {
    if (!hl_stage_hooks().output_pass) {
        hl_stage_missing("hidden-line output pass");
        return false;
    }
    return hl_stage_hooks().output_pass(objects, lines, mode, draw_hidden, hidden_pen) != 0;
}

}  // namespace

// Collects and draws one tile at a time through the lambda given to hl_run_tiles. The tee list is
// rebuilt for each tile in advanced mode and freed once after the last.
int hl_hide(int selection, int name_length, const char *name, int draw_hidden, int hidden_pen, int polygon,
            int columns, int rows, int approx_count, double precision, uint32_t *bytes_used, double *seconds) {
    // A mark left by an earlier request would otherwise turn this one's result into 0.
    hl_stage_missing_clear();
    hl_read_hide_settings(hl_store_lookup(), approx_count);
    inqpro();
    const bool advanced = hl_state().advanced != 0;
    ViewParameters &view = view_parameters();
    // Saved before the tiles run, so that restore can bring back the whole window whatever a tile
    // set.
    const double window[4] = {view.xmin, view.xmax, view.ymin, view.ymax};
    auto restore = [&] {
        view.xmin = window[0];
        view.xmax = window[1];
        view.ymin = window[2];
        view.ymax = window[3];
    };
    auto tile = [&](int, int) {
        if (advanced && !advanced_items_prepare()) return kHlTileFail;
        HlObject *objects = nullptr;
        HlLineSet *lines = nullptr;
        double box[6];
        int status = 0;
        if (!hl_collect_tile(selection, name_length, name, draw_hidden, 0, 0, polygon, approx_count, precision,
                             &objects, &lines, box, &status))
            return kHlTileFail;  // a refused name, exhausted memory or a missing stage
        // Collection works with the tile's window; the visibility and output stages then run with
        // the whole one.
        restore();
        if (end_of_command_reset()) return kHlTileStop;
        // A tile with neither faces nor lines counts as done without calling a stage.
        if (objects || lines) {
            bool ok;
            // On the polygon path the visibility stage handles the faces, and the output pass
            // follows in mode 0 only if there are lines. Otherwise a single output pass in mode 1
            // takes both.
            if (polygon || (status & 4)) {
                ok = !objects || run_visibility(objects, 1, draw_hidden, hidden_pen);
                if (ok && lines) ok = run_output(objects, lines, 0, draw_hidden, hidden_pen);
            } else {
                ok = run_output(objects, lines, 1, draw_hidden, hidden_pen);
            }
            if (!ok) return kHlTileFail;
        }
        return kHlTileDone;
    };
    const int result = hl_run_tiles(&view, columns, rows, tile, bytes_used, seconds);
    if (advanced) tee_list_free();
    // The missing mark is tested besides the runner's result, so an unavailable stage gives 0 even
    // if the runner reports success.
    return result && !hl_stage_was_missing() ? 1 : 0;
}

// Collects once for the whole window, shades the faces by polygon visibility or by scan line, then
// lets the output pass add edges and lines.
int hl_shade(int selection, int name_length, const char *name, int draw_edges, int second_flag, int polygon,
             int approx_count, double precision, uint32_t *bytes_used, double *seconds) {
    HlRequestClock clock;
    hl_stage_missing_clear();
    *bytes_used = 0;
    *seconds = 0;
    // The pools add each new block to this counter, so it has to start at zero for the request.
    hl_state().bytes_used = 0;
    hl_read_shade_settings(hl_store_lookup());
    const bool advanced = hl_state().advanced != 0;
    if (advanced && !advanced_items_prepare()) return 0;
    // Once collection has begun, every exit goes through here. Freeing the pools leaves the byte
    // counter alone, so it can still be read afterwards.
    auto finish = [&](int result) {
        hl_pools_free();
        scan_pools_free();
        *bytes_used = hl_state().bytes_used;
        *seconds = clock.seconds();
        if (advanced) tee_list_free();
        return result;
    };
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    double box[6];
    int status = 0;
    if (!hl_collect_tile(selection, name_length, name, 0, 1, draw_edges, polygon, approx_count, precision, &objects,
                         &lines, box, &status))
        return finish(0);
    // A user break is a success, here and after the shading.
    if (end_of_command_reset()) return finish(1);
    // Status bit 2 (value 4) forces the polygon path; bit 0 (value 1) does so only together with
    // second_flag, and otherwise selects scan-line shading.
    const bool use_polygon = polygon || (status & 4) || ((status & 1) && second_flag);
    if (objects) {
        if (use_polygon) {
            if (!run_visibility(objects, draw_edges, 0, 0)) return finish(0);
            // The visibility stage was already given draw_edges, so both edge requests are cleared
            // and the output pass below runs only for lines.
            status &= ~2;
            draw_edges = 0;
        } else if (status & 1) {
            if (!hl_stage_hooks().scan_shading) {
                hl_stage_missing("hidden-line scan-line shading");
                return finish(0);
            }
            if (!hl_stage_hooks().scan_shading(objects)) return finish(0);
        }
        if (end_of_command_reset()) return finish(1);
    }
    if (draw_edges || (status & 2) || lines) {
        // After scan-line shading, draw_edges gives mode 1; without it, status 3 gives mode 2, and
        // lines alone give mode 0. The polygon path uses 0.
        const int mode = use_polygon ? 0 : draw_edges ? 1 : (status & 2) ? 2 : 0;
        if (!run_output(objects, lines, mode, 0, 0)) return finish(0);
    }
    return finish(1);
}

// Has to run before the first request: the model layer reaches hl_hide and hl_shade through these
// hooks, and they in turn reach their stages through the stage hooks.
void hl_attach_services(void) {
    ApiServiceHooks &h = api_service_hooks();
    h.hidden_line_run = hl_hide;
    h.shade_run = hl_shade;
    hl_list_requests_attach();
    hl_output_attach();
    hl_stage_hooks().scan_shading = hl_scan_shading;
    hl_stage_hooks().collect_item = hl_collect_pipe_as_solid;
    hl_visibility_attach();
}
