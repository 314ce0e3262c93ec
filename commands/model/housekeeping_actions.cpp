// The housekeeping statements' values and workers: ROLL, STRETCH, ORIGIN,
// DUPLICATE and NIB through the transform worker, BACKGROUND, SPLIT, JOIN
// and EXPAND over the partition, and MASK.
#include "commands/model/housekeeping_actions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cmdlang/command_tokens.h"
#include "cmdlang/message_lines.h"
#include "cmdlang/option_words.h"
#include "commands/model/background_mask.h"
#include "commands/model/model_tokens.h"
#include "commands/model/transforms.h"
#include "kernel/messages.h"
#include "model/api_submodels.h"
#include "model/item_record.h"
#include "model/model_stack.h"
#include "model/partitions.h"

namespace {

const int kProfileType = 20;
const int kSubmodelType = 10;

struct HousekeepingState {
    int command = 0;
    int nib_refused = 0;     // NIB: the value was out of range
    int background_code = 0;
    int split_erase = 0;
};

ExpandParams &expand_block() {
    static ExpandParams params;
    return params;
}

HousekeepingState &hs() {
    static HousekeepingState state;
    return state;
}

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

// SPLIT: the joined groups of the partition come apart. Profiles are split
// into their curves by the shape layer, which is not part of this build.
void run_split() {
    if (!partition_needed()) return;
    const std::vector<ItemRecord *> items = partition_members();
    if (items.empty()) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return;
    }
    if (std::abs(items.front()->type) == kProfileType) {
        cmd_report_line("Splitting profiles is not available", kSeverityError, 0, 0, 1, 0);
        return;
    }
    if (!partition_unjoin()) cmd_set_iferr_failed();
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

void hk_split_erase(void) {
    hs().split_erase = 1;
    primer_add(kMwErase, "erase", 1);
}

void hk_mask_flag(int on) {
    mask_set_flag(on);
    primer_add(kMwOn, "on", 2);
    primer_add(kMwOff, "off", 3);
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
        default: break;
    }
}
