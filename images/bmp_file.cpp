// The BMP writer: file and information headers, the palette and the rows
// padded to four bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "images/image_input.h"
#include "images/image_output.h"
#include "images/targa_file.h"

namespace {

// Low byte first, whatever the machine's byte order: 19778 (0x4D42) comes out as 0x42 0x4D, the
// letters BM. Bits above the sixteenth are dropped.
void put16(std::string &s, unsigned v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8 & 0xFF));
}
void put32(std::string &s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

}  // namespace

extern "C" {

// table holds three planes of 256 entries, red at 0, green at 256 and blue at 512, and only the
// low byte of an entry is used. With bits 8 the pixels are one byte each, even when the file gets
// 4 bits.
int bmp_write(const char *name, const unsigned char *pixels, int bottom_up, unsigned width, unsigned height,
              int bits, int count, const unsigned short *table) {
    // For 2 to 8 bits the colour count decides: count 16 gives a 4-bit file, 17 an 8-bit one.
    const int written = bits == 1 ? 1 : bits > 8 ? 24 : count > 16 ? 8 : 4;
    const size_t source_row = written == 1 ? (size_t(width) + 7) / 8 : written == 24 ? size_t(width) * 3 : width;
    const size_t row = written == 1 ? (size_t(width) + 7) / 8
                       : written == 4 ? (size_t(width) + 1) / 2
                       : written == 8 ? size_t(width)
                                      : size_t(width) * 3;
    // Rounds up to a multiple of four: 5 pixels of 24 bits take 15 bytes, padded to 16.
    const size_t padded = (row + 3) & ~size_t(3);
    const uint32_t palette = written == 24 ? 0 : 1u << written;
    // A 4-bit file has 16 palette entries, so its pixels start at 14 + 40 + 64 = 118.
    const uint32_t offset = 14 + 40 + 4 * palette;
    // The headers and the palette, then the rows streamed one by one.
    std::string out;
    out.reserve(offset);
    put16(out, 19778);
    put32(out, uint32_t(offset + padded * height));
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, width);
    // A positive height means the first row in the file is the bottom one of the picture.
    put32(out, height);
    put16(out, 1);
    put16(out, unsigned(written));
    put32(out, 0);
    put32(out, uint32_t(padded * height));
    put32(out, 0);
    put32(out, 0);
    put32(out, uint32_t(count < 0 ? 0 : count));
    put32(out, 0);
    // The palette is written at full size, black past count, since offset counts every entry.
    for (uint32_t k = 0; k < palette; ++k) {
        const bool given = table && int(k) < count && k < 256;
        out.push_back(char(given ? table[512 + k] & 0xFF : 0));
        out.push_back(char(given ? table[256 + k] & 0xFF : 0));
        out.push_back(char(given ? table[k] & 0xFF : 0));
        out.push_back(0);
    }
    // The headers, then the rows straight from the pixels (their padding
    // from a word of zeros) in gathered writes: no copy of the picture
    // into a stream's buffer. Rows of 4 bits are packed into one buffer
    // first.
    static const unsigned char zeros[4] = {0, 0, 0, 0};
    std::vector<unsigned char> packed;
    // The pieces only point at out, packed, zeros and pixels, so none of these may change or move
    // until the write is over.
    std::vector<ImagePiece> pieces;
    pieces.reserve(1 + (written == 4 ? 1 : size_t(height) * 2));
    pieces.push_back({out.data(), out.size()});
    if (written == 4) {
        // The zero fill gives the row padding and lets the loop below OR the half bytes in.
        packed.assign(padded * height, 0);
        for (unsigned i = 0; i < height; ++i) {
            const unsigned char *s = pixels + size_t(bottom_up ? height - 1 - i : i) * source_row;
            unsigned char *line = packed.data() + size_t(i) * padded;
            // The even pixel takes the high half: values 1, 2, 3 become 0x12 0x30.
            for (unsigned x = 0; x < width; ++x)
                line[x / 2] = uint8_t(line[x / 2] | (x % 2 ? s[x] & 0x0F : (s[x] & 0x0F) << 4));
        }
        pieces.push_back({packed.data(), packed.size()});
    } else {
        for (unsigned i = 0; i < height; ++i) {
            // With bottom_up set the source's last row goes first: of 3 rows, i = 0 takes row 2.
            const unsigned y = bottom_up ? height - 1 - i : i;
            pieces.push_back({pixels + size_t(y) * source_row, row});
            if (padded > row) pieces.push_back({zeros, padded - row});
        }
    }
    auto rows = [&](std::FILE *fp) { return image_write_pieces(fp, &pieces); };
    return image_replace_file_with(image_expanded_name(name), rows, "(libbmf) Error opening output file\n",
                                   "(libbmf) Error #3 writing output file\n")
               ? 1
               : 0;
}

int bmp_write_image(const char *name, const ImageRecord *image) {
    if (!image || !image->data) return 0;
    std::vector<unsigned short> table(768, 0);
    const unsigned w = image->width, h = image->height;
    if (image->kind == kImageBitmap) {
        for (int k = 0; k < 2; ++k) {
            // The 16-bit intensities are cut to the byte that bmp_write stores: 65535 becomes 255.
            table[size_t(k)] = image->red[k] >> 8;
            table[256 + size_t(k)] = image->green[k] >> 8;
            table[512 + size_t(k)] = image->blue[k] >> 8;
        }
        return bmp_write(name, image->data, 1, w, h, 1, 2, table.data());
    }
    // More than 256 colours would run from one plane of the table into the next.
    if (image->kind == kImageMapped && image->pixel_length == 1 && image->used <= 256) {
        for (int k = 0; k < image->used; ++k) {
            table[size_t(k)] = image->red[k] >> 8;
            table[256 + size_t(k)] = image->green[k] >> 8;
            table[512 + size_t(k)] = image->blue[k] >> 8;
        }
        // A 4-bit file only when every value fits its palette.
        bool small = image->used <= 16;
        // A value of 20 would be masked to 4 in a 4-bit file, so one such pixel makes the count
        // 256 and the file 8-bit.
        for (size_t k = 0; small && k < size_t(w) * h; ++k) small = image->data[k] < image->used;
        return bmp_write(name, image->data, 1, w, h, 8, small ? image->used : 256, table.data());
    }
    // Deeper maps and true colour: blue, green, red bytes.
    std::vector<unsigned char> bgr(size_t(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            const uint32_t c = image_pixel_rgb(image, x, y);
            unsigned char *o = &bgr[(size_t(y) * w + x) * 3];
            // 0xFF8000 is stored as 00 80 FF.
            o[0] = uint8_t(c);
            o[1] = uint8_t(c >> 8);
            o[2] = uint8_t(c >> 16);
        }
    return bmp_write(name, bgr.data(), 1, w, h, 24, 0, nullptr);
}

}  // extern "C"
