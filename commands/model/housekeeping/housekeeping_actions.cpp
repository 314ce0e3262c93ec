// The housekeeping statements' values and workers: ROLL, STRETCH, ORIGIN,
// DUPLICATE and NIB through the transform worker, BACKGROUND, SPLIT, JOIN
// and EXPAND over the partition, MASK, and ORDER through the measurement
// worker; NODE through the measurement worker's node routine; EXAMINE
// through the model-file operations.
#include "commands/model/housekeeping/housekeeping_actions.h"


#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/family/family_parser.h"
#include "commands/model/selection/background_mask.h"
#include "commands/model/housekeeping/item_nodes.h"
#include "commands/model/housekeeping/item_order.h"
#include "commands/model/measure/measure_params.h"
#include "commands/model/housekeeping/model_file_ops.h"
#include "commands/model/model_tokens.h"
#include "commands/model/transforms/transforms.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "model/api/api_submodels.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"

namespace {

const int kProfileType = 20;
const int kSubmodelType = 10;

struct HousekeepingState {
    int command = 0;
    int nib_refused = 0;     // NIB: the value was out of range
    int background_code = 0;
    int split_erase = 0;
    int examining = 0;       // EXAMINE: the operation was chosen
    int after_pn = 0;        // NODE: the element before was pn (1 ran, -1 failed)
};

ExpandParams &expand_block() {
    static ExpandParams params;
    return params;
}

HousekeepingState &hs() {
    static HousekeepingState state;
    return state;
}

const FamilyOptionWord kMaskFlagWords[] = {{kMwOn, "on", 2}, {kMwOff, "off", 3}};

// The partition is needed switched on: message (13,13) (silent while
// messages are suppressed) and IF-error 3 when it is not.
bool partition_needed() {
    if (active_stack()->partitions_on && active_stack()->index_table) return true;
    print_message_by_value(13, 13);
    cmd_set_iferr_failed();
    return false;
}

std::vector<ItemRecord *> partition_members() {
    std::vector<ItemRecord *> items;
    for (ItemRecord *item = first_partition_item(); item; item = next_partition_item()) items.push_back(item);
    return items;
}

// SPLIT: the joined groups of the partition come apart; when the partition
// starts with a profile, each of its profiles is split into curve items by
// the shape layer (with erase, the profile is deleted). Only the items that
// were there before are split: the curves made are not split again.
void run_split() {
    if (!partition_needed()) return;
    const std::vector<ItemRecord *> items = partition_members();
    if (items.empty()) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return;
    }
    if (std::abs(items.front()->type) != kProfileType) {
        if (!partition_unjoin()) cmd_set_iferr_failed();
        return;
    }
    std::vector<int> profiles;
    for (ItemRecord *item : items)
        if (std::abs(item->type) == kProfileType) profiles.push_back(item->id);
    for (int id : profiles) {
        if (!shape_split_profile(id)) {
            cmd_set_iferr_failed();
            return;
        }
        if (hs().split_erase) {
            ItemRecord *profile = item_find_by_id(id);
            if (profile) item_delete(profile, 1);
        }
    }
}

// JOIN: every partition member after the first continues the one before it
// (its type code negative), so that the partition moves as one group.
void run_join() {
    if (!partition_needed()) return;
    const std::vector<ItemRecord *> items = partition_members();
    for (size_t k = 1; k < items.size(); ++k) items[k]->type = -std::abs(items[k]->type);
    if (items.size() > 1) active_stack()->modified = 1;
}

// EXPAND: each submodel of the partition is replaced by the items of its
// model file. A submodel that cannot be expanded stays, with IF-error 3.
void run_expand() {
    if (!partition_needed()) return;
    std::vector<int> ids;
    for (ItemRecord *item : partition_members())
        if (std::abs(item->type) == kSubmodelType) ids.push_back(item->id);
    for (int id : ids) {
        int first = 0, last = 0;
        if (!submodel_expand(id, 0, &first, &last)) {
            cmd_set_iferr_failed();
            return;
        }
    }
}

}  // namespace

const ExpandParams &expand_params() { return expand_block(); }

void hk_begin(int command) {
    hs() = HousekeepingState();
    hs().command = command;
    if (command == CMD_NODE) item_node_request() = NodeRequest();
    if (command == CMD_EXPAND) expand_block() = ExpandParams();
}

int hk_expand_register(const char *word) {
    if ((word[0] != 'S' && word[0] != 's') || !word[1]) return 0;
    int n = 0;
    for (const char *p = word + 1; *p; ++p) {
        if (*p < '0' || *p > '9' || n > 100000) return 0;
        n = n * 10 + (*p - '0');
    }
    hk_expand_target("S", -n);
    return 1;
}

void hk_expand_restore(void) { expand_block().restore = 1; }

void hk_expand_target(const char *name, int index) {
    ExpandParams &e = expand_block();
    const size_t length = std::min(std::strlen(name), sizeof e.target - 1);
    std::memcpy(e.target, name, length);
    e.target[length] = '\0';
    e.target_index = index;
}

void hk_roll_angle(double angle) {
    TransformParams &t = transform_params();
    t.factor = angle;
    t.factor_given = 1;
}

void hk_roll_points(const SemanticValue *first, const SemanticValue *second) {
    TransformParams &t = transform_params();
    for (int k = 0; k < 3; ++k) {
        if (first) t.point[k] = first->point[k];
        t.second[k] = second->point[k];
    }
    t.point_given = 1;
}

void hk_stretch_factor(int axis, double factor) {
    TransformParams &t = transform_params();
    (axis == 0 ? t.axis_x : axis == 1 ? t.axis_y : t.axis_z) = 1;
    t.second[axis] = factor;
}

void hk_nib(double value) {
    if (value < 0 || value > 255) {
        cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        hs().nib_refused = 1;
        return;
    }
    transform_params().nib = static_cast<int>(value);
}

void hk_background(int code) { hs().background_code = code; }

// NODE's option words; pn is a word beginning with pn, t? is t followed by
// a number, t. is t followed by a point variable.
enum { kMwPn = 4520, kMwT = 4521, kMwTNumber = 4522, kMwTPoint = 4523 };
const FamilyOptionWord kNodeWords[] = {{kMwPn, "pn*", 2}, {kMwT, "t", 1}, {kMwTNumber, "t?", 1}, {kMwTPoint, "t.", 1}};

void hk_node_words(void) { family_register_words(kNodeWords); }

namespace {

// Runs one node mode.
void run_node(int mode) {
    NodeRequest &r = item_node_request();
    r.mode = mode;
    const int ran = model_measure(1);
    hs().after_pn = mode != 2 ? 0 : ran ? 1 : -1;
}

// A P<n> register name gives n; any other name 0.
int register_number(const char *name) {
    if ((name[0] != 'P' && name[0] != 'p') || !name[1]) return 0;
    int n = 0;
    for (const char *p = name + 1; *p; ++p) {
        if (*p < '0' || *p > '9' || n > 100000) return 0;
        n = n * 10 + (*p - '0');
    }
    return n;
}

// The t word used is registered again for a later element.
void reregister_t_word(int word) {
    if (word == kMwT) primer_add(kMwT, "t", 1);
    else if (word == kMwTNumber) primer_add(kMwTNumber, "t?", 1);
    else primer_add(kMwTPoint, "t.", 1);
}

}  // namespace

void hk_node_show(void) { run_node(1); }

void hk_node_nearest(void) {
    primer_add(kMwPn, "pn*", 2);  // for a later element
    run_node(2);
}

void hk_node_number_variable(const char *name) {
    if (hs().after_pn < 0) return;  // pn failed and said why
    if (hs().after_pn == 0) {
        hk_node_goto(0);
        return;
    }
    // The nearest node again, now with its number stored.
    item_node_request().number_target = name;
    run_node(3);
}

int hk_node_name(const char *name) {
    // A register is written P(n) here; P<digits> is refused.
    if (register_number(name) > 0) return 0;
    hk_node_goto(0);
    return 1;
}

void hk_node_goto(int node) {
    item_node_request().node = node;
    run_node(4);
}

void hk_node_goto_number(double node) { hk_node_goto(gv_int(node)); }

void hk_node_store_register(double number, int word) {
    reregister_t_word(word);
    item_node_request().point_target = "P" + std::to_string(gv_int(number));
    run_node(5);
}

void hk_node_store_point(const char *name, int word) {
    reregister_t_word(word);
    item_node_request().point_target = name;
    run_node(5);
}

void hk_examine(const char *name) {
    if (!hs().examining) {
        set_model_operation(7);
        hs().examining = 1;
    }
    std::string file = name;
    if (!file.empty()) file = velko::name_with_default_extension(file, ".mod") + ",";
    model_file_operation(file.c_str(), static_cast<int>(file.size()));
}

void hk_order(int sub_code) { item_order_code() = sub_code; }

void hk_split_erase(void) {
    hs().split_erase = 1;
    primer_add(kMwErase, "erase", 1);
}

void hk_mask_flag(int on) {
    mask_set_flag(on);
    family_register_words(kMaskFlagWords);
}

void hk_mask_name(const char *name) { mask_set_name(name); }

void mdl_run_housekeeping(void) {
    switch (hs().command) {
        case CMD_ROLL: transform_items(9); break;
        case CMD_STRETCH: transform_items(1); break;
        case CMD_ORIGIN: transform_items(3); break;
        case CMD_DUPLICATE: transform_items(12); break;
        case CMD_NIB:
            if (!hs().nib_refused) transform_items(10);
            break;
        case CMD_BACKGROUND: background_op(hs().background_code); break;
        case CMD_SPLIT: run_split(); break;
        case CMD_JOIN: run_join(); break;
        case CMD_MASK: mask_update_active(); break;
        case CMD_EXPAND: run_expand(); break;
        case CMD_ORDER: model_measure(6); break;
        default: break;
    }
}
