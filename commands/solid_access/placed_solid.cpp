// The solid of a solid-instance item under its placement, for the pick, the
// measures and the point test of instance items.
#include "commands/solid_access/placed_solid.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "model/store/item_layout.h"
#include "model/api/api_inquiry.h"
#include "model/edit/item_edit.h"
#include "model/public/velko_api.h"
#include "model/store/item_chain.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"
#include "modeller/explore/explore_state.h"

bool placed_solid(int item_id, PlacedSolid *out) {
    int layer, solid, pen, integer, flag, length = 0, display[2], attrs, error = 0;
    double box[6];
    // The name buffer is sized by the item itself: a damaged file may hold
    // a name of any length.
    int name_length = 0, name_error = 0;
    inquire_placement_name_length(-item_id, &name_length, &name_error);
    std::vector<char> name(size_t(name_length > 0 ? name_length : 0) + 1);
    if (std::abs(item_type_by_id(item_id)) != kInstance ||
        !inquire_placement(-item_id, &layer, out->origin, &out->scale_flag, out->scale, &out->axes_flag, out->axes, box,
                           &solid, &pen, &integer, &flag, name.data(), &length, display, &attrs, &error) ||
        error) {
        vel_printf("\nError - failed to inquire the solid item\n");
        return false;
    }
    if (solid > 100 && ufo_exists(solid)) {
        out->id = solid;
        return true;
    }
    char path[kFullPathBuffer];
    int path_length = 0;
    if (length > 0) mfnam(std::string(name.data(), size_t(length)).c_str(), path, &path_length);
    if (path_length <= 1) {
        vel_printf("\nError - the solid item names no solid file\n");
        return false;
    }
    const std::string file(path, size_t(path_length - 1));
    // A file number (1 to 100) asks for the solid to stay: it is read as an
    // ordinary solid and the item names it from now on. Any other number
    // reads it for this call only.
    if (solid >= 1 && solid <= 100) {
        out->id = ufo_file_read(file.c_str(), 0);
        if (out->id != 0) instance_mode_set(-item_id, out->id);
        return out->id != 0;
    }
    out->id = ufo_file_read(file.c_str(), 1);
    out->temporary = true;
    return out->id != 0;
}

void placed_solid_release(const PlacedSolid &s) {
    if (s.temporary && s.id != 0) ufo_kill(s.id);
}
