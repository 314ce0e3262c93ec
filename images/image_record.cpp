// ImageRecord: constructors, release, packing services, kind conversions
// and the wrapping of pixel buffers.
#include "images/image_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/messages/output.h"
#include "kernel/state/memory_bound.h"

namespace {

// Bytes per pixel of a colour-mapped depth (1 for depth 0).
int mapped_pixel_length(unsigned depth) { return depth == 0 ? 1 : int((depth + 7) / 8); }

// The product is taken in 64 bits because two 32-bit sides can wrap: 65536 x 65536 is 0 in 32
// bits, but here 4294967296 and refused. 8192 x 8192 meets the limit exactly and passes.
bool size_ok(unsigned width, unsigned height) {
    return width > 0 && height > 0 && (unsigned long long)width * height <= kImagePixelsMax;
}

// Raw memory from calloc with the constructor run in place, so that image_free can release the
// record with std::free like its buffers. Using plain new here would break that pairing.
ImageRecord *new_record() {
    void *p = std::calloc(1, sizeof(ImageRecord));
    return p ? new (p) ImageRecord() : nullptr;
}

// Colour arrays of n entries each; false (none kept) when short of memory.
bool allocate_map(ImageRecord *image, size_t n) {
    // All three requests are made before the one check. Freeing a null pointer does nothing, so
    // the failure path below serves whichever of them failed.
    image->red = static_cast<unsigned short *>(std::malloc(n * sizeof(unsigned short)));
    image->green = static_cast<unsigned short *>(std::malloc(n * sizeof(unsigned short)));
    image->blue = static_cast<unsigned short *>(std::malloc(n * sizeof(unsigned short)));
    if (image->red && image->green && image->blue) {
        image->map_size = int(n);
        return true;
    }
    std::free(image->red);
    std::free(image->green);
    std::free(image->blue);
    image->red = image->green = image->blue = nullptr;
    return false;
}

// The pixels' bytes within the program's memory bound; an "(E) " line
// naming both when they are not.
bool within_memory_bound(unsigned width, unsigned height, size_t bytes_per_row) {
    // Widened before multiplying, so the byte count does not wrap where size_t has 32 bits.
    const unsigned long long bytes = (unsigned long long)bytes_per_row * height;
    if (bytes <= memory_bound()) return true;
    // The need is rounded up to whole megabytes and the bound rounded down, so a request just over
    // the bound does not print as equal to it: 1 byte above 64 MB shows as 65 against 64.
    vel_printf("(E) An image of %u x %u pixels would need %llu MB, more than the memory bound of %zu MB\n", width,
               height, (bytes + (1u << 20) - 1) >> 20, memory_bound() >> 20);
    return false;
}

// Shared by the three header constructors. The size, depth and memory checks run first, so a
// refusal there has nothing to release. The memory check counts the pixels even though no data
// buffer is allocated here; with_data or the caller supplies it.
ImageRecord *header(unsigned kind, unsigned width, unsigned height, unsigned depth) {
    if (!size_ok(width, height)) return nullptr;
    if (kind == kImageMapped && depth > kImageMappedDepthMax) return nullptr;
    // Must give the same figure as image_row_bytes, which needs a record and so cannot be asked
    // yet. A width of 100 gives 13 bytes for a bitmap, 200 for a map of depth 12 and 300 for true
    // colour.
    const size_t row = kind == kImageBitmap  ? (size_t(width) + 7) / 8
                       : kind == kImageMapped ? size_t(width) * size_t(mapped_pixel_length(depth))
                                              : size_t(width) * 3;
    if (!within_memory_bound(width, height, row)) return nullptr;
    ImageRecord *image = new_record();
    if (!image) return nullptr;
    image->kind = kind;
    image->width = width;
    image->height = height;
    switch (kind) {
    case kImageBitmap:
        image->depth = 1;
        image->pixel_length = 1;
        // The break leads to the release after the switch. allocate_map has already freed its
        // arrays by then, so freeing the bare record is enough.
        if (!allocate_map(image, 2)) break;
        image->red[0] = image->green[0] = image->blue[0] = 0;
        image->red[1] = image->green[1] = image->blue[1] = 65535;
        image->used = 2;
        return image;
    case kImageMapped:
        image->depth = depth;
        image->pixel_length = mapped_pixel_length(depth);
        // Depth 8 gives 256 entries, depth 0 a single one. They come from malloc unset, and used
        // stays 0 until a caller fills them, which keeps image_pixel_rgb from reading them.
        if (!allocate_map(image, image_colours_of_depth(depth))) break;
        return image;
    default:
        image->depth = 24;
        image->pixel_length = 3;
        return image;
    }
    std::free(image);
    return nullptr;
}

// The header with a data buffer (cleared when asked).
ImageRecord *with_data(ImageRecord *image, bool clear) {
    // Null passes straight through, so the image_create functions can nest the header call without
    // a check of their own.
    if (!image) return nullptr;
    // Never 0 for a record made by header, since both sides are at least 1; a null buffer below
    // therefore means a real shortage.
    const size_t n = image_data_bytes(image);
    image->data = static_cast<unsigned char *>(clear ? std::calloc(n, 1) : std::malloc(n));
    if (!image->data) {
        // image_free also releases the colour arrays that header allocated, which a plain free of
        // the record would lose.
        image_free(image);
        return nullptr;
    }
    return image;
}

}  // namespace

bool image_name_ends_with(const char *name, const char *ending) {
    if (!name) return false;
    const size_t n = std::strlen(name), e = std::strlen(ending);
    // The length test comes first because n - e is unsigned and would wrap for a short name. For
    // "a.ras" and ".ras" the comparison starts at offset 1. The ending may have any length but
    // must not be null.
    return n >= e && std::memcmp(name + n - e, ending, e) == 0;
}

extern "C" {

// The cap keeps the shift valid where unsigned long has 32 bits; shifting by the full width is
// undefined.
unsigned long image_colours_of_depth(unsigned depth) { return 1UL << (depth < 31 ? depth : 31); }

// The distance between row starts, used for all row addressing. Bitmap rows begin on a new byte:
// 10 pixels take 2 bytes and leave 6 spare bits.
size_t image_row_bytes(const ImageRecord *image) {
    switch (image->kind) {
    case kImageBitmap: return (size_t(image->width) + 7) / 8;
    case kImageMapped: return size_t(image->width) * size_t(image->pixel_length);
    default: return size_t(image->width) * 3;
    }
}

size_t image_data_bytes(const ImageRecord *image) { return image_row_bytes(image) * image->height; }

ImageRecord *image_header_bitmap(unsigned width, unsigned height) { return header(kImageBitmap, width, height, 1); }
ImageRecord *image_header_mapped(unsigned width, unsigned height, unsigned depth) {
    return header(kImageMapped, width, height, depth);
}
ImageRecord *image_header_truecolour(unsigned width, unsigned height) {
    return header(kImageTrueColour, width, height, 24);
}
ImageRecord *image_create_bitmap(unsigned width, unsigned height) {
    return with_data(image_header_bitmap(width, height), true);
}
ImageRecord *image_create_mapped(unsigned width, unsigned height, unsigned depth) {
    return with_data(image_header_mapped(width, height, depth), true);
}
ImageRecord *image_create_truecolour(unsigned width, unsigned height) {
    return with_data(image_header_truecolour(width, height), true);
}

// The image must not be null. The pointers are cleared, so a second release does no harm, but the
// size, map_size and used keep their values and no longer describe allocated memory.
void image_release(ImageRecord *image) {
    std::free(image->title);
    image->title = nullptr;
    // header gives true-colour records no colour arrays, so there is nothing to free for them.
    if (image->kind != kImageTrueColour) {
        std::free(image->red);
        std::free(image->green);
        std::free(image->blue);
    }
    image->red = image->green = image->blue = nullptr;
    std::free(image->data);
    image->data = nullptr;
}

void image_free(ImageRecord *image) {
    if (!image) return;
    image_release(image);
    std::free(image);
}

int image_check_destination(const ImageRecord *image, const char *operation) {
    if (!image) {
        vel_printf("%s: nil image\n", operation);
        return 0;
    }
    // The kind is unsigned, so one comparison catches every value outside 0 to 2.
    if (image->kind > kImageTrueColour) {
        vel_printf("%s: bad destination image\n", operation);
        return 0;
    }
    return 1;
}

int image_memory_exhausted(void) {
    vel_printf("%s", "Memory has been exhausted; operation cannot continue (sorry).\n");
    return 0;
}

unsigned long pixel_get(const unsigned char *bytes, int n) {
    unsigned long v = 0;
    // The bytes 0x01 0x2C give 1 x 256 + 44 = 300; an n of 0 gives 0.
    for (int k = 0; k < n; ++k) v = v << 8 | bytes[k];
    return v;
}

void pixel_put(unsigned long value, unsigned char *bytes, int n) {
    // Filled from the last byte backwards, taking the low bits first. Bits that do not fit are
    // dropped: 0x12345 in 2 bytes is stored as 0x23 0x45.
    for (int k = n - 1; k >= 0; --k) {
        bytes[k] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

void image_get_size(const ImageRecord *image, unsigned *width, unsigned *height) {
    *width = image->width;
    *height = image->height;
}

// Not for bitmaps: their pixel_length is 1 although eight pixels share a byte. The position is not
// checked against the image.
unsigned long image_pixel_value(const ImageRecord *image, unsigned x, unsigned y) {
    const int n = image->pixel_length;
    return pixel_get(image->data + size_t(y) * image_row_bytes(image) + size_t(x) * size_t(n), n);
}

uint32_t image_pixel_rgb(const ImageRecord *image, unsigned x, unsigned y) {
    const unsigned char *row = image->data + size_t(y) * image_row_bytes(image);
    switch (image->kind) {
    // The record's own colour map is not consulted. Pixel 10 is tested in byte 1 with mask 0x20.
    case kImageBitmap: return (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
    case kImageTrueColour: {
        const unsigned char *c = row + size_t(x) * 3;
        return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    }
    default: {
        const unsigned long v = image_pixel_value(image, x, y);
        // Guards the map lookup, as a pixel can hold a value for which no colour has been set.
        if (v >= (unsigned long)image->used) return 0;
        return uint32_t(image->red[v] >> 8) << 16 | uint32_t(image->green[v] >> 8) << 8 | (image->blue[v] >> 8);
    }
    }
}

// The result may be the argument itself, so a caller must compare the two pointers before freeing
// either, as image_smooth_truecolour does.
ImageRecord *image_expand(ImageRecord *image) {
    if (!image_check_destination(image, "expand")) return nullptr;
    if (image->kind == kImageTrueColour) return image;
    ImageRecord *out = image_create_truecolour(image->width, image->height);
    if (!out) return nullptr;
    unsigned char *o = out->data;
    for (unsigned y = 0; y < image->height; ++y)
        for (unsigned x = 0; x < image->width; ++x, o += 3) {
            const uint32_t c = image_pixel_rgb(image, x, y);
            o[0] = uint8_t(c >> 16);
            o[1] = uint8_t(c >> 8);
            o[2] = uint8_t(c);
        }
    return out;
}

ImageRecord *image_bitmap_to_pixmap(const ImageRecord *bitmap, int verbose) {
    if (verbose) {
        vel_printf("Converting BITMAP into a PIXMAP image\n");
        std::fflush(stdout);
    }
    ImageRecord *out = image_create_mapped(bitmap->width, bitmap->height, 8);
    if (!out) return nullptr;
    // Only entries 0 and 1 of the new 256 are filled, enough for the pixel values written below;
    // the others stay unset.
    for (int k = 0; k < 2; ++k) {
        out->red[k] = bitmap->red[k];
        out->green[k] = bitmap->green[k];
        out->blue[k] = bitmap->blue[k];
    }
    out->used = bitmap->used;
    out->compressed = 1;
    const size_t row = image_row_bytes(bitmap);
    unsigned char *o = out->data;
    for (unsigned y = 0; y < bitmap->height; ++y) {
        // The source pointer is worked out afresh for each row to skip the spare bits at a row's
        // end, while the output runs on without gaps.
        const unsigned char *s = bitmap->data + size_t(y) * row;
        for (unsigned x = 0; x < bitmap->width; ++x) *o++ = (s[x / 8] & (0x80 >> (x % 8))) ? 1 : 0;
    }
    return out;
}

ImageRecord *image_create_like(const ImageRecord *source, unsigned width, unsigned height, int output_mode) {
    if (output_mode == 1) {
        // A true-colour source has depth 24, above kImageMappedDepthMax, so this mode gives null
        // for it.
        ImageRecord *out = image_create_mapped(width, height, source->depth);
        if (!out) return nullptr;
        // The smaller count keeps the copies within the new arrays.
        const int n = source->used < out->map_size ? source->used : out->map_size;
        if (source->red && n > 0) {
            std::memcpy(out->red, source->red, size_t(n) * sizeof(unsigned short));
            std::memcpy(out->green, source->green, size_t(n) * sizeof(unsigned short));
            std::memcpy(out->blue, source->blue, size_t(n) * sizeof(unsigned short));
        }
        out->used = n > 0 ? n : 0;
        return out;
    }
    if (output_mode >= 2 && output_mode <= 4) return image_create_bitmap(width, height);
    return nullptr;
}

ImageRecord *ImageFromData(unsigned char *data, unsigned width, unsigned height, int bits_per_pixel,
                           int colour_count, const unsigned short *colour_table) {
    ImageRecord *image = nullptr;
    if (bits_per_pixel == 1) {
        image = image_header_bitmap(width, height);
    } else if (bits_per_pixel == 24) {
        image = image_header_truecolour(width, height);
    } else if (bits_per_pixel >= 0 && bits_per_pixel <= 8) {
        // The depth is 8 even for fewer bits, so the buffer must hold one byte a pixel: a 4-bit
        // image has to be unpacked beforehand.
        image = image_header_mapped(width, height, 8);
        if (image) {
            const int n = colour_count < 0 ? 0 : colour_count > 256 ? 256 : colour_count;
            for (int k = 0; k < n && colour_table; ++k) {
                image->red[k] = colour_table[k];
                // The offset uses the count as given, not the clamped n, because that is how the
                // table is laid out. With 16 colours the greens start at 16 and the blues at 32.
                image->green[k] = colour_table[colour_count + k];
                image->blue[k] = colour_table[2 * colour_count + k];
            }
            image->used = n;
        }
    } else {
        vel_printf("(ImageFromData) bps = %d not supported\n", bits_per_pixel);
        return nullptr;
    }
    // Ownership passes only here. The buffer must come from malloc, since image_free will free it,
    // and must hold at least image_data_bytes of the new record.
    if (image) image->data = data;
    return image;
}

}  // extern "C"
