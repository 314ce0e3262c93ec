// The block registry, the block files and the block references.
#include "exchange/dxf/dwg_blocks.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "exchange/dxf/import/dwg_import.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "exchange/dxf/ocs.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "model/api/api_submodels.h"
#include "model/build/placed_item_rules.h"
#include "model/model_files/model_file_write.h"
#include "model/public/velko_api.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

namespace {

struct BlockEntry {
    std::string block, file;
};

struct BlockRegistry {
    std::vector<BlockEntry> entries;
    int counter[5] = {1, 1, 1, 1, 1};  // X; M and O; D; any other; empty names
    std::string drawing;
};

BlockRegistry &registry() {
    static BlockRegistry r;
    return r;
}

// File names longer than this would pass the file layer's name limit once
// a prefix and the suffix are added.
constexpr size_t kFileBaseLimit = 100;

std::string next_of(char letter, int which) { return std::string(1, letter) + std::to_string(registry().counter[which]++); }

// What of a name may stand in a file name of the import's folder: no folder
// separators, no drive letter, no "..".
std::string folder_safe(std::string s) {
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') s.erase(0, 2);
    std::string out;
    for (char c : s)
        if (c != '/' && c != '\\' && c != ':') out += c;
    for (size_t k; (k = out.find("..")) != std::string::npos;) out.erase(k, 2);
    return out.substr(0, kFileBaseLimit);
}

bool same_file(const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string status_name(const std::string &file) { return registry().drawing + "__" + file; }

void status_set(const std::string &file, const char *value) {
    const std::string name = status_name(file);
    const int name_length = static_cast<int>(name.size()), value_length = static_cast<int>(std::strlen(value));
    int status = 0;
    envstore_set(name.c_str(), &name_length, value, &value_length, &status);
}

// The items after the tail (the whole chain when the tail is null).
std::vector<ItemRecord *> items_after(ItemRecord *tail) {
    std::vector<ItemRecord *> items;
    for (ItemRecord *i = tail ? tail->next : active_stack()->head; i; i = i->next) items.push_back(i);
    return items;
}

// The block's items written as its model file; the status of the file set.
void block_file_write(const std::string &file, const std::vector<ItemRecord *> &items) {
    if (items.empty()) {
        status_set(file, "SKIP");
        return;
    }
    const std::string path = dwg_import_state().block_prefix + file + ",";
    int unit = 0, status = 0;
    const int text = 0;
    mf_open_replacing(path.c_str(), &text, &unit, &status);
    if (status || unit == 0) {
        report_error_code(path.c_str(), int(path.size()), status ? status : 6, 0);
        return;
    }
    const int written = model_file_write_list(unit, items, path);
    int close_status = 0;
    if (written) mf_commit_close(&unit, &close_status);
    else mf_close(unit, &close_status);
    if (!written || close_status) {
        report_error_code(path.c_str(), int(path.size()), close_status ? close_status : 5, 0);
        return;
    }
    status_set(file, "OK");
}

bool is_space(const std::string &name) {
    return strncasecmp(name.c_str(), "*Model_Space", 12) == 0 || strncasecmp(name.c_str(), "*Paper_Space", 12) == 0 ||
           strncasecmp(name.c_str(), "$MODEL_SPACE", 12) == 0 || strncasecmp(name.c_str(), "$PAPER_SPACE", 12) == 0;
}

}  // namespace

void dwg_block_registry_reset() {
    BlockRegistry &r = registry();
    r.entries.clear();
    for (int &c : r.counter) c = 1;
}

void dwg_drawing_name_set(const std::string &drawing_path) {
    std::string name = drawing_path;
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    registry().drawing = name;
}

std::string dwg_block_file_name(const std::string &block_name) {
    std::string base;
    if (block_name.empty()) {
        base = next_of('B', 4);
    } else if (block_name[0] == '*') {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(block_name.size() > 1 ? block_name[1] : 0)));
        if (c == 'X') base = next_of('X', 0);
        else if (c == 'M' || c == 'O') base = next_of(c, 1);
        else if (c == 'D') base = next_of('D', 2);
        else base = next_of('N', 3);
    } else {
        std::string s = block_name;
        if (s[0] == '_' || s[0] == '-') s.erase(0, 1);
        for (char ch : s) {
            if (ch == '$' || ch == '*') continue;
            base += ch == '_' ? '-' : ch;
        }
        base = folder_safe(base);
        if (base.empty()) base = next_of('B', 4);
    }
    return base + ".MOD";
}

void dwg_block_name_register(const std::string &block_name) {
    BlockRegistry &r = registry();
    for (const BlockEntry &e : r.entries)
        if (e.block == block_name) return;
    const std::string made = dwg_block_file_name(block_name);
    const std::string stem = made.substr(0, made.size() - 4);
    std::string file = made;
    // Names the rewrite made equal (and names equal but for case, which the
    // file layer may fold) get a number of their own.
    for (int n = 2;; ++n) {
        const bool taken = std::any_of(r.entries.begin(), r.entries.end(),
                                       [&](const BlockEntry &e) { return same_file(e.file, file); });
        if (!taken) break;
        file = stem + "-" + std::to_string(n) + ".MOD";
    }
    r.entries.push_back(BlockEntry{block_name, file});
}

std::string dwg_block_registered_file(const std::string &block_name) {
    for (const BlockEntry &e : registry().entries)
        if (e.block == block_name) return e.file;
    dwg_block_name_register(block_name);
    return registry().entries.back().file;
}

std::string dwg_block_status(const std::string &file_name) {
    const std::string name = status_name(file_name);
    const int name_length = static_cast<int>(name.size());
    char value[256] = {};
    int value_length = static_cast<int>(sizeof value) - 1, status = 0;
    envstore_get(name.c_str(), &name_length, value, &value_length, &status);
    if (status || value_length <= 0) return "";
    return std::string(value, size_t(std::min(value_length, 255)));
}

namespace {

// The blocks in an order where every block comes after the blocks it
// places (its inserts and dimensions): the format puts no rule on their
// order in the file, and an expanded reference reads the placed block's
// file. A block that places itself, directly or not, is taken as met.
void place_after_placed(const kit::Database &db, size_t block, std::vector<int> &state, std::vector<size_t> &order) {
    std::vector<std::pair<size_t, size_t>> stack{{block, 0}};
    state[block] = 1;
    while (!stack.empty()) {
        const size_t b = stack.back().first;
        const std::vector<int> &entities = db.blocks()[b].entities;
        // A copy: the push below may move the stack's entries.
        size_t next = stack.back().second;
        bool descended = false;
        while (next < entities.size() && !descended) {
            const kit::Entity &e = db.entities()[size_t(entities[next++])];
            if (e.type != "INSERT" && e.type != "DIMENSION") continue;
            const kit::ObjectId placed = db.find_block(kit::group_text(e.values, 2, ""));
            if (placed.is_null() || state[size_t(placed.index)] != 0) continue;
            state[size_t(placed.index)] = 1;
            stack.back().second = next;
            stack.emplace_back(size_t(placed.index), 0);
            descended = true;
        }
        if (descended) continue;
        order.push_back(b);
        stack.pop_back();
    }
}

// A block's entities converted at its origin and written as its file; the
// items made for it leave the model again.
void block_convert(const kit::Database &db, const kit::BlockRecord &b, const std::string &file) {
    const double origin[3] = {b.origin.x, b.origin.y, b.origin.z};
    dwg_block_offset_set(origin);
    ItemRecord *tail = active_stack()->tail;
    for (int index : b.entities) dwg_entity_convert(db, db.entities()[size_t(index)]);
    const std::vector<ItemRecord *> items = items_after(tail);
    block_file_write(file, items);
    delete_items(active_stack(), items, true);
}

}  // namespace

void dwg_block_walk(const kit::Database &db) {
    for (const kit::BlockRecord &b : db.blocks())
        if (!is_space(b.name)) dwg_block_name_register(b.name);
    std::vector<int> state(db.blocks().size(), 0);
    std::vector<size_t> order;
    for (size_t k = 0; k < db.blocks().size(); ++k)
        if (state[k] == 0) place_after_placed(db, k, state, order);
    for (size_t k : order) {
        const kit::BlockRecord &b = db.blocks()[k];
        if (is_space(b.name)) continue;
        block_convert(db, b, dwg_block_registered_file(b.name));
    }
    const double zero[3] = {0, 0, 0};
    dwg_block_offset_set(zero);
}

std::string dwg_block_scaled_variant(const kit::Database &db, const std::string &block_name) {
    const kit::ObjectId id = db.find_block(block_name);
    if (id.is_null()) return "";
    // A name no drawing's block can have (the format forbids "<" in names).
    const std::string variant = block_name + "<scaled>";
    BlockRegistry &r = registry();
    for (const BlockEntry &e : r.entries)
        if (e.block == variant) return variant;
    const std::string made = dwg_block_registered_file(block_name);
    const std::string stem = made.substr(0, made.size() - 4) + "-E";
    std::string file = stem + ".MOD";
    for (int n = 2; std::any_of(r.entries.begin(), r.entries.end(), [&](const BlockEntry &e) { return same_file(e.file, file); });
         ++n)
        file = stem + "-" + std::to_string(n) + ".MOD";
    r.entries.push_back(BlockEntry{variant, file});
    // Made in the midst of another conversion: the context of the entity
    // being converted (its pen, layer and block offset) is kept.
    const ImportEntityContext kept = import_context();
    const bool was = dwg_arcs_as_series();
    dwg_arcs_as_series_set(true);
    block_convert(db, db.blocks()[size_t(id.index)], file);
    dwg_arcs_as_series_set(was);
    import_context() = kept;
    return variant;
}

int dwg_block_reference_add(const std::string &block_name, const kit::Point3 &point, const double scale[3],
                            double rotation, const kit::Point3 &normal) {
    const std::string file = dwg_block_registered_file(block_name);
    if (dwg_block_status(file) == "SKIP") return 0;
    const DwgImportSettings &s = dwg_import_state();
    double at[3];
    context_point(point, at);
    // The placement matrix maps the block's axes onto the rotated x and y
    // axes and the normal (in world axes): they are its columns, so that a
    // positive rotation turns the block counter-clockwise.
    const Ocs o = ocs_of(normal);
    const double c = std::cos(rotation), sn = std::sin(rotation);
    const kit::Point3 x = o.to_world(kit::Point3{c, sn, 0}), y = o.to_world(kit::Point3{-sn, c, 0});
    const double axes[9] = {x.x, y.x, o.z.x, x.y, y.y, o.z.y, x.z, y.z, o.z.z};
    // The name the block file was written under: an upper-cased copy would
    // miss a file whose name keeps lower-case letters.
    const std::string name = s.block_prefix + file + ",";
    const ImportEntityContext &context = import_context();
    const int scale_flag = 1, axes_flag = 1, length = static_cast<int>(name.size()) - 1;
    const int integer = 0, flag = 0, expand = 0, option = 0;
    int id = 0, second = 0;
    double box[6] = {0, 0, 0, 0, 0, 0};
    double factors[3] = {scale[0], scale[1], scale[2]};
    const int suppressed = kernel_flags().messages_suppressed;
    set_messages_suppressed(1);
    const bool made = add_submodel_item(at, context.layer, scale_flag, factors, axes_flag, axes, context.pen, length,
                                        name.c_str(), box, integer, flag, expand, option, &id, &second) != 0;
    set_messages_suppressed(suppressed);
    if (!made || id <= 0) return 0;
    // Within the copy of a block placed with unequal scales the blocks it
    // places are laid out at once: a submodel keeps only the signs of such
    // scales when its own placement is expanded, so the copy holds the
    // series themselves.
    if (!s.expand && !dwg_arcs_as_series()) return id;
    int first = 0, last = 0;
    if (!submodel_expand(id, 0, &first, &last)) return id;
    // One more level: the submodels the block itself placed.
    for (int k = first; k > 0 && k <= last; ++k)
        if (std::abs(item_type_by_id(k)) == 10) {
            int inner_first = 0, inner_last = 0;
            submodel_expand(k, 0, &inner_first, &inner_last);
        }
    return 0;
}
