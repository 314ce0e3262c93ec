// The model-file writer: block buffer, header, item records, expanded
// self-referencing submodels, the BREP definitions record and the write of
// a selection or a list of items.
#include "model/model_files/model_file_write.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/word_files.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/build/item_copy.h"
#include "model/store/layer_state.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/edit/placement_transform.h"
#include "model/index/traversal.h"
#include "platform/temp_files.h"

namespace {

// Block offsets of the four references a generic dimension can hold. record_put turns the handles
// at these offsets into ordinals, and write_expanded shifts ordinals already there; in both, 0
// means no reference and stays 0.
const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

// The items of the file that a self-referencing submodel names, loaded by
// submodel_self_load for the next write.
struct SelfReference {
    // Owned here and loaded with allocator 0, so self_reference_free gives it back with allocator
    // 0 as well.
    ItemRecord *chain = nullptr;
    // Items in chain. write_items moves its ordinal count on by this much for each submodel that
    // names the file.
    int count = 0;
};

// One shared instance links submodel_self_load to the write that follows it: the load fills it,
// and the write reads it and then frees it.
SelfReference &self_reference() {
    static SelfReference s;
    return s;
}

// Resets the count together with the chain, so that a later write without a new load expands to
// nothing and leaves the ordinals unshifted.
void self_reference_free() {
    SelfReference &s = self_reference();
    item_free(s.chain, 0);
    s = SelfReference();
}

// Set by model_item_write when it wrote a shape-layer item.
bool g_shapes_written = false;

// Takes off one blank at most: a name ending in two blanks keeps one. A null name or a length of 0
// or less gives an empty string.
std::string without_trailing_blank(const char *name, int length) {
    std::string text(name && length > 0 ? std::string(name, size_t(length)) : std::string());
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A submodel that names the file being written. Asked of every item
// written, so kept inline.
inline __attribute__((always_inline)) bool names_file(const ItemRecord *item, const std::string &file) {
    // The sign of the type is ignored here. The names are then compared byte for byte, so another
    // spelling of the same path does not count as the file being written.
    if (std::abs(item->type) != kSubmodel) return false;
    int length = 0;
    const char *name = item_file_name(item, &length);
    return name && size_t(length) == file.size() && std::memcmp(name, file.data(), file.size()) == 0;
}

// Whether an item gets a record (and an ordinal) of its own; exclude is the
// exclusion switch, looked up once per write.
bool gets_record(const ItemRecord *item, bool exclude) {
    // write_items asks this both when it numbers the items and when it writes them. The two passes
    // must get the same answers, or the ordinals in the dimensions would point at the wrong
    // records.
    return model_type_in_layout11(item->type) && !(exclude && layer_is_excluded(item->layer));
}

// The record of an item of the layout's types that names no file being
// written: its head and block, the references of a generic dimension as
// ordinals, and the note of a shape-layer item for the shapes written after
// the items.
inline __attribute__((always_inline)) bool record_put(ModelBlockWriter *writer, const ItemRecord *item,
                                                      OrdinalOf ordinal_of, const void *context);

// The OrdinalOf callback of write_items, with the handle table as its context. A reference to an
// item that gets no record of its own is not in the table and is written as 0, which reads back as
// no reference.
int32_t ordinal_from_map(const void *context, uint32_t handle) {
    const auto *map = static_cast<const std::unordered_map<uint32_t, int32_t> *>(context);
    auto found = map->find(handle);
    return found == map->end() ? 0 : found->second;
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, not an error.
std::string file_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The shapes of the shape-layer items written: the shape layer writes its
// save list, or, without it, the text kept with the active workspace.
bool shapes_write(ModelBlockWriter *writer) {
    // Without a shape-layer item the file gets no BREP record at all, and that counts as success.
    if (!g_shapes_written) return true;
    if (!shape_layer_present()) {
        const std::string &kept = kept_brep_text(MUSTK_getActiveStack());
        return kept.empty() || brep_record_write(writer, kept);
    }
    std::string path;
    // The descriptor is closed at once because the save list is written by path. From here on the
    // temporary file is removed whether or not the write succeeds.
    int fd = velko::make_temp_file("VelkoTempFile-", &path);
    if (fd < 0) return false;
    close(fd);
    bool ok = model_file_hooks().save_list_write(path.c_str()) != 0;
    if (ok) ok = brep_record_write(writer, file_text(path));
    unlink(path.c_str());
    return ok;
}

// Writes the self-reference chain in place of the submodel, placed by it,
// with its overrides; references of generic dimensions move by base.
bool write_expanded(ModelBlockWriter *writer, const ItemRecord *submodel, int allocator, const std::string &file,
                    int32_t base) {
    // The chain holds the file's former items, loaded before the write began. Without a chain the
    // submodel leaves no record, and the write goes on.
    const SelfReference &self = self_reference();
    if (!self.chain) return true;
    double origin[3], scale[3], axes[9];
    item_point(submodel, placement_layout::origin, origin);
    item_point(submodel, placement_layout::scale, scale);
    for (int k = 0; k < 9; ++k) axes[k] = item_real(submodel, placement_layout::axes + 8 * size_t(k));
    const int32_t flags1 = item_int(submodel, placement_layout::flags1);
    // Bit 0 of flags1 tells whether the scale counts, and the remaining bits are the override
    // word: flags1 = 7 gives a scale and override word 3. A null scale or axes pointer tells the
    // placement functions to do without it.
    const double *use_scale = flags1 & 1 ? scale : nullptr;
    const double *use_axes = item_int(submodel, placement_layout::flags2) & 1 ? axes : nullptr;
    ItemTransform t;
    if (!placement_transform(origin, use_scale, use_axes, &t)) return false;
    const bool identity = placement_is_identity(origin, use_scale, use_axes);
    const int override_word = flags1 / 2, pen = item_int(submodel, placement_layout::pen);
    // With the switch on, the copies take the submodel's layer. A negative layer on the submodel
    // leaves them on the layers they had.
    const bool own_layer = submodel_layer_switch() && submodel->layer >= 0;

    // Copies are scratch items: the model itself does not change.
    ModelStack *stack = active_stack();
    // Saved before copying and put back after the loop, also when a copy or a write fails.
    const int modified = stack->modified;
    bool ok = true;
    for (const ItemRecord *item = self.chain; ok && item; item = item->next) {
        ItemRecord *copy = item_record_new(allocator);
        if (!copy) {
            ok = false;
            break;
        }
        unsigned char *block = nullptr;
        // An identity placement skips the transform, so the copied coordinates stay exactly as
        // they were loaded.
        ok = item_copy(nullptr, item, copy, 0, allocator, override_word, pen, &block) &&
             (identity || placement_apply(copy, t, allocator));
        if (ok) {
            if (own_layer) copy->layer = submodel->layer;
            // The loaded chain still has its references as ordinals counted from 1 within the old
            // file. Adding the number of records that precede this expansion makes them fit the
            // new file: with base 10, a reference to item 3 becomes 13.
            if (std::abs(copy->type) == kGdim)
                for (size_t at : kGdimRefs)
                    if (int32_t ordinal = item_int(copy, at)) item_set_int(copy, at, ordinal + base);
            // Without an OrdinalOf callback the references go out as they stand, since they are
            // already ordinals. A copy that itself names the file makes model_item_write fail, so
            // expansion goes one level deep.
            ok = model_item_write(writer, copy, file, nullptr, nullptr);
        }
        // The copy is released on each pass, also after a failed copy or write, before the loop
        // condition looks at ok.
        item_record_release(copy, allocator);
    }
    stack->modified = modified;
    return ok;
}

// The first 64 bytes of the header: mark, version text, the word 32 and the
// two corners.
void header_head(unsigned char head[64], const double min[3], const double max[3]) {
    // The zero fill supplies bytes 9 to 11, which follow the five characters of the version text.
    // The two corners then take bytes 16 to 39 and 40 to 63, in the machine's byte order.
    std::memset(head, 0, 64);
    const int32_t mark = kMarkLayout11, word = 32;
    std::memcpy(head, &mark, 4);
    std::memcpy(head + 4, "11.01", 5);
    std::memcpy(head + 12, &word, 4);
    std::memcpy(head + 16, min, 24);
    std::memcpy(head + 40, max, 24);
}

// The items of a write, in order: a caller's list, or the whole model
// walked along its chain (for a large model, building the list of pointers
// costs more than the walks themselves). each(f) calls f on every item and
// stops when f gives false; it gives whether it reached the end.
struct ListedItems {
    // A reference, not a copy: the caller's list has to outlive this object.
    const std::vector<ItemRecord *> &items;
    template <class F>
    bool each(F &&f) const {
        for (ItemRecord *item : items)
            if (!f(item)) return false;
        return true;
    }
};

struct WholeModelItems {
    ItemRecord *head;
    template <class F>
    bool each(F &&f) const {
        // An item that whole_model_writes turns down is passed over without ending the walk; only
        // a false from f ends it.
        for (ItemRecord *item = head; item; item = item->next)
            if (whole_model_writes(item) && !f(item)) return false;
        return true;
    }
};

// The write shared by the selection and the list: header (its box that of
// the items), items, shapes.
template <class Items>
int write_items(int unit, const Items &items, const std::string &file, int first_point, int last_point,
                int description_value, const char description[16], int allocator) {
    ModelFileHooks &hooks = model_file_hooks();
    // record_put adds shapes to the save list while the items are written, so the list and the
    // flag must be cleared first, or shapes of an earlier write would end up in this file.
    if (shape_layer_present()) hooks.save_list_clear();
    g_shapes_written = false;
    const int self_count = self_reference().count;

    const bool exclude = get_exclusion_switch() != 0;
    // One walk gives the box and tells whether any item is a generic
    // dimension: only those write their references as ordinals, so the
    // table of ordinals is made only when the items hold one.
    ItemsBox box;
    bool any_gdim = false;
    items.each([&](const ItemRecord *item) {
        box.add(item);
        any_gdim = any_gdim || std::abs(item->type) == kGdim;
        return true;
    });
    double min[3], max[3];
    box.corners(min, max);
    std::unordered_map<uint32_t, int32_t> ordinals;
    int32_t base = 0;
    // The ordinals are settled before any record is written because a dimension may refer to an
    // item further on. For item A, a submodel expanding to 5 items, then item B, A gets 1, the
    // submodel moves base to 6 and B gets 7.
    if (any_gdim)
        items.each([&](const ItemRecord *item) {
            if (names_file(item, file))
                base += self_count;
            else if (gets_record(item, exclude))
                ordinals[item->handle] = ++base;
            return true;
        });

    ModelBlockWriter writer(unit);
    if (!model_header_write(&writer, min, max, first_point, last_point, description_value, description)) return 0;
    // In this pass base is the number of records ahead of the current item, counted by the same
    // rules as the numbering pass. In the example above the expansion starts with base 1, so its
    // ordinals 1 to 5 become 2 to 6.
    base = 0;
    const bool written = items.each([&](const ItemRecord *item) {
        if (names_file(item, file)) {
            if (!write_expanded(&writer, item, allocator, file, base)) return false;
            base += self_count;
        } else if (gets_record(item, exclude)) {
            // Checked above as model_item_write would check it.
            if (!record_put(&writer, item, ordinal_from_map, &ordinals)) return false;
            ++base;
        }
        return true;
    });
    // The shapes follow the last item because the walk of a reader ends at the BREP record. The
    // first step to fail stops the rest and gives 0; blocks already handed over stay in the file.
    return written && shapes_write(&writer) && writer.finish() ? 1 : 0;
}

// Reads a file's point records after the header (the reader stands on the
// count word's successor), converted to 28-byte records of the newest
// layout in the machine's byte order.
bool point_records_read(ModelFileReader *reader, int32_t count, std::vector<unsigned char> *records) {
    const bool single = reader->layout == 9;
    const size_t width = single ? 4 : 8;
    // The zero fill matters for a layout 9 description record, which sets only part of its 28
    // bytes.
    records->assign(size_t(count) * kPointRecordBytes, 0);
    for (int32_t k = 0; k < count; ++k) {
        unsigned char in[28];
        unsigned char *out = records->data() + size_t(k) * kPointRecordBytes;
        int32_t number;
        // A record is its number and three reals: 16 bytes in layout 9 and 28 in the others.
        if (!reader->read_word(&number) || !reader->read(in, 3 * width)) return false;
        std::memcpy(out, &number, 4);
        // This record holds text where the others hold coordinates. It must not go through the
        // conversion of reals below, which would reverse or widen its characters.
        if (number == kDescriptionNumber) {
            if (single) {
                // Layout 9 has room for 8 characters; they go to offset 12, where the text starts
                // in the newest layout, and the bytes after them stay 0.
                std::memcpy(out + 12, in + 4, 8);
            } else {
                // Only the value word is put in the machine's byte order. The 20 bytes after it,
                // which include the text, are copied unchanged.
                int32_t value;
                std::memcpy(&value, in, 4);
                if (reader->swap) value = swap_word(value);
                std::memcpy(out + 4, &value, 4);
                std::memcpy(out + 8, in + 4, 20);
            }
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            unsigned char bytes[8];
            std::memcpy(bytes, in + c * width, width);
            // Reverses the bytes of one real in place: for width 8, byte 0 changes with 7, 1 with
            // 6, and so on through four pairs.
            if (reader->swap)
                for (size_t i = 0; i < width / 2; ++i) std::swap(bytes[i], bytes[width - 1 - i]);
            double value;
            if (single) {
                float f;
                std::memcpy(&f, bytes, 4);
                value = f;
            } else {
                std::memcpy(&value, bytes, 8);
            }
            std::memcpy(out + 4 + 8 * c, &value, 8);
        }
    }
    return true;
}

// Walks the record heads of a layout-11 file from the reader's position to
// its BREP definitions record and reads that record's text (lines with
// their line ends as the temporary BREP file holds them). False when the
// file has none.
bool brep_text_find(ModelFileReader *reader, std::string *text) {
    while (reader->more()) {
        // An item head has five words but the BREP record's has three, with the line count second.
        // So the type is tested after three words; reading five at once would swallow the start of
        // the text.
        int32_t head[5];
        for (int k = 0; k < 3; ++k)
            if (!reader->read_word(&head[k])) return false;
        if (head[0] == kBrepRecordType) {
            std::string line;
            // Lines are zero-terminated, and k moves on only at a terminator. If the file ends
            // early, the lines completed so far are kept and the result is still true.
            for (int32_t k = 0; k < head[1] && reader->more();) {
                unsigned char c;
                if (!reader->read(&c, 1)) break;
                if (c) {
                    line += char(c);
                    continue;
                }
                // Puts back the line end that brep_record_write takes off every line but the last:
                // "a\nb\n" is stored as "a", zero, "b\n", zero, and comes back as it was.
                if (line.empty() || line.back() != '\n') line += '\n';
                *text += line;
                line.clear();
                ++k;
            }
            return true;
        }
        for (int k = 3; k < 5; ++k)
            if (!reader->read_word(&head[k])) return false;
        // For an item, the third word is the size of its block, which is passed over without being
        // copied. A negative size ends the search, as it would otherwise turn into a huge unsigned
        // count.
        if (head[2] < 0 || !reader->read(nullptr, size_t(head[2]))) return false;
    }
    return false;
}

}  // namespace

ModelBlockWriter::ModelBlockWriter(int unit)
    : unit_(unit), buffer_(new unsigned char[kModelTransferBytes]), capacity_(kModelTransferBytes) {}

// Passes the buffered bytes to the unit. The total grows and the buffer empties only after a good
// status, so a failed write is not counted.
bool ModelBlockWriter::hand_over() {
    int count = int(position_), status = 0;
    mf_write_bytes(unit_, buffer_.get(), count, &status);
    if (status) return false;
    total_ += int64_t(position_);
    position_ = 0;
    return true;
}

// Fills the buffer piece by piece and hands it over the moment it is full, so each pass starts
// with room and the loop moves on. A null source writes zeros, which pad_block relies on.
bool ModelBlockWriter::put_across(const void *bytes, size_t n) {
    const unsigned char *from = static_cast<const unsigned char *>(bytes);
    while (n > 0) {
        size_t take = std::min(n, capacity_ - position_);
        if (from) {
            std::memcpy(buffer_.get() + position_, from, take);
            from += take;
        } else {
            std::memset(buffer_.get() + position_, 0, take);
        }
        position_ += take;
        n -= take;
        if (position_ == capacity_ && !hand_over()) return false;
    }
    return true;
}

// Padding is measured on written(), the bytes of the whole file so far, and not on the fill of the
// transfer buffer. A file already on a block boundary gets nothing more.
bool ModelBlockWriter::pad_block() {
    const int64_t rest = written() % kModelBlockBytes;
    return rest == 0 || put(nullptr, size_t(kModelBlockBytes - rest));
}

// Bytes short of a full buffer reach the unit through this call, so a writer must be finished
// before the file is closed or its length is set.
bool ModelBlockWriter::finish() { return position_ == 0 || hand_over(); }

bool model_header_write(ModelBlockWriter *writer, const double min[3], const double max[3], int first_point,
                        int last_point, int description_value, const char description[16]) {
    std::vector<std::pair<int32_t, std::vector<double>>> points;
    ModelFileHooks &hooks = model_file_hooks();
    // The wider counter lets the loop end when last_point is the largest int. A last_point below
    // first_point, such as the 1 and 0 model_file_write_list passes, writes no points.
    for (int64_t k = first_point; hooks.point_variable && k <= last_point; ++k) {
        double p[3];
        // Points without a value are left out. They are gathered before anything is written
        // because their count stands ahead of them in the file.
        if (hooks.point_variable(int(k), p)) points.push_back({int32_t(k), {p[0], p[1], p[2]}});
    }
    unsigned char head[64];
    header_head(head, min, max);
    unsigned char record[kPointRecordBytes] = {};
    const int32_t number = kDescriptionNumber;
    std::memcpy(record, &number, 4);
    std::memcpy(record + 4, &description_value, 4);
    if (description) std::memcpy(record + 12, description, kDescriptionBytes);
    // The count includes the description record, which comes first: three set points give the
    // count word 4.
    if (!writer->put(head, sizeof head) || !writer->put_word(int32_t(points.size() + 1)) ||
        !writer->put(record, sizeof record))
        return false;
    // The description's buffer is reused. Number and coordinates cover 4 + 24 bytes, the whole
    // record, so no description text is left over.
    for (const auto &point : points) {
        std::memcpy(record, &point.first, 4);
        std::memcpy(record + 4, point.second.data(), 24);
        if (!writer->put(record, sizeof record)) return false;
    }
    return true;
}

// Writes one item outside write_items' own walk. A type the layout does not carry is passed over
// with true, while a submodel naming the file being written is refused, as its record would make
// the file contain itself.
bool model_item_write(ModelBlockWriter *writer, const ItemRecord *item, const std::string &file_name,
                      OrdinalOf ordinal_of, const void *context) {
    const int type = std::abs(item->type);
    if (!model_type_in_layout11(type)) return true;
    if (names_file(item, file_name)) {
        model_message(16, 25);
        return false;
    }
    return record_put(writer, item, ordinal_of, context);
}

namespace {

bool record_put(ModelBlockWriter *writer, const ItemRecord *item, OrdinalOf ordinal_of, const void *context) {
    const int type = std::abs(item->type);
    if (item_is_shape_type(type)) {
        ModelFileHooks &hooks = model_file_hooks();
        if (shape_layer_present()) {
            // Profiles and shape curves keep their shape id at a different offset from the other
            // shape-layer types.
            hooks.save_list_add(item_int(item, type == kProfile || type == kShapeCurve ? shape_layout::shape_id
                                                                                      : shape_layout::body_shape_id));
            hooks.set_loading_flag(1);
        }
        g_shapes_written = true;
    }
    // The type keeps its sign here, though the tests above use its absolute value. These are the
    // five words that brep_text_find steps over.
    const int32_t head[5] = {item->type, item->layer, int32_t(item->size), int32_t(item->member_off),
                             int32_t(item->attr_off)};
    // The fixed part goes through a copy so that references can be written
    // as ordinals while the item keeps them.
    unsigned char fixed[gdim_layout::fixed];
    size_t copied = 0;
    // The references are replaced only when a callback is given and the block is long enough to
    // hold the whole fixed part. Otherwise the block is written as it stands.
    if (type == kGdim && ordinal_of && item->size >= gdim_layout::fixed) {
        copied = gdim_layout::fixed;
        std::memcpy(fixed, item->data, copied);
        for (size_t at : kGdimRefs)
            if (uint32_t handle = uint32_t(block_get_int(fixed, at)))
                block_set_int(fixed, at, ordinal_of(context, handle));
    }
    if (!copied) return writer->put_record(head, item->data, item->size);
    // The changed copy supplies the fixed part and the item itself the rest, so together they make
    // up the item->size bytes promised in the head.
    return writer->put(head, sizeof head) && writer->put(fixed, copied) &&
           writer->put(item->data + copied, item->size - copied);
}

}  // namespace

bool brep_record_write(ModelBlockWriter *writer, const std::string &text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        // A line keeps its line end at this stage, and a last line without one runs to the end of
        // the text.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    if (!writer->put_word(kBrepRecordType) || !writer->put_word(int32_t(lines.size())) || !writer->put_word(0))
        return false;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string &line = lines[k];
        // The terminating zero stands in for the line end, except on the last line, which keeps
        // its own.
        if (k + 1 < lines.size() && !line.empty() && line.back() == '\n') line.pop_back();
        if (!writer->put(line.c_str(), line.size() + 1)) return false;
    }
    return writer->pad_block();
}

int model_file_write_list(int unit, const std::vector<ItemRecord *> &items, const std::string &file_name) {
    char description[kDescriptionBytes];
    std::memset(description, ' ', sizeof description);
    // Drops a chain left by an earlier submodel_self_load, so a submodel that names the file
    // leaves no record in this kind of write.
    self_reference_free();
    return write_items(unit, ListedItems{items}, file_name, 1, 0, 0, description, 0);
}

extern "C" {

// Expansion needs submodel_self_load before each call, since the loaded chain is freed at the end
// whatever the result. A mode outside 1 to 10 writes nothing and gives 0.
int model_file_write_items(int mode, int n, const char *index_name, int file_length, const char *file_name, int unit,
                           int first_point, int last_point, int description_value, const char *description,
                           int allocator, int /*unused*/) {
    const std::string file = without_trailing_blank(file_name, file_length);
    int result = 0;
    if (mode == 5) {
        result = write_items(unit, WholeModelItems{active_stack()->head}, file, first_point, last_point,
                             description_value, description, allocator);
    } else if (mode >= 1 && mode <= 10) {
        const std::vector<ItemRecord *> items = written_items(mode, n, index_name);
        result = write_items(unit, ListedItems{items}, file, first_point, last_point, description_value,
                             description, allocator);
    }
    self_reference_free();
    return result;
}

int model_file_write_items_ref(const int *mode, const int *n, const char *index_name, const int *file_length,
                               const char *file_name, const int *unit, const int *first_point, const int *last_point,
                               const int *description_value, const char *description, const int *allocator,
                               const int *unused, int *error) {
    *error = 0;
    int result = model_file_write_items(*mode, *n, index_name, *file_length, file_name, *unit, *first_point,
                                        *last_point, *description_value, description, *allocator, *unused);
    if (!result) *error = 1;
    return result;
}

// Must run before the file is opened for writing, while its old items can still be read. It also
// adds up the record bytes of the items to be written, counting the loaded file's bytes in place
// of each submodel that names it.
int submodel_self_load(int mode, int n, const char *index_name, int file_length, const char *file_name,
                       int size_flag, int *self_count, int *byte_count) {
    *self_count = *byte_count = 0;
    const std::string file = without_trailing_blank(file_name, file_length);
    SelfReference &self = self_reference();
    bool loaded = false;
    int loaded_bytes = 0;
    for (const ItemRecord *item : written_items(mode, n, index_name)) {
        if (!names_file(item, file)) {
            *byte_count += int(item->size + kRecordHeadBytes);
            continue;
        }
        // The file is loaded once, at the first submodel that names it; further ones share the
        // chain and only add to the sums.
        if (!loaded) {
            self_reference_free();
            ModelLoaderState &state = model_loader_state();
            // Loading a file can change the loader's BREP state, so the temporary BREP file is
            // deleted and the flag put back, also when the load failed.
            const int brep_seen = state.brep_seen;
            int ok = model_file_load_items(file.data(), int(file.size()), size_flag, 0, 0, &self.chain, &loaded_bytes,
                                           &self.count);
            brep_temp_delete();
            state.brep_seen = brep_seen;
            if (!ok) {
                self_reference_free();
                *self_count = *byte_count = 0;
                return 0;
            }
            loaded = true;
        }
        ++*self_count;
        *byte_count += loaded_bytes;
        // Each loaded item is counted with the index names of the submodel: two names and a chain
        // of 10 items add (32 - 4) * 10 = 280 bytes.
        if (size_flag) *byte_count += (16 * item_index_name_count(item) - 4) * self.count;
    }
    return 1;
}

// Replaces the items of an existing file and keeps its point records and BREP text. Both are read
// into memory first, because the new contents go over the same file from its start. The result is
// layout 11, whatever the layout was before.
int model_file_rewrite(const char *name, int length, int unit, const ItemRecord *chain, const double min[3],
                       const double max[3]) {
    // Only a unit opened here is closed here; a unit the caller passed in stays open, also after a
    // failure.
    const bool opened_here = unit == 0;
    int status = 0;
    if (opened_here) {
        std::string text(name && length > 0 ? std::string(name, size_t(length)) : std::string());
        text += ',';
        int text_flag = 0;
        mf_open_rw(text.c_str(), &text_flag, &unit, &status);
        if (status) {
            report_error_code(name, length, status, 2);
            return 0;
        }
    } else {
        mf_rewind(&unit, &status);
        if (status) {
            model_message(16, 24);
            return 0;
        }
    }
    BufferedModelFileReader reader(unit);
    int32_t mark = 0, count = 0;
    int layout = 0, swap = 0;
    std::vector<unsigned char> points;
    std::string brep;
    // The mark is read as raw bytes because the byte order is not known until model_mark_layout
    // has looked at it. Words read after this go through read_word, which needs reader.swap set.
    bool ok = reader.refill() && reader.read(&mark, 4) && model_mark_layout(mark, &layout, &swap);
    if (ok) {
        reader.swap = swap;
        reader.layout = layout >= 11 ? 11 : layout;
        // In the older layouts the count follows the mark and six reals: at 6 * 4 + 4 = 28 for
        // layout 9 and at 52 for layout 10. The skip below is 4 less, as the mark has been read
        // already.
        const size_t count_at = reader.layout == 11 ? kHeaderCountAt : size_t(6 * (layout == 9 ? 4 : 8) + 4);
        ok = reader.read(nullptr, count_at - 4) && reader.read_word(&count) && count >= 0 &&
             point_records_read(&reader, count, &points);
        // A file without BREP definitions is no error: the text stays empty and no such record is
        // written later.
        if (ok && reader.layout == 11) brep_text_find(&reader, &brep);
    }
    const std::string file = without_trailing_blank(name, length);
    if (ok) {
        mf_rewind(&unit, &status);
        ok = status == 0;
    }
    ModelBlockWriter writer(unit);
    if (ok) {
        unsigned char head[64];
        header_head(head, min, max);
        ok = writer.put(head, sizeof head) && writer.put_word(count) && writer.put(points.data(), points.size());
    }
    // No OrdinalOf callback is given, so references of generic dimensions in the chain must
    // already be ordinals of the new item order.
    for (const ItemRecord *item = chain; ok && item; item = item->next)
        ok = model_item_write(&writer, item, file, nullptr, nullptr);
    if (ok && !brep.empty()) ok = brep_record_write(&writer, brep);
    if (ok) ok = writer.finish();
    if (ok) {
        // Cuts off what is left of the old contents when the new file is shorter. It has to follow
        // finish(), once the last bytes are on the unit.
        const int bytes = int(writer.written());
        mf_set_length(&unit, &bytes, &status);
        ok = status == 0;
    }
    if (opened_here) model_closfile(unit);
    return ok ? 1 : 0;
}
}
