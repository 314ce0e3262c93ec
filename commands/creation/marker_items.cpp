// Node points and guide lines: the point-driven kinds that build one item
// from the operand slots, and the last-item handle of the creating API.
#include "commands/creation/marker_items.h"

#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"

namespace {

// The cursor point when the definition started; the point slots move the
// cursor while they are given, and a create puts it back.
double g_saved_cursor[3] = {0, 0, 0};

void marker_init() {
    ItemCreationParams &p = creation_params();
    smt_vec_get_cc(g_saved_cursor);
    std::memcpy(p.point[0], g_saved_cursor, sizeof p.point[0]);
    p.point_given[0] = 1;
    p.cursor_follows = 1;
}

// The status of a builder: a refusal is left as the last status with the
// IF-error flag 3; success commits the new item.
void finish(int status) {
    if (status != 0) {
        set_last_status(status);
        kernel_flags().if_error = 3;
    } else {
        commit_new_items(true, true);
    }
    smt_vec_set_cc(g_saved_cursor);
}

}  // namespace

extern "C" {

void node_init(void) { marker_init(); }

void guide_init(void) {
    marker_init();
    creation_params().dash = 0;
}

void node_create(void) {
    const ItemCreationParams &p = creation_params();
    if (!p.point_given[0]) return;
    chain_mark();
    record_last_item_info();
    const int marker = p.text[0][0] ? static_cast<unsigned char>(p.text[0][0]) : '*';
    int id = 0, error = 0;
    error = !build_point_item(p.fragment, p.pen, marker, p.point[0], &id);
    finish(error);
}

void guide_create(void) {
    const ItemCreationParams &p = creation_params();
    if (!p.point_given[0]) return;
    double end[3] = {p.point[0][0] + 1.0, p.point[0][1], p.point[0][2]};
    if (p.point_given[1]) std::memcpy(end, p.point[1], sizeof end);
    double direction[3];
    ros3d(p.point[0], end, direction);
    int word = 0;
    const int thickness = p.thickness - 1;
    word = pack_pen_word(p.pen, p.dash, thickness);
    chain_mark();
    record_last_item_info();
    int id = 0, error = 0;
    error = !build_line_item(p.fragment, word, p.colour, p.point[0], direction, &id);
    finish(error);
}

int last_item_handle(void) {
    const ItemRecord *last = get_last_item();
    return last ? static_cast<int>(last->handle) : 0;
}

}  // extern "C"
