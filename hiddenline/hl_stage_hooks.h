// The seams of hidden-line removal to the stages that come after the
// collection of simple items: the collectors of pipes, bends, tees,
// submodels, arcs, solid instances and shape-layer items (through the
// tessellation of curved items), the intersection lines between faces, the
// polygon visibility computation, the scan-line shading and the output pass
// that draws what is visible. An empty slot makes the request fail with an
// "(E) " line naming what is missing.
#pragma once

#include "hiddenline/hl_records.h"

struct ItemRecord;
struct HlItemOut;

struct HlStageHooks {
    // Collects an item of a type the polygon and line collectors do not
    // handle (pipes, dished ends, bends, tees, submodels, arcs, solid
    // instances, profiles and shape-layer items). 1 done, 0 failure.
    int (*collect_item)(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) = nullptr;
    // Adds the intersection lines between the faces of the scene.
    int (*face_intersections)(HlObject *objects, int shading, int draw_edges) = nullptr;
    // The polygon visibility computation of a tile in the drawing mode.
    int (*visibility)(HlObject *objects, int mode, int draw_hidden, int hidden_pen) = nullptr;
    // The scan-line shading of a shaded drawing.
    int (*scan_shading)(HlObject *objects) = nullptr;
    // The output pass: draws what is visible of the objects and line sets.
    int (*output_pass)(HlObject *objects, HlLineSet *lines, int mode, int draw_hidden, int hidden_pen) = nullptr;
};

HlStageHooks &hl_stage_hooks();

// Prints the "(E) " line that the stage is not available (unless messages
// are suppressed) and notes it for the request, which then fails.
void hl_stage_missing(const char *what);
// Whether a stage was missing since the request began; cleared by the fronts.
int hl_stage_was_missing(void);
void hl_stage_missing_clear(void);
