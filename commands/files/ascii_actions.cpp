// The ASCII item-list statements and their worker over the model layer's
// list reader and writer.
#include "commands/files/ascii_actions.h"

#include <sys/stat.h>

#include <cctype>
#include <string>

#include "commands/files/action_names.h"
#include "commands/files/model_description.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/item_chain.h"
#include "model/model_files/item_list_file.h"

namespace {

// What one load or save statement collects before its worker runs: ascii_list_begin clears it, the
// option setters fill it and ascii_in_run or ascii_out_run hands it to ascii_list_transfer. Both
// directions share flags: for a load 0 replaces and 1 appends, for a save it is the selection.
struct AsciiBlock {
    int flags = 0;
    std::string name;
    std::string split;
};

AsciiBlock &ascii_block() {
    static AsciiBlock block;
    return block;
}

std::string upper(std::string s) {
    // The cast keeps characters above 127 from reaching toupper as negative values, which is
    // undefined.
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool exists(const std::string &name) {
    struct stat st;
    const std::string host = velko::layer_host_path(name);
    // A name that gives no host path counts as absent; a directory of that name counts as
    // existing.
    return !host.empty() && ::stat(host.c_str(), &st) == 0;
}

// The items taken off the graphics window before they are deleted.
void erase_all_items() {
    int highlight = 0;
    redraw_highlighted(1, 9, 0, 0, 0, "", &highlight);
}

}  // namespace

// Every viewport (the page itself while there are none) drawn again with
// the whole model.
void model_redraw_all_viewports() {
    if (display_state().graphics_output_off) return;
    int more = 1, viewport = 0;
    for (;;) {
        // Asked before the first drawing too, so the loop ends without a redraw when more comes
        // back 0 at once.
        next_viewport(&more, &viewport);
        if (!more) break;
        int whole = 9, none = 0;
        redraw_items(whole, viewport, none, none, "", 0);
    }
    const int flush = 0;
    display_flush(flush);
}

extern "C" {

// The block outlives the statement, so without this reset an earlier "append" or split name would
// carry over.
void ascii_list_begin(void) { ascii_block() = AsciiBlock(); }

void ascii_list_set_name(const char *name) { ascii_block().name = name ? name : ""; }

void ascii_in_append(void) { ascii_block().flags = 1; }

void ascii_in_split_name(const char *name) {
    ascii_block().split = unit_name(file_name_with_extension(name ? name : "", ".mod"));
}

void ascii_out_selection(int selection) { ascii_block().flags = selection; }

void ascii_in_run(void) {
    AsciiBlock &b = ascii_block();
    // Without a name nothing is transferred and IF-error is left as it was.
    if (b.name.empty()) return;
    const std::string name = unit_name(file_name_with_extension(b.name, ".asc"));
    const std::string split = upper(b.split);
    ascii_list_transfer(2, name.c_str(), int(name.size()), b.flags, split.c_str(), int(split.size()));
}

void ascii_out_run(void) {
    AsciiBlock &b = ascii_block();
    if (b.name.empty()) return;
    const std::string name = unit_name(file_name_with_extension(b.name, ".asc"));
    ascii_list_transfer(1, name.c_str(), int(name.size()), b.flags, "", 0);
}

void ascii_list_transfer(int direction, const char *name, int name_length, int selection, const char *split,
                         int split_length) {
    const std::string file(name, size_t(name_length));
    // The name up to its first comma, for the existence test and messages: "list.asc," has length
    // 9 and gives "list.asc". The reader and writer get the form with the comma.
    const std::string given = file.substr(0, file.find(','));
    // The real-number format is shared state: 13 decimals apply during the transfer only. An early
    // return added below would have to restore the old value first.
    const int decimals = get_real_decimals();
    set_real_decimals(13);
    const bool quiet = kernel_flags().interp_quiet || kernel_flags().messages_suppressed;
    if (direction == 1) {
        // Selection 1 becomes mode 3, 2 becomes 4, and anything else, the default 0 included,
        // becomes 5.
        const int mode = selection == 1 ? 3 : selection == 2 ? 4 : 5;
        bool write = true;
        // The question is put only for an existing file. With interp_quiet set, or when questions
        // are not put, write stays true and the list is written without asking.
        // messages_suppressed silences the success line below but not this question.
        if (exists(given) && !kernel_flags().interp_quiet && questions_are_put()) {
            print_text_line((velko::name_on_disk(given) + " " + message_text(10, 5)).c_str());
            write = confirm_by_message(9, 86) != 0;
        }
        if (write) {
            char header[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
            if (item_list_write(mode, 0, "", file.c_str(), name_length, 1, kSavedPointLast,
                                workspace_model_info().sequence, header)) {
                if (!quiet)
                    print_text_line((std::string(message_text(2, 14)) + " " + velko::name_on_disk(given)).c_str());
            } else {
                set_iferr(1);
            }
        }
    } else {
        // Without a split option the length is 0 and the current model file name stays as it is.
        if (split_length > 0) set_current_model_file_name(std::string(split, size_t(split_length)).c_str());
        const bool replace = selection == 0;
        if (replace) {
            workspace_model_info_reset();
            erase_all_items();
            items_delete_by_mode(11, 0, 0, "");
        }
        chain_mark();
        // On a replacing load the old items are deleted by now, so a failed read does not bring
        // them back.
        if (!item_list_read(file.c_str(), name_length)) set_iferr(1);
        // The viewports show the replacing items (or, after a failed load,
        // what was read of them) in place of the old model.
        if (replace) model_redraw_all_viewports();
    }
    // Reached after a declined overwrite and after a failed read or write as well.
    set_real_decimals(decimals);
}

}  // extern "C"
