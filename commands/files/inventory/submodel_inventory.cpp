// The submodel inventories (QUANTIFY, ITEMISE) and the replacement of the
// model file that submodels refer to (REPLACE): their parameter blocks, the
// walk over the submodels of the chosen source, the records, their order
// and their lines, and the replacement with its count and redraw.
#include "commands/files/inventory/submodel_inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/action_names.h"
#include "commands/files/inventory/inventory_records.h"
#include "commands/files/ascii_actions.h"
#include "commands/files/model_description.h"
#include "graphics/redraw/redraw.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/text/text_case.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/text/wildcards.h"
#include "model/api/api_inquiry.h"
#include "model/api/api_submodels.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/layer_state.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/index/traversal.h"

namespace {

bool quiet() { return kernel_flags().interp_quiet || kernel_flags().messages_suppressed; }

std::string padded_name(const ItemRecord *item) {
    int length = 0;
    const char *file = item_file_name(item, &length);
    std::string name = file && length > 0 ? std::string(file, size_t(length)) : std::string();
    while (name.size() % 4) name += ' ';
    if (name.empty()) name = "    ";
    return name;
}

// The name up to its first blank.
std::string name_part(const std::string &padded) { return padded.substr(0, padded.find(' ')); }

// Whether the name matches one of the blank-separated patterns (all match
// when there are none), case not counting: the names of submodels are kept
// as the file names were typed, lower-cased.
bool matches_patterns(const std::string &name, const std::string &patterns) {
    bool any = false;
    size_t at = 0;
    const int limit = 132;
    while (at < patterns.size()) {
        const size_t end = std::min(patterns.find(' ', at), patterns.size());
        if (end > at) {
            any = true;
            const std::string pattern = text_upper(patterns.substr(at, end - at));
            if (text_to_key(pattern.c_str(), text_upper(name).c_str(), &limit)) return true;
        }
        at = end + 1;
    }
    return !any;
}

// The placement of a submodel as the inventory lists it.
InventoryRecord record_of(const ItemRecord *item) {
    InventoryRecord r;
    r.name = padded_name(item);
    item_point(item, placement_layout::origin, r.position);
    if (item_int(item, placement_layout::flags1) & 1) item_point(item, placement_layout::scale, r.scale);
    if (item_int(item, placement_layout::flags2) & 1) {
        // The angle of the placement's x axis in the x-y plane; 360 for an
        // axis along z.
        double x_axis[3];
        item_point(item, placement_layout::axes, x_axis);
        r.angle = x_axis[0] == 0 && x_axis[1] == 0 ? 360.0 : std::atan2(x_axis[1], x_axis[0]) * 180.0 / M_PI;
    }
    return r;
}

bool same_scale(const double a[3], const double b[3], int absolute) {
    for (int k = 0; k < 3; ++k) {
        const double x = absolute ? std::fabs(a[k]) : a[k], y = absolute ? std::fabs(b[k]) : b[k];
        if (std::fabs(x - y) > 1e-05) return false;
    }
    return true;
}

// The submodels of the source, or false when the source file cannot be
// read (reported). *loaded receives the chain read from a file, which the
// caller frees.
bool source_items(const InventoryParams &p, std::vector<const ItemRecord *> *items, ItemRecord **loaded) {
    *loaded = nullptr;
    if (p.mode == 3) {
        const std::string unit = unit_name(p.model_file);
        double min[3], max[3];
        if (!model_file_bbox(unit.c_str(), int(unit.size()) - 1, min, max)) return false;
        int total = 0, count = 0;
        if (!model_file_load_items(unit.c_str(), int(unit.size()) - 1, 0, 0, 0, loaded, &total, &count)) {
            report_error_code(unit.c_str(), int(unit.size()), 6, 0);
            return false;
        }
        for (const ItemRecord *item = *loaded; item; item = item->next)
            if (std::abs(item->type) == kSubmodel && layer_is_visible(item->layer)) items->push_back(item);
        return true;
    }
    const int selection = p.mode == 1 && active_stack()->partitions_on ? 3 : 5;
    for (const ItemRecord *item : selection_items(selection, 0, "", false))
        if (std::abs(item->type) == kSubmodel) items->push_back(item);
    return true;
}

std::string number_text(double value) {
    char buffer[64];
    int length = 0;
    format_real(value, buffer, 1, &length);
    return std::string(buffer, size_t(length));
}

std::string line_of(const InventoryRecord &r, int kind, int absolute) {
    std::string name = name_part(r.name);
    if (name.size() >= 4 && text_upper(name.substr(name.size() - 4)) == ".MOD") name.resize(name.size() - 4);
    std::string line = name + " ";
    if (kind == 1) {
        for (double s : r.scale) line += number_text(absolute ? std::fabs(s) : s);
        line += std::to_string(r.count) + " ";
    } else {
        for (double x : r.position) line += number_text(x);
        for (double s : r.scale) line += number_text(s);
        line += number_text(r.angle);
    }
    if (workspace_model_info().description_switch) {
        char text[16];
        int length = 0;
        if (model_file_description(unit_name(name_part(r.name)).c_str(), text, &length))
            line += std::string(text, size_t(length)) + " ";
    }
    if (kind == 2) line += r.attributes;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.size() > 256) line.resize(256);
    return line;
}

// Writes the lines to the data file; false after a reported failure.
bool write_data_file(const std::string &file, const std::vector<std::string> &lines) {
    const std::string unit_text = unit_name(file);
    int unit = 0, status = 0;
    const int text = 1;
    mf_open_replacing(unit_text.c_str(), &text, &unit, &status);
    if (status || unit == 0) {
        report_error_code(unit_text.c_str(), int(unit_text.size()), status ? status : 6, 0);
        return false;
    }
    for (const std::string &line : lines) {
        const int length = int(line.size()), packed = 0;
        if (!status) mfwtex(unit, line.c_str(), length, packed, &status);
    }
    int close_status = 0;
    if (status) {
        mf_close(unit, &close_status);
    } else {
        mf_commit_close(&unit, &close_status);
        status = close_status;
    }
    if (status) {
        report_error_code(unit_text.c_str(), int(unit_text.size()), status, 0);
        return false;
    }
    if (!quiet()) print_text_line((file + " " + message_text(8, 74)).c_str());
    return true;
}

}  // namespace

InventoryParams &inventory_params() {
    static InventoryParams params;
    return params;
}

ReplaceParams &replace_params() {
    static ReplaceParams params;
    return params;
}

bool submodel_name_before(const std::string &a, const std::string &b) {
    const size_t words = std::min(a.size(), b.size()) / 4;
    for (size_t w = 0; w < words; ++w) {
        uint32_t x = 0, y = 0;
        for (int k = 3; k >= 0; --k) {
            x = (x << 8) | static_cast<unsigned char>(a[4 * w + size_t(k)]);
            y = (y << 8) | static_cast<unsigned char>(b[4 * w + size_t(k)]);
        }
        if (x != y) return static_cast<int32_t>(x) < static_cast<int32_t>(y);
    }
    return a.size() < b.size();
}

extern "C" {

void attribute_texts_pack(int count, const int *numbers, const void *item_data, char *out, int capacity,
                          int *length) {
    const ItemRecord *item = static_cast<const ItemRecord *>(item_data);
    *length = 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        int n = 0, kind = 0;
        std::string entry = " ''";
        if (item_get_attribute(item, numbers[i] + 5, int(sizeof text / 4), text, &n, &kind) && kind == 1)
            entry = " '" + std::string(text, size_t(std::min(n, 50))) + "'";
        if (*length + int(entry.size()) > capacity) return;
        std::memcpy(out + *length, entry.data(), entry.size());
        *length += int(entry.size());
    }
}

void submodel_list_write(int kind) {
    const InventoryParams &p = inventory_params();
    std::vector<const ItemRecord *> items;
    ItemRecord *loaded = nullptr;
    if (!source_items(p, &items, &loaded)) {
        set_iferr(3);
        return;
    }
    int numbers[10], selected = 0;
    for (int n = 1; n <= 10; ++n)
        if (p.attribute[n - 1]) numbers[selected++] = n;
    InventoryRecords store(kind);
    bool stored = store.ok();
    for (size_t i = 0; stored && i < items.size(); ++i) {
        const ItemRecord *item = items[i];
        InventoryRecord r = record_of(item);
        if (!matches_patterns(name_part(r.name), p.names)) continue;
        if (kind == 1) {
            int same = -1;
            for (int k = 0; k < store.size() && same < 0; ++k) {
                const InventoryRecord e = store.at(k);
                if (e.name == r.name && same_scale(e.scale, r.scale, p.absolute_scale)) same = k;
            }
            if (same >= 0) {
                store.set_count(same, store.at(same).count + 1);
                continue;
            }
            r.count = 1;
        } else {
            char text[kAttributeTextMax];
            int length = 0;
            attribute_texts_pack(selected, numbers, item, text, kAttributeTextMax, &length);
            r.attributes.assign(text, size_t(length));
        }
        stored = store.append(r);
    }
    item_free(loaded, 0);
    // Memory ran out: the listing stops.
    if (!stored) {
        set_last_status(1);
        set_iferr(3);
        return;
    }
    if (store.size() == 0) {
        if (!kernel_flags().messages_suppressed) print_message_by_value(1, 47);
        set_ifyes(0);
        set_iferr(3);
        return;
    }
    std::vector<InventoryRecord> records;
    for (int k = 0; k < store.size(); ++k) records.push_back(store.at(k));
    std::stable_sort(records.begin(), records.end(), [](const InventoryRecord &a, const InventoryRecord &b) {
        return submodel_name_before(a.name, b.name);
    });
    std::vector<std::string> lines;
    for (const InventoryRecord &r : records) lines.push_back(line_of(r, kind, p.absolute_scale));
    if (!p.data_file.empty()) {
        if (!write_data_file(p.data_file, lines)) {
            set_iferr(3);
            return;
        }
    } else {
        for (const std::string &line : lines) {
            if (break_key_pressed()) break;
            print_text_line(line.c_str());
        }
    }
    set_ifyes(1);
}

void submodels_replace_named(void) {
    const ReplaceParams &p = replace_params();
    if (p.new_name.empty()) return;
    ModelStack *stack = active_stack();
    const bool all = p.old_name.empty();
    if (all && !stack->partitions_on) {
        if (!quiet()) print_message_by_value(4, 43);
        set_iferr(3);
        return;
    }
    int selection = all ? 3 : 5;
    if (p.p_flag) {
        selection = stack->partitions_on ? 3 : 5;
    } else if (p.g_flag) {
        partition_on();
        stack->partitions_on = 0;
        selection = 9;
    }
    int count = 0;
    if (!submodels_replace(selection, 0, "", p.old_name.c_str(), int(p.old_name.size()), p.new_name.c_str(),
                           int(p.new_name.size()), all ? 1 : 0, 1, &count)) {
        cmd_report_line("The submodels cannot take the new name", kSeverityError, 0, 0, 1, 0);
    }
    if (count) model_redraw_all_viewports();
    if (!quiet()) print_text_line((std::to_string(count) + " " + message_text(8, 73)).c_str());
    const int flush = 1;
    display_flush(flush);
}

}  // extern "C"
