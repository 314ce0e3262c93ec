// JPEG reading from the file's bytes in memory and writing into the file
// layer's replacement of the target, with libjpeg's error exit brought back
// to the caller.
#include "images/jpeg_file.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// jpeglib.h needs the definitions of <cstdio> first.
#include <jpeglib.h>

#include "images/codec_libraries.h"
#include "images/image_input.h"
#include "images/image_output.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

void print_libjpeg(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    vel_printf("(libjpeg) %s\n", text);
}

// In place of libjpeg's exit from the program: its message, then back to
// the recovery point of the read or write.
[[noreturn]] void jpg_error_exit(j_common_ptr cinfo) {
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<JpegError *>(cinfo->err)->recovery, 1);
}

void take_errors(JpegError &error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpg_error_exit;
    error.manager.output_message = print_libjpeg;
}

// The state of a read kept outside the frame setjmp saves.
struct JpegRead {
    jpeg_decompress_struct cinfo;
    JpegError error;
    std::vector<unsigned char> bytes;
    unsigned char *buffer = nullptr;
};

// The state of a write.
struct JpegWrite {
    jpeg_compress_struct cinfo;
    JpegError error;
    velko::FileReplacement file;
    std::vector<unsigned char> row;
    // The file's stream buffer, kept until the stream is closed.
    std::vector<char> out_buffer;
};

}  // namespace

// The red, green and blue bytes of a row of one-byte pixels from the table
// (each entry the three bytes in memory order); a value at or beyond
// mapped is black. The first such value, or -1.
// The table of mapped_row_rgb for the first mapped entries of a map of
// 16-bit components (the rest stay black).
static void mapped_rgb_table(const unsigned short *red, const unsigned short *green, const unsigned short *blue,
                             int mapped, uint32_t *rgb) {
    for (int v = 0; v < mapped; ++v) {
        unsigned char *bytes = reinterpret_cast<unsigned char *>(&rgb[v]);
        bytes[0] = static_cast<unsigned char>(red[v] * 255UL / 65535);
        bytes[1] = static_cast<unsigned char>(green[v] * 255UL / 65535);
        bytes[2] = static_cast<unsigned char>(blue[v] * 255UL / 65535);
        bytes[3] = 0;
    }
}

// Each pixel is stored as four bytes, the fourth overwritten by the next
// pixel: o has one byte to spare.
static int mapped_row_rgb(const unsigned char *s, unsigned width, const uint32_t *rgb, int mapped, unsigned char *o) {
    int wrong = -1;
    if (mapped < 256)
        for (unsigned x = 0; x < width && wrong < 0; ++x)
            if (s[x] >= mapped) wrong = s[x];
    for (unsigned x = 0; x < width; ++x, o += 3) std::memcpy(o, &rgb[s[x]], 4);
    return wrong;
}

extern "C" {

unsigned char *jpg_read(const char *name, unsigned *width, unsigned *height, int *bits) {
    *width = *height = 0;
    *bits = 0;
    const std::string expanded = image_expanded_name(name);
    JpegRead *read = new JpegRead();
    if (!image_read_file(expanded, &read->bytes)) {
        vel_printf("(libjpeg) Cannot open file: %s\n", expanded.c_str());
        delete read;
        return nullptr;
    }
    if (!image_codec_ready(ImageCodec::kJpeg)) {
        delete read;
        return nullptr;
    }
    read->cinfo.err = &read->error.manager;
    take_errors(read->error);
    if (setjmp(read->error.recovery)) {
        jpeg_destroy_decompress(&read->cinfo);
        std::free(read->buffer);
        delete read;
        return nullptr;
    }
    jpeg_create_decompress(&read->cinfo);
    jpeg_mem_src(&read->cinfo, read->bytes.data(), static_cast<unsigned long>(read->bytes.size()));
    jpeg_read_header(&read->cinfo, TRUE);
    read->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&read->cinfo);
    jpeg_decompress_struct &c = read->cinfo;
    const size_t row = size_t(c.output_width) * size_t(c.output_components);
    if ((unsigned long long)c.output_width * c.output_height > kImagePixelsMax ||
        !(read->buffer = static_cast<unsigned char *>(std::malloc(row * c.output_height)))) {
        vel_printf("\n(libjpeg) Error allocating memory ...\n");
        jpeg_destroy_decompress(&c);
        delete read;
        return nullptr;
    }
    JSAMPARRAY line = (*c.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE, JDIMENSION(row), 1);
    while (c.output_scanline < c.output_height) {
        const JDIMENSION y = c.output_scanline;
        jpeg_read_scanlines(&c, line, 1);
        std::memcpy(read->buffer + size_t(y) * row, line[0], row);
    }
    *width = c.output_width;
    *height = c.output_height;
    *bits = c.output_components * 8;
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    unsigned char *buffer = read->buffer;
    delete read;
    return buffer;
}

ImageRecord *jpg_load(const char *name, const char *title, int verbose) {
    unsigned w, h;
    int bits;
    unsigned char *data = jpg_read(name, &w, &h, &bits);
    if (!data) return nullptr;
    ImageRecord *image = image_header_truecolour(w, h);
    if (!image) {
        std::free(data);
        return nullptr;
    }
    image->data = data;
    if (verbose) vel_printf("%s is a %dx%d JPG image with %d bps\n", title ? title : "", int(w), int(h), bits);
    return image;
}

ImageRecord *jpg_probe(const char *name, const char *title, int verbose) {
    return image_name_ends_with(name, ".jpg") ? jpg_load(name, title, verbose) : nullptr;
}

int jpg_write(const char *name, const unsigned char *data, unsigned width, unsigned height, int quality, int depth,
              int count, const unsigned short *red, const unsigned short *green, const unsigned short *blue) {
    if (!image_codec_ready(ImageCodec::kJpeg)) return 0;
    const std::string expanded = image_expanded_name(name);
    JpegWrite *write = new JpegWrite();
    if (velko::replacement_open(expanded, &write->file) != kFileDone) {
        vel_printf("(libjpeg) can't open %s\n", expanded.c_str());
        delete write;
        return 0;
    }
    write->cinfo.err = &write->error.manager;
    take_errors(write->error);
    if (setjmp(write->error.recovery)) {
        jpeg_destroy_compress(&write->cinfo);
        velko::replacement_abandon(&write->file);
        delete write;
        return -1;
    }
    jpeg_compress_struct &c = write->cinfo;
    jpeg_create_compress(&c);
    // The library hands its output over 4 KB at a time: a larger buffer
    // makes one write of the system for many of them.
    image_buffer_stream(write->file.fp, &write->out_buffer);
    jpeg_stdio_dest(&c, write->file.fp);
    c.image_width = width;
    c.image_height = height;
    c.input_components = depth == 1 ? 1 : 3;
    c.in_color_space = depth == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    const size_t out_row = size_t(width) * size_t(c.input_components);
    write->row.assign(out_row + 1, 0);
    const int pixel_length = depth == 24 ? 3 : depth <= 8 ? 1 : (depth + 7) / 8;
    const size_t in_row = depth == 1 ? (size_t(width) + 7) / 8 : size_t(width) * size_t(pixel_length);
    bool reported = false;
    // One byte a pixel: its colour looked up in a table made once.
    const int mapped = pixel_length == 1 && depth != 1 && depth != 24 ? std::max(0, std::min(count, 256)) : -1;
    uint32_t rgb[256] = {};
    mapped_rgb_table(red, green, blue, mapped, rgb);
    while (c.next_scanline < height) {
        const unsigned char *s = data + size_t(c.next_scanline) * in_row;
        unsigned char *o = write->row.data();
        if (depth == 24) {
            std::memcpy(o, s, out_row);
        } else if (depth == 1) {
            for (unsigned x = 0; x < width; ++x) o[x] = (s[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        } else if (mapped >= 0) {
            const int wrong = mapped_row_rgb(s, width, rgb, mapped, o);
            if (wrong >= 0 && !reported) {
                // Once an image: a damaged map would print a line a pixel.
                vel_printf("(libjpeg) IRGB value out of range %lu\n", (unsigned long)wrong);
                reported = true;
            }
        } else {
            for (unsigned x = 0; x < width; ++x, o += 3) {
                const unsigned long v = pixel_get(s + size_t(x) * size_t(pixel_length), pixel_length);
                if (v < (unsigned long)(count > 0 ? count : 0)) {
                    o[0] = static_cast<unsigned char>(red[v] * 255UL / 65535);
                    o[1] = static_cast<unsigned char>(green[v] * 255UL / 65535);
                    o[2] = static_cast<unsigned char>(blue[v] * 255UL / 65535);
                } else {
                    // Once an image: a damaged map would print a line a pixel.
                    if (!reported) vel_printf("(libjpeg) IRGB value out of range %lu\n", v);
                    reported = true;
                    o[0] = o[1] = o[2] = 0;
                }
            }
        }
        JSAMPROW rows[1] = {write->row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const int status = velko::replacement_commit(&write->file, 0);
    delete write;
    if (status != kFileDone) {
        vel_printf("(libjpeg) can't write %s\n", expanded.c_str());
        return -1;
    }
    return 1;
}

int jpg_write_image(const char *name, const ImageRecord *image, int percentage) {
    if (!image || !image->data) return -1;
    const unsigned p = unsigned(percentage);
    const int quality = p > 100 ? 100 : int(100 - p);
    // A colour-mapped record goes by its bytes a pixel (a one-bit map is no
    // bitmap).
    const int depth = image->kind == kImageBitmap ? 1 : image->kind == kImageTrueColour ? 24 : 8 * image->pixel_length;
    return jpg_write(name, image->data, image->width, image->height, quality, depth, image->used, image->red,
                     image->green, image->blue);
}

}  // extern "C"
