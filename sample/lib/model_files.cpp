// The start-up and model-file side of the library's C interface: starting
// the library, reading a model file into the current model and writing the
// current model as a model file, the item chain, and the openers of the
// text exchange files.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_read.h"
#include "model/model_files/model_file_write.h"
#include "model/model_files/submodel_merge.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "sample/lib/edition/item_box.h"
#include "sample/lib/library_state.h"
#include "sample/lib/point_table.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

// The header: mark, version, the word 32, the box (minimum, maximum), the
// count of point records, the first record (number -1, values zero) and the
// table's points numbered from 1 up.
bool header_write(ModelBlockWriter *writer, const double min[3], const double max[3]) {
    unsigned char head[64] = {};
    const int32_t mark = kMarkLayout11, word = 32;
    std::memcpy(head, &mark, 4);
    std::memcpy(head + 4, "11.01", 5);
    std::memcpy(head + 12, &word, 4);
    std::memcpy(head + 16, min, 24);
    std::memcpy(head + 40, max, 24);
    const PointEntry *entries = point_table_entries();
    int32_t records = 1;
    for (int k = 0; k < point_table_count(); ++k) records += entries[k].number >= 1 ? 1 : 0;
    unsigned char record[kPointRecordBytes] = {};
    const int32_t first = kDescriptionNumber;
    std::memcpy(record, &first, 4);
    if (!writer->put(head, sizeof head) || !writer->put_word(records) || !writer->put(record, sizeof record))
        return false;
    for (int k = 0; k < point_table_count(); ++k) {
        if (entries[k].number < 1) continue;
        std::memcpy(record, &entries[k].number, 4);
        std::memcpy(record + 4, entries[k].point, 24);
        if (!writer->put(record, sizeof record)) return false;
    }
    return true;
}

int32_t ordinal_from_map(const void *context, uint32_t handle) {
    const auto &map = *static_cast<const std::unordered_map<uint32_t, int32_t> *>(context);
    auto at = map.find(handle);
    return at == map.end() ? 0 : at->second;
}

// Writes the current model on the unit: header, then every item in chain
// order (references of generic dimensions as ordinals in the file).
bool model_write(int unit, const std::string &file) {
    double max[3], min[3];
    int box_status = 0;
    edition::items_bbox(max, min, &box_status);
    std::unordered_map<uint32_t, int32_t> ordinals;
    int32_t ordinal = 0;
    for (const ItemRecord *item = active_stack()->head; item; item = item->next)
        if (model_type_in_layout11(std::abs(item->type))) ordinals[item->handle] = ++ordinal;
    ModelBlockWriter writer(unit);
    if (!header_write(&writer, min, max)) return false;
    for (const ItemRecord *item = active_stack()->head; item; item = item->next)
        if (!model_item_write(&writer, item, file, ordinal_from_map, &ordinals)) return false;
    return writer.finish();
}

// "(E) ... the model file NAME - status N" (the status only when known).
void creation_failed(int group, int number, const char *name, int length, int code) {
    if (messages_are_suppressed()) return;
    char text[96] = {}, status_text[96] = {};
    get_message_text_by_value(group, number, text);
    get_message_text_by_value(25, 2, status_text);
    const int shown = length > 0 && name[length - 1] == ',' ? length - 1 : length;
    if (code)
        vel_printf("%s %.*s %s %d\n", text, shown, name, status_text, code);
    else
        vel_printf("%s %.*s\n", text, shown, name);
}

void open_for_write(char *name, int length, int *status) {
    int unit = 0, code = 0;
    const int text_flag = 0;
    mf_open_replacing(name, &text_flag, &unit, &code);
    if (code) {
        creation_failed(25, 1, name, length, code);
        *status = -2;
        return;
    }
    const std::string file(name, size_t(length));
    if (!model_write(unit, file)) {
        // The replacement is given up: an existing file stays as it was and
        // the model stays in memory.
        int ignored = 0;
        mfclo(&unit, &ignored);
        creation_failed(25, 10, name, length, 0);
        *status = -2;
        return;
    }
    mf_commit_close(&unit, &code);
    if (code) {
        creation_failed(25, 10, name, length, code);
        *status = -2;
        return;
    }
    lib_model_release();
}

// The file's items become the current model, generic dimensions' references
// resolved, the items numbered from the id counter on.
void open_for_read(char *name, int length, ItemRecord **first_item, int *status) {
    lib_model_release();
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int first_id = 0, last_id = 0;
    const int ok = submodel_merge(origin, scale, axes, 0, 0, 0, 0, length, name, nullptr, 0, 0, &first_id, &last_id);
    ModelStack *stack = active_stack();
    if (ok && stack->head) {
        *first_item = stack->head;
        return;
    }
    // An empty model is a model read; a file that could not be opened, or
    // is no model file, gave nothing.
    const std::string plain(name, size_t(length));
    char version[3];
    const bool model_file = model_file_version(plain.c_str(), version) != 0;
    if (ok && model_file) {
        *first_item = nullptr;
        return;
    }
    *status = model_file ? -2 : -1;
    vel_printf("\n");
}

// Files opened for writing by the text exchange openers, replaced whole when
// closed.
std::map<FILE *, velko::FileReplacement> &replacements() {
    static std::map<FILE *, velko::FileReplacement> open;
    return open;
}

FILE *exchange_open(char *name, int *length, const char *mode, const char *extension, char terminator) {
    ensure_started();
    if (!complete_name(name, length, extension, terminator)) return nullptr;
    const std::string host = velko::layer_host_path(velko::unit_name_text(name));
    FILE *file = nullptr;
    if (mode && mode[0] == 'w') {
        velko::FileReplacement r;
        if (velko::replacement_open(host, &r) == 0) {
            file = r.fp;
            replacements()[file] = r;
        }
    } else {
        file = std::fopen(host.c_str(), mode ? mode : "r");
    }
    if (!file) {
        library_message(2, 15, host.c_str());
    }
    return file;
}

}  // namespace

extern "C" {

int lib_init(void) {
    ensure_started();
    char envchar = ' ';
    file_units_init(&envchar);
    return 1;
}

void lib_print_version(void) { vel_printf(" Velko library 4.0.0\n"); }

int lib_model_open(char *name, int *length, const char *mode, ItemRecord **first_item, int *status) {
    *status = 0;
    ensure_started();
    const char m = mode ? mode[0] : '\0';
    if (!complete_name(name, length, ".mod", ',')) {
        *status = m == 'r' ? -1 : m == 'w' ? -2 : 0;
        return *status == 0 ? 1 : 0;
    }
    if (m == 'r') {
        ItemRecord *first = nullptr;
        open_for_read(name, *length, &first, status);
        if (first_item && *status == 0) *first_item = first;
    } else if (m == 'w') {
        open_for_write(name, *length, status);
    }
    return *status == 0 ? 1 : 0;
}

void lib_model_release(void) { delete_whole_model(active_stack()); }

void lib_chain_free(ItemRecord **chain) {
    if (!chain) return;
    if (*chain && *chain == active_stack()->head)
        lib_model_release();
    else
        item_free(*chain, 0);
    *chain = nullptr;
}

ItemRecord *lib_item_next(ItemRecord *item, int *type) {
    ItemRecord *next = item ? item->next : nullptr;
    if (type) *type = next ? next->type : 0;
    return next;
}

int lib_item_type(const ItemRecord *item) { return item ? item->type : 0; }

ItemRecord *lib_chain_last(ItemRecord *item) {
    while (item && item->next) item = item->next;
    return item;
}

ItemRecord *lib_chain_last_current(ItemRecord *item) { return lib_chain_last(item); }

FILE *lib_ascii_open(char *name, int *length, const char *mode) { return exchange_open(name, length, mode, ".asc", ','); }
FILE *lib_dxf_open(char *name, int *length, const char *mode) { return exchange_open(name, length, mode, ".dxf", ','); }
FILE *lib_iges_open(char *name, int *length, const char *mode) { return exchange_open(name, length, mode, ".igs", ' '); }

int lib_file_close(FILE *file) {
    if (!file) return EOF;
    auto at = replacements().find(file);
    if (at == replacements().end()) return std::fclose(file);
    velko::FileReplacement r = at->second;
    replacements().erase(at);
    return velko::replacement_commit(&r, 0) == 0 ? 0 : EOF;
}

void lib_memory_used(long long *bytes) { *bytes = (long long)(model_bytes_in_use()); }

void lib_model_box(double max[3], double min[3], int *status) { edition::items_bbox(max, min, status); }

void lib_bbox_transform(const double matrix[16], double first[3], double second[3]) {
    edition::bbox_transform(matrix, first, second);
}
}
