// Writing model files in the newest layout: the header with its point
// records, one record per item with the references of generic dimensions
// written as ordinals (the 1-based position of the referenced item among
// the records of the file; 0 for an item the file does not hold), and the
// BREP definitions record with the shapes of the shape-layer items.
//
// Items are copied into one 4096-byte block buffer straight from their
// blocks, which already hold the file's bytes; full blocks are handed to
// the unit, the last partial block at the end, so a file is exactly as
// long as its records (the BREP definitions record is padded with zero
// bytes to a whole block).
//
// A submodel that names the file being written cannot be written as a
// reference (the write replaces the file it names): its items, loaded
// beforehand by submodel_self_load, are written in its place, placed by it.
#pragma once

#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ItemRecord;

// The write state: the unit, the block buffer, the position in it and the
// bytes handed to the unit so far.
class ModelBlockWriter {
public:
    explicit ModelBlockWriter(int unit);
    // Copies bytes into the buffer (null: zero bytes), handing each full
    // block to the unit; false when the unit does not take a block. Bytes
    // that fit in the buffer with room to spare are copied inline: every
    // item's head and block go this way.
    bool put(const void *bytes, size_t n) {
        if (!bytes || n >= capacity_ - position_) return put_across(bytes, n);
        std::memcpy(buffer_.get() + position_, bytes, n);
        position_ += n;
        return true;
    }
    bool put_word(int32_t word) { return put(&word, 4); }
    // An item record: its five head words and then its block of n bytes,
    // both copied inline when they fit in the buffer with room to spare (as
    // nearly every record does).
    bool put_record(const int32_t head[5], const unsigned char *block, size_t n) {
        const size_t head_bytes = 5 * sizeof(int32_t);
        if (!block || head_bytes + n >= capacity_ - position_) return put(head, head_bytes) && put(block, n);
        unsigned char *at = buffer_.get() + position_;
        std::memcpy(at, head, head_bytes);
        std::memcpy(at + head_bytes, block, n);
        position_ += head_bytes + n;
        return true;
    }
    // Zero bytes up to the next multiple of the block size counted from the
    // start of the file (none when the file ends on one).
    bool pad_block();
    // Hands the last partial block to the unit.
    bool finish();
    // The bytes written so far (handed over and buffered).
    int64_t written() const { return total_ + int64_t(position_); }

private:
    // put for zero bytes and for bytes that fill the buffer or go past it.
    bool put_across(const void *bytes, size_t n);
    bool hand_over();
    int unit_;
    // Left unset until written: fresh pages are costly to touch.
    std::unique_ptr<unsigned char[]> buffer_;
    size_t capacity_ = 0;
    size_t position_ = 0;
    int64_t total_ = 0;
};

// Writes the header: mark, version, box, the point-record count and the
// records (the description record with its value and 16 description bytes,
// then the defined point variables first..last in increasing number).
bool model_header_write(ModelBlockWriter *writer, const double min[3], const double max[3], int first_point,
                        int last_point, int description_value, const char description[16]);

// Maps the handle of an item to its ordinal in the file being written.
using OrdinalOf = int32_t (*)(const void *context, uint32_t handle);

// Writes one item record. file_name is the file being written: a submodel
// naming it gives message (16, 25) and false. The references of a generic
// dimension are written through ordinal_of (null: as they are). Items of
// types the layout does not carry are passed over (true).
bool model_item_write(ModelBlockWriter *writer, const ItemRecord *item, const std::string &file_name,
                      OrdinalOf ordinal_of, const void *context);

// Writes the BREP definitions record from BREP text: one line per line of
// the text, each without its line end but the last, zero-terminated, then
// zero bytes to a whole block.
bool brep_record_write(ModelBlockWriter *writer, const std::string &text);

// The items of the list (in order) written as a model file on the unit,
// with the box of the items, no point records and a blank description;
// items on excluded layers are left out while the exclusion switch is on.
int model_file_write_list(int unit, const std::vector<ItemRecord *> &items, const std::string &file_name);

extern "C" {
// Writes the items of selection mode 1..10 (n: the count of mode 1, the
// slot of mode 8, the length of the index name of mode 7) to the unit
// opened by the caller: header with the box of the items, the point
// variables first..last, the description value and text (16 bytes), then
// the items, then the shapes. file_name (file_length bytes, one trailing
// blank ignored) names the file being written. allocator chooses the memory
// of the copies an expanded submodel makes. unused is not read. 1 when every
// chosen item was written; 0 for another mode or a failed write or
// allocation. The caller closes the unit. The self-reference chain of
// submodel_self_load is freed.
int model_file_write_items(int mode, int n, const char *index_name, int file_length, const char *file_name, int unit,
                           int first_point, int last_point, int description_value, const char *description,
                           int allocator, int unused);
// The by-reference form: every argument through a pointer, *error 0, or 1
// when the write failed.
int model_file_write_items_ref(const int *mode, const int *n, const char *index_name, const int *file_length,
                               const char *file_name, const int *unit, const int *first_point, const int *last_point,
                               const int *description_value, const char *description, const int *allocator,
                               const int *unused, int *error);
// Before a write: adds up the bytes the chosen items take and, for the
// submodels that name the file to be written, loads that file's items as
// the self-reference chain (once). *self_count counts those submodels. 0
// (nothing kept) when the file cannot be read.
int submodel_self_load(int mode, int n, const char *index_name, int file_length, const char *file_name,
                       int size_flag, int *self_count, int *byte_count);
// Rewrites an existing model file with the chain: a new header with the
// given box and the file's point records (converted to the machine's order
// and the newest layout), the items (references of generic dimensions kept
// as the chain holds them: ordinals), the file's BREP definitions record
// when it had one, and the file cut to its new length. unit 0 opens the
// file by name. 1 done, 0 on any failure.
int model_file_rewrite(const char *name, int length, int unit, const ItemRecord *chain, const double min[3],
                       const double max[3]);
}
