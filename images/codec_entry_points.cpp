// The entry points of the TIFF, JPEG and GIF libraries that the image
// files call, each a forwarder to the same function of the library, which
// is loaded when an image of its kind is first read or written rather than
// when the program starts: libtiff alone pulls in seven more libraries
// (WebP, zstd, LZMA, LERC, JBIG, deflate and JPEG), whose mapping and
// binding cost every run that never touches an image. The program links
// none of the three, so a file calling an entry point missing here fails
// to link: add its line (the prototype as the library's header declares
// it). image_codec_ready tells a reader or writer whether its library
// loaded before it calls it.
#include <gif_lib.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include "images/codec_libraries.h"
#include "kernel/messages/output.h"
#include "platform/lazy_library.h"

namespace {

// Kept past the program's static objects, as the readers may run at exit.
LazyLibrary &tiff_library() {
    static LazyLibrary *const library = new LazyLibrary{"libtiff.so.6"};
    return *library;
}
LazyLibrary &jpeg_library() {
    static LazyLibrary *const library = new LazyLibrary{"libjpeg.so.62"};
    return *library;
}
LazyLibrary &gif_library() {
    static LazyLibrary *const library = new LazyLibrary{"libgif.so.7"};
    return *library;
}

}  // namespace

bool image_codec_ready(ImageCodec codec) {
    LazyLibrary &library = codec == ImageCodec::kTiff ? tiff_library()
                           : codec == ImageCodec::kJpeg ? jpeg_library()
                                                        : gif_library();
    std::string error;
    if (library.load(&error)) return true;
    const char *prefix = codec == ImageCodec::kTiff ? "(libtiff)" : codec == ImageCodec::kJpeg ? "(libjpeg)" : "(libgif)";
    vel_printf("%s %s\n", prefix, error.c_str());
    return false;
}

VELKO_LAZY_ENTRY(tiff_library(), void, TIFFClose, (TIFF *tif), (tif))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFFlush, (TIFF *tif), (tif))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFReadDirectory, (TIFF *tif), (tif))
VELKO_LAZY_ENTRY(tiff_library(), uint64_t, TIFFScanlineSize64, (TIFF *tif), (tif))
VELKO_LAZY_ENTRY(tiff_library(), uint32_t, TIFFDefaultStripSize, (TIFF *tif, uint32_t request), (tif, request))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFReadScanline, (TIFF *tif, void *buf, uint32_t row, uint16_t sample), (tif, buf, row, sample))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFWriteScanline, (TIFF *tif, void *buf, uint32_t row, uint16_t sample), (tif, buf, row, sample))
VELKO_LAZY_ENTRY(tiff_library(), TIFFErrorHandler, TIFFSetErrorHandler, (TIFFErrorHandler handler), (handler))
VELKO_LAZY_ENTRY(tiff_library(), TIFFErrorHandler, TIFFSetWarningHandler, (TIFFErrorHandler handler), (handler))
VELKO_LAZY_ENTRY(tiff_library(), TIFF *, TIFFClientOpen, (const char *name, const char *mode, thandle_t handle, TIFFReadWriteProc read, TIFFReadWriteProc write, TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size, TIFFMapFileProc map, TIFFUnmapFileProc unmap), (name, mode, handle, read, write, seek, close, size, map, unmap))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFVSetField, (TIFF *tif, uint32_t tag, va_list ap), (tif, tag, ap))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFVGetField, (TIFF *tif, uint32_t tag, va_list ap), (tif, tag, ap))
VELKO_LAZY_ENTRY(tiff_library(), int, TIFFVGetFieldDefaulted, (TIFF *tif, uint32_t tag, va_list ap), (tif, tag, ap))

// The field calls take their values as variable arguments: they go on as
// the library's own forms with a va_list.
extern "C" int TIFFSetField(TIFF *tif, uint32_t tag, ...) {
    va_list ap;
    va_start(ap, tag);
    const int done = TIFFVSetField(tif, tag, ap);
    va_end(ap);
    return done;
}
extern "C" int TIFFGetField(TIFF *tif, uint32_t tag, ...) {
    va_list ap;
    va_start(ap, tag);
    const int done = TIFFVGetField(tif, tag, ap);
    va_end(ap);
    return done;
}
extern "C" int TIFFGetFieldDefaulted(TIFF *tif, uint32_t tag, ...) {
    va_list ap;
    va_start(ap, tag);
    const int done = TIFFVGetFieldDefaulted(tif, tag, ap);
    va_end(ap);
    return done;
}

VELKO_LAZY_ENTRY(jpeg_library(), struct jpeg_error_mgr *, jpeg_std_error, (struct jpeg_error_mgr *err), (err))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_CreateCompress, (j_compress_ptr cinfo, int version, size_t structsize), (cinfo, version, structsize))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_CreateDecompress, (j_decompress_ptr cinfo, int version, size_t structsize), (cinfo, version, structsize))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_destroy_compress, (j_compress_ptr cinfo), (cinfo))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_destroy_decompress, (j_decompress_ptr cinfo), (cinfo))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_stdio_dest, (j_compress_ptr cinfo, FILE *outfile), (cinfo, outfile))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_mem_src, (j_decompress_ptr cinfo, const unsigned char *inbuffer, unsigned long insize), (cinfo, inbuffer, insize))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_set_defaults, (j_compress_ptr cinfo), (cinfo))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_set_quality, (j_compress_ptr cinfo, int quality, boolean force_baseline), (cinfo, quality, force_baseline))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_start_compress, (j_compress_ptr cinfo, boolean write_all_tables), (cinfo, write_all_tables))
VELKO_LAZY_ENTRY(jpeg_library(), JDIMENSION, jpeg_write_scanlines, (j_compress_ptr cinfo, JSAMPARRAY scanlines, JDIMENSION num_lines), (cinfo, scanlines, num_lines))
VELKO_LAZY_ENTRY(jpeg_library(), void, jpeg_finish_compress, (j_compress_ptr cinfo), (cinfo))
VELKO_LAZY_ENTRY(jpeg_library(), int, jpeg_read_header, (j_decompress_ptr cinfo, boolean require_image), (cinfo, require_image))
VELKO_LAZY_ENTRY(jpeg_library(), boolean, jpeg_start_decompress, (j_decompress_ptr cinfo), (cinfo))
VELKO_LAZY_ENTRY(jpeg_library(), JDIMENSION, jpeg_read_scanlines, (j_decompress_ptr cinfo, JSAMPARRAY scanlines, JDIMENSION max_lines), (cinfo, scanlines, max_lines))
VELKO_LAZY_ENTRY(jpeg_library(), boolean, jpeg_finish_decompress, (j_decompress_ptr cinfo), (cinfo))

VELKO_LAZY_ENTRY(gif_library(), GifFileType *, DGifOpen, (void *userPtr, InputFunc readFunc, int *Error), (userPtr, readFunc, Error))
VELKO_LAZY_ENTRY(gif_library(), int, DGifCloseFile, (GifFileType *GifFile, int *ErrorCode), (GifFile, ErrorCode))
VELKO_LAZY_ENTRY(gif_library(), int, DGifGetRecordType, (GifFileType *GifFile, GifRecordType *GifType), (GifFile, GifType))
VELKO_LAZY_ENTRY(gif_library(), int, DGifGetImageDesc, (GifFileType *GifFile), (GifFile))
VELKO_LAZY_ENTRY(gif_library(), int, DGifGetLine, (GifFileType *GifFile, GifPixelType *GifLine, int GifLineLen), (GifFile, GifLine, GifLineLen))
VELKO_LAZY_ENTRY(gif_library(), int, DGifGetExtension, (GifFileType *GifFile, int *GifExtCode, GifByteType **GifExtension), (GifFile, GifExtCode, GifExtension))
VELKO_LAZY_ENTRY(gif_library(), int, DGifGetExtensionNext, (GifFileType *GifFile, GifByteType **GifExtension), (GifFile, GifExtension))
VELKO_LAZY_ENTRY(gif_library(), const char *, GifErrorString, (int ErrorCode), (ErrorCode))
