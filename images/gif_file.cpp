// The GIF reader over giflib, fed from the file's bytes in memory.
#include "images/gif_file.h"

#include <gif_lib.h>

#include <cstring>
#include <string>
#include <vector>

#include "images/codec_libraries.h"
#include "images/image_input.h"
#include "kernel/messages/output.h"

namespace {

// The read position over bytes owned by the caller, which must outlive the decoder. at never
// passes the end, so the subtraction in read_bytes cannot wrap.
struct GifInput {
    const std::vector<unsigned char> *bytes;
    size_t at = 0;
};

// The callback through which giflib pulls its data. Near the end it returns fewer bytes than asked
// for, which giflib reports as a read failure.
int read_bytes(GifFileType *gif, GifByteType *to, int n) {
    GifInput *in = static_cast<GifInput *>(gif->UserData);
    const size_t left = in->bytes->size() - in->at;
    const size_t k = n < 0 ? 0 : size_t(n) < left ? size_t(n) : left;
    std::memcpy(to, in->bytes->data() + in->at, k);
    in->at += k;
    return int(k);
}

// Closes the decoder on every way out of gif_probe. It is declared after the GifInput there, so it
// is destroyed first, while the input still exists.
struct GifCloser {
    GifFileType *gif = nullptr;
    ~GifCloser() {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
};

// Skips extensions up to the first image descriptor; false at the trailer,
// on a damaged record or at the end of the data.
bool find_image(GifFileType *gif) {
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return false;
        // Reading the descriptor fills gif->Image and leaves the decoder at the first row of
        // pixels, ready for DGifGetLine.
        if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) != GIF_ERROR;
        if (type != EXTENSION_RECORD_TYPE) return false;
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
        // The sub-blocks of an extension have to be read to the end, marked by a null block,
        // before the next record type can be read.
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
}

// A decoder fault that the data ending early does not explain.
bool is_defect(int error) { return error == D_GIF_ERR_IMAGE_DEFECT || error == D_GIF_ERR_DATA_TOO_BIG; }

}  // namespace

extern "C" ImageRecord *gif_probe(const char *name, const char *, int verbose) {
    const std::string expanded = image_expanded_name(name);
    std::vector<unsigned char> bytes;
    const bool read = image_read_file(expanded, &bytes);
    const bool signature = read && bytes.size() >= 6 &&
                           (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
    GifInput input{&bytes};
    GifCloser file;
    int error = 0;
    if (signature && image_codec_ready(ImageCodec::kGif)) file.gif = DGifOpen(&input, read_bytes, &error);
    GifFileType *gif = file.gif;
    // An unreadable file, a wrong signature, a codec that is not ready and a missing or empty
    // image all end in this one message.
    if (!gif || !find_image(gif) || gif->Image.Width <= 0 || gif->Image.Height <= 0) {
        vel_printf("(libgif) Error opening %s\n", expanded.c_str());
        return nullptr;
    }
    const GifImageDesc &desc = gif->Image;
    const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (verbose)
        vel_printf("%s is a %dx%d %sGIF image with %d colors\n", expanded.c_str(), desc.Width, desc.Height,
                   desc.Interlace ? "interlaced " : "", map ? map->ColorCount : 0);
    // Without any colour map the record is made 8 bits deep and ends up with no colours in use.
    const unsigned depth = map ? unsigned(map->BitsPerPixel) : 8;
    ImageRecord *image = image_create_mapped(unsigned(desc.Width), unsigned(desc.Height), depth);
    if (!image) return nullptr;
    // Rows that are never decoded stay at index 0.
    std::memset(image->data, 0, image_data_bytes(image));
    const int colours = map ? map->ColorCount : 0;
    for (int k = 0; k < colours && k < image->map_size; ++k) {
        // The byte moves to the high half of the 16-bit component, so 255 becomes 65280.
        image->red[k] = static_cast<unsigned short>(map->Colors[k].Red << 8);
        image->green[k] = static_cast<unsigned short>(map->Colors[k].Green << 8);
        image->blue[k] = static_cast<unsigned short>(map->Colors[k].Blue << 8);
    }
    image->used = colours < image->map_size ? colours : image->map_size;
    const int width = desc.Width, height = desc.Height;
    // Interlaced rows arrive in four passes. For a height of 10 the order is 0, 8, then 4, then 2,
    // 6, then 1, 3, 5, 7, 9.
    static const int first[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int from = desc.Interlace ? first[pass] : 0, by = desc.Interlace ? step[pass] : 1;
        for (int row = from; row < height; row += by) {
            if (DGifGetLine(gif, image->data + size_t(row) * size_t(width), width) == GIF_OK) continue;
            // A corrupt code rejects the whole image, while any other failure is taken as data
            // ending early and keeps the rows already read.
            if (is_defect(gif->Error)) {
                vel_printf("(libgif) %s: %s\n", expanded.c_str(), GifErrorString(gif->Error));
                image_free(image);
                return nullptr;
            }
            // The failed call may have filled part of the row, so it is cleared again.
            std::memset(image->data + size_t(row) * size_t(width), 0, size_t(width));
            vel_printf("%s: Short read within image data\n", expanded.c_str());
            break;
        }
    }
    return image;
}
