// TIFF reading from the file's bytes in memory and writing through the file
// layer's whole-file replacement, both through libtiff's client procedures.
#include "images/tiff_file.h"

#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "images/codec_libraries.h"
#include "images/image_input.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"

namespace {

// Settings shared by the whole process and changed without a lock. A read clears invert, while
// bitmap_to_pixmap stays until it is set again.
struct TiffSwitches {
    int invert = 0;
    int bitmap_to_pixmap = 0;
};
TiffSwitches g_tiff;

// Serves errors and warnings alike, so a printed line does not by itself mean that the read or
// write failed. Text beyond 511 characters is cut.
void print_libtiff(const char *module, const char *format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    if (module && *module)
        vel_printf("(libtiff) %s: %s\n", module, text);
    else
        vel_printf("(libtiff) %s\n", text);
}

// libtiff's messages go to the message area; set before every open.
void take_libtiff_messages() {
    TIFFSetErrorHandler(print_libtiff);
    TIFFSetWarningHandler(print_libtiff);
}

// The file's bytes as libtiff's client input.
struct MemoryFile {
    // Borrowed, not owned: the vector must stay alive and unchanged in size until the TIFF handle
    // is closed.
    const std::vector<unsigned char> *bytes;
    toff_t at = 0;
};

// Copies at most what is left and advances by that much: at 8 in a 10-byte file, a request for 5
// gives 2. At or past the end the result is 0, which libtiff sees as a short read.
tmsize_t memory_read(thandle_t h, void *to, tmsize_t n) {
    MemoryFile *m = static_cast<MemoryFile *>(h);
    const toff_t size = m->bytes->size();
    // The order of the tests matters: toff_t is unsigned, so size - at would wrap to a huge number
    // if the position past the end were not ruled out first, and so would a negative n.
    const toff_t k = m->at >= size || n <= 0 ? 0 : toff_t(n) < size - m->at ? toff_t(n) : size - m->at;
    if (k) std::memcpy(to, m->bytes->data() + m->at, size_t(k));
    m->at += k;
    return tmsize_t(k);
}
tmsize_t memory_write(thandle_t, void *, tmsize_t) { return 0; }
// Offsets are unsigned, so a backward seek arrives as a wrapped value and the addition wraps it
// back: at 10, an offset of -4 gives 6. The position may land past the end; memory_read copes with
// that.
toff_t memory_seek(thandle_t h, toff_t off, int whence) {
    MemoryFile *m = static_cast<MemoryFile *>(h);
    const toff_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->bytes->size();
    m->at = base + off;
    return m->at;
}
// Closing the TIFF handle must release nothing: the bytes belong to tif_read, and the descriptor
// to the replacement, which still has to be committed or abandoned.
int no_close(thandle_t) { return 0; }
toff_t memory_size(thandle_t h) { return static_cast<MemoryFile *>(h)->bytes->size(); }
// Returning 0 tells libtiff that no mapping is available, so it goes through the read procedure
// instead.
int no_map(thandle_t, void **, toff_t *) { return 0; }
void no_unmap(thandle_t, void *, toff_t) {}

// The replacement's descriptor as libtiff's client output.
tmsize_t fd_read(thandle_t h, void *to, tmsize_t n) {
    // The handle is the address of tif_write's local descriptor, so that variable must outlive the
    // TIFF handle. Short counts and -1 pass to libtiff unchanged.
    return ::read(*static_cast<int *>(h), to, size_t(n));
}
tmsize_t fd_write(thandle_t h, void *from, tmsize_t n) {
    return ::write(*static_cast<int *>(h), from, size_t(n));
}
toff_t fd_seek(thandle_t h, toff_t off, int whence) {
    return toff_t(::lseek(*static_cast<int *>(h), off_t(off), whence));
}
toff_t fd_size(thandle_t h) {
    struct stat st;
    return ::fstat(*static_cast<int *>(h), &st) == 0 ? toff_t(st.st_size) : 0;
}

// A resolution cut to an integer; 0 for one no integer holds.
int resolution_integer(float v) { return v > -2147483520.0f && v < 2147483520.0f ? int(v) : 0; }

}  // namespace

extern "C" {

// Only the low 16 bits count: 0x10000 leaves the switch off.
void tif_set_invert(int value) { g_tiff.invert = value & 0xFFFF; }
void tif_set_bitmap_to_pixmap(int value) { g_tiff.bitmap_to_pixmap = value; }

unsigned char *tif_read(const char *name, unsigned *width, unsigned *height, int *bits, int *count,
                        unsigned short **table, int *x_resolution, int *y_resolution, int *resolution_unit) {
    // Taken before anything can fail, so an unsuccessful read uses the switch up too and cannot
    // leave it on for a later file.
    const int invert = g_tiff.invert;
    g_tiff.invert = 0;
    *width = *height = 0;
    *bits = *count = 0;
    *table = nullptr;
    *x_resolution = *y_resolution = 0;
    *resolution_unit = 0;
    if (!image_codec_ready(ImageCodec::kTiff)) return nullptr;
    take_libtiff_messages();
    const std::string expanded = image_expanded_name(name);
    std::vector<unsigned char> bytes;
    // Only the address is taken here; the bytes are filled in below, before libtiff first asks for
    // them.
    MemoryFile file{&bytes};
    TIFF *tif = nullptr;
    if (image_read_file(expanded, &bytes))
        tif = TIFFClientOpen(expanded.c_str(), "rm", &file, memory_read, memory_write, memory_seek, no_close,
                             memory_size, no_map, no_unmap);
    if (!tif) {
        vel_printf("Cannot open file: %s\n", expanded.c_str());
        return nullptr;
    }
    // Opening has already read the first directory, and this steps to the second. The result is
    // ignored because with a single image there is no next directory and the first one's fields
    // stay in place.
    TIFFReadDirectory(tif);
    // Zero stands for a missing size tag; such a file then fails the check on row and h below.
    uint32_t w = 0, h = 0;
    float xres = 0, yres = 0;
    uint16_t bits_per_sample = 1, samples = 1, unit = RESUNIT_INCH, planar = PLANARCONFIG_CONTIG,
             photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    // Stored before the layout is checked, so a refused file can leave the resolutions and unit
    // set although width and height are 0.
    if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres)) *x_resolution = resolution_integer(xres);
    if (TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres)) *y_resolution = resolution_integer(yres);
    // The defaulted form supplies the TIFF standard's value when the tag is absent, so a file
    // without BitsPerSample counts as one-bit.
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits_per_sample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    *resolution_unit = unit;
    // Only these layouts are read: the rows are sized for them, and a file
    // whose scanline is of another size is refused before a row is read.
    size_t row = 0;
    // One-bit rows are padded to whole bytes: a width of 10 gives (10 + 7) / 8 = 2. A layout that
    // matches no branch leaves row at 0 and is refused.
    if (bits_per_sample == 1 && samples == 1)
        row = (size_t(w) + 7) / 8;
    else if (bits_per_sample == 8 && samples == 1)
        row = w;
    else if (bits_per_sample == 8 && samples == 3 && planar == PLANARCONFIG_CONTIG)
        row = size_t(w) * 3;
    // The product is taken in 64 bits, since two 32-bit sizes can overflow 32. The scanline must
    // match exactly because TIFFReadScanline writes a whole scanline straight into the pixel
    // buffer, with no length given.
    if (row == 0 || h == 0 || (unsigned long long)w * h > kImagePixelsMax || size_t(TIFFScanlineSize64(tif)) != row) {
        vel_printf("(libtiff) Format not supported\n");
        TIFFClose(tif);
        return nullptr;
    }
    unsigned short *colours = nullptr;
    if (bits_per_sample == 8 && samples == 1) {
        // Three runs of 256 16-bit values, all reds first, then greens, then blues. A one-bit or
        // three-sample image gets no table, and the null pointer later yields a count of 0.
        colours = static_cast<unsigned short *>(std::calloc(768, sizeof(unsigned short)));
        if (!colours) {
            vel_printf("\n(libtif) Error allocating memory ...\n");
            TIFFClose(tif);
            return nullptr;
        }
        uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (photometric == PHOTOMETRIC_PALETTE && TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b)) {
            // The three arrays belong to libtiff and go with the handle, so they are copied before
            // TIFFClose. At 8 bits a sample each has 256 entries.
            std::memcpy(colours, r, 256 * sizeof(unsigned short));
            std::memcpy(colours + 256, g, 256 * sizeof(unsigned short));
            std::memcpy(colours + 512, b, 256 * sizeof(unsigned short));
        } else {
            // A grey image: its ramp, white at 0 for a min-is-white file.
            for (int k = 0; k < 256; ++k) {
                // Multiplying by 257 spreads 0 to 255 over the full 16 bits: 255 becomes 65535. In
                // a min-is-white file entry 1 is 254 x 257 = 65278.
                const unsigned short v =
                    static_cast<unsigned short>((photometric == PHOTOMETRIC_MINISWHITE ? 255 - k : k) * 257);
                colours[k] = colours[256 + k] = colours[512 + k] = v;
            }
        }
    }
    unsigned char *data = static_cast<unsigned char *>(std::malloc(row * h));
    if (!data) {
        vel_printf("\n(libtif) Error allocating memory ...\n");
        std::free(colours);
        TIFFClose(tif);
        return nullptr;
    }
    // The height means that no row failed, as real row numbers stop at h - 1.
    uint32_t failed = h;
    for (uint32_t y = 0; y < h; ++y)
        if (TIFFReadScanline(tif, data + size_t(y) * row, y, 0) < 0) {
            failed = y;
            break;
        }
    TIFFClose(tif);
    if (failed < h) {
        // A failure on the very first row is reported as an unsupported format, a later one as a
        // damaged line. Either way the rows already read are dropped, so no partial image is
        // returned.
        if (failed == 0)
            vel_printf("(libtiff) Format not supported\n");
        else
            vel_printf("(libtiff) Error reading line %d\n", int(failed));
        std::free(data);
        std::free(colours);
        return nullptr;
    }
    // Whole bytes are flipped, including the padding bits at the end of each row. The file's
    // photometric value is not consulted for one-bit images, so the bits otherwise come out as
    // stored.
    if (bits_per_sample == 1 && invert)
        for (size_t k = 0; k < row * h; ++k) data[k] = static_cast<unsigned char>(~data[k]);
    *width = w;
    *height = h;
    *bits = bits_per_sample;
    *count = colours ? 256 : 0;
    *table = colours;
    // The caller now owns the pixels and the table and releases both with std::free.
    return data;
}

ImageRecord *tif_load(const char *name, const char *title, int verbose, int *x_resolution, int *y_resolution,
                      int *resolution_unit) {
    unsigned w, h;
    int bits, count;
    unsigned short *table = nullptr;
    unsigned char *data = tif_read(name, &w, &h, &bits, &count, &table, x_resolution, y_resolution, resolution_unit);
    if (!data) return nullptr;
    // The table tells the two 8-bit layouts apart, since tif_read reports 8 bits for a
    // colour-mapped and for a true-colour image alike.
    ImageRecord *image = bits == 1 ? image_header_bitmap(w, h)
                         : table   ? image_header_mapped(w, h, unsigned(bits))
                                   : image_header_truecolour(w, h);
    if (!image) {
        std::free(data);
        std::free(table);
        return nullptr;
    }
    // From here the pixels go with the record; before this point a failure has to free them
    // separately.
    image->data = data;
    if (table) {
        std::memcpy(image->red, table, 256 * sizeof(unsigned short));
        std::memcpy(image->green, table + 256, 256 * sizeof(unsigned short));
        std::memcpy(image->blue, table + 512, 256 * sizeof(unsigned short));
        image->used = 256;
        std::free(table);
    }
    // The conversion makes a second record, so the first is freed whether or not it succeeded. On
    // failure the null is returned without a message from here.
    if (bits == 1 && g_tiff.bitmap_to_pixmap) {
        ImageRecord *pixmap = image_bitmap_to_pixmap(image, 0);
        image_free(image);
        image = pixmap;
        if (!image) return nullptr;
    }
    // The depth printed is the file's, so a bitmap turned into an 8-bit record is still announced
    // with 1 bps.
    if (verbose) vel_printf("%s is a %dx%d TIF image with %d bps\n", title ? title : "", int(w), int(h), bits);
    return image;
}

ImageRecord *tif_probe(const char *name, const char *title, int verbose, int *x_resolution, int *y_resolution,
                       int *resolution_unit) {
    // Another ending returns before tif_read runs: the invert switch stays set for the next read,
    // and the resolution outputs are not touched.
    if (!image_name_ends_with(name, ".tif")) return nullptr;
    return tif_load(name, title, verbose, x_resolution, y_resolution, resolution_unit);
}

int tif_write(const char *name, const ImageRecord *image, int options, int x_resolution, int y_resolution,
              int resolution_unit) {
    if (!image || !image->data || !image_codec_ready(ImageCodec::kTiff)) return -1;
    // What is written: a bitmap, one byte a pixel with a map of at most 256
    // colours, or true colour.
    ImageRecord *converted = nullptr;
    // Points at the caller's record unless a conversion is needed; everything written below goes
    // through it, and the caller's record is not altered by the narrowing.
    const ImageRecord *source = image;
    if (image->kind == kImageMapped && image->pixel_length > 1) {
        // With 200 colours in use a two-byte map fits one byte; with 300 it cannot, and the pixels
        // are expanded to true colour.
        converted = image->used <= 256 ? image_create_mapped(image->width, image->height, 8)
                                       : image_expand(const_cast<ImageRecord *>(image));
        if (!converted) return -1;
        // Tells which of the two conversions ran: the narrowed record is new and still needs its
        // colours and pixels, the expanded one is used as returned.
        if (converted->kind == kImageMapped) {
            std::memcpy(converted->red, image->red, size_t(image->used) * sizeof(unsigned short));
            std::memcpy(converted->green, image->green, size_t(image->used) * sizeof(unsigned short));
            std::memcpy(converted->blue, image->blue, size_t(image->used) * sizeof(unsigned short));
            converted->used = image->used;
            for (unsigned y = 0; y < image->height; ++y)
                for (unsigned x = 0; x < image->width; ++x) {
                    const unsigned long v = image_pixel_value(image, x, y);
                    // An index at or beyond the used colours becomes 0 instead of being cut to its
                    // low byte: with 200 in use, 300 gives 0, not 44.
                    converted->data[size_t(y) * image->width + x] =
                        static_cast<unsigned char>(v < (unsigned long)image->used ? v : 0);
                }
        }
        source = converted;
    }
    // Always 256 entries, because libtiff copies a full map for 8-bit samples however few colours
    // are in use. The rest stay black.
    std::vector<uint16_t> red(256, 0), green(256, 0), blue(256, 0);
    const int used = source->kind == kImageTrueColour ? 0 : source->used > 256 ? 256 : source->used;
    for (int k = 0; k < used; ++k) {
        red[size_t(k)] = source->red[k];
        green[size_t(k)] = source->green[k];
        blue[size_t(k)] = source->blue[k];
    }
    // The first match wins, so LZW overrides every other choice. PackBits is tested last because
    // beside a CCITT choice it is only a modifier: 16 with 1 gives word-aligned RLE, 2 with 1
    // gives Group 3 with fill bits.
    uint16_t compression = COMPRESSION_NONE;
    if (options & kTiffLzw)
        compression = COMPRESSION_LZW;
    else if (options & kTiffCcittRle)
        compression = (options & kTiffPackBits) ? COMPRESSION_CCITTRLEW : COMPRESSION_CCITTRLE;
    else if (options & kTiffGroup4)
        compression = COMPRESSION_CCITTFAX4;
    else if (options & (kTiffGroup3 | kTiffGroup3_2D))
        compression = COMPRESSION_CCITTFAX3;
    else if (options & kTiffPackBits)
        compression = COMPRESSION_PACKBITS;
    const std::string expanded = image_expanded_name(name);
    take_libtiff_messages();
    velko::FileReplacement r;
    TIFF *tif = nullptr;
    int fd = -1;
    // A failed replacement and a failed TIFF open share one message. Only in the second case is
    // there a replacement to abandon.
    if (velko::replacement_open(expanded, &r) == kFileDone) {
        // libtiff writes straight to the descriptor and bypasses the stream's buffer; nothing here
        // writes through the stream itself.
        fd = fileno(r.fp);
        tif = TIFFClientOpen(expanded.c_str(), "w", &fd, fd_read, fd_write, fd_seek, no_close, fd_size, no_map,
                             no_unmap);
        if (!tif) velko::replacement_abandon(&r);
    }
    if (!tif) {
        vel_printf("(libtiff) Cannot open output file %s\n", expanded.c_str());
        image_free(converted);
        return -1;
    }
    const uint32_t w = source->width, h = source->height;
    TIFFSetField(tif, TIFFTAG_SOFTWARE, "Velko image library");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(x_resolution));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(y_resolution));
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, uint16_t(resolution_unit & 0xFFFF));
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    // The Group 3 options belong to the Group 3 codec; libtiff knows the
    // field only while that compression is chosen.
    if (compression == COMPRESSION_CCITTFAX3)
        TIFFSetField(tif, TIFFTAG_GROUP3OPTIONS,
                     uint32_t(((options & kTiffGroup3_2D) ? 1 : 0) | ((options & kTiffPackBits) ? 4 : 0)));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    size_t row;
    if (source->kind == kImageBitmap) {
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
        row = (size_t(w) + 7) / 8;
    } else if (source->kind == kImageMapped) {
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_PALETTE));
        if (used > 0) TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        row = w;
    } else {
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        row = size_t(w) * 3;
    }
    // TIFFDefaultStripSize works from the scanline size, so it must come after the width, depth
    // and samples are set. True colour gets one row a strip unless a single strip is asked for.
    const uint32_t strip = (options & kTiffOneStrip) ? h : source->kind == kImageTrueColour ? 1 : TIFFDefaultStripSize(tif, 0);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, strip);
    // The codecs may change the row they are given: each gets a copy.
    std::vector<unsigned char> copy(row);
    // -1 means that no row failed; the loop stops at the first that does.
    int failed = -1;
    for (uint32_t y = 0; y < h && failed < 0; ++y) {
        std::memcpy(copy.data(), source->data + size_t(y) * row, row);
        if (TIFFWriteScanline(tif, copy.data(), y, 0) < 0) failed = int(y);
    }
    if (failed >= 0) vel_printf("(libtiff) Error writing line %d\n", failed);
    // TIFFClose returns nothing, so the last strip and the directory are flushed first, where an
    // error can still be seen. Without this a full disk could go unnoticed and the old file be
    // replaced by a broken one.
    const bool flushed = failed < 0 && TIFFFlush(tif) == 1;
    // Closed before the replacement is committed or abandoned, because libtiff may still use the
    // descriptor while closing.
    TIFFClose(tif);
    image_free(converted);
    if (!flushed) {
        velko::replacement_abandon(&r);
        return -1;
    }
    // Only now does the new file take the old one's place; each earlier failure abandons the
    // replacement and returns -1.
    if (velko::replacement_commit(&r, 0) != kFileDone) {
        vel_printf("(libtiff) Error writing %s\n", expanded.c_str());
        return -1;
    }
    return 0;
}

}  // extern "C"
