// Reading and writing the program's raster files.
#include "images/raster_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "images/colour_maps.h"
#include "images/image_input.h"
#include "images/image_output.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kRasHeader10x = 32;

// The casts come before the shifts because a byte of 128 or more, promoted to int, would not fit
// when shifted by 24.
uint32_t be32(const unsigned char *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Overwrites four bytes in place, so the string must already reach at + 4.
void put_be32(std::string &out, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + size_t(k)] = char(v >> (24 - 8 * k) & 0xFF);
}

// A header percentage as a 16-bit intensity: outside 0..100 taken as 0,
// rounded, limited.
unsigned short header_intensity(int32_t p) {
    // 1 gives 655; 100 gives 65535.5 before the limit and 65535 after it.
    if (p < 0 || p > 100) p = 0;
    const double v = p * 655.35 + 0.5;
    return static_cast<unsigned short>(v > 65535 ? 65535 : v);
}

// What a file's header says, in host order.
struct RasLayout {
    unsigned width = 0, height = 0;
    int bits = 0;
    // line_length stays 0 for versions 1.00 and 1.01, which makes read_pixels copy their data in
    // one piece.
    uint32_t data_size = 0, line_length = 0;
    size_t data_offset = 0;
    bool header_colours = false;
    uint32_t colours = 0;
};

// Bytes the record of the layout needs; 0 when its size is refused.
size_t needed_bytes(const RasLayout &l) {
    // The product is taken in 64 bits, so that large sides cannot wrap round and pass the limit.
    if (l.width == 0 || l.height == 0 || (unsigned long long)l.width * l.height > kImagePixelsMax) return 0;
    const size_t w = l.width, h = l.height;
    // Bitmap rows are filled up to whole bytes: a width of 10 takes 2 bytes a row.
    return l.bits == 1 ? (w + 7) / 8 * h : l.bits == 8 ? w * h : w * h * 3;
}

// The buffer of the file's pixels; null after its message.
unsigned char *read_pixels(const std::vector<unsigned char> &file, const RasLayout &l) {
    // Once data_size is known to be at least the needed size, a buffer of data_size bytes has room
    // for the packed rows.
    const size_t needed = needed_bytes(l);
    if (needed == 0 || l.data_size < needed) {
        vel_printf("(libras) Bad size for the pixel data\n");
        return nullptr;
    }
    // Padded rows are packed: with width 10 and line length 12, rows start at 0, 12, 24 in the
    // file and at 0, 10, 20 in the buffer.
    const bool by_rows = l.bits == 8 && l.line_length > l.width;
    const size_t stored = by_rows ? size_t(l.line_length) * l.height : size_t(l.data_size);
    // The buffer takes the data size the header gives: the file must hold
    // that much after the offset, whatever the rows take of it.
    if (l.data_offset > file.size() || file.size() - l.data_offset < std::max(stored, size_t(l.data_size))) {
        vel_printf("(libras) Short read of the pixel data\n");
        return nullptr;
    }
    unsigned char *data = static_cast<unsigned char *>(std::malloc(l.data_size));
    if (!data) {
        vel_printf("(libras) Not enougth memory for the buffer\n");
        return nullptr;
    }
    const unsigned char *from = file.data() + l.data_offset;
    if (by_rows) {
        for (unsigned y = 0; y < l.height; ++y)
            std::memcpy(data + size_t(y) * l.width, from + size_t(y) * l.line_length, l.width);
    } else {
        std::memcpy(data, from, l.data_size);
    }
    return data;
}

}  // namespace

extern "C" {

// The sense is inverted: 0 for a name that does end in ".ras".
int is_not_ras_name(const char *name) { return image_name_ends_with(name, ".ras") ? 0 : 1; }

unsigned char *ras_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table) {
    // count goes in as the number of colours to reduce to (0 for no reduction) and comes out as
    // the number in the table, so the request is saved before the outputs are cleared. After a
    // failure they stay zero and null.
    const int asked = *count;
    *width = *height = 0;
    *bits = 0;
    *count = 0;
    *table = nullptr;
    const std::string expanded = image_expanded_name(name);
    std::vector<unsigned char> file;
    if (!image_read_file(expanded, &file)) {
        vel_printf("(libras) Error opening %s\n", expanded.c_str());
        return nullptr;
    }
    if (file.size() < 8) return nullptr;
    const std::string mark(file.begin(), file.begin() + 4), version(file.begin() + 4, file.begin() + 8);
    if (mark != "XRAS" || (version != "1.00" && version != "1.01" && version != "1.02")) {
        vel_printf("\n(libras) Not Velko Raster file\n");
        return nullptr;
    }
    RasLayout l;
    const unsigned char *h = file.data();
    if (version != "1.02") {
        if (file.size() < size_t(kRasHeader10x)) {
            vel_printf("(libras) Bad size for header_x10\n");
            return nullptr;
        }
        l.width = be32(h + 12);
        l.height = be32(h + 16);
        l.bits = int16_t(uint16_t(h[22] << 8 | h[23]));
        l.data_size = be32(h + 24);
        // In 1.01 the word at 28 counts from the end of the 32-byte header: 768 puts the pixels at
        // 800. The sum is made in size_t so that it cannot wrap at 32 bits.
        l.data_offset = version == "1.00" ? 124 : size_t(be32(h + 28)) + 32;
    } else {
        if (file.size() < size_t(kRasHeader102)) {
            vel_printf("(libras) Bad size for header_x11\n");
            return nullptr;
        }
        l.width = be32(h + 12);
        l.height = be32(h + 16);
        l.line_length = be32(h + 48);
        l.bits = int32_t(be32(h + 52));
        l.data_size = be32(h + 56);
        const uint32_t block = be32(h + 60);
        l.colours = be32(h + 64);
        // The pixels are the last data-size bytes; only a file whose pixels
        // follow the header and its block directly has its colours in it.
        l.data_offset = l.data_size <= file.size() ? file.size() - l.data_size : 0;
        l.header_colours = l.data_size <= file.size() && l.data_offset == size_t(kRasHeader102) + block;
        if (!l.header_colours) l.colours = 0;
        if (l.colours > 256) l.colours = 256;
        // Depths in between are read as the next supported one: 4 as 8, 16 as 24. Depths of 0,
        // below 0 or above 24 are left for the check below to refuse.
        if (l.bits >= 2 && l.bits <= 7) l.bits = 8;
        if (l.bits >= 9 && l.bits <= 23) l.bits = 24;
    }
    if (l.bits != 1 && l.bits != 8 && l.bits != 24) {
        vel_printf("(libras) %d bits per pixel are not supported\n", l.bits);
        return nullptr;
    }
    unsigned short *colours = nullptr;
    int colour_count = 0, pixel_offset = 0;
    if (l.bits == 8 && version == "1.02") {
        // Zeroed, so entries that the file does not supply are black.
        colours = static_cast<unsigned short *>(std::calloc(768, sizeof(unsigned short)));
        if (!colours) {
            vel_printf("(libras) Non enougth memory for colormap\n");
            return nullptr;
        }
        if (l.header_colours) {
            for (uint32_t j = 0; j < l.colours; ++j) {
                // Each channel has 256 words of its own, 1024 bytes apart: entry 5 has its red at
                // 1112, green at 2136 and blue at 3160.
                colours[j] = header_intensity(int32_t(be32(h + 1092 + 4 * j)));
                colours[256 + j] = header_intensity(int32_t(be32(h + 2116 + 4 * j)));
                colours[512 + j] = header_intensity(int32_t(be32(h + 3140 + 4 * j)));
            }
            colour_count = int(l.colours);
        } else {
            // col_read may also set pixel_offset, which is taken off the pixels once they are
            // loaded.
            colour_count = col_read(expanded.c_str(), colours, &pixel_offset);
        }
    }
    unsigned char *data = read_pixels(file, l);
    if (!data) {
        std::free(colours);
        return nullptr;
    }
    // Brings stored values down to table indices: with offset 16, a stored 20 becomes 4.
    if (l.bits == 8 && !l.header_colours && pixel_offset > 0)
        for (size_t k = 0; k < l.data_size; ++k) data[k] = static_cast<unsigned char>(data[k] - pixel_offset);
    int out_bits = l.bits;
    if (asked != 0 && l.bits > 1) {
        if (!colours) colours = static_cast<unsigned short *>(std::calloc(768, sizeof(unsigned short)));
        if (!colours) {
            vel_printf("(libras) Non enougth memory\n");
            std::free(data);
            return nullptr;
        }
        colour_count = asked;
        // Success may replace the buffer behind data; failure leaves the old one, so it is freed
        // here.
        if (!reduce_buffer_mediancut(&data, colours, &colour_count, l.width, l.height, l.bits)) {
            vel_printf("%s", "Cannot reduce colormap\n");
            std::free(data);
            std::free(colours);
            return nullptr;
        }
        out_bits = 8;
    }
    *width = l.width;
    *height = l.height;
    *bits = out_bits;
    *count = colours ? colour_count : 0;
    *table = colours;
    // The caller owns both the pixels and the table and releases them with free.
    return data;
}

ImageRecord *ras_load(const char *name, const char *title, int verbose) {
    unsigned width, height;
    // A count of 0 asks ras_read for the file's own colours, without reduction.
    int bits, count = 0;
    unsigned short *table = nullptr;
    unsigned char *data = ras_read(name, &width, &height, &bits, &count, &table);
    if (!data) return nullptr;
    ImageRecord *image = bits == 1 ? image_header_bitmap(width, height)
                         : bits == 24 ? image_header_truecolour(width, height)
                                      : image_header_mapped(width, height, 8);
    if (!image) {
        std::free(data);
        std::free(table);
        return nullptr;
    }
    if (bits == 8) {
        const int n = count < 256 ? count : 256;
        for (int k = 0; k < n && table; ++k) {
            image->red[k] = table[k];
            image->green[k] = table[256 + k];
            image->blue[k] = table[512 + k];
        }
        image->used = table ? n : 0;
    }
    // The colours have been copied into the record, while the pixel buffer itself is handed over
    // to it.
    std::free(table);
    image->data = data;
    if (verbose) vel_printf("%s is a %dx%d Velko Raster image with %d bps\n", title ? title : "", int(width),
                            int(height), bits);
    return image;
}

ImageRecord *ras_probe(const char *name, const char *title, int verbose) {
    return is_not_ras_name(name) ? nullptr : ras_load(name, title, verbose);
}

// Returns 0 when written and -1 on failure, unlike the readers' null or pointer.
int ras_write(const char *name, const ImageRecord *image) {
    if (!image || !image->data) return -1;
    // A map deeper than one byte: narrowed to bytes while its colours fit
    // the header's 256, else written as true colour, so it reads back.
    ImageRecord *expanded = nullptr;
    const ImageRecord *source = image;
    if (image->kind == kImageMapped && image->pixel_length > 1 && image->used > 256) {
        expanded = image_expand(const_cast<ImageRecord *>(image));
        if (!expanded) return -1;
        source = expanded;
    }
    int bits;
    uint32_t line, size;
    const uint32_t w = source->width, h = source->height;
    switch (source->kind) {
    case kImageBitmap: bits = 1, line = (w + 7) / 8, size = line * h; break;
    case kImageMapped: bits = 8, line = w, size = w * h; break;
    default: bits = 24, line = w * 3, size = w * h * 3; break;
    }
    // The header starts as zeros, so unused colour entries need no writing, and the pixels are
    // appended straight after it.
    std::string out(size_t(kRasHeader102), '\0');
    std::memcpy(&out[0], "XRAS1.02", 8);
    // These words fill bytes 8 to 63. ras_read takes width and height from 12 and 16, line length
    // from 48, bits from 52, data size from 56 and the block from 60; the block of 0 makes it
    // accept the colours in the header.
    const uint32_t words[] = {32, w, h, 0, 2, 1, 32, 1, 32, uint32_t(bits), line, uint32_t(bits), size, 0};
    for (size_t k = 0; k < sizeof words / sizeof words[0]; ++k) put_be32(out, 8 + 4 * k, words[k]);
    const int colours = source->kind == kImageTrueColour ? 0 : source->used < 0 ? 0 : source->used > 256 ? 256 : source->used;
    put_be32(out, 64, uint32_t(colours));
    // The inverse of header_intensity, but only in whole percents: 51200 is written as 78 and
    // reads back as 51117.
    auto percent = [](unsigned short v) { return uint32_t(v / 655.35 + 0.5); };
    for (int i = 0; i < colours; ++i) {
        put_be32(out, 68 + 4 * size_t(i), uint32_t(i));
        put_be32(out, 1092 + 4 * size_t(i), percent(source->red[i]));
        put_be32(out, 2116 + 4 * size_t(i), percent(source->green[i]));
        put_be32(out, 3140 + 4 * size_t(i), percent(source->blue[i]));
    }
    if (source->kind == kImageMapped && source->pixel_length > 1) {
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                // At most 256 colours get here, so an index fits a byte; a value beyond the map is
                // written as 0.
                const unsigned long v = image_pixel_value(source, x, y);
                out.push_back(char(v < (unsigned long)colours ? v : 0));
            }
    } else {
        out.append(reinterpret_cast<const char *>(source->data), size);
    }
    // The string has its own copy of the pixels by now, so source is no longer needed.
    image_free(expanded);
    return image_replace_file(image_expanded_name(name), out, "(libras) Error opening output file\n",
                              "(libras) Error writing Raster file\n")
               ? 0
               : -1;
}

}  // extern "C"
