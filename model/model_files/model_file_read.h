// Reading model files: the record-at-a-time reader (model_openfile,
// model_nextitem, model_closfile), the whole-file loader
// (model_file_load_items), and the small readers of the header (the box and
// the version). Items come back as detached item records with their data
// blocks in the layout the item store holds; the references of generic
// dimensions keep the file's ordinals, which the caller turns back into
// references.
//
// Every offset, count and size read from a file is checked against the file
// and the block before it is used: a record cut short or holding an offset
// outside its block makes the reader fail (the damaged record with message
// (16, 230)); nothing is read past the record.
#pragma once

#include <cstring>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/model_files/model_file_format.h"
#include "model/model_files/transfer_buffer.h"

struct ItemRecord;

// The read state of an open model file: the unit, the caller's block buffer
// with its size, the bytes the last refill gave and the position of the
// next byte, the layout code and the byte order.
struct ModelFileReader {
    int unit = 0;
    unsigned char *buffer = nullptr;
    int block_size = 0;
    int filled = 0;
    int position = 0;
    int layout = 11;
    int swap = 0;

    // Reads the next block into the buffer from position 0; false (filled
    // 0) at the end of the file.
    bool refill();
    // Copies n bytes to dest (null: passes over them), refilling the buffer
    // whenever its bytes are used up; false when the file ends first. Kept
    // inline for the common case of bytes that lie inside the buffer: a
    // record's head and its block are read this way for every item.
    bool read(void *dest, size_t n) {
        if (n >= size_t(filled - position)) return read_across(dest, n);
        if (dest) std::memcpy(dest, buffer + position, n);
        position += int(n);
        return true;
    }
    // read for bytes that reach the buffer's end or go past it.
    bool read_across(void *dest, size_t n);
    // Reads one word in the file's byte order.
    bool read_word(int32_t *word);
    // True while the buffer holds an unread byte.
    bool more() const { return position < filled; }
};

// A reader over a block buffer the caller keeps between calls, resumed at
// the caller's position and fill count.
inline ModelFileReader reader_over_caller_buffer(int unit, unsigned char *buffer, int block_size, int position,
                                                 int filled, int layout, int swap) {
    ModelFileReader reader;
    reader.unit = unit;
    reader.buffer = buffer;
    reader.block_size = block_size;
    reader.filled = filled;
    reader.position = position;
    reader.layout = layout;
    reader.swap = swap;
    return reader;
}

// A reader over a unit with a buffer of its own, refilled kModelTransferBytes
// at a time. The buffer is left unset: only the pages a refill writes are
// touched, so a small file costs little of it.
struct BufferedModelFileReader : ModelFileReader {
    explicit BufferedModelFileReader(int unit_number) {
        unit = unit_number;
        buffer = storage.get();
        block_size = kModelTransferBytes;
    }
    BufferedModelFileReader(const BufferedModelFileReader &) = delete;
    BufferedModelFileReader &operator=(const BufferedModelFileReader &) = delete;
    TransferBuffer storage;
};

// How one record ended.
enum RecordRead {
    kRecordItem,     // an item came back
    kRecordSkipped,  // a record of a type the layout does not carry, passed over
    kRecordBrep,     // the BREP definitions record: the walk ends
    kRecordFailed,   // cut short, damaged, or memory ran out
};

// True when a record of this many bytes can be in the reader's file: small
// ones always, larger ones only when the file is at least that long, so
// that a damaged size word never asks for more memory than the file holds.
bool model_file_may_hold(const ModelFileReader *reader, int64_t bytes);

// Reads the record at the reader's position of a layout-11 file. The node
// and block come from model_malloc (allocator non-zero) or model_malloc_item.
// *record_bytes: S + 20, less 16 bytes a named-index name with size_flag.
RecordRead model_item_read_layout11(ModelFileReader *reader, int size_flag, int allocator, ItemRecord **item,
                                    int *record_bytes);

// Reads the first block and the header: the layout and byte order from the
// first word, the point records passed over. True with the reader at the
// first item record (at least one byte of it in the buffer); false for an
// empty file, no model-file mark or a file that ends inside its header.
bool model_reader_start(ModelFileReader *reader);

extern "C" {
// Opens a model file (name of length bytes) for the record-at-a-time
// reader. buffer holds at least block_size bytes. 1: *unit open, the buffer
// holds the block of the first item record at *position (*bytes filled),
// *layout 11, 10 or 9, *swap 1 for the other byte order; the file becomes
// the source of the shape-id variables. 0: the file cannot be opened
// (reported with report_error_code), is empty, is no model file or ends in
// its header (the unit is closed; no message).
int model_openfile(const char *name, int length, unsigned char *buffer, int block_size, int *unit, int *bytes,
                   int *position, int *layout, int *swap);
// The next item of a file opened with model_openfile: 1 with *item (a
// detached node without id, not linked) or with *item null at the end of
// the file or at the BREP definitions record; 0 when a record cannot be
// read. allocator as for model_item_read_layout11; size_flag is not used.
int model_nextitem(unsigned char *buffer, int block_size, int *position, int *bytes, int unit, int size_flag,
                   int allocator, int layout, int swap, ItemRecord **item);
// Closes the unit; the status of the close (0 done).
int model_closfile(int unit);

// Copies n bytes from the buffer to dest, refilling it from the unit as
// model_openfile's reader does; 0 when the file ends first, else 1.
int model_block_read(int unit, unsigned char *buffer, int block_size, int *bytes, int *position, void *dest,
                     int n);

// Loads every item of a file as one chain (next and previous links in file
// order, no ids) into *first, with the sum of their record sizes and their
// count. unit 0 opens the file by name (an open failure is reported and
// gives 1 with an empty chain, as do an empty file and one that is no model
// file); another unit is rewound and read (message (16, 24) and 0 when it
// cannot be). 0 when a record cannot be read: the chain read so far is
// freed. The file is the source of the shape-id variables while it is read.
int model_file_load_items(const char *name, int length, int size_flag, int allocator, int unit, ItemRecord **first,
                          int *total_bytes, int *count);

// The box of a model file's header (singles of layout 9 widened): 1 done;
// 0 when the file cannot be opened or read, or is no model file (error code
// 6), each reported with report_error_code.
int model_file_bbox(const char *name, int length, double min[3], double max[3]);

// The version text of a file (zero-terminated name of fewer than 256
// bytes): "12" when its first word is 22102 in either order, "11" for the
// other marks; text gets 3 bytes. 0 when the file cannot be opened, holds
// fewer than 64 bytes or is no model file.
int model_file_version(const char *name, char text[3]);
}

// What model_file_load_items_noted tells of the chain it loaded, so that a
// caller need not walk a large chain again to learn it: the bytes its
// records and blocks take, and whether it holds generic dimensions or
// shape-layer items.
struct LoadedItems {
    size_t memory_bytes = 0;
    bool gdims = false;
    bool shape_items = false;
};

// model_file_load_items, also filling *loaded (left empty when the load
// fails). With entry, each item is entered through it as soon as it is read
// and linked; a load that fails takes every entry back before the chain is
// freed.
class ItemEntry;
int model_file_load_items_noted(const char *name, int length, int size_flag, int allocator, int unit,
                                ItemRecord **first, int *total_bytes, int *count, LoadedItems *loaded,
                                ItemEntry *entry = nullptr);

// The host-independent part of opening by name: copies the name, appends
// the file layer's terminator and opens it for reading. Returns the status.
int model_file_open_read(const char *name, int length, int *unit);
