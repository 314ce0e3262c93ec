// The model database reaches the solid modeller through its hook tables:
// this file fills those slots with the modeller's instances, its
// solid-object file reader, its kill and its explore walk.
#include "apps/velko-occ/solid_services.h"

#include <string>

#include "apps/velko-occ/brep_lookup_views.h"
#include "apps/velko-occ/solid_item_services.h"
#include "commands/creation/mesh/mesh_builder.h"
#include "commands/creation/mesh/mesh_stacks.h"
#include "commands/solid_access/solid_access.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "model/store/model_stack.h"
#include "model/geometry/service_hooks.h"
#include "modeller/brep_store.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/explore/explore_state.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/file/ufo_file.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// The world box of a live solid: its definition's box through its
// placement. 0 when the id names no solid or the solid has no box.
int solid_world_box(int id, double box[6]) {
    UfoInstance *inst = nullptr;
    if (id <= 100 && id > -101) return 0;
    if (!ufo_find_instance(id, &inst) || !inst) return 0;
    const double *lo = brep_point(inst->def, inst->def->box_min), *hi = brep_point(inst->def, inst->def->box_max);
    if (!lo || !hi) return 0;
    double min[3] = {lo[0], lo[1], lo[2]}, max[3] = {hi[0], hi[1], hi[2]};
    box_transform(inst->placement, min, max);
    for (int i = 0; i < 3; ++i) {
        box[i] = min[i];
        box[3 + i] = max[i];
    }
    return 1;
}

// A solid id above 100 names a live solid; otherwise the named solid file
// is read (the reader opens regular files only), its box taken, and the
// new solid kept (*solid_id then names it) or, for an id of 0 or less,
// released again.
int solid_bbox(int *solid_id, const char *name, int length, double box[6]) {
    if (*solid_id > 100) return solid_world_box(*solid_id, box);
    if (!name || length <= 0) return 0;
    const std::string file(name, size_t(length));
    const int32_t id = ufo_file_read(file.c_str(), 0);
    if (id == 0) return 0;
    const int ok = solid_world_box(id, box);
    if (*solid_id <= 0 || !ok)
        ufo_kill(id);
    else
        *solid_id = id;
    return ok;
}

void solid_kill(int id) { ufo_kill(id); }

// The whole model of a workspace was deleted: every solid is released, but
// the id counters run on, so that an instance item of another workspace
// that still names a released solid finds none instead of a later solid
// given the same id.
void all_solids_release() {
    while (ufo_state.ufo_instance_list) ufo_instance_free(ufo_state.ufo_instance_list);
}

// The drawing of solid instances reads a solid file the instance names
// into a new solid.
void solid_file_read(const char *name, int32_t *id, int32_t *err) {
    *id = ufo_file_read(name, 0);
    *err = *id == 0 ? 1 : 0;
}

// 1 while the display draws shaded through OpenGL: the whole-solid edge
// walk then leaves the smooth edges to the shading.
int shaded_opengl_drawing() { return is_opengl_drawing() && is_shaded_mode(); }

}  // namespace

void attach_solid_services() {
    ufo_compression_read_settings();
    model_store_hooks().solid_bbox = solid_bbox;
    model_store_hooks().all_solids_release = all_solids_release;
    model_service_hooks().solid_kill = solid_kill;
    model_service_hooks().solid_box = solid_world_box;
    // The pipe drawing makes its solids through the modeller's front ends.
    solid_modeller_hooks().MAKCYL = MAKCYL;
    solid_modeller_hooks().MAKCON = MAKCON;
    solid_modeller_hooks().make_dished_end = make_dished_end;
    solid_modeller_hooks().make_torus = make_torus;
    solid_modeller_hooks().ufo_kill = ufo_kill;
    solid_modeller_hooks().coread = solid_file_read;
    solid_modeller_hooks().ufo_exists = ufo_exists;
    // The drawing reads the solids it made through the explore walk.
    solid_modeller_hooks().ex_init_ufo = ex_init_ufo;
    solid_modeller_hooks().exnxlo = exnxlo;
    solid_modeller_hooks().exnxed = exnxed;
    solid_modeller_hooks().ex_next_face_of_ufo = ex_next_face_of_ufo;
    // Silhouettes of instances in OpenGL windows: the hard edges and the
    // outline edges of curved faces for the view.
    solid_modeller_hooks().ex_next_edge_of_ufo = ex_next_edge_of_ufo;
    solid_modeller_hooks().ex_next_smooth_edge_of_ufo = ex_next_smooth_edge_of_ufo;
    // Section cuts of instances at the view's depth limits: a placed copy
    // of the solid, split by the limit's plane.
    solid_modeller_hooks().ufo_place_copy = ufo_place_copy;
    solid_modeller_hooks().ufo_operate = ufo_operate;
    explore_shaded_opengl_drawing = shaded_opengl_drawing;
    // The display's pick of solid-instance items.
    solid_pick_hooks().pick_hit = ufo_pick_hit;
    solid_pick_hooks().pick_faces = ufo_pick_faces;
    // What the solid commands take: the mesh-to-solid builder and its
    // triangle stacks, the insert of a solid-object file, and the aids of
    // the advanced solid operations.
    SolidCommandHooks &solids = solid_command_hooks();
    solids.mesh_build_solid = mesh_build_solid;
    solids.mesh_stack_reserve = mesh_stack_reserve;
    solids.mesh_entry_put = mesh_entry_put;
    solids.mesh_entry_get = mesh_entry_get;
    solids.mesh_stack_release = mesh_stack_release;
    solids.ufo_insert = ufo_insert;
    solids.advop_append_options = advop_append_options;
    solids.surface_plane_centroid = surface_plane_centroid;
    attach_brep_lookup_views();
    attach_solid_item_services();
}
