// BOOLEAN: solids built from the items of layers and combined bracket by
// bracket.
#include "commands/solids/boolean_construction.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/solid_access/pipe_solids.h"
#include "commands/solid_access/placed_solid.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/result_item.h"
#include "commands/solids/solid_params.h"
#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/index/partition_actions.h"
#include "model/index/traversal.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/file/ufo_file.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// The operator numbers of the expression's tokens and the modeller
// operation each asks for (number 4, the assembly, has no token).
struct OperatorRow {
    int token, op, code;
    bool plane;  // the operand is a surface's plane
};
constexpr OperatorRow kOperators[] = {
    {-4, 1, 1, false}, {-5, 2, 2, false}, {-3, 3, 0, false}, {-6, 5, 3, true}, {-7, 6, 5, true}};

const OperatorRow *row_of_token(int token) {
    for (const OperatorRow &r : kOperators)
        if (r.token == token) return &r;
    return nullptr;
}
const OperatorRow *row_of_op(int op) {
    for (const OperatorRow &r : kOperators)
        if (r.op == op) return &r;
    return nullptr;
}

// A kernel array of count points with a marker (four doubles each) from an
// inquiry's point array, optionally moved by offset. 0 when it cannot be
// made.
int marked_array(int source, int count, const double *offset) {
    const int size = 32;
    int handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status) return 0;
    const int element = kernel_array_element_size(source);
    std::string buffer(size_t(element > 0 ? element : 32), '\0');
    for (int j = 1; j <= count; ++j) {
        kernel_array_fetch(source, j, 1, buffer.data());
        double e[4] = {0, 0, 0, 0};
        std::memcpy(e, buffer.data(), size_t(element >= 32 ? 32 : 24));
        if (offset)
            for (int k = 0; k < 3; ++k) e[k] += offset[k];
        kernel_array_store(handle, j, 1, e);
    }
    return handle;
}

void free_array(int handle) {
    if (handle > 0) kernel_array_free(handle);
}

void instance_of_solid_item(ItemRecord *item, int32_t *id, int32_t *err) {
    PlacedSolid s;
    if (!placed_solid(item->id, &s)) {
        *err = 1;
        return;
    }
    const int32_t tf = s.origin[0] != 0.0 || s.origin[1] != 0.0 || s.origin[2] != 0.0;
    ufo_place_copy(s.id, tf, s.origin, s.scale_flag, s.scale, s.axes_flag, s.axes, id, err);
    placed_solid_release(s);
}

void extruded_item(ItemRecord *item, int32_t *id, int32_t *err) {
    int layer = 0, count = 0, vertices = 0, pens = 0, style = 0, edge_bit = 0, flag_bit = 0, display[2], attr = 0,
        error = 0;
    double normal[3], direction[3], depth = 0.0;
    if (!inquire_extrusion(-item->id, &layer, normal, direction, &depth, &count, &vertices, &pens, &style, &edge_bit,
                           &flag_bit, display, &attr, &error)) {
        *err = 1;
        return;
    }
    free_array(pens);
    const double lift[3] = {depth * direction[0], depth * direction[1], depth * direction[2]};
    const int bottom = marked_array(vertices, count, nullptr), top = marked_array(vertices, count, lift);
    free_array(vertices);
    if (!bottom || !top) {
        free_array(bottom);
        free_array(top);
        *err = 1;
        return;
    }
    ufo_extrude_polygons(bottom, top, normal, count, 0, id, err);
    free_array(bottom);
    free_array(top);
}

void irregular_item(ItemRecord *item, int32_t *id, int32_t *err) {
    int layer = 0, count = 0, first = 0, second = 0, pens = 0, style = 0, edge_bit = 0, flag_bit = 0, display[2],
        attr = 0, error = 0;
    double normal[3], other[3];
    if (!inquire_irregular(-item->id, &layer, normal, other, &count, &first, &second, &pens, &style, &edge_bit,
                           &flag_bit, display, &attr, &error)) {
        *err = 1;
        return;
    }
    free_array(pens);
    const int bottom = marked_array(first, count, nullptr), top = marked_array(second, count, nullptr);
    free_array(first);
    free_array(second);
    if (!bottom || !top) {
        free_array(bottom);
        free_array(top);
        *err = 1;
        return;
    }
    ufo_extrude_polygons(bottom, top, normal, count, 1, id, err);
    free_array(bottom);
    free_array(top);
}

}  // namespace

extern "C" void boecon(ItemRecord *const *item_ref, int32_t n1, int32_t n2, int32_t whole,
                       int32_t *id, int32_t *nothing, int32_t *err) {
    *nothing = 0;
    *err = 0;
    *id = 0;
    ItemRecord *item = item_ref ? *item_ref : nullptr;
    if (!item || !item->data) {
        *err = 1;
        return;
    }
    const int type = std::abs(item->type);
    switch (type) {
        case 4: {
            // A cylinder of no length is no solid: nothing is made.
            double c1[3], c2[3];
            item_point(item, pipe_layout::start, c1);
            item_point(item, pipe_layout::end, c2);
            if (c1[0] == c2[0] && c1[1] == c2[1] && c1[2] == c2[2]) {
                *nothing = 1;
                return;
            }
            pipe_item_solid(item, n1, n2, whole, id, err);
            break;
        }
        case 5:
        case 6:
        case 7:
        case 8: pipe_item_solid(item, n1, n2, whole, id, err); break;
        case 13: irregular_item(item, id, err); break;
        case 14: instance_of_solid_item(item, id, err); break;
        case 2: extruded_item(item, id, err); break;
        default:
            if (type >= 1 && type <= 19) {
                *err = 1;
                return;
            }
            extruded_item(item, id, err);
            break;
    }
    if (*err == 0 && *id <= 0) *err = 1;
    if (*err) *id = 0;
}

bool boolean_list_build(std::vector<int32_t> *list) {
    SolidParams &p = solid_params();
    list->clear();
    list->push_back(-1);
    auto add_modifiers = [&](int32_t whole, int32_t count) {
        if (whole) list->push_back(-10);
        if (count > 0) {
            list->push_back(-11);
            list->push_back(count);
            list->push_back(-12);
            list->push_back(count);
        }
    };
    for (int t = 0; t < p.token_count; ++t) {
        const int32_t token = p.tokens[t];
        if (token == -1 || token == -2) {
            list->push_back(token);
            continue;
        }
        if (const OperatorRow *row = row_of_token(token)) {
            list->push_back(-2 - row->op);
            continue;
        }
        if (token < 0) return true;  // a stray modifier or an unknown code ends the list unclosed
        int32_t whole = 0, approx = 0;
        while (t + 1 < p.token_count && (p.tokens[t + 1] == -8 || p.tokens[t + 1] == -9)) {
            if (p.tokens[t + 1] == -8) {
                whole = 1;
                ++t;
            } else {
                if (t + 2 >= p.token_count) return true;
                approx = p.tokens[t + 2];
                t += 2;
            }
        }
        std::vector<ItemRecord *> matches;
        int more = 0, error = 0;
        if (traversal_start_slot(6, 5, 0, 0, nullptr, 0, &more, &error)) {
            while (more) {
                int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0;
                ItemRecord *item = nullptr;
                if (!traversal_next_in_slot(6, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error))
                    break;
                if (item && item->layer + 1 == token) matches.push_back(item);
            }
        }
        if (matches.empty()) {
            print_message_by_value(5, 35);
            const std::string number = std::to_string(token);
            message_text_out_separated(number.c_str(), int(number.size()));
            message_flush();
            continue;
        }
        if (matches.size() > 1) list->push_back(-1);
        for (size_t m = 0; m < matches.size(); ++m) {
            if (m > 0) list->push_back(-5);
            list->push_back(matches[m]->id);
            add_modifiers(whole, approx);
        }
        if (matches.size() > 1) list->push_back(-2);
    }
    list->push_back(-2);
    return true;
}

namespace {

// The running state of one evaluation.
struct LoopState {
    ItemList *sources = nullptr;
    int32_t acc = -1;  // -1 before the first operand, 0 empty, > 0 a solid
    int op = 0;
    bool failed = false;
};

void kill(int32_t id) {
    if (id > 0) ufo_kill(id);
}

// Consumes the modifiers after position k; their whole flag and counts.
void read_modifiers(std::vector<int32_t> &list, size_t k, int32_t *whole, int32_t *n1, int32_t *n2) {
    size_t j = k + 1;
    if (j < list.size() && list[j] == -10) {
        *whole = 1;
        list[j++] = 0;
    }
    if (j + 1 < list.size() && list[j] == -11) {
        *n1 = *n2 = list[j + 1];
        list[j] = list[j + 1] = 0;
        j += 2;
    }
    if (j + 1 < list.size() && list[j] == -12) {
        *n2 = list[j + 1];
        list[j] = list[j + 1] = 0;
    }
}

// One operand at position k between the brackets.
void operand(std::vector<int32_t> &list, size_t k, int result_item, LoopState &s) {
    int32_t whole = 0, n1 = 0, n2 = 0;
    get_current_approximation(&n1);
    n2 = n1;
    const int32_t element = list[k];
    const OperatorRow *row = row_of_op(s.op);
    if (element <= -100) {
        // A bracket's result cannot be a plane, and after an empty result
        // a difference or intersection has nothing to work on.
        if (s.op >= 5 || (s.acc == 0 && (s.op == 1 || s.op == 2))) {
            kill(-100 - element);
            return;
        }
    }
    int32_t instance = 0;
    double plane[6] = {0, 0, 0, 0, 0, 0};
    if (element <= -100) {
        instance = -100 - element;
    } else {
        read_modifiers(list, k, &whole, &n1, &n2);
        if (s.acc == 0 && (s.op == 1 || s.op == 2 || s.op == 5 || s.op == 6)) return;
        ItemRecord *item = item_find_by_id(element);
        if (row && row->plane) {
            int status = 1;
            const int id = element;
            if (solid_command_hooks().surface_plane_centroid) solid_command_hooks().surface_plane_centroid(id, plane, &status);
            if (status) return;  // a split or mirror needs a surface: the operand is skipped
        } else {
            int32_t nothing = 0, err = 0;
            boecon(&item, n1, n2, whole, &instance, &nothing, &err);
            if (err) {
                // An operand that cannot be built fails the statement: the
                // rest of the equation would otherwise stand in for it.
                s.failed = true;
                return;
            }
            if (nothing) return;
            if (break_key_pressed()) {
                kill(instance);
                s.failed = true;
                return;
            }
        }
        if (result_item && item) {
            int position = 0, length = 0;
            ItemRecord *record = item;
            lisadd(&s.sources, &record, &position);
            lislen(&s.sources, &length);
            if (length <= 0) {
                kill(instance);
                s.failed = true;
                return;
            }
        }
    }
    if (s.acc <= 0 && !(row && row->plane)) {
        s.acc = instance;
        return;
    }
    if (s.acc <= 0) return;
    const int32_t code = row ? row->code : 0, a = s.acc, b = row && row->plane ? 0 : instance;
    int32_t result = 0, second = 0, third = 0, err = 0;
    ufo_operate(code, a, b, 0, 0, plane, plane + 3, &result, &second, &third, &err);
    if (err) {
        // A failed operation fails the statement instead of starting over
        // from the next operand.
        kill(a);
        if (b > 0) kill(b);
        s.acc = 0;
        s.failed = true;
        return;
    }
    if (result != a) kill(a);
    if (b > 0 && b != result) kill(b);
    if (code == 3 && second > 0 && second != result) kill(second);
    s.acc = result;
}

// Kills the solids of evaluated brackets still in the list.
void kill_results(std::vector<int32_t> &list) {
    for (int32_t &e : list)
        if (e <= -100) {
            kill(-100 - e);
            e = 0;
        }
}

}  // namespace

int boolean_operations_loop(std::vector<int32_t> &list, const char *name, int length, int result_item) {
    LoopState s;
    if (result_item && !liscre(&s.sources)) return 0;
    auto finish = [&](int ok) {
        if (s.sources) lisdel(&s.sources);
        return ok;
    };
    for (;;) {
        size_t close = 0;
        while (close < list.size() && list[close] != -2) ++close;
        if (close >= list.size()) {
            vel_printf("Bad boolean equation derived\n");
            kill_results(list);
            return finish(0);
        }
        size_t open = close;
        while (open > 0 && list[open - 1 + 0] != -1) --open;
        if (open == 0 && list[0] != -1) {
            vel_printf("Bad boolean equation derived\n");
            kill_results(list);
            return finish(0);
        }
        open = open - 1;
        s.acc = -1;
        s.op = 0;
        for (size_t k = open + 1; k < close && !s.failed; ++k) {
            if (break_key_pressed()) {
                s.failed = true;
                break;
            }
            const int32_t e = list[k];
            if (e == 0) continue;
            if (e >= -99 && e <= -1) {
                s.op = -2 - e;
                list[k] = 0;
                continue;
            }
            operand(list, k, result_item, s);
            list[k] = 0;
        }
        if (s.failed) {
            kill(s.acc);
            kill_results(list);
            return finish(0);
        }
        list[open] = list[close] = 0;
        while (open > 0 && close + 1 < list.size() && list[open - 1] == -1 && list[close + 1] == -2) {
            --open;
            ++close;
            list[open] = list[close] = 0;
        }
        if (open == 0) break;
        if (s.acc > 0) list[open] = -100 - s.acc;
    }
    if (s.acc <= 0) return finish(0);
    char path[kFullPathBuffer];
    int path_length = 0;
    mfnam(name, path, &path_length);
    int32_t err = 0;
    if (path_length > 1) {
        const std::string file(path, size_t(path_length - 1));
        if (!ufo_file_write(file.c_str(), s.acc)) err = 1;
    } else {
        err = 1;
    }
    if (err) {
        kill(s.acc);
        return finish(0);
    }
    if (!result_item) {
        solid_draw_wireframe(s.acc);
        kill(s.acc);
        return finish(1);
    }
    // The new item is made before the sources go, so that a failure here
    // loses nothing of the model.
    if (!solid_result_item(s.acc, name, length)) return finish(0);
    item_paerbu(kActionDelete, s.sources, nullptr, 0);
    return finish(1);
}

extern "C" void solid_boolean(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.token_count < 1) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    std::vector<int32_t> list;
    list.reserve(50);
    bool ok = boolean_list_build(&list);
    if (ok) ok = boolean_operations_loop(list, p.ufo_file, p.ufo_file_length, p.result_item) != 0;
    if (!ok) {
        set_iferr(1);
        return;
    }
    solid_result_line(p.ufo_file, p.ufo_file_length, p.result_item != 0);
}
