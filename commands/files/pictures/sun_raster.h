// Raster files (".ras"): a header of eight 32-bit big-endian words (magic
// 0x59A66A95, width, height, depth, data length, type, map type, map
// length), the colour map (all reds, then greens, then blues), then the
// rows, each padded to an even number of bytes. Written as 8-bit standard
// files with a 256-colour map; read at depths 1, 8, 24 and 32, standard,
// run-length (escape byte 0x80) or RGB-ordered.
#pragma once

#include <string>

#include "commands/files/pictures/picture_image.h"

// The file's bytes of an 8-bit picture.
std::string encode_sun_raster(const PictureImage &picture);
// The picture of a raster file's bytes; false (picture untouched) when the
// bytes are not a raster file this reader knows or are damaged: a wrong
// magic, sizes out of range, a map or data cut short, an unknown type.
bool decode_sun_raster(const std::string &bytes, PictureImage *picture);
