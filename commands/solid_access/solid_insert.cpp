// A solid-object file inserted as a solid-instance item: the file-command
// parameters give the file and its placement, the solid is read into a new
// instance and the item made at the current point, as one change of the
// model.
#include <cstring>
#include <string>

#include "commands/creation/commit.h"
#include "commands/files/file_params.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/placement_decode.h"
#include "commands/solid_access/solid_access.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/build/placed_item_rules.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"

namespace {

const int kStoredNameMax = 255;

}  // namespace

extern "C" void ufo_insert(void) {
    PlacementContext context = retrieve_placement_context();
    // The item goes on the current fragment with the current pen, as every
    // other new item does.
    get_current_fragment(&context.current_layer);
    get_current_pen_word(&context.pen_word);
    PlacementDecoded d;
    insert_placement_decode(file_params(), context, &d);
    if (d.status) {
        set_iferr(3);
        return;
    }
    char path[kFullPathBuffer];
    int path_length = 0;
    mfnam(d.name, path, &path_length);
    const int32_t solid = path_length > 1 ? ufo_file_read(std::string(path, size_t(path_length - 1)).c_str(), 0) : 0;
    if (solid == 0) {
        vel_printf("(E) the solid-object file %s cannot be read\n", d.name);
        set_iferr(1);
        return;
    }
    double axes[9];
    std::memcpy(axes, d.x_axis, sizeof d.x_axis);
    std::memcpy(axes + 3, d.y_axis, sizeof d.y_axis);
    axes[6] = d.x_axis[1] * d.y_axis[2] - d.x_axis[2] * d.y_axis[1];
    axes[7] = d.x_axis[2] * d.y_axis[0] - d.x_axis[0] * d.y_axis[2];
    axes[8] = d.x_axis[0] * d.y_axis[1] - d.x_axis[1] * d.y_axis[0];
    // The item keeps the name with a blank after it.
    std::string name(d.name);
    if (name.size() > size_t(kStoredNameMax)) name.resize(size_t(kStoredNameMax));
    name += ' ';
    const int display[2] = {0, 0};
    double box[6];
    int id = 0;
    chain_mark();
    record_last_item_info();
    if (!add_instance_item(context.current_point, d.layer, d.scale_flag, d.scale, d.frame_flag, axes, d.pen_word,
                           d.sixth * 8, 0, int(name.size()), name.c_str(), box, display, solid, &id)) {
        ufo_kill(solid);
        set_iferr(1);
        return;
    }
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
}
