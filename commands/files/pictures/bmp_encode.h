// BMP files written from a picture: an uncompressed 8-bit bitmap with a
// 256-colour table, rows from the bottom padded to 4 bytes, the numbers
// little-endian. The window layer's reader shows them again.
#pragma once

#include <string>

#include "commands/files/pictures/picture_image.h"

// The file's bytes of an 8-bit picture.
std::string encode_bmp(const PictureImage &picture);
// The height of a BMP file from its header (its absolute value: a top-down
// file gives it negated); 0 when the bytes are no BMP header.
int bmp_header_height(const std::string &head);
