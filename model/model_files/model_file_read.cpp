// The readers of model files: the block reader, the header, one item record
// of layout 11 with its ties to other files and shapes, the BREP text, the
// record-at-a-time exports, the whole-file loader and the header readers.
#include "model/model_files/model_file_read.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/word_files.h"
#include "model/store/item_access.h"
#include "model/build/item_build.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_hooks.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/model_files/submodel_shapes.h"
#include "platform/temp_files.h"

namespace {

// Error codes of report_error_code for a file that is no model file and
// one that cannot be read.
const int kNotModelFile = 6;
const int kCannotRead = 7;
// Context word of report_error_code for model files.
const int kModelFileContext = 2;
// Blocks above this size are checked against the file's size before they
// are allocated, so that a damaged size cannot ask for gigabytes.
const int64_t kCheckedBlockBytes = int64_t(1) << 20;

// The bytes of the unit's file; -1 when they cannot be told.
int64_t unit_file_bytes(int unit) {
    int blocks = 0, last = 0, status = 0;
    mf_inquire_unit(&unit, &blocks, &last, &status);
    if (status) return -1;
    return blocks > 0 ? int64_t(blocks - 1) * 1024 + last : 0;
}

// Copies the text of a BREP definitions record, K zero-terminated lines
// from the reader's position on, into a new temporary BREP file, each line
// followed by a line end unless it already ends with one. False when the
// temporary file cannot be made or written; a file that ends early just
// ends the text.
bool brep_definitions_read(ModelFileReader *reader, int64_t lines) {
    brep_temp_delete();
    std::string path;
    int fd = velko::make_temp_file("VelkoTempFile-", &path);
    if (fd < 0) return false;
    FILE *out = fdopen(fd, "wb");
    if (!out) {
        close(fd);
        unlink(path.c_str());
        return false;
    }
    model_loader_state().brep_temp_path = path;
    bool ok = true;
    std::string line;
    for (int64_t k = 0; k < lines && reader->more();) {
        const unsigned char *start = reader->buffer + reader->position;
        const unsigned char *end = reader->buffer + reader->filled;
        const unsigned char *zero = static_cast<const unsigned char *>(std::memchr(start, 0, size_t(end - start)));
        const unsigned char *stop = zero ? zero : end;
        line.append(reinterpret_cast<const char *>(start), size_t(stop - start));
        if (!reader->read(nullptr, size_t(stop - start) + (zero ? 1 : 0))) break;
        if (!zero) continue;
        if (line.empty() || line.back() != '\n') line += '\n';
        ok = ok && std::fwrite(line.data(), 1, line.size(), out) == line.size();
        line.clear();
        ++k;
    }
    ok = std::fclose(out) == 0 && ok;
    if (!ok) brep_temp_delete();
    return ok;
}

// Only submodels, instances and shape-layer items refer to anything
// outside their record.
bool ties_to_something(int32_t type) {
    const int t = std::abs(type);
    return t == kSubmodel || t == kInstance || t == kProfile || t == kShapeCurve ||
           (t >= kShapeBody && t <= kShapeSurface);
}

// Ties an item read from a file to what it refers to: the box of a
// submodel's model file, the solid of an instance, the shapes of
// shape-layer items.
void tie_item(ItemRecord *item) {
    const int type = std::abs(item->type);
    if (type == kSubmodel) {
        int length = 0;
        const char *name = item_file_name(item, &length);
        if (!name || length <= 0) return;
        std::string text(name, size_t(length));
        if (length < 1024) modcache_load(text.c_str());
        double min[3], max[3];
        if (model_file_bbox(name, length, min, max)) {
            item_set_point(item, placement_layout::box_first, min);
            item_set_point(item, placement_layout::box_second, max);
        }
    } else if (type == kInstance) {
        ModelStoreHooks &hooks = model_store_hooks();
        if (!hooks.solid_bbox) return;  // no modeller: the stored solid and box stay
        int length = 0;
        const char *name = item_file_name(item, &length);
        if (!name || length <= 0) return;
        std::string text(name, size_t(length));
        char path[kFullPathBuffer];
        int path_length = 0;
        mfnam(text.c_str(), path, &path_length);
        int solid = 1;  // read the solid-object file and keep the new solid
        double box[6];
        const int32_t flags = item_int(item, placement_layout::flags2);
        if (path_length > 0 && hooks.solid_bbox(&solid, path, path_length - 1, box)) {
            item_set_int(item, placement_layout::flags2, int32_t(2u * uint32_t(solid) + (uint32_t(flags) & 1u)));
            item_set_point(item, placement_layout::box_first, box);
            item_set_point(item, placement_layout::box_second, box + 3);
        } else {
            item_set_int(item, placement_layout::flags2, flags & 1);
        }
    } else if (type == kProfile || type == kShapeCurve || (type >= kShapeBody && type <= kShapeSurface)) {
        ModelFileHooks &hooks = model_file_hooks();
        if (hooks.set_loading_flag) hooks.set_loading_flag(1);
        ModelLoaderState &s = model_loader_state();
        if (!s.shape_ids_from_variables ||
            std::find(s.recorded_files.begin(), s.recorded_files.end(), s.source_name) == s.recorded_files.end())
            return;
        int id = 0;
        shape_id_from_variable(s.source_name.c_str(), ++s.shape_count, &id);
        size_t at = type == kProfile || type == kShapeCurve ? shape_layout::shape_id : shape_layout::body_shape_id;
        item_set_int(item, at, id);
    }
}

RecordRead read_layout11(ModelFileReader *reader, int size_flag, const ModelPairRun &run, ItemRecord **item,
                         int *record_bytes);

// Reads records from the reader's position until one gives an item (records
// of types the layout does not carry are passed over): kRecordItem with
// *item, kRecordBrep at the BREP definitions record or the end of the file,
// kRecordFailed. Records of the older layouts go through the older-layout
// hook.
// Inlined into the loader's loop, with the layout-11 record read, so that
// each record costs no calls beyond the allocation and the decoding.
inline __attribute__((always_inline)) RecordRead read_next(ModelFileReader *reader, int size_flag,
                                                           const ModelPairRun &run, ItemRecord **item, int *bytes) {
    *item = nullptr;
    *bytes = 0;
    while (reader->more()) {
        RecordRead result;
        if (reader->layout == 9 || reader->layout == 10) {
            ModelFileHooks &hooks = model_file_hooks();
            if (!hooks.older_item_read) {
                model_message(16, 231);
                return kRecordFailed;
            }
            result = hooks.older_item_read(reader, reader->layout, size_flag, run.in_model, item, bytes)
                         ? (*item ? kRecordItem : kRecordSkipped)
                         : kRecordFailed;
        } else {
            result = read_layout11(reader, size_flag, run, item, bytes);
        }
        if (result != kRecordSkipped) return result;
    }
    return kRecordBrep;
}

// Copies a block of 4 to 512 bytes in steps of 16 (the last two steps
// overlapping): the call, or the string move, a copy of any length makes
// costs more than such a block's copy itself.
inline __attribute__((always_inline)) void block_copy(unsigned char *to, const unsigned char *from, size_t n) {
    if (n >= 16) {
        for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    }
}

// The chain a whole-file load builds and what it sums of it: kept in
// locals, not through the callers' pointers, which the compiler would have
// to store at every item.
struct LoadedChain {
    ItemRecord *first = nullptr, *last = nullptr;
    ItemEntry *entry = nullptr;
    int64_t total = 0;
    size_t items = 0, block_bytes = 0;
    // One bit for each signed type from -32 to 31 seen, told apart after
    // the loop: one OR an item instead of a test for each kind.
    uint64_t types_seen = 0;

    // Links the item read (bytes as its record counts) at the chain's end
    // and enters it.
    inline __attribute__((always_inline)) void add(ItemRecord *item, int bytes) {
        item->prev = last;
        if (last)
            last->next = item;
        else
            first = item;
        last = item;
        if (entry) entry->enter(item);
        total += bytes;
        ++items;
        block_bytes += item->size;
        if (uint32_t(item->type + 32) < 64) types_seen |= uint64_t(1) << (item->type + 32);
    }
};

// The types whose records the loader takes itself (plain_records_take):
// those that may be in a file of the newest layout, tie to nothing and have
// plain blocks of at most one pen word, with the size of their blocks'
// fixed part and the place of the pen word.
struct PlainTypes {
    struct Type {
        uint16_t fixed = 0;  // 0: not taken by the loader itself
        uint16_t pen_at = 0;
        uint32_t pens = 0;
    };
    Type types[32];
    PlainTypes() {
        for (int type = 0; type < 32; ++type) {
            const PlainBlockLayout layout = model_plain_block_layout(type);
            if (!layout.plain || !layout.fixed || layout.fixed > 0xFFFF || layout.pens > 1 ||
                !model_type_in_layout11(type) || ties_to_something(type))
                continue;
            types[type].fixed = uint16_t(layout.fixed);
            types[type].pens = uint32_t(layout.pens);
            types[type].pen_at = layout.pens ? uint16_t(layout.pen_at[0]) : 0;
        }
    }
};

// Takes the records from the reader's position on, and adds them to the
// chain, for as long as they are what most of a large model is: a record of
// one of the types in plain whose block has no attribute area, head and
// block inside the buffer with a byte behind them, and its pair from the
// arena's cursor (model_pair_from_cursor on a run that is ready). The first
// record that is not (or that does not pass a check) is left at the
// reader's position, untouched, for read_next; every record taken here is
// the very record read_next would have made of it, in the same memory under
// the same handle, with the bytes it would have counted. Out of line, with
// the reader and the chain in locals, so that the loop keeps them in
// registers.
__attribute__((noinline)) void plain_records_take(ModelFileReader *reader, const PlainTypes &plain,
                                                  const ModelPairRun &pair_run, int size_flag, LoadedChain *into) {
    if (!model_pair_ready(pair_run)) return;
    const unsigned char *const buffer = reader->buffer;
    const int filled = reader->filled;
    int position = reader->position;
    const ModelPairRun run = pair_run;
    LoadedChain chain = *into;
    // A name's 16 bytes are left out of a record's count with size_flag.
    const size_t name_bytes = size_flag ? size_t(kIndexNameBytes) : 0;
    for (;;) {
        const int left = filled - position;
        if (left <= int(kRecordHeadBytes)) break;
        const unsigned char *at = buffer + position;
        // The head's words one by one, into registers.
        int32_t signed_type, layer;
        uint32_t size, member_off, attr_off;
        std::memcpy(&signed_type, at, 4);
        std::memcpy(&layer, at + 4, 4);
        std::memcpy(&size, at + 8, 4);
        std::memcpy(&member_off, at + 12, 4);
        std::memcpy(&attr_off, at + 16, 4);
        // Types outside 1..31 (INT_MIN among them) are not taken here.
        const uint32_t type = uint32_t(signed_type < 0 ? -int64_t(signed_type) : int64_t(signed_type));
        if (type >= 32) break;
        const PlainTypes::Type kind = plain.types[type];
        // 4..512 bytes, no attribute area and the block before the
        // buffer's last byte.
        if (size - 4 > model_memory_state::kSmallMax - 4 || attr_off != 0 || int(size) >= left - int(kRecordHeadBytes))
            break;
        const unsigned char *from = at + kRecordHeadBytes;
        size_t names;
        if (!plain_block_fits(kind.fixed, from, member_off, size, &names)) break;
        ItemRecord *node = item_record_new_quick(run, size);
        if (!node) break;
        node->type = signed_type;
        node->layer = layer;
        node->member_off = member_off;
        unsigned char *data = node->data;
        block_copy(data, from, size);
        if (kind.pens) {
            int32_t pen;
            std::memcpy(&pen, data + kind.pen_at, 4);
            pen = model_file_pen(pen);
            std::memcpy(data + kind.pen_at, &pen, 4);
        }
        position += int(kRecordHeadBytes + size);
        chain.add(node, int(size + kRecordHeadBytes - names * name_bytes));
    }
    reader->position = position;
    *into = chain;
}

}  // namespace

bool model_file_may_hold(const ModelFileReader *reader, int64_t bytes) {
    return bytes <= kCheckedBlockBytes || bytes <= unit_file_bytes(reader->unit);
}

bool ModelFileReader::refill() {
    position = 0;
    filled = block_size > 0 ? mf_read_bytes(unit, buffer, block_size) : 0;
    if (filled < 0) filled = 0;
    return filled > 0;
}

bool ModelFileReader::read_across(void *dest, size_t n) {
    unsigned char *out = static_cast<unsigned char *>(dest);
    while (n > 0) {
        if (position >= filled) return false;
        size_t take = std::min(n, size_t(filled - position));
        if (out) {
            std::memcpy(out, buffer + position, take);
            out += take;
        }
        position += int(take);
        n -= take;
        if (position >= filled) refill();
    }
    return true;
}

bool ModelFileReader::read_word(int32_t *word) {
    if (!read(word, 4)) return false;
    if (swap) *word = swap_word(*word);
    return true;
}

bool model_reader_start(ModelFileReader *reader) {
    if (!reader->refill()) return false;
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (!reader->read(&mark, 4) || !model_mark_layout(mark, &layout, &swap)) return false;
    reader->swap = swap;
    reader->layout = layout >= 11 ? 11 : layout;
    int32_t count = 0;
    int64_t records;
    bool whole = true;
    if (reader->layout == 11) {
        whole = reader->read(nullptr, kHeaderCountAt - 4) && reader->read_word(&count);
        records = int64_t(count) * int64_t(kPointRecordBytes);
    } else {
        const int64_t r = reader->layout == 9 ? 4 : 8;
        whole = reader->read(nullptr, size_t(6 * r)) && reader->read_word(&count);
        records = int64_t(count) * (3 * r + 4) + 4;
    }
    if (whole && count < 0) return false;
    if (!whole || !reader->read(nullptr, size_t(records))) {
        model_loader_state().ended_inside_record = 1;
        return false;
    }
    return reader->more();
}

RecordRead model_item_read_layout11(ModelFileReader *reader, int size_flag, int allocator, ItemRecord **item,
                                    int *record_bytes) {
    return read_layout11(reader, size_flag, model_pair_run(allocator, sizeof(ItemRecord)), item, record_bytes);
}

namespace {

inline __attribute__((always_inline)) RecordRead read_layout11(ModelFileReader *reader, int size_flag,
                                                               const ModelPairRun &run, ItemRecord **item,
                                                               int *record_bytes) {
    *item = nullptr;
    *record_bytes = 0;
    // A file that ends inside a record is noted for the caller.
    auto cut_short = [] {
        model_loader_state().ended_inside_record = 1;
        return kRecordFailed;
    };
    // The head is read in two pieces, not word by word: the BREP record's
    // head ends after its third word.
    int32_t head[5];
    auto read_words = [reader](int32_t *words, int n) {
        if (!reader->read(words, size_t(n) * 4)) return false;
        if (reader->swap)
            for (int k = 0; k < n; ++k) words[k] = swap_word(words[k]);
        return true;
    };
    // A head that lies inside the buffer is copied at once; the two words
    // behind a BREP record's head are only looked at, not taken.
    bool head_read = false;
    if (reader->filled - reader->position > int(kRecordHeadBytes)) {
        std::memcpy(head, reader->buffer + reader->position, sizeof head);
        if (reader->swap)
            for (int32_t &w : head) w = swap_word(w);
        reader->position += head[0] == kBrepRecordType ? 12 : int(kRecordHeadBytes);
        head_read = true;
    } else if (!read_words(head, 3)) {
        return cut_short();
    }
    if (head[0] == kBrepRecordType) {
        ModelLoaderState &s = model_loader_state();
        if (!s.brep_skip && !brep_definitions_read(reader, head[1]))
            vel_printf("> Error reading BREP definition from MOD file \n");
        s.brep_seen = 1;
        return kRecordBrep;
    }
    if (!head_read && !read_words(head + 3, 2)) return cut_short();
    const int64_t size = head[2];
    if (!model_type_in_layout11(head[0])) {
        model_message(16, 8);
        ++model_loader_state().records_passed_over;
        if (size < 0) return kRecordFailed;
        return reader->read(nullptr, size_t(size)) ? kRecordSkipped : cut_short();
    }
    if (size < 4 || size > int64_t(kMaxBlockBytes) || head[4] < 0 || !model_file_may_hold(reader, size)) {
        model_message(16, 230);
        return kRecordFailed;
    }
    ItemRecord *node = item_record_new_in(run, uint32_t(size));
    if (!node) return kRecordFailed;
    node->type = head[0];
    node->layer = head[1];
    node->member_off = uint32_t(head[3]);
    node->attr_off = uint32_t(head[4]);
    if (!reader->read(node->data, size_t(size))) {
        item_record_release(node, run.in_model);
        return cut_short();
    }
    if (model_block_decode(node, reader->swap != 0) != kBlockDecoded) {
        model_message(16, 230);
        item_record_release(node, run.in_model);
        return kRecordFailed;
    }
    if (ties_to_something(node->type)) tie_item(node);
    int64_t bytes = size + int64_t(kRecordHeadBytes);
    if (size_flag) bytes -= int64_t(item_index_name_count(node)) * kIndexNameBytes;
    *record_bytes = int(bytes);
    *item = node;
    return kRecordItem;
}

}  // namespace

int model_file_open_read(const char *name, int length, int *unit) {
    *unit = 0;
    if (!name || length <= 0) return kFileNotFound;
    std::string text(name, size_t(length));
    text += ',';
    int mode = 0, text_flag = 0, status = 0;
    mfopen(text.c_str(), &mode, &text_flag, unit, &status);
    return status;
}

extern "C" {

int model_openfile(const char *name, int length, unsigned char *buffer, int block_size, int *unit, int *bytes,
                   int *position, int *layout, int *swap) {
    *layout = 11;
    *unit = *bytes = *position = *swap = 0;
    int opened = 0;
    int status = model_file_open_read(name, length, &opened);
    if (status) {
        report_error_code(name, length, status, kModelFileContext);
        return 0;
    }
    ModelFileReader reader;
    reader.unit = opened;
    reader.buffer = buffer;
    reader.block_size = block_size;
    if (!buffer || !model_reader_start(&reader)) {
        model_closfile(opened);
        return 0;
    }
    loader_set_source(std::string(name, size_t(length)));
    *unit = opened;
    *bytes = reader.filled;
    *position = reader.position;
    *layout = reader.layout;
    *swap = reader.swap;
    return 1;
}

int model_nextitem(unsigned char *buffer, int block_size, int *position, int *bytes, int unit, int /*size_flag*/,
                   int allocator, int layout, int swap, ItemRecord **item) {
    *item = nullptr;
    ModelFileReader reader = reader_over_caller_buffer(unit, buffer, block_size, *position, *bytes, layout, swap);
    int record_bytes = 0;
    const ModelPairRun run = model_pair_run(allocator, sizeof(ItemRecord));
    bool ok = read_next(&reader, 0, run, item, &record_bytes) != kRecordFailed;
    *position = reader.position;
    *bytes = reader.filled;
    return ok ? 1 : 0;
}

int model_closfile(int unit) {
    int status = 0;
    mf_close(unit, &status);
    return status;
}

int model_block_read(int unit, unsigned char *buffer, int block_size, int *bytes, int *position, void *dest,
                     int n) {
    ModelFileReader reader;
    reader.unit = unit;
    reader.buffer = buffer;
    reader.block_size = block_size;
    reader.filled = *bytes;
    reader.position = *position;
    bool ok = n >= 0 && reader.read(dest, size_t(n));
    *bytes = reader.filled;
    *position = reader.position;
    return ok ? 1 : 0;
}

int model_file_load_items(const char *name, int length, int size_flag, int allocator, int unit, ItemRecord **first,
                          int *total_bytes, int *count) {
    LoadedItems loaded;
    return model_file_load_items_noted(name, length, size_flag, allocator, unit, first, total_bytes, count, &loaded);
}

}  // extern "C"

int model_file_load_items_noted(const char *name, int length, int size_flag, int allocator, int unit,
                                ItemRecord **first, int *total_bytes, int *count, LoadedItems *loaded,
                                ItemEntry *entry) {
    *loaded = LoadedItems();
    *first = nullptr;
    *total_bytes = *count = 0;
    bool opened_here = unit == 0;
    if (opened_here) {
        int status = model_file_open_read(name, length, &unit);
        if (status) {
            report_error_code(name, length, status, kModelFileContext);
            return 1;
        }
    } else {
        int status = 0;
        mf_rewind(&unit, &status);
        if (status) {
            model_message(16, 24);
            return 0;
        }
    }
    loader_set_source(name && length > 0 ? std::string(name, size_t(length)) : std::string());
    BufferedModelFileReader reader(unit);
    bool ok = true;
    LoadedChain chain;
    chain.entry = entry;
    // No record is shorter than its 20-byte head and a 4-byte block, so the
    // file's size bounds its items: the handle table grows once.
    const int64_t file_bytes = unit_file_bytes(unit);
    if (file_bytes > 0) item_handles_reserve(size_t(file_bytes) / (kRecordHeadBytes + 4));
    if (model_reader_start(&reader)) {
        ModelFileHooks &hooks = model_file_hooks();
        // The limit's look-up, once for the whole file.
        const ModelPairRun run = model_pair_run(allocator, sizeof(ItemRecord));
        static const PlainTypes plain_types;
        const bool plain = reader.layout == 11 && !reader.swap;
        for (;;) {
            // Most records are taken in runs; the record that ends a run
            // is read here.
            if (plain) plain_records_take(&reader, plain_types, run, size_flag, &chain);
            ItemRecord *item = nullptr;
            int bytes = 0;
            RecordRead result = read_next(&reader, size_flag, run, &item, &bytes);
            if (result != kRecordItem) {
                ok = result != kRecordFailed;
                break;
            }
            const int type = std::abs(item->type);
            if (reader.layout != 11 && (type == kSurface || type == kSolid || type == kIrregular) &&
                (!hooks.older_contour_convert || !hooks.older_contour_convert(item))) {
                item_free(item, allocator);
                continue;
            }
            chain.add(item, bytes);
        }
    }
    *first = chain.first;
    *total_bytes = int(chain.total);
    *count = int(chain.items);
    loaded->memory_bytes = chain.items * sizeof(ItemRecord) + chain.block_bytes;
    const uint64_t types_seen = chain.types_seen;
    auto seen = [types_seen](int type) { return (types_seen >> (type + 32)) & 1u; };
    loaded->gdims = seen(kGdim) || seen(-kGdim);
    loaded->shape_items = seen(kProfile);
    for (int type = kShapeBody; type <= kShapeCurve; ++type) loaded->shape_items = loaded->shape_items || seen(type);
    if (!ok) {
        if (entry) entry->take_back();
        item_free(*first, allocator);
        *first = nullptr;
        *total_bytes = *count = 0;
        *loaded = LoadedItems();
    }
    if (opened_here) model_closfile(unit);
    model_loader_state().shape_count = 0;
    return ok ? 1 : 0;
}

extern "C" {

int model_file_bbox(const char *name, int length, double min[3], double max[3]) {
    int unit = 0;
    int status = model_file_open_read(name, length, &unit);
    if (status) {
        report_error_code(name, length, status, kModelFileContext);
        return 0;
    }
    unsigned char header[64];
    int want = sizeof header;
    int got = mf_read_bytes(unit, header, want);
    model_closfile(unit);
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (got >= 4) std::memcpy(&mark, header, 4);
    if (got < 4 || !model_mark_layout(mark, &layout, &swap)) {
        report_error_code(name, length, kNotModelFile, kModelFileContext);
        return 0;
    }
    const size_t width = layout == 9 ? 4 : 8;
    const size_t at = layout >= 11 ? 16 : 4;
    if (size_t(got) < at + 6 * width) {
        report_error_code(name, length, kCannotRead, kModelFileContext);
        return 0;
    }
    double values[6];
    for (size_t k = 0; k < 6; ++k) {
        unsigned char bytes[8];
        std::memcpy(bytes, header + at + k * width, width);
        if (swap) std::reverse(bytes, bytes + width);
        if (width == 4) {
            float single;
            std::memcpy(&single, bytes, 4);
            values[k] = single;
        } else {
            std::memcpy(&values[k], bytes, 8);
        }
    }
    std::memcpy(min, values, 3 * sizeof(double));
    std::memcpy(max, values + 3, 3 * sizeof(double));
    return 1;
}

int model_file_version(const char *name, char text[3]) {
    if (!name) return 0;
    size_t length = std::strlen(name);
    if (length == 0 || length >= 256) return 0;
    int unit = 0;
    if (model_file_open_read(name, int(length), &unit)) return 0;
    unsigned char header[64];
    int want = sizeof header;
    int got = mf_read_bytes(unit, header, want);
    model_closfile(unit);
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (got < want) return 0;
    std::memcpy(&mark, header, 4);
    if (!model_mark_layout(mark, &layout, &swap)) return 0;
    std::memcpy(text, layout == 12 ? "12" : "11", 3);
    return 1;
}
}
