// The BMP writer of pictures and the height read from a BMP header.
#include "commands/files/pictures/bmp_encode.h"

#include <cstdint>

namespace {

// Builds an 8-bit bitmap file in memory and reads the height back from the header of such a file.
// The writer appends every field in file order, so the order of its calls is the layout of the
// file.
constexpr int kFileHeader = 14, kInfoHeader = 40, kColours = 256;

void put_le(std::string &out, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(char(v >> (8 * k) & 0xFF));
}

}  // namespace

std::string encode_bmp(const PictureImage &p) {
    // Rounds the width up to a multiple of 4: 5 gives 8, and three zero bytes then end each row.
    const uint32_t row = (uint32_t(p.width) + 3) & ~3u;
    const uint32_t offset = kFileHeader + kInfoHeader + 4 * kColours;
    const uint32_t data = row * uint32_t(p.height);
    std::string out = "BM";
    put_le(out, offset + data, 4);
    put_le(out, 0, 4);
    put_le(out, offset, 4);
    put_le(out, kInfoHeader, 4);
    put_le(out, uint32_t(p.width), 4);
    put_le(out, uint32_t(p.height), 4);  // positive: rows from the bottom
    put_le(out, 1, 2);
    put_le(out, 8, 2);
    put_le(out, 0, 4);  // no compression
    put_le(out, data, 4);
    put_le(out, 2835, 4);  // 72 dots an inch
    put_le(out, 2835, 4);
    put_le(out, kColours, 4);
    put_le(out, 0, 4);
    for (int k = 0; k < kColours; ++k) {
        const bool in = k < int(p.red.size());
        // Each entry is blue, green, red and a zero; entries beyond the picture's map are black.
        out.push_back(char(in ? p.blue[size_t(k)] >> 8 : 0));
        out.push_back(char(in ? p.green[size_t(k)] >> 8 : 0));
        out.push_back(char(in ? p.red[size_t(k)] >> 8 : 0));
        out.push_back(0);
    }
    for (int y = p.height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char *>(&p.pixels[size_t(y) * size_t(p.width)]), size_t(p.width));
        out.append(row - uint32_t(p.width), '\0');
    }
    return out;
}

int bmp_header_height(const std::string &head) {
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return 0;
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | uint8_t(head[size_t(22 + k)]);
    const int32_t h = int32_t(v);
    // This value has no positive counterpart in 32 bits, so negating it would overflow.
    if (h == INT32_MIN) return 0;
    return h < 0 ? -h : h;
}
