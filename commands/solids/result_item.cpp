// The success line and the instance item of a solids operation.
#include "commands/solids/result_item.h"

#include <string>

#include "commands/creation/commit.h"
#include "graphics/display_state.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/projection/view_projection.h"
#include "graphics/redraw/redraw.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/build/placed_item_rules.h"
#include "model/public/velko_api.h"
#include "model/index/partition_actions.h"
#include "model/store/item_chain.h"
#include "modeller/explore/explore_state.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Takes length characters rather than relying on a terminator; a length of zero or less gives an
// empty name.
std::string without_comma(const char *name, int length) {
    std::string s(name, size_t(length > 0 ? length : 0));
    if (!s.empty() && s.back() == ',') s.pop_back();
    return s;
}

}  // namespace

void solid_result_line(const char *name, int length, bool item_added) {
    if (messages_are_suppressed() || kernel_flags().macro_suppression) return;
    print_message_by_value(8, 19);
    const std::string s = without_comma(name, length);
    message_text_out_separated(s.c_str(), int(s.size()));
    if (item_added) print_message_cont_by_value(8, 39);
    message_flush();
}

// The item's name ends in a space where the comma was: "a.ufo," is stored as "a.ufo ". The
// placement is the identity, so the solid's own coordinates are used as model coordinates.
int solid_result_item(int32_t id, const char *name, int length) {
    const std::string stored = without_comma(name, length) + " ";
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int display[2] = {0, 0};
    int pen = 0;
    get_current_pen_word(&pen);
    double box[6];
    int item = 0;
    chain_mark();
    record_last_item_info();
    if (!add_instance_item(origin, current_attributes().fragment, 0, scale, 0, axes, pen, 0, 0, int(stored.size()),
                           stored.c_str(), box, display, id, &item)) {
        // Ownership ends here on failure: a caller that gets 0 must not kill the id again.
        ufo_kill(id);
        return 0;
    }
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    return 1;
}

// Supplies an identity placement with its three flags at 0 and leaves the drawing to the placed
// version.
void solid_draw_wireframe(int32_t id, bool marked_only, int pen_add) {
    const double zero[3] = {0, 0, 0}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    solid_draw_wireframe_placed(id, marked_only, pen_add, 0, zero, 0, ones, 0, axes);
}

// Starts an exploration of the instance under the given placement, then asks for one edge at a
// time and draws it as a move to one end and a line to the other.
void solid_draw_wireframe_placed(int32_t id, bool marked_only, int pen_add, int32_t tf, const double t[3],
                                 int32_t sf, const double s[3], int32_t rf, const double g[9]) {
    if (display_state().graphics_output_off) return;
    curoff();
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const double zero[3] = {0, 0, 0}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t count = 0, err = 0;
    explore_solid_start(id, 0, none, 0, tf, t, sf, s, rf, g, axes, zero, &count, &err);
    if (err) return;
    int pen = 0;
    get_current_pen_word(&pen);
    // pen_add shifts the current pen word for this drawing only; the current pen itself is not
    // changed.
    pen += pen_add;
    const int move = 0;
    int32_t more = 1;
    // The guard ends the walk after 1000000 edges even if more is never cleared.
    for (int guard = 0; more && guard < 1000000; ++guard) {
        int32_t edge = 0, v1 = 0, v2 = 0, visible = 0;
        double a[3], b[3];
        ex_next_edge_of_ufo(marked_only ? 1 : 0, &edge, &v1, &v2, a, b, &visible, &more, &err);
        // Tested before drawing, since the end points are not filled in by this code. An edge that
        // arrives with more at 0 is still drawn, and the loop then stops.
        if (err || edge <= 0) break;
        int drawn = 0;
        world_move_draw(a, move, &drawn);
        world_move_draw(b, pen, &drawn);
    }
    const int flush = 0;
    display_flush(flush);
}

// The length from mfnam counts one character beyond the path, hence the minus 1: 9 gives a path of
// 8 characters, and anything below 2 means no path.
int solid_write_file(const char *name, int32_t id) {
    char path[kFullPathBuffer];
    int length = 0;
    mfnam(name, path, &length);
    if (length < 2) return 0;
    const std::string file(path, size_t(length - 1));
    return ufo_file_write(file.c_str(), id) ? 1 : 0;
}

int solid_replace_item(int32_t id, ItemRecord *source, const char *name, int length) {
    // On failure the id is already killed and the source item has not been touched.
    if (!solid_result_item(id, name, length)) return 0;
    ItemList *list = nullptr;
    int position = 0;
    if (liscre(&list)) {
        // The delete action works on an item list, so the single source record goes into a
        // temporary one, released afterwards.
        ItemRecord *record = source;
        lisadd(&list, &record, &position);
        item_paerbu(kActionDelete, list, nullptr, 0);
        lisdel(&list);
    }
    return 1;
}
