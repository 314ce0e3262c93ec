// The one read of a picture's pixel, shared by the file codecs' tests and
// the window path.
#include "commands/files/pictures/picture_image.h"

#include <cstddef>

uint32_t picture_pixel(const PictureImage &p, int x, int y) {
    const size_t at = size_t(y) * size_t(p.width) + size_t(x);
    if (p.bits == 24) {
        const uint8_t *c = &p.pixels[at * 3];
        return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
    }
    const uint8_t k = p.pixels[at];
    return uint32_t(p.red[k] >> 8) << 16 | uint32_t(p.green[k] >> 8) << 8 | uint32_t(p.blue[k] >> 8);
}
