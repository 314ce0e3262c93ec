// The image files by type: the one place that turns a file-type code into
// the reader or writer of the library, for the callers that show and save
// images (the picture statements, the raster items).
#pragma once

#include "images/image_record.h"

// File types of the image library.
enum ImageFileType : int {
    kImageFileRaster = 1,
    kImageFileTiff = 2,
    kImageFileGif = 3,
    kImageFileTarga = 4,
    kImageFileJpeg = 5,
    kImageFileBmp = 6,  // written only
};

// The record of the file read as the type, whatever its name (null after
// the reader's line, or for a type that is not read).
ImageRecord *image_read_file_type(int type, const char *name);
// Writes the record as the type: true when done (a failure has printed its
// line and left an old file as it was).
bool image_write_file_type(int type, const char *name, const ImageRecord *image);
