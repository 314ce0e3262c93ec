// The TARGA reader: header checks, colour map, run-length packets and
// interleaved rows.
#include "images/targa_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "images/colour_maps.h"
#include "images/image_input.h"
#include "kernel/messages/output.h"

namespace {

// The range check in tga_read accepts first + length up to 16382, so each entry read from the file
// has a place in a table of this size.
constexpr int kMapEntries = 16384;

// The file's bytes read one at a time; a byte past the end is 0, and the
// first one missing says so once.
struct TgaInput {
    const std::vector<unsigned char> &bytes;
    size_t at = 0;
    bool short_seen = false;
    // Never fails: a damaged header or packet reads on as zeros, and short_seen lets the row loop
    // in tga_read stop early.
    int byte() {
        if (at < bytes.size()) return bytes[at++];
        if (!short_seen) vel_printf("%s", "premature EOF\n");
        short_seen = true;
        return 0;
    }
    int word() {
        // The low byte is read in a statement of its own because C++ leaves the order of the two
        // operands of | open.
        const int lo = byte();
        return lo | byte() << 8;
    }
};

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};

// A 5-bit component widened to 8 bits.
unsigned char widen5(int v) { return static_cast<unsigned char>(v << 3 | v >> 2); }

// Red is bits 2 to 6 of hi, blue the low five of lo, and green straddles both; the top bit is
// ignored. For lo 0xE0 and hi 0x03, green is 3 << 3 | 7 = 31, widened to 255, with red and blue 0.
Rgb from16(int lo, int hi) {
    return Rgb{widen5((hi >> 2) & 31), widen5(((hi & 3) << 3) | (lo >> 5)), widen5(lo & 31)};
}

// One colour of the given bit size read from the file: grey for 8 bits
// (*index the byte), 5-5-5 for 15 and 16 (*index the word), blue, green,
// red (and an alpha byte skipped) for 24 and 32. False for another size,
// nothing read.
bool read_colour(TgaInput &in, int bits, Rgb *c, long *index) {
    switch (bits) {
    case 8:
        *index = in.byte();
        c->r = c->g = c->b = static_cast<unsigned char>(*index);
        return true;
    case 15:
    case 16: {
        const int lo = in.byte(), hi = in.byte();
        *index = lo + 256 * hi;
        *c = from16(lo, hi);
        return true;
    }
    case 24:
    case 32:
        c->b = static_cast<unsigned char>(in.byte());
        c->g = static_cast<unsigned char>(in.byte());
        c->r = static_cast<unsigned char>(in.byte());
        if (bits == 32) in.byte();
        return true;
    // No byte is consumed and the outputs keep their values, so the caller has to supply a colour
    // itself.
    default: return false;
    }
}

bool known_size(int bits) { return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32; }

}  // namespace

extern "C" {

int is_not_tga_name(const char *name) { return image_name_ends_with(name, ".tga") ? 0 : 1; }

unsigned char *tga_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table) {
    const int asked = *count;
    *width = *height = 0;
    *bits = 0;
    *table = nullptr;
    const std::string expanded = image_expanded_name(name);
    std::vector<unsigned char> bytes;
    if (!image_read_file(expanded, &bytes)) {
        vel_printf("(libtga) Error opening %s\n", expanded.c_str());
        return nullptr;
    }
    TgaInput in{bytes};
    // The header fields are taken strictly in file order; declarators in one statement are
    // initialised from left to right, so they must not be rearranged.
    const int id_length = in.byte(), map_type = in.byte();
    int type = in.byte();
    const int map_first = in.word(), map_length = in.word(), map_bits = in.byte();
    in.word();
    in.word();
    const unsigned w = unsigned(in.word()), h = unsigned(in.word());
    const int pixel_bits = in.byte(), descriptor = in.byte();
    // The identification text stands between the header and the colour map and must be passed over
    // to reach either the map or the pixels.
    for (int k = 0; k < id_length; ++k) in.byte();
    // An unlisted type is read on as uncompressed true colour, so the tests of type below see only
    // the six listed values.
    if (!(type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11)) {
        vel_printf("unknown Targa image type %d\n", type);
        type = 2;
    }
    const bool mapped = type == 1 || type == 9;
    if (mapped && map_type != 1) vel_printf("mapped image (type %d) with color map type != 1\n", type);
    if (mapped && !known_size(map_bits)) vel_printf("unknown colormap pixel size - %d\n", map_bits);
    if (!mapped && !known_size(pixel_bits)) vel_printf("unknown pixel size - %d\n", pixel_bits);
    std::vector<Rgb> map;
    // The map is read for unmapped images too, since its bytes come before the pixels. Entries
    // outside the file's range stay black.
    if (map_type != 0) {
        if (map_first + map_length + 1 > kMapEntries - 1) {
            vel_printf("too many colors - %d\n", map_first + map_length + 1);
            return nullptr;
        }
        map.resize(kMapEntries);
        bool unknown_reported = false;
        for (int k = map_first; k < map_first + map_length; ++k) {
            long ignored = 0;
            if (!read_colour(in, map_bits, &map[size_t(k)], &ignored)) {
                if (!unknown_reported) vel_printf("unknown colormap pixel size (#2) - %d\n", map_bits);
                unknown_reported = true;
            }
        }
    }
    const bool rle = type >= 9;
    if (w == 0 || h == 0 || (unsigned long long)w * h > kImagePixelsMax) {
        vel_printf("%s", "Cannot allocate buffer\n");
        return nullptr;
    }
    // Zeroed memory makes rows that are never filled, for instance after an early end of the file,
    // come out black.
    unsigned char *data = static_cast<unsigned char *>(std::calloc(size_t(w) * h, 3));
    if (!data) {
        vel_printf("%s", "Cannot allocate buffer\n");
        return nullptr;
    }
    const int interleave = descriptor >> 6 & 3;
    const bool top_down = descriptor & 0x20;
    // The packet state lives outside the row loop, so a run may continue from one row into the
    // next.
    int packet_left = 0;
    bool repeat = false;
    Rgb previous;
    bool unknown_reported = false;
    // Gives the next pixel in file order. A packet byte 0x82 means a run of (2 + 1) = 3: one
    // colour is read and the next two calls return previous. With 0x02 three colours are read, one
    // a call.
    auto pixel = [&]() -> Rgb {
        if (rle) {
            if (packet_left == 0) {
                const int c = in.byte();
                repeat = c >> 7;
                packet_left = (c & 127) + 1;
            } else if (repeat) {
                --packet_left;
                return previous;
            }
            --packet_left;
        }
        Rgb c;
        long index = 0;
        // The size is the same for all pixels, so previous is never set in this case and the whole
        // image is black.
        if (!read_colour(in, pixel_bits, &c, &index)) {
            if (!unknown_reported) vel_printf("unknown pixel size (#2) - %d\n", pixel_bits);
            unknown_reported = true;
            return previous;
        }
        // An index beyond the map is black.
        if (mapped) c = !map.empty() && index < kMapEntries ? map[size_t(index)] : Rgb();
        // Stored after the map lookup, so a run repeats the final colour and not an index.
        previous = c;
        return c;
    };
    // The end of the file is tested between rows only: the row in which it occurs is completed
    // from zero bytes.
    for (unsigned i = 0; i < h && !in.short_seen; ++i) {
        unsigned real = i;
        if (interleave == 1) {
            // Two-way interleave: even rows come first, then odd ones. With 6 rows, file rows 0 to
            // 5 go to 0, 2, 4, 1, 3, 5.
            real = 2 * i >= h ? (i - h / 2) * 2 + 1 : 2 * i;
        } else if (interleave == 2) {
            // Four-way interleave in four passes. With 8 rows, file rows 0 to 7 go to 0, 4, 1, 5,
            // 2, 6, 3, 7.
            if (4 * i < h) real = 4 * i;
            else if (2 * i < h) real = (i - h / 4) * 4 + 1;
            else if (4 * i < 3 * h) real = (i - h / 2) * 4 + 2;
            else real = (i - h / 4 - h / 2) * 4 + 3;
        }
        if (real >= h) continue;  // a row the interleave cannot place
        // The buffer runs from the top, so without the top-down bit the first of 4 file rows lands
        // in row 3.
        unsigned char *row = data + size_t(top_down ? real : h - real - 1) * w * 3;
        for (unsigned x = 0; x < w; ++x, row += 3) {
            const Rgb c = pixel();
            row[0] = c.r;
            row[1] = c.g;
            row[2] = c.b;
        }
    }
    *width = w;
    *height = h;
    *bits = 24;
    if (asked != 0) {
        unsigned short *colours = static_cast<unsigned short *>(std::calloc(768, sizeof(unsigned short)));
        if (!colours) {
            vel_printf("%s", "Cannot allocate buffer\n");
            std::free(data);
            return nullptr;
        }
        // The sign only selects the method; n goes in as the largest number of colours and comes
        // back as the number in the table.
        int n = asked < 0 ? -asked : asked;
        const int ok = asked > 0 ? reduce_buffer_mediancut(&data, colours, &n, w, h, 24)
                                 : reduce_buffer_cube(&data, colours, &n, w, h, 24);
        if (!ok) {
            vel_printf("%s", "Cannot reduce colormap\n");
            std::free(data);
            std::free(colours);
            return nullptr;
        }
        *bits = 8;
        *count = n;
        *table = colours;
    }
    return data;
}

ImageRecord *tga_load(const char *name, const char *title, int verbose) {
    unsigned w, h;
    // A count of 0 asks tga_read for no reduction, so it leaves the table null and the pixels at
    // 24 bits.
    int bits, count = 0;
    unsigned short *table = nullptr;
    unsigned char *data = tga_read(name, &w, &h, &bits, &count, &table);
    if (!data) return nullptr;
    ImageRecord *image = table ? ImageFromData(data, w, h, 8, 0, nullptr) : image_header_truecolour(w, h);
    if (!image) {
        std::free(data);
        std::free(table);
        return nullptr;
    }
    // From here the record holds the buffer, which is why only the failure path above frees it.
    image->data = data;
    if (table) {
        for (int k = 0; k < count && k < 256; ++k) {
            image->red[k] = table[k];
            image->green[k] = table[256 + k];
            image->blue[k] = table[512 + k];
        }
        image->used = count;
        std::free(table);
    }
    if (verbose) vel_printf("%s is a %dx%d TARGA image with %d bps\n", title ? title : "", int(w), int(h), bits);
    return image;
}

ImageRecord *tga_probe(const char *name, const char *title, int verbose) {
    return is_not_tga_name(name) ? nullptr : tga_load(name, title, verbose);
}

}  // extern "C"
