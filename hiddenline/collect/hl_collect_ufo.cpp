// The collector of solid instances: the faces of the instance's solid
// through the modeller's explore walk under the item's placement; see
// hl_collect_curved.h.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/placed/ufo_instances.h"
#include "graphics/projection/view_projection.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "graphics/styles/line_styles.h"
#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_explored_faces.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

const int32_t kLastFileNumber = 100;

// The solid of the instance, read from its file when the modeller does not
// hold it (a number of 100 or less); a solid read for a number below 1 is
// temporary and deleted when the collection of the item ends.
struct InstanceSolid {
    int32_t id = 0;
    bool temporary = false;
    ~InstanceSolid() {
        if (!temporary || !solid_modeller_hooks().ufo_kill) return;
        solid_modeller_hooks().ufo_kill(id);
    }
};

bool live_solid(ItemRecord *item, InstanceSolid *solid) {
    const int32_t word = item_int(item, placement_layout::flags2);
    const int32_t number = word / 2;
    if (number > kLastFileNumber) {
        solid->id = number;
        return true;
    }
    SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.coread) {
        hl_stage_missing("solid-object files");
        return false;
    }
    const int length = item_int(item, placement_layout::name_length);
    const int32_t offset = item_int(item, placement_layout::name);
    if (length <= 0 || offset <= 0) return false;
    const std::string name(reinterpret_cast<const char *>(item->data) + offset, size_t(length));
    int32_t id = 0, err = 0;
    h.coread(name.c_str(), &id, &err);
    if (err != 0 || id == 0) return false;
    solid->id = id;
    if (number < 1) solid->temporary = true;
    else item_set_int(item, placement_layout::flags2, id * 2 + (word & 1));
    return true;
}

}  // namespace

int hl_collect_ufo(ItemRecord *item, int remove_hidden, int shading, HlItemOut *out) {
    const SolidModellerHooks &h = solid_modeller_hooks();
    if (!h.ex_init_ufo || !h.exnxlo || !h.exnxed) {
        hl_stage_missing("the explore walk of the solid modeller");
        return 0;
    }
    const int pen = item_int(item, placement_layout::pen);
    hl_set_current_pen(pen);
    hl_collect().fragment = item->layer + 1;
    const int fill = hl_item_fill_colour(item, shading);
    // The open mark of the third flag word is set on every instance the UFO
    // statement places; a solid whose faces close up is still a closed
    // solid, so that the depth limits show its section rather than let it
    // vanish. Faces are culled only when the mark says closed beforehand.
    const bool marked_closed = !(item_int(item, placement_layout::flags3) & 1);
    const int culling = remove_hidden && marked_closed;
    InstanceSolid solid;
    if (!live_solid(item, &solid)) return 0;
    const SolidPlacement at = instance_placement(item);
    const SolidViewTest view = current_view_test();
    int32_t err = 0;
    solid_explore_start(solid.id, at, &err, &view);
    if (err != 0) return 0;
    bool closed_shell = false;
    if (!hl_collect_explored_faces(pen, fill, culling, shading, out, &closed_shell)) return 0;
    const bool closed = marked_closed || closed_shell;
    const int hatch_number = style_state().hatching && closed ? item_int(item, placement_layout::flags3) / 8 : 0;
    return hl_finish_item_faces(kInstance, closed, hatch_number, hl_item_hatch_frame(hatch_number), out);
}
