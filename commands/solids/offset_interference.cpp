// Offsets and interference tests of solid-instance items.
#include "commands/solids/offset_interference.h"

#include <cmath>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/solids/boolean_construction.h"
#include "commands/solids/result_item.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "commands/solids/solid_sections.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Only prints the message; unlike no_item it makes no set_iferr call itself. Returning its void
// result lets a command report and leave in one statement.
void refuse() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

void no_item(int layer) {
    print_message_by_value(5, 35);
    vel_printf(" %d\n", layer);
    set_iferr(1);
}

// Null when the layer yields no item of the type asked for; further items on the layer are
// ignored.
ItemRecord *first_on(int layer) {
    std::vector<ItemRecord *> items = solid_layer_items(layer, 14);
    return items.empty() ? nullptr : items[0];
}

// A placed copy of the item's solid; 0 when it cannot be had.
int32_t placed_copy(ItemRecord *item) {
    int32_t id = 0, nothing = 0, err = 0;
    ItemRecord *record = item;
    boecon(&record, 0, 0, 0, &id, &nothing, &err);
    // Either flag turns the result into 0, so callers need only test the id.
    return err || nothing ? 0 : id;
}

// Kills an instance unless an operation used it up already.
void kill(int32_t id) {
    UfoInstance *inst = nullptr;
    // The lookup comes first, so an id that is zero, negative or no longer registered never
    // reaches ufo_kill.
    if (id <= 0 || !ufo_find_instance(id, &inst)) return;
    ufo_kill(id);
}

}  // namespace

// Works on a placed copy. The file is written before the item is touched, so a failed offset or
// write leaves the source item in place. With replace set the copy passes to solid_replace_item,
// which kills it on failure, so it must not be killed again here.
int offset_item(ItemRecord *item, const char *name, int length, double distance, int replace) {
    int32_t copy = placed_copy(item), err = 0;
    if (!copy) return 0;
    ufo_offset(&copy, &distance, &err);
    if (err || !solid_write_file(name, copy)) {
        kill(copy);
        return 0;
    }
    if (!replace) {
        solid_draw_wireframe(copy);
        kill(copy);
        return 1;
    }
    return solid_replace_item(copy, item, name, length);
}

// An item tested against itself is copied once, and ufo_clash then gets the same id twice. The
// verdict counts only when 1 is returned.
int check_interference(ItemRecord *a, ItemRecord *b, double distance, int kind, int mode, int32_t *verdict) {
    const int32_t first = placed_copy(a);
    if (!first) return 0;
    // The placed copies are the test's own and go when it is done.
    const int32_t second = a == b ? first : placed_copy(b);
    if (!second) {
        kill(first);
        return 0;
    }
    const int32_t option = kind, m = mode;
    int32_t err = 0;
    ufo_clash(first, second, option, m, distance, verdict, &err);
    kill(first);
    // A shared id must be killed once only.
    if (second != first) kill(second);
    return !err;
}

extern "C" {

void solid_offset(void) {
    SolidParams &p = solid_params();
    // The name is stored with a closing comma, so a length below 2 means no name. Numbers start at
    // index 1: values[1] is the layer, values[2] the distance.
    if (p.ufo_file_length < 2 || p.value_count != 2) return refuse();
    const int layer = sld_int(p.values[1]);
    ItemRecord *item = first_on(layer);
    if (!item) return no_item(layer);
    if (!offset_item(item, p.ufo_file, p.ufo_file_length, p.values[2], p.result_item)) {
        vel_printf("Failed to offset the ufo\n");
        set_iferr(1);
        return;
    }
    solid_result_line(p.ufo_file, p.ufo_file_length, p.result_item != 0);
}

void solid_interference(void) {
    SolidParams &p = solid_params();
    if (p.value_count != 2 && p.value_count != 5) return refuse();
    ShapeParams &s = shape_params();
    s.result_var_index = solid_result_index(s.result_var, s.result_var_index);
    const int la = sld_int(p.values[1]), lb = sld_int(p.values[2]);
    ItemRecord *a = first_on(la), *b = first_on(lb);
    // When both layers are empty, the first one is named.
    if (!a || !b) return no_item(a ? lb : la);
    int32_t verdict = 0;
    if (!check_interference(a, b, p.values[3], sld_int(p.values[4]), sld_int(p.values[5]), &verdict)) {
        vel_printf("Failed to check for interference\n");
        set_iferr(1);
        return;
    }
    // Without a variable to receive it the verdict is dropped, but a failed test has already been
    // reported.
    if (s.result_var_length <= 0) return;
    const double value = verdict;
    const int length = s.result_var_length;
    int status = 0;
    // A positive index selects an element of an array variable; otherwise the variable is set as a
    // whole.
    if (s.result_var_index > 0)
        modnar(s.result_var, length, s.result_var_index, value, &status);
    else
        modnva(s.result_var, length, value, &status);
    if (status) set_iferr(1);
}

}  // extern "C"
