// The ".dig" file's words: the set-up block and the registration written
// field by field at their word places (32-bit little-endian words, a real a
// double of two words), and read back with every count, offset and size
// checked before the set-up is taken.
#include <cmath>
#include <cstring>

#include "commands/files/digitiser/digitiser_setup.h"

namespace {

// Word places (1-based) of the set-up block.
enum : int {
    // Each table field is a column of its own, one entry per table, so entry k of an int32 column
    // lies k words on and entry k of a real column 2 * k words on. The 80 pad-key bytes fill 20
    // words, 11 to 30, which is why kPadExtra is 31. Moving a place changes the file format for
    // encode and decode alike.
    kPadX = 1, kPadY = 2, kPadAxis = 3, kPadWidth = 7, kPadHeight = 9, kPadKeys = 11, kPadExtra = 31,
    kTableCount = 51, kPoolUsed = 52, kTableX = 53, kTableY = 73, kTableOffset = 93, kTableSize = 113,
    kTableWidth = 133, kTableHeight = 173, kTableAxis = 213, kCellMap = 293, kPool = 693,
    // With four areas the y column ends at word 3773 and the widths start at 3775. Word 3774 is
    // neither set nor read here, so it stays zero in a written file.
    kAreaCount = 3765, kAreaX = 3766, kAreaY = 3770, kAreaWidth = 3775, kAreaHeight = 3783, kAreaAxis = 3791,
    kAreaType = 3807, kAreaModelX = 3811, kAreaModelY = 3819, kAreaModelWidth = 3827, kAreaModelHeight = 3835,
    kRegistration = kDigitiserSetupWords + 1,
};

// Places count from 1, so word 3 starts at byte 8; a word below 1 would wrap round to a huge
// offset.
size_t byte_of(int word) { return size_t(word - 1) * 4; }

// Builds the file in a zero-filled buffer of fixed size, so any word not set is written as zero.
// Bytes are made by shifting, which keeps the file the same whatever the byte order of the
// machine.
class WordWriter {
public:
    explicit WordWriter(int words) : bytes_(size_t(words) * 4, '\0') {}
    void int32(int word, int32_t v) {
        // Shifting the unsigned copy keeps negative values well defined. For example, 258 is
        // stored as the bytes 2, 1, 0, 0.
        const uint32_t u = uint32_t(v);
        for (int k = 0; k < 4; ++k) put(byte_of(word) + size_t(k), uint8_t(u >> (8 * k)));
    }
    // A double's eight bytes, least significant first; bytes past the end
    // of the file are not written.
    void real(int word, double v) {
        uint64_t u;
        // Copies the bit pattern of the double, so the value comes back exactly, without rounding.
        std::memcpy(&u, &v, sizeof u);
        for (int k = 0; k < 8; ++k) put(byte_of(word) + size_t(k), uint8_t(u >> (8 * k)));
    }
    void bytes(int word, const unsigned char *from, size_t n) {
        for (size_t k = 0; k < n; ++k) put(byte_of(word) + k, from[k]);
    }
    // Moves the buffer out, so the writer is finished with after this call.
    std::string take() { return std::move(bytes_); }

private:
    void put(size_t at, uint8_t b) {
        // Bytes past the end are dropped silently; digitiser_encode depends on this when it cuts a
        // double to its first word.
        if (at < bytes_.size()) bytes_[at] = char(b);
    }
    std::string bytes_;
};

// Reads from the caller's bytes without copying them, so they must outlive the reader. A read past
// the end gives zeros.
class WordReader {
public:
    WordReader(const unsigned char *bytes, size_t size) : b_(bytes), size_(size) {}
    int32_t int32(int word) const {
        uint32_t u = 0;
        // The cast comes before the shift: a plain int could not hold a byte of 128 or more
        // shifted by 24.
        for (int k = 0; k < 4; ++k) u |= uint32_t(at(byte_of(word) + size_t(k))) << (8 * k);
        return int32_t(u);
    }
    double real(int word) const {
        uint64_t u = 0;
        for (int k = 0; k < 8; ++k) u |= uint64_t(at(byte_of(word) + size_t(k))) << (8 * k);
        double v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    void bytes(int word, unsigned char *to, size_t n) const {
        for (size_t k = 0; k < n; ++k) to[k] = at(byte_of(word) + k);
    }

private:
    unsigned char at(size_t i) const { return i < size_ ? b_[i] : 0; }
    const unsigned char *b_;
    size_t size_;
};

// Entry k of a rectangle is spread over six columns: x and y step by one word, width and height by
// two, and the axis by four because c and s are stored together. For table entry k = 2 that gives
// x at word 55, width at 137, c at 221 and s at 223.
void write_rect_parts(WordWriter &w, const DigitiserRect &r, int x, int y, int width, int height, int axis, int k) {
    w.int32(x + k, r.x);
    w.int32(y + k, r.y);
    w.real(width + 2 * k, r.width);
    w.real(height + 2 * k, r.height);
    w.real(axis + 4 * k, r.c);
    w.real(axis + 4 * k + 2, r.s);
}

// Mirrors write_rect_parts; the strides in the two must stay equal.
DigitiserRect read_rect_parts(const WordReader &r, int x, int y, int width, int height, int axis, int k) {
    DigitiserRect out;
    out.x = r.int32(x + k);
    out.y = r.int32(y + k);
    out.width = r.real(width + 2 * k);
    out.height = r.real(height + 2 * k);
    out.c = r.real(axis + 4 * k);
    out.s = r.real(axis + 4 * k + 2);
    return out;
}

// The finite test is needed beside the sign test because an infinite width would pass width >= 0.
// A width or height of zero is accepted.
bool rect_sound(const DigitiserRect &r) {
    return std::isfinite(r.c) && std::isfinite(r.s) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width >= 0 && r.height >= 0;
}

// The table's cells must point at length bytes whose texts end within the
// table's own texts.
bool cells_sound(const DigitiserSetup &s, const DigitiserTable &t) {
    // The text size may be negative, and only its magnitude counts here. The caller must already
    // have refused INT32_MIN and a table reaching outside the used pool, or the index below could
    // leave the array.
    const int size = t.text_size < 0 ? -t.text_size : t.text_size;
    for (int32_t cell : t.cells) {
        // A cell of 0 has no text.
        if (cell == 0) continue;
        if (cell < 1 || cell > size) return false;
        // Cells count from 1 within the table's own texts. With pool_offset 100 and cell 5 the
        // length byte is pool[104]; if it holds 7, the text ends at place 12, so size must be at
        // least 12.
        const int length_at = t.pool_offset + cell - 1;
        if (cell + s.pool[length_at] > size) return false;
    }
    return true;
}

// Stops at the first fault and puts its reason in *why, which is left alone on success. Counts are
// tested before the loops that use them, so no loop runs past its array. Only entries below
// table_count and area_count are looked at.
bool check(DigitiserSetup &s, const DigitiserRegistration *reg, std::string *why) {
    auto refuse = [why](const char *reason) {
        *why = reason;
        return false;
    };
    if (!rect_sound(s.pad)) return refuse("the pad's size or axis");
    if (s.table_count < 0 || s.table_count > kDigitiserTables) return refuse("the number of menu tables");
    if (s.pool_used < 0 || s.pool_used > kDigitiserPoolBytes) return refuse("the bytes used in the text pool");
    for (int k = 0; k < s.table_count; ++k) {
        const DigitiserTable &t = s.tables[k];
        // INT32_MIN has no positive counterpart, so it must go before the sign is turned.
        if (t.text_size == INT32_MIN) return refuse("a menu table's text size");
        const int size = t.text_size < 0 ? -t.text_size : t.text_size;
        // The offset is tested first and then subtracted, so no sum can overflow. With 500 bytes
        // used and an offset of 450, a size of 50 passes and 51 is refused.
        if (t.pool_offset < 0 || t.pool_offset > s.pool_used || size > s.pool_used - t.pool_offset)
            return refuse("a menu table's texts lie outside the text pool");
        if (!rect_sound(t.rect)) return refuse("a menu table's size or axis");
        if (!cells_sound(s, t)) return refuse("a menu cell's text");
    }
    if (s.area_count < 0 || s.area_count > kDigitiserAreas) return refuse("the number of areas");
    for (int k = 0; k < s.area_count; ++k) {
        const DigitiserArea &a = s.areas[k];
        if (a.type < 0 || a.type > 3) return refuse("an area's type");
        if (!rect_sound(a.rect) || !std::isfinite(a.model_x) || !std::isfinite(a.model_y) ||
            !std::isfinite(a.model_width) || !std::isfinite(a.model_height))
            return refuse("an area's size or mapping");
    }
    // reg is null when the file ends before a whole registration.
    if (reg && !(std::isfinite(reg->x_length) && std::isfinite(reg->y_length) && std::isfinite(reg->c) &&
                 std::isfinite(reg->s)))
        return refuse("the registration");
    return true;
}

}  // namespace

// Writes every table and area slot, used or not, so the length depends only on whether reg is
// given. Nothing is checked here; digitiser_decode does that on reading.
std::string digitiser_encode(const DigitiserSetup &s, const DigitiserRegistration *reg) {
    WordWriter w(reg ? kDigitiserFileWords : kDigitiserSetupWords);
    w.int32(kPadX, s.pad.x);
    w.int32(kPadY, s.pad.y);
    w.real(kPadAxis, s.pad.c);
    w.real(kPadAxis + 2, s.pad.s);
    w.real(kPadWidth, s.pad.width);
    w.real(kPadHeight, s.pad.height);
    w.bytes(kPadKeys, s.pad_keys, kDigitiserPadKeys);
    w.bytes(kPadExtra, s.pad_extra, kDigitiserPadKeys);
    w.int32(kTableCount, s.table_count);
    w.int32(kPoolUsed, s.pool_used);
    for (int k = 0; k < kDigitiserTables; ++k) {
        const DigitiserTable &t = s.tables[k];
        write_rect_parts(w, t.rect, kTableX, kTableY, kTableWidth, kTableHeight, kTableAxis, k);
        w.int32(kTableOffset + k, t.pool_offset);
        w.int32(kTableSize + k, t.text_size);
        // Each table owns a run of kDigitiserCells words in the cell map, so table k starts at
        // kCellMap + kDigitiserCells * k.
        for (int c = 0; c < kDigitiserCells; ++c) w.int32(kCellMap + kDigitiserCells * k + c, t.cells[c]);
    }
    w.bytes(kPool, s.pool, kDigitiserPoolBytes);
    w.int32(kAreaCount, s.area_count);
    for (int k = 0; k < kDigitiserAreas; ++k) {
        const DigitiserArea &a = s.areas[k];
        write_rect_parts(w, a.rect, kAreaX, kAreaY, kAreaWidth, kAreaHeight, kAreaAxis, k);
        w.int32(kAreaType + k, a.type);
        w.real(kAreaModelX + 2 * k, a.model_x);
        w.real(kAreaModelY + 2 * k, a.model_y);
        w.real(kAreaModelWidth + 2 * k, a.model_width);
        // The fourth area's height runs one word past the block: its first
        // word is the last one the block holds, and the registration
        // follows in the file.
        if (k < kDigitiserAreas - 1) {
            w.real(kAreaModelHeight + 2 * k, a.model_height);
        } else {
            // A one-word writer keeps the low four bytes of the double and drops the high four.
            // Writing the full double here would put its second word where the registration
            // starts.
            WordWriter half(1);
            half.real(1, a.model_height);
            const std::string low = half.take();
            w.bytes(kAreaModelHeight + 2 * k, reinterpret_cast<const unsigned char *>(low.data()), 4);
        }
    }
    if (reg) {
        w.int32(kRegistration, reg->x);
        w.int32(kRegistration + 1, reg->y);
        w.real(kRegistration + 2, reg->x_length);
        w.real(kRegistration + 4, reg->y_length);
        w.real(kRegistration + 6, reg->c);
        w.real(kRegistration + 8, reg->s);
    }
    return w.take();
}

// Returns 1 with both outputs set, or 0 with *why set and both outputs untouched. Without a whole
// registration in the file, *registration receives a default one, so the caller's earlier value is
// replaced either way.
int digitiser_decode(const unsigned char *bytes, size_t size, DigitiserSetup *setup,
                     DigitiserRegistration *registration, std::string *why) {
    if (size < size_t(kDigitiserSetupWords) * 4) {
        *why = "the file is shorter than a set-up block";
        return 0;
    }
    const WordReader r(bytes, size);
    // All reading goes into a local set-up, so a refused file cannot leave the caller's half
    // changed.
    DigitiserSetup s;
    s.pad.x = r.int32(kPadX);
    s.pad.y = r.int32(kPadY);
    s.pad.c = r.real(kPadAxis);
    s.pad.s = r.real(kPadAxis + 2);
    s.pad.width = r.real(kPadWidth);
    s.pad.height = r.real(kPadHeight);
    r.bytes(kPadKeys, s.pad_keys, kDigitiserPadKeys);
    r.bytes(kPadExtra, s.pad_extra, kDigitiserPadKeys);
    s.table_count = r.int32(kTableCount);
    s.pool_used = r.int32(kPoolUsed);
    for (int k = 0; k < kDigitiserTables; ++k) {
        DigitiserTable &t = s.tables[k];
        t.rect = read_rect_parts(r, kTableX, kTableY, kTableWidth, kTableHeight, kTableAxis, k);
        t.pool_offset = r.int32(kTableOffset + k);
        t.text_size = r.int32(kTableSize + k);
        for (int c = 0; c < kDigitiserCells; ++c) t.cells[c] = r.int32(kCellMap + kDigitiserCells * k + c);
    }
    r.bytes(kPool, s.pool, kDigitiserPoolBytes);
    s.area_count = r.int32(kAreaCount);
    for (int k = 0; k < kDigitiserAreas; ++k) {
        DigitiserArea &a = s.areas[k];
        a.rect = read_rect_parts(r, kAreaX, kAreaY, kAreaWidth, kAreaHeight, kAreaAxis, k);
        a.type = r.int32(kAreaType + k);
        a.model_x = r.real(kAreaModelX + 2 * k);
        a.model_y = r.real(kAreaModelY + 2 * k);
        a.model_width = r.real(kAreaModelWidth + 2 * k);
        // For the last area with width 200, height 100 and model width 50 the scale is 0.25, so
        // the height becomes 25. A zero width gives 0 instead of a division by zero.
        if (k < kDigitiserAreas - 1) {
            a.model_height = r.real(kAreaModelHeight + 2 * k);
        } else {
            // Half of it is in the file: an area's scale is the same along
            // both sides, so the height follows from the width.
            a.model_height = a.rect.width > 0 ? a.rect.height * (a.model_width / a.rect.width) : 0;
        }
    }
    DigitiserRegistration reg;
    // A file longer than the set-up block but too short for a whole registration is read as having
    // none; its extra bytes are ignored.
    const bool has_registration = size >= size_t(kDigitiserFileWords) * 4;
    if (has_registration) {
        reg.x = r.int32(kRegistration);
        reg.y = r.int32(kRegistration + 1);
        reg.x_length = r.real(kRegistration + 2);
        reg.y_length = r.real(kRegistration + 4);
        reg.c = r.real(kRegistration + 6);
        reg.s = r.real(kRegistration + 8);
    }
    // Runs after the last area's height has been derived, so that value is tested too when the
    // area is in use.
    if (!check(s, has_registration ? &reg : nullptr, why)) return 0;
    *setup = s;
    *registration = reg;
    return 1;
}

int digitiser_decode_pad(const unsigned char *bytes, size_t size, DigitiserSetup *setup, std::string *why) {
    // The pad takes the words before kTableCount: 50 words, 200 bytes.
    const size_t pad_bytes = size_t(kTableCount - 1) * 4;
    if (size < pad_bytes) {
        *why = "the file is shorter than the pad's words";
        return 0;
    }
    // The pad's words alone, in a block whose tables and areas are empty.
    std::string block(size_t(kDigitiserSetupWords) * 4, '\0');
    // The zeros that follow make both counts 0, so the checks on tables and areas have nothing to
    // refuse. A file with faulty tables can therefore still supply its pad.
    std::memcpy(&block[0], bytes, pad_bytes);
    DigitiserSetup s;
    DigitiserRegistration unused;
    if (!digitiser_decode(reinterpret_cast<const unsigned char *>(block.data()), block.size(), &s, &unused, why))
        return 0;
    // Only the pad fields are copied; the caller's tables, text pool and areas stay as they were.
    setup->pad = s.pad;
    std::memcpy(setup->pad_keys, s.pad_keys, sizeof s.pad_keys);
    std::memcpy(setup->pad_extra, s.pad_extra, sizeof s.pad_extra);
    return 1;
}
