// The image record of the image library: one raster image of one of three
// kinds (bitmap, colour-mapped, true colour), its constructors and release,
// the pixel packing services, the conversions between kinds and the
// wrapping of a caller's pixel buffer. Every buffer a record owns is
// malloc'ed, so that readers hand theirs over and callers free them with
// free(). Plain functions over the record; failures give null or 0.
#pragma once

#include <cstddef>
#include <cstdint>

// Kinds of ImageRecord::kind.
enum ImageKind : unsigned { kImageBitmap = 0, kImageMapped = 1, kImageTrueColour = 2 };

// Pixel layouts, rows top to bottom, no padding:
// - bitmap: (width + 7) / 8 bytes a row, the leftmost pixel in bit 7, a set
//   bit value 1 (white in the black and white map);
// - colour-mapped: width x pixel_length bytes a row, a value of more than
//   one byte stored most significant byte first;
// - true colour: width x 3 bytes a row, red, green, blue.
struct ImageRecord {
    char *title = nullptr;            // owned; no operation sets one
    unsigned kind = kImageBitmap;     // ImageKind
    int map_size = 0;                 // entries allocated in each colour array
    int used = 0;                     // entries 0 .. used-1 in use
    int compressed = 0;               // 1: each colour once, every entry used
    unsigned short *red = nullptr;    // 16-bit intensities; none for true colour
    unsigned short *green = nullptr;
    unsigned short *blue = nullptr;
    unsigned width = 0, height = 0;
    unsigned depth = 0;               // bits per pixel
    int pixel_length = 0;             // bytes per pixel
    unsigned char *data = nullptr;    // owned pixels
};

// Largest pixel count (width x height) a record may have: larger requests,
// most often from a damaged file header, are refused as short of memory.
constexpr unsigned long long kImagePixelsMax = 64ULL * 1024 * 1024;
// Deepest colour map a record is given (65536 entries).
constexpr unsigned kImageMappedDepthMax = 16;

extern "C" {

// Colours of a map of the depth: 2^d for d = 0..31, 2^31 for 32 and more.
unsigned long image_colours_of_depth(unsigned depth);
// Bytes per row of the record's data.
size_t image_row_bytes(const ImageRecord *image);
// Bytes of the record's whole data.
size_t image_data_bytes(const ImageRecord *image);

// Constructors: the new record, or null when memory is short or the size is
// out of range (nothing stays allocated then). Bitmaps get the black and
// white map and cleared data; colour-mapped records a map of the depth's
// size (contents undefined), used 0; true colour no map.
ImageRecord *image_create_bitmap(unsigned width, unsigned height);
ImageRecord *image_create_mapped(unsigned width, unsigned height, unsigned depth);
ImageRecord *image_create_truecolour(unsigned width, unsigned height);
// The same without a data buffer; the caller sets data.
ImageRecord *image_header_bitmap(unsigned width, unsigned height);
ImageRecord *image_header_mapped(unsigned width, unsigned height, unsigned depth);
ImageRecord *image_header_truecolour(unsigned width, unsigned height);

// Frees title, colour arrays and data, and empties them; the record stays.
void image_release(ImageRecord *image);
// image_release and the record itself; nothing for null.
void image_free(ImageRecord *image);

// 1 when the image exists and has a known kind; otherwise prints
// "<operation>: nil image" or "<operation>: bad destination image" and 0.
int image_check_destination(const ImageRecord *image, const char *operation);
// The out-of-memory line on standard error; 0.
int image_memory_exhausted(void);

// The value of n bytes, most significant first; and its store.
unsigned long pixel_get(const unsigned char *bytes, int n);
void pixel_put(unsigned long value, unsigned char *bytes, int n);
void image_get_size(const ImageRecord *image, unsigned *width, unsigned *height);

// The image as true colour: a true-colour image itself (the same record),
// else a new record (set bits white, map entries' high bytes; a value
// beyond the used colours black); null when the check or memory fails.
ImageRecord *image_expand(ImageRecord *image);
// A new 8-bit colour-mapped copy of a bitmap, one byte (0 or 1) a pixel.
ImageRecord *image_bitmap_to_pixmap(const ImageRecord *bitmap, int verbose);
// Mode 1: colour-mapped of the source's depth and used colours; 2, 3, 4: a
// cleared bitmap; any other mode null.
ImageRecord *image_create_like(const ImageRecord *source, unsigned width, unsigned height, int output_mode);
// Wraps a caller's buffer: bits 1 a bitmap, 24 true colour, 0..8 an 8-bit
// colour-mapped record whose first colours come from the table (count
// reds, then count greens, then count blues). The record adopts the buffer;
// other bits print "(ImageFromData) bps = N not supported" and give null
// (the buffer stays the caller's).
ImageRecord *ImageFromData(unsigned char *data, unsigned width, unsigned height, int bits_per_pixel,
                           int colour_count, const unsigned short *colour_table);

// The colour of pixel (x, y) as 0x00RRGGBB (the high bytes of a map entry;
// black for a value beyond the used colours).
uint32_t image_pixel_rgb(const ImageRecord *image, unsigned x, unsigned y);
// The colour-map value of pixel (x, y) of a colour-mapped record.
unsigned long image_pixel_value(const ImageRecord *image, unsigned x, unsigned y);
}

// 1 when the name ends in the four characters (".ras": exactly, lower
// case), else 0; a shorter name never does.
bool image_name_ends_with(const char *name, const char *ending);
