// Raster files: the writer of 8-bit standard files and the reader of the
// depths and types in use, with every size checked against the bytes there.
#include "commands/files/pictures/sun_raster.h"

#include <cstdint>

namespace {

// Turns a picture into the bytes of a raster file and back. The writer gives uncompressed 8-bit
// files with a full colour map, while the reader also takes 1, 24 and 32 bits and run-length data.
// The reader checks the header, gathers the rows in one buffer of exactly the computed size and
// fills a local picture from it. The caller's picture is assigned only at the end, so a refused
// file leaves it unchanged.
constexpr uint32_t kMagic = 0x59A66A95;
constexpr int kHeaderBytes = 32;
enum RasType { kOld = 0, kStandard = 1, kRunLength = 2, kRgbOrder = 3 };
enum MapType { kNoMap = 0, kEqualRgb = 1 };

void put_be32(std::string &out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(char(v >> s & 0xFF));
}

// Has no bounds check of its own: the reader calls it only after it has found all 32 header bytes
// present.
uint32_t get_be32(const std::string &b, size_t at) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = v << 8 | uint8_t(b[at + size_t(k)]);
    return v;
}

// The run-length bytes expanded to want bytes; false when they end early.
bool expand_runs(const std::string &b, size_t at, size_t want, std::string *out) {
    out->clear();
    while (out->size() < want) {
        if (at >= b.size()) return false;
        const uint8_t c = uint8_t(b[at++]);
        // Only 0x80 starts a run; any other byte stands for itself.
        if (c != 0x80) {
            out->push_back(char(c));
            continue;
        }
        if (at >= b.size()) return false;
        const uint8_t n = uint8_t(b[at++]);
        // A count of 0 is how a single 0x80 is written as data.
        if (n == 0) {
            out->push_back(char(0x80));
            continue;
        }
        if (at >= b.size()) return false;
        // The count is one less than the run's length: the bytes 80 04 41 give five bytes of 41.
        out->append(size_t(n) + 1, b[at++]);
    }
    // The last run may overshoot: with 10 bytes wanted and 8 there, a run of five makes 13, and
    // the last three are cut off.
    out->resize(want);
    return true;
}

}  // namespace

std::string encode_sun_raster(const PictureImage &p) {
    // Rows are padded to an even number of bytes: a width of 5 takes 6.
    const int row = (p.width + 1) & ~1;
    std::string out;
    put_be32(out, kMagic);
    put_be32(out, uint32_t(p.width));
    put_be32(out, uint32_t(p.height));
    put_be32(out, 8);
    put_be32(out, uint32_t(row) * uint32_t(p.height));
    put_be32(out, kStandard);
    put_be32(out, kEqualRgb);
    put_be32(out, 3 * 256);
    // The map is stored as three planes, all reds, then all greens, then all blues. Missing
    // entries are written as 0, so the map always has the 768 bytes the header states.
    for (const auto *map : {&p.red, &p.green, &p.blue})
        for (int k = 0; k < 256; ++k) out.push_back(char(k < int(map->size()) ? (*map)[size_t(k)] >> 8 : 0));
    for (int y = 0; y < p.height; ++y) {
        out.append(reinterpret_cast<const char *>(&p.pixels[size_t(y) * size_t(p.width)]), size_t(p.width));
        if (row != p.width) out.push_back(0);
    }
    return out;
}

bool decode_sun_raster(const std::string &b, PictureImage *picture) {
    if (b.size() < size_t(kHeaderBytes) || get_be32(b, 0) != kMagic) return false;
    const uint32_t width = get_be32(b, 4), height = get_be32(b, 8), depth = get_be32(b, 12);
    const uint32_t type = get_be32(b, 20), map_type = get_be32(b, 24), map_length = get_be32(b, 28);
    if (width == 0 || height == 0 || width > uint32_t(kPictureSideMax) || height > uint32_t(kPictureSideMax) ||
        (long long)width * height > kPicturePixelsMax)
        return false;
    if (depth != 1 && depth != 8 && depth != 24 && depth != 32) return false;
    if (type > kRgbOrder || map_type > kEqualRgb) return false;
    // Without a map its length must be 0; with one it must divide into three equal planes of at
    // most 256 entries, which keeps the indexes into the colour tables in range.
    if (map_type == kNoMap ? map_length != 0 : (map_length % 3 != 0 || map_length > 3 * 256)) return false;
    // Keeps the map reads inside the file and the subtraction of data_at from the file's size from
    // wrapping below zero.
    if (size_t(kHeaderBytes) + map_length > b.size()) return false;
    const size_t map_at = kHeaderBytes, data_at = map_at + map_length;
    const size_t row_bits = size_t(width) * depth;
    // Rows are padded to 16 bits: a width of 5 at 24 bits is 120 bits, rounded up to 8 units or 16
    // bytes.
    const size_t row = ((row_bits + 15) / 16) * 2;
    const size_t want = row * height;
    std::string data;
    if (type == kRunLength) {
        if (!expand_runs(b, data_at, want, &data)) return false;
    } else {
        // Bytes after the last row are accepted and ignored.
        if (b.size() - data_at < want) return false;
        data = b.substr(data_at, want);
    }
    PictureImage out;
    out.width = int(width);
    out.height = int(height);
    const size_t n = size_t(width) * height;
    if (depth <= 8) {
        out.bits = 8;
        // All 256 entries exist and start black, so a pixel index beyond a short map still finds a
        // colour.
        out.red.assign(256, 0);
        out.green.assign(256, 0);
        out.blue.assign(256, 0);
        const size_t colours = map_length / 3;
        if (colours > 0) {
            for (size_t k = 0; k < colours; ++k) {
                out.red[k] = uint16_t(uint8_t(b[map_at + k]) * 257);
                out.green[k] = uint16_t(uint8_t(b[map_at + colours + k]) * 257);
                out.blue[k] = uint16_t(uint8_t(b[map_at + 2 * colours + k]) * 257);
            }
        } else if (depth == 1) {  // without a map a set bit is black
            // Entry 1 keeps the black it was assigned above.
            out.red[0] = out.green[0] = out.blue[0] = 0xFFFF;
        } else {  // without a map the bytes are grey levels
            for (int k = 0; k < 256; ++k) out.red[size_t(k)] = out.green[size_t(k)] = out.blue[size_t(k)] = uint16_t(k * 257);
        }
        out.pixels.resize(n);
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x) {
                const uint8_t *r = reinterpret_cast<const uint8_t *>(data.data()) + y * row;
                // The highest bit is the leftmost pixel: x = 10 takes byte 1 shifted right by 5.
                out.pixels[y * width + x] = depth == 8 ? r[x] : uint8_t(r[x / 8] >> (7 - x % 8) & 1);
            }
    } else {
        out.bits = 24;
        out.pixels.resize(n * 3);
        // A 32-bit pixel has an extra byte in front of its colours; skip steps over it so that
        // c[0] to c[2] are the colours at both depths.
        const size_t step = depth / 8, skip = depth == 32 ? 1 : 0;
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x) {
                const uint8_t *c = reinterpret_cast<const uint8_t *>(data.data()) + y * row + x * step + skip;
                uint8_t *o = &out.pixels[(y * width + x) * 3];
                // Standard files keep blue, green, red; RGB-ordered ones red first.
                o[0] = type == kRgbOrder ? c[0] : c[2];
                o[1] = c[1];
                o[2] = type == kRgbOrder ? c[2] : c[0];
            }
    }
    *picture = std::move(out);
    return true;
}
