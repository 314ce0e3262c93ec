// The bytes of a model file: the format marks and layout codes, the header
// of the newest layout, the head of an item record, the BREP definitions
// record, and the decoding of an item's data block as a reader finds it:
// the fields of a file of the other byte order reversed, every offset and
// count checked against the block, older pen words normalised.
//
// A file is written in the machine's byte order. Layout 11 (mark 22102, or
// 150791 in older files) is the one written; 24692 marks layout 10 and 12346
// layout 9, which are read only. A first word that is none of them as
// stored, but one of them with its four bytes reversed, marks a file of the
// other byte order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/edit/pen_word_forms.h"

struct ItemRecord;

const int32_t kMarkLayout11 = 22102;
const int32_t kMarkLayout11Old = 150791;
const int32_t kMarkLayout10 = 24692;
const int32_t kMarkLayout9 = 12346;

// Header of layout 11: mark, version text "11.01" and three zero bytes, the
// word 32, the minimum and the maximum corner, the point-record count N at
// 64, then N 28-byte point records (the first the description record).
const size_t kHeaderCountAt = 64;
const size_t kHeaderBytes = 68;
const size_t kPointRecordBytes = 28;
const size_t kDescriptionBytes = 16;
const int32_t kDescriptionNumber = -1;

// An item record: type, layer word, block size S, membership offset and
// attribute offset, then the S bytes of the data block.
const size_t kRecordHeadBytes = 20;
// The type word of the BREP definitions record, whose head is 36, the line
// count K and 0, and whose K zero-terminated lines are followed by zero
// bytes up to the next multiple of the write block.
const int32_t kBrepRecordType = 36;
const size_t kBrepHeadBytes = 12;
// Files are written (and read whole) in blocks of this many bytes.
const int kModelBlockBytes = 4096;
// The readers and writers of whole files move this many bytes per call to
// the unit: a large model then costs few system calls and copies. It is a
// multiple of the block, which alone fixes where padding ends.
const int kModelTransferBytes = 1 << 20;

extern "C" {
// Layout and byte order from the first word of a file: 1 when the word is a
// model-file mark as stored or reversed, with *layout 12 (22102), 11
// (150791), 10 or 9 and *swap 1 for the other byte order; 0 otherwise
// (*layout 0, *swap 0).
int model_mark_layout(int32_t word, int *layout, int *swap);
}

// Reverses the bytes of one 32-bit word.
int32_t swap_word(int32_t word);

// The eight-character field of the description record in the first got
// bytes of a model file's header (any layout, either byte order), or null
// when the header has no description record there (no records, a first
// record other than -1, or a header cut short).
const unsigned char *model_description_field(const unsigned char *header, int got);

// Why a block could not be decoded.
enum BlockDecode {
    kBlockDecoded = 0,
    kBlockDamaged = 1,  // an offset, count or area runs outside the block
};

// Decodes the data block of an item just read from a layout-11 file: the
// record's type, layer word, size and the two offsets are already in the
// node (reversed when swap is set) and its S bytes in item->data. Under
// swap every integer and real of the type is reversed field by field (text
// bytes and the fields kept as stored are not), counts before the arrays
// they size, then the membership word and the attribute area. Every offset
// and count must keep its array inside the block between the fixed part and
// the membership word, the names behind the membership word and the
// attribute area inside the block. Then older pen words are normalised (a
// positive word without the packed-form mark is repacked with
// pen_word_normalise; words of 0 and below stay, so that the moves of
// vector series survive), a point item's packed pen word becomes its pen
// number (a plain pen number stays), annotation line lengths above 132
// become 132 and the in-memory links of a generic dimension are cleared.
// Returns kBlockDamaged, with the block partly decoded, when a check fails.
BlockDecode model_block_decode(ItemRecord *item, bool swap);

// A pen word as a reader keeps it: a positive word without the packed
// mark (bit 15) is an older 12-bit word and comes back as pen_word_normalise
// packs it; packed words and words of 0 and below (moves, "no pen") stay.
inline int32_t model_file_pen(int32_t word) {
    // Every pen word of a line or a curve passes here on a read, and a file
    // this program wrote holds packed words only: that test stays inline,
    // the older words go to the one packing of them.
    if (word <= 0 || (uint32_t(word) & 0x8000u)) return word;
    return pen_word_normalise(word);
}

// What decoding a block of a type whose blocks hold no arrays, texts or
// words to check comes to, for a block in this machine's byte order with
// no attribute area (the lines of a large model, say): its membership word
// and the names behind it must lie in the block behind the fixed part, and
// its pen words are normalised. plain is false for the types that need the
// whole decoder, fixed 0 for a type no file holds.
const int kMostPlainPens = 4;
struct PlainBlockLayout {
    bool plain = false;
    uint32_t fixed = 0;
    int pens = 0;
    uint32_t pen_at[kMostPlainPens] = {};
};
PlainBlockLayout model_plain_block_layout(int type);

// The check of such a block of size bytes whose fixed part takes fixed
// bytes (member_off as its record says); with it, *names counts the
// named-index names behind the word.
inline bool plain_block_fits(size_t fixed, const unsigned char *block, size_t member_off, size_t size,
                             size_t *names) {
    if (!fixed || fixed > member_off || member_off + 4 > size) return false;
    uint32_t word;
    std::memcpy(&word, block + member_off, 4);
    *names = word >> 4;
    return *names <= (size - member_off - 4) / 16;
}
// The normalising of such a block's pen words (a file this program wrote
// has them packed already, and they stay).
inline void plain_block_pens(const PlainBlockLayout &layout, unsigned char *block) {
    for (int k = 0; k < layout.pens; ++k) {
        int32_t pen;
        std::memcpy(&pen, block + layout.pen_at[k], 4);
        pen = model_file_pen(pen);
        std::memcpy(block + layout.pen_at[k], &pen, 4);
    }
}

// 1 when the (absolute) type code may appear in a layout-11 file: 1-11,
// 13-20 and 23-27. Inline: every record read and written asks it.
inline bool model_type_in_layout11(int type) {
    // Widened first: the type word of a damaged record may be INT_MIN.
    const int64_t t = type < 0 ? -int64_t(type) : int64_t(type);
    const uint32_t kTypes = ((1u << 28) - 2u) & ~((1u << 12) | (1u << 21) | (1u << 22));  // 1..27 but 12, 21, 22
    return t >= 0 && t <= 27 && (kTypes >> t) & 1u;
}
