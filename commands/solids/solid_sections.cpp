// Sections of solids by the plane of a surface.
#include "commands/solids/solid_sections.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/boolean_construction.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/model_files/point_output.h"
#include "model/index/traversal.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/store/item_record.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/explore/explore_state.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Cuts the solids of one layer with the plane of a surface and writes the outlines of the cut
// faces to one point-record file. solid_section completes the file name, section_items finds the
// plane and the solids, and section_item cuts a temporary copy of each and passes the result to
// write_cut_faces. An open flag owned by section_items travels down through these calls, so the
// file is opened at the first outline and later solids add to it. Whoever opens it, section_items
// does the closing, on failure as well as at the end.
void kill_if_alive(int32_t id) {
    UfoInstance *inst = nullptr;
    if (id > 0 && ufo_find_instance(id, &inst)) ufo_kill(id);
}

int item_pen(ItemRecord *item) {
    int layer = 0, scale_flag = 0, axes_flag = 0, solid = 0, pen = 0, integer = 0, flag = 0, length = 0,
        display[2] = {0, 0}, attr = 0, error = 0;
    double origin[3], scale[3], axes[9], box[6];
    int name_length = 0, name_error = 0;
    // The inquiries take the negated item id. The name's length is asked first only to size the
    // buffer for the second call, with one byte for the terminator; the name itself is not used,
    // just the pen.
    inquire_placement_name_length(-item->id, &name_length, &name_error);
    std::vector<char> name(size_t(name_length > 0 ? name_length : 0) + 1);
    inquire_placement(-item->id, &layer, origin, &scale_flag, scale, &axes_flag, axes, box, &solid, &pen, &integer,
                      &flag, name.data(), &length, display, &attr, &error);
    return pen;
}

// The cut faces of instance id as records.
int write_cut_faces(int32_t id, int pen, const char *name, int length, int *open) {
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const double zero[3] = {0, 0, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t count = 0, err = 0;
    // Starts the walk over the instance's curves; the loop below then fetches them one at a time,
    // so this call has to succeed first.
    explore_solid_start(id, 0, none, 0, 0, zero, 0, ones, 0, axes, axes, zero, &count, &err);
    if (err) {
        vel_printf("Failed to extract cut face of a UFO\n");
        return 0;
    }
    int32_t more = 1;
    bool first = true;
    for (int guard = 0; more && guard < 1000000; ++guard) {
        double p1[3], p2[3], p3[3];
        int32_t full = 0, arc = 0, new_loop = 0, new_face = 0;
        ex_next_section_curve(p1, p2, p3, &full, &arc, &new_loop, &new_face, &more, &err);
        if (err) {
            vel_printf("Failed to extract cut face of a UFO\n");
            return 0;
        }
        // A first answer with no flag set and nothing to follow means there is no cut face.
        // Leaving before the open below avoids creating a file for it, and the function still
        // returns success.
        if (!new_face && !more && first && !full && !arc && !new_loop) break;  // no cut face
        if (!*open) {
            // The file layer wants the name closed by a comma, and the length passed includes it.
            const std::string file = std::string(name, size_t(length)) + ",";
            const int n = int(file.size());
            int error = 0;
            recout_open(file.c_str(), &n, &error);
            if (error) {
                print_message_by_value(2, 8);
                return 0;
            }
            *open = 1;
        }
        // A new face starts a fresh point sequence in the item's pen. A new loop of the same face,
        // such as a hole, continues the sequence: pen 0 is set for the move to the loop's first
        // point, then the drawing pen is restored so that no line joins the two loops.
        if (first || new_face) {
            recout_start_point(p1);
            recout_pen(pen);
        } else if (new_loop) {
            const int end = 0;
            recout_pen(end);
            recout_line_point(p1);
            recout_pen(pen);
        }
        first = false;
        // The start point p1 is written only at a new face or loop, so each curve adds just its
        // remaining points: p2 and p3 for a full circle or an arc, p2 alone for a straight piece.
        if (full)
            recout_two_point_record_o(p2, p3);
        else if (arc)
            recout_two_point_record(p2, p3);
        else
            recout_line_point(p2);
    }
    return 1;
}

}  // namespace

std::vector<ItemRecord *> solid_layer_items(int layer, int type) {
    std::vector<ItemRecord *> out;
    int more = 0, error = 0;
    // If the walk cannot start, the list is empty, which callers cannot tell from a layer without
    // matching items.
    if (!traversal_start_slot(6, 5, 0, 0, nullptr, 0, &more, &error)) return out;
    while (more) {
        int id = 0, t = 0, l = 0, joined = 0, continues = 0, named = 0;
        ItemRecord *item = nullptr;
        if (!traversal_next_in_slot(6, &id, &item, &t, &l, &joined, &continues, &named, &more, &error)) break;
        // Items store their layer from 0 while the argument counts from 1, so layer 5 matches a
        // stored 4. The sign of the type is ignored.
        if (item && std::abs(item->type) == type && item->layer + 1 == layer) out.push_back(item);
    }
    return out;
}

int section_item(ItemRecord *item, const double plane[6], const char *name, int length, int *open) {
    int32_t copy = 0, nothing = 0, err = 0;
    ItemRecord *record = item;
    // The cut is made on an instance built from the item, so the item's own solid stays as it is.
    // Without a usable copy the function gives up here, before anything needs removing.
    boecon(&record, 0, 0, 0, &copy, &nothing, &err);
    if (err || nothing || copy <= 0) return 0;
    int result = 0, missed = 0, in_plane = 0, error = 0;
    // The array holds the normal in elements 0 to 2 and the point in 3 to 5, hence plane and plane
    // + 3.
    ufo_operate(10, copy, 0, 1, 0, plane, plane + 3, &result, &missed, &in_plane, &error);
    int done = !error;
    // No result without an error means that there is nothing to write for this solid, and it still
    // counts as done.
    if (done && result > 0) done = write_cut_faces(result, item_pen(item), name, length, open);
    // Both temporary instances are removed whether or not the writing succeeded. The lookup before
    // each kill skips an id that is zero or no longer exists.
    kill_if_alive(result);
    kill_if_alive(copy);
    return done;
}

int section_items(int solids, int surface, const char *name, int length) {
    std::vector<ItemRecord *> surfaces = solid_layer_items(surface, 1);
    if (surfaces.empty()) {
        print_message_by_value(5, 35);
        vel_printf(" %d\n", surface);
        set_iferr(1);
        return 0;
    }
    double plane[6] = {0, 0, 0, 0, 0, 0};
    // Status starts as failure, so an unset hook takes the same error path as a plane that cannot
    // be found.
    int status = 1;
    // Only the first surface in walk order supplies the plane; others on the layer are ignored.
    const int surface_id = surfaces[0]->id;
    if (solid_command_hooks().surface_plane_centroid)
        solid_command_hooks().surface_plane_centroid(surface_id, plane, &status);
    if (status) {
        vel_printf("Failed to get sectioning face\n");
        set_iferr(1);
        return 0;
    }
    std::vector<ItemRecord *> items = solid_layer_items(solids, 14);
    if (items.empty()) {
        print_message_by_value(5, 35);
        vel_printf(" %d\n", solids);
        set_iferr(1);
        return 0;
    }
    int open = 0;
    for (ItemRecord *item : items) {
        if (!section_item(item, plane, name, length, &open)) {
            // The first failure ends the whole statement. The file is closed if an earlier solid
            // or this one opened it, so the outlines written so far stay in it.
            if (open) {
                int s = 0;
                recout_close(&s);
            }
            vel_printf("Failed to section UFO\n");
            set_iferr(1);
            return 0;
        }
    }
    // Missing every solid is not an error: the message is printed, the IF-error flag is not set
    // here, and no file has been opened.
    if (!open) {
        vel_printf("No cross-section found\n");
        return 1;
    }
    int s = 0;
    recout_close(&s);
    if (s) {
        print_message_by_value(2, 39);
        set_iferr(1);
        return 0;
    }
    return 1;
}

extern "C" void solid_section(const char *name, int solids, int surface) {
    std::string file = name ? name : "";
    const size_t slash = file.rfind('/');
    const size_t dot = file.rfind('.');
    // A dot counts as an extension only after the last slash: "out.v2/cut" has its dot at 3 and
    // its slash at 6, so it becomes "out.v2/cut.pfi".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ".pfi";
    section_items(solids, surface, file.c_str(), int(file.size()));
}
