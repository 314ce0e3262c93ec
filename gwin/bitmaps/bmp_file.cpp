// BMP files read into window bitmaps.
#include "gwin/bitmaps/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/pixel_access.h"
#include "kernel/file_layer/file_names.h"

namespace {

// The info header starts right after these 14 bytes, so the fixed offsets in read_layout count
// from the start of the file: width at 18 is byte 4 of the info header.
constexpr size_t kFileHeader = 14;
constexpr long kLargestSide = 32767;

// Puts the little-endian bytes together one by one, which works at unaligned offsets and on any
// host byte order. There is no bounds check; the caller must know that four bytes follow.
uint32_t u32(const std::vector<unsigned char> &b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
unsigned u16(const std::vector<unsigned char> &b, size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; }

// height is always positive here, with the direction kept in top_down. bits_at counts from the
// start of the file, stride is in bytes, and table stays empty for 24 and 32 bits.
struct BmpLayout {
    long width = 0, height = 0;
    bool top_down = false;
    unsigned bits = 0;
    size_t bits_at = 0, stride = 0;
    std::vector<uint32_t> table;  // 0x00RRGGBB
};

// The layout of the file's bytes; false when they are not a bitmap this
// reader takes, or the pixels would run past the end.
bool read_layout(const std::vector<unsigned char> &b, BmpLayout *out) {
    // The minimum of 54 bytes covers every fixed field read below; the last one ends at byte 49.
    if (b.size() < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M') return false;
    const size_t bits_at = u32(b, 10);
    const size_t header = u32(b, kFileHeader);
    if (header < 40 || kFileHeader + header > b.size() || bits_at > b.size()) return false;
    // Both sizes are signed in the file, and a negative height marks rows stored from the top.
    // Going through int32_t keeps the sign where long is 64 bits wide.
    const long width = long(int32_t(u32(b, 18)));
    const long height = long(int32_t(u32(b, 22)));
    const unsigned bits = u16(b, 28);
    const uint32_t compression = u32(b, 30);
    const uint32_t used = u32(b, 46);
    // Bounding the height on both sides comes before its negation below, which would overflow for
    // the most negative value.
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide)
        return false;
    if (!(bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32)) return false;
    // Run-length coded pixels are refused, as the size check and the row addressing need rows of a
    // fixed stride.
    if (!(compression == 0 || (compression == 3 && bits == 32))) return false;
    BmpLayout l;
    l.width = width;
    l.height = height < 0 ? -height : height;
    l.top_down = height < 0;
    l.bits = bits;
    l.bits_at = bits_at;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, giving 16 bytes, and 10
    // pixels of 1 bit give 4.
    l.stride = (size_t(width) * bits + 31) / 32 * 4;
    if (bits_at + l.stride * size_t(l.height) > b.size()) return false;
    if (bits <= 8) {
        // A count of 0 stands for the full table, 256 entries at 8 bits. The table must end before
        // the pixels begin.
        const size_t count = used ? used : size_t(1) << bits;
        const size_t table_at = kFileHeader + header;
        if (count > (size_t(1) << bits) || table_at + 4 * count > bits_at) return false;
        for (size_t i = 0; i < count; ++i) {
            const size_t e = table_at + 4 * i;
            l.table.push_back(uint32_t(b[e + 2]) << 16 | uint32_t(b[e + 1]) << 8 | uint32_t(b[e]));
        }
    }
    *out = std::move(l);
    return true;
}

// Packed pixels start at the high bits of a byte. At 4 bits, x 2 is the upper half of byte 1
// (shift 4) and x 3 the lower half (shift 0). An index past a short table gives black, and the
// fourth byte of a 32-bit pixel is ignored.
uint32_t pixel_of(const BmpLayout &l, const unsigned char *row, long x) {
    if (l.bits >= 24) {
        const unsigned char *p = row + size_t(x) * (l.bits / 8);
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
    }
    const size_t bit = size_t(x) * l.bits;
    const unsigned index = (row[bit / 8] >> (8 - l.bits - bit % 8)) & ((1u << l.bits) - 1);
    return index < l.table.size() ? l.table[index] : 0;
}

}  // namespace

// Each failure gives an empty Surface. The whole file is in memory before read_layout checks it,
// so the row loop can index the bytes without further tests.
Surface read_bmp_file(const char *name) {
    if (!name) return Surface();
    std::ifstream in(velko::layer_host_path(name), std::ios::binary);
    if (!in) return Surface();
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BmpLayout l;
    if (!read_layout(bytes, &l)) return Surface();
    Surface s = make_surface(int(l.width), int(l.height), 0);
    if (!s) return Surface();
    PixelAccess px(s.get());
    for (long y = 0; y < l.height; ++y) {
        // Output rows run from the top, so a bottom-up file is read from its last row backwards.
        const long file_row = l.top_down ? y : l.height - 1 - y;
        const unsigned char *row = bytes.data() + l.bits_at + size_t(file_row) * l.stride;
        uint32_t *out = px.at(0, int(y));
        for (long x = 0; x < l.width; ++x) out[x] = pixel_of(l, row, x);
    }
    return s;
}

// release() gives up ownership of the surface to the pattern registration. A failed read is not
// caught here; the registration then receives what an empty Surface releases.
int load_pattern_bitmap(const char *name) { return gdi_register_pattern(read_bmp_file(name).release()); }

void delete_pattern_bitmap(int handle) { gdi_delete_pattern(handle); }
