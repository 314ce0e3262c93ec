// Reading and writing image files by type.
#include "images/image_files.h"

#include "images/gif_file.h"
#include "images/jpeg_file.h"
#include "images/raster_file.h"
#include "images/targa_file.h"
#include "images/tiff_file.h"

// Only the type code picks the reader; the name is passed on and never looked at here. The
// resolution variables exist because the TIFF reader wants somewhere to put its values, and they
// are dropped on return. BMP has no case and so gives null.
ImageRecord *image_read_file_type(int type, const char *name) {
    int xres = 0, yres = 0, unit = 0;
    switch (type) {
    case kImageFileRaster: return ras_load(name, "", 0);
    case kImageFileTiff: return tif_load(name, "", 0, &xres, &yres, &unit);
    case kImageFileGif: return gif_probe(name, "", 0);
    case kImageFileTarga: return tga_load(name, "", 0);
    case kImageFileJpeg: return jpg_load(name, "", 0);
    default: return nullptr;
    }
}

// The writers report success differently, so each result is compared with its own value: 0 for
// raster and TIFF, 1 for JPEG and BMP. GIF and Targa fall to the default.
bool image_write_file_type(int type, const char *name, const ImageRecord *image) {
    switch (type) {
    case kImageFileRaster: return ras_write(name, image) == 0;
    case kImageFileTiff: return tif_write(name, image, kTiffLzw, 0, 0, 2) == 0;
    case kImageFileJpeg: return jpg_write_image(name, image, 10) == 1;
    case kImageFileBmp: return bmp_write_image(name, image) == 1;
    default: return false;
    }
}
