// updstk and record_last_item_info: the commit after a creating worker and
// the attribute words of the next item.
#include "commands/creation/commit.h"
#include "commands/creation/commit_state.h"

#include <cstring>

#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "model/build/pending_attrs.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"
#include "model/index/undo.h"

// Finishes the work of a creating command. commit_new_items looks for items after the chain mark
// and, when there is one, records the change through creation_note_change before anything is
// drawn, then leaves a refresh pending; updstk is the same routine with its flags passed by
// pointer. record_last_item_info works apart from this: it advances the name and sequence counters
// in the one shared ItemNamingState and hands the next item's words to the pending attributes.
int g_creation_change_count = 0;

ItemNamingState &item_naming_state() {
    static ItemNamingState state;
    return state;
}

void commit_new_items(bool redraw, bool active_only) {
    // Traversal kind 2: the items after the chain mark. Only whether there
    // is one matters, so the walk stops at the first.
    TraversalSlot walk;
    if (!traversal_begin(active_stack(), &walk, 2, 0, 0, nullptr, 0) || !walk.next) return;
    creation_note_change();
    if (redraw && active_only) {
        redraw_new_items();
    } else if (redraw && !display_state().graphics_output_off) {
        int more = 1, viewport = 0;
        for (;;) {
            next_viewport_all(&more, &viewport);
            if (!more) break;
            redraw_items(2, viewport, 0, 0, "", 0);
        }
    }
    // Reached even when redraw is false or graphics output is off, so a commit that draws nothing
    // still leaves a refresh pending.
    set_refresh_pending(1);
}

extern "C" {

void updstk(const int *redraw, const int *active_only) { commit_new_items(*redraw != 0, *active_only != 0); }

void record_last_item_info(void) {
    ItemNamingState &s = item_naming_state();
    int name_switch = s.naming && s.naming_enabled ? 1 : 0;
    // The counter moves only while names are switched on, and before it is read below: a stored 4
    // becomes 5 and is handed on as -5.
    if (name_switch && s.auto_numbering) ++s.name_number;
    int name_length = int(std::strlen(s.name));
    int numbering = s.auto_numbering, number = -s.name_number;
    int sequencing = s.sequencing;
    if (sequencing) ++s.sequence_number;
    int sequence = -s.sequence_number;
    int text_switch = s.attribute_texts;
    int lengths[10];
    char texts[10][kPendingTextBytes] = {};
    for (int k = 0; k < 10; ++k) {
        const int length = int(std::strlen(s.texts[k]));
        // An empty text is passed on as length -1, not 0.
        lengths[k] = length > 0 ? length : -1;
        std::memcpy(texts[k], s.texts[k], size_t(length > kPendingTextBytes ? kPendingTextBytes : length));
    }
    pending_attrs_set(name_switch, name_length, s.name, numbering, number, sequencing, sequence, text_switch, lengths,
                      texts);
}

void creation_note_change(void) {
    ++g_creation_change_count;
    undo_note_change(1);
    model_mark_modified();
}

void redraw_new_items(void) {
    if (display_state().graphics_output_off) return;
    int more = 1, viewport = 0;
    for (;;) {
        next_viewport(&more, &viewport);
        if (!more) break;
        int kind = 2;
        redraw_items(kind, viewport, 0, 0, "", 0);
    }
}

}  // extern "C"
