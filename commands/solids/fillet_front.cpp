// The fillet and blend front ends.
#include "commands/solids/fillet_front.h"

#include <cmath>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/solid_access/placed_solid.h"
#include "commands/solids/result_item.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "commands/solids/solid_sections.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/store/item_record.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Carries out fillets and stepwise blends on the first solid found on a layer. solid_fillet sends
// the statement by its kind to fillet or blend, which unpack the numbers in solid_params() and
// call blend_fillet_item. That function either selects edges on the item's solid or builds the
// blend on a placed copy, writes the copy to the solid file, and draws it or puts it in the item's
// place. Failures come back as a status, which the callers turn into the IF error and a text that
// quiet() can hold back.
bool quiet() { return messages_are_suppressed() || kernel_flags().macro_suppression; }

void say(const char *text) {
    if (!quiet()) vel_printf("%s\n", text);
}

void no_item(int layer) {
    if (quiet()) return;
    print_message_by_value(5, 35);
    vel_printf(" %d\n", layer);
}

ItemRecord *item_on_layer(int layer) {
    std::vector<ItemRecord *> items = solid_layer_items(layer, 14);
    return items.empty() ? nullptr : items[0];
}

int count() { return solid_params().value_count; }
// Values count from 1 here: value(1) is the first of the value_count numbers. The caller has to
// check that value k was given.
double value(int k) { return solid_params().values[k]; }
int ivalue(int k) { return sld_int(value(k)); }

// The arc count given at value k, or the current approximation.
int arcs_at(int k) {
    if (count() >= k) return ivalue(k);
    int32_t approx = 0;
    get_approx(&approx);
    return approx;
}

// Stores the closed-loop flag in the statement's result variable: 0 when
// it cannot be stored.
int store_result(double flag) {
    ShapeParams &s = shape_params();
    if (s.result_var_length <= 0) return 0;
    // Preset to failure, so a store that leaves status alone counts as failed.
    int status = 1;
    const int length = s.result_var_length;
    if (s.result_var_index > 0)
        modnar(s.result_var, length, s.result_var_index, flag, &status);
    else
        modnva(s.result_var, length, flag, &status);
    return status == 0;
}

void fillet(void) {
    const int layer = ivalue(1), kind = ivalue(2);
    const bool two = kind == 2;
    // Kind 2 takes a vertex and a second radius: layer, kind, check, edge, vertex, r1, r2, then an
    // optional arc count as value 8. Otherwise the order is layer, kind, check, edge, r1, with the
    // arc count as value 6. Values 1 and 2 can be read before this test because solid_fillet
    // demands three.
    if (count() < (two ? 7 : 5)) {
        print_message_by_value(5, 33);
        set_iferr(1);
        return;
    }
    const int check = ivalue(3), edge = ivalue(4);
    const int vertex = two ? ivalue(5) : 0;
    const double r1 = value(two ? 6 : 5), r2 = two ? value(7) : 0.0;
    const int arcs = arcs_at(two ? 8 : 6);
    ItemRecord *item = item_on_layer(layer);
    if (!item) {
        no_item(layer);
        set_iferr(1);
        return;
    }
    int closed = 0, status = 0;
    blend_fillet_item(item, kind, 2, edge, vertex, 0, arcs, check, r1, r2, solid_params().result_item, &closed,
                      &status);
    if (status) {
        say("Failed to fillet an edge of a UFO");
        set_iferr(1);
        return;
    }
    // As the other solids statements, the file written is named.
    solid_result_line(solid_params().ufo_file, solid_params().ufo_file_length, solid_params().result_item != 0);
}

// The step decides what the later values mean. Steps -1 and 0 need no more than the first three; 1
// adds an edge label, and a face label for kind 3; 2 reads check, radius and an optional arc count
// and leaves edge and face at 0.
void blend(void) {
    const int layer = ivalue(1), kind = ivalue(2), step = ivalue(3);
    int edge = 0, face = 0, check = 0, arcs = 0;
    double radius = 0.0;
    if (step == 1) {
        if (count() < 4) return say("Label of an edge expected");
        edge = ivalue(4);
        if (kind == 3) {
            if (count() < 5) return say("Label of a face expected");
            face = ivalue(5);
        }
    } else if (step == 2) {
        if (count() < 5) return say("Label of a face expected");
        check = ivalue(4);
        radius = value(5);
        arcs = arcs_at(6);
    } else if (step != -1 && step != 0) {
        // No other step is defined: nothing is done with values the
        // statement did not give.
        set_iferr(1);
        return say("(E) the blend step must be 1, -1, 0 or 2");
    }
    ItemRecord *item = item_on_layer(layer);
    if (!item) return no_item(layer);
    int closed = 0, status = 0;
    blend_fillet_item(item, kind, step, edge, 0, face, arcs, check, radius, 0.0, solid_params().result_item, &closed,
                      &status);
    if (status) {
        if (step == 2) say("Failed to blend a loop of a UFO");
        set_iferr(1);
        return;
    }
    // Without a result variable store_result returns 0, so a step 1 that selected its edges still
    // sets the IF error.
    if (step == 1 && !store_result(closed ? 1.0 : 0.0)) set_iferr(1);
    // A blended loop is written as a fillet is, and named.
    if (step == 2)
        solid_result_line(solid_params().ufo_file, solid_params().ufo_file_length, solid_params().result_item != 0);
}

}  // namespace

// Steps below 2 select and return; step 2 goes on to build. Once placed_solid has succeeded, both
// paths must reach placed_solid_release, and only after their last use of solid.
void blend_fillet_item(ItemRecord *item, int kind, int step, int edge, int vertex, int face, int arcs, int check,
                       double r1, double r2, int result_item, int *closed, int *status) {
    *status = 0;
    PlacedSolid s;
    if (!placed_solid(item->id, &s)) {
        *status = 1;
        return;
    }
    const int32_t tf = s.origin[0] != 0.0 || s.origin[1] != 0.0 || s.origin[2] != 0.0;
    const int32_t sf = s.scale_flag, rf = s.axes_flag;
    int32_t solid = s.id;
    if (step < 2) {
        *closed = 0;
        int32_t second = face, result = 0;
        const int32_t count = step, k = kind, first = edge, selection = 0, engine = 0;
        ufo_blend_select(count, solid, k, first, &second, tf, s.origin, sf, s.scale, rf, s.axes, selection,
                         engine, &result);
        // A result of 2 is treated as success, so callers see status 0 for it.
        if (result == 2) result = 0;
        if (result == 0 && step == 1) *closed = ufo_blend_select_closed();
        // The selected edges are flashed in the item's place.
        if (result == 0 && step != 0)
            solid_draw_wireframe_placed(solid, true, 8, tf, s.origin, sf, s.scale, rf, s.axes);
        placed_solid_release(s);
        *status = result;
        return;
    }
    int32_t copy = 0, err = 0;
    // The copy takes in the item's translation, scale and axes, so the blend and the file need no
    // placement, and the blend works on the copy instead of the item's solid.
    ufo_place_copy(solid, tf, s.origin, sf, s.scale, rf, s.axes, &copy, &err);
    if (kind > 2) {
        int32_t second = 0, result = 0;
        const int32_t k = kind, first = edge, selection = 0, engine = 0;
        // Kinds above 2 get a select call with count 0, as step 0 does, while the solid is still
        // held; its result is not looked at.
        ufo_blend_select(0, solid, k, first, &second, tf, s.origin, sf, s.scale, rf, s.axes, selection,
                         engine, &result);
    }
    placed_solid_release(s);
    if (err) {
        *status = 1;
        return;
    }
    // The file is written only after the blend succeeds. Either failure kills the copy, which has
    // not been handed to an item yet.
    if (!ufo_blend_by_kind(copy, kind, edge, vertex, arcs, check, r1, r2) ||
        !solid_write_file(solid_params().ufo_file, copy)) {
        ufo_kill(copy);
        *status = 1;
        return;
    }
    if (!result_item) {
        solid_draw_wireframe(copy);
        ufo_kill(copy);
        return;
    }
    if (!solid_replace_item(copy, item, solid_params().ufo_file, solid_params().ufo_file_length)) *status = 1;
}

extern "C" void solid_fillet(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.value_count < 3) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    ShapeParams &s = shape_params();
    // Settled before the dispatch, because store_result uses the index to choose between an array
    // element and a plain variable.
    s.result_var_index = solid_result_index(s.result_var, s.result_var_index);
    // Kinds 3 and up go to blend. The rest go to fillet, which reads anything but 2 as the
    // one-radius form.
    if (ivalue(2) > 2)
        blend();
    else
        fillet();
}
