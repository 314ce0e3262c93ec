// Scan lines through the pixel centres against the polygon's edges.
#include "images/image_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "images/colour_maps.h"
#include "images/image_geometry.h"

namespace {

// The leftmost pixel of a byte is its high bit: x 10 is mask 0x20 of byte 1.
bool get_bit(const ImageRecord *im, unsigned x, unsigned y) {
    return (im->data[size_t(y) * image_row_bytes(im) + x / 8] & (0x80 >> (x & 7))) != 0;
}
// There is no range test here; callers pass columns and rows already clipped to the image.
void set_bit(ImageRecord *im, unsigned x, unsigned y, bool on) {
    unsigned char &b = im->data[size_t(y) * image_row_bytes(im) + x / 8];
    const unsigned char m = static_cast<unsigned char>(0x80 >> (x & 7));
    b = on ? static_cast<unsigned char>(b | m) : static_cast<unsigned char>(b & ~m);
}

// The background as a pixel of the image: bit, map index or RGB bytes;
// add puts the colour into a map that lacks it.
struct Background {
    bool bit = false;
    unsigned char index = 0, rgb[3] = {0, 0, 0};
};
// The image is not const because its colour map may grow. A search result of 0 is an exact match
// and leaves the map alone; otherwise the nearest index is used unless add is set.
Background background_for(ImageRecord *image, bool add) {
    Background b;
    unsigned r, g, bl;
    image_background_rgb(&r, &g, &bl);
    b.rgb[0] = static_cast<unsigned char>(r >> 8), b.rgb[1] = static_cast<unsigned char>(g >> 8),
    b.rgb[2] = static_cast<unsigned char>(bl >> 8);
    if (image->kind == kImageMapped) {
        const long d = image_find_colour(image, r, g, bl, &b.index);
        if (d != 0 && add) image_add_colour(image, r, g, bl, &b.index);
    }
    return b;
}

void put_background(ImageRecord *im, unsigned x, unsigned y, const Background &b) {
    if (im->kind == kImageBitmap)
        set_bit(im, x, y, b.bit);
    else if (im->kind == kImageMapped)
        im->data[size_t(y) * image_row_bytes(im) + x] = b.index;
    else
        std::memcpy(im->data + size_t(y) * image_row_bytes(im) + size_t(x) * 3, b.rgb, 3);
}

// Mapped images need one byte a pixel, because the code below reads and writes an index as a
// single byte.
bool handled(const ImageRecord *im) {
    return im && im->data && (im->kind == kImageBitmap || im->kind == kImageTrueColour ||
                              (im->kind == kImageMapped && im->pixel_length == 1));
}

}  // namespace

// Finds where the row's centre line crosses the polygon's edges, sorts the crossings and takes the
// stretches between them in pairs. Fewer than three points or a scale not above 0 give no spans,
// so such a polygon has no inside for the callers.
std::vector<std::pair<int, int>> polygon_row_spans(const ImagePolygon &polygon, const double origin[2], double scale,
                                                   unsigned width, unsigned height, unsigned row) {
    std::vector<std::pair<int, int>> spans;
    const size_t n = polygon.size();
    if (n < 3 || scale <= 0) return spans;
    // Row 0 is the top one while world y runs upwards: with height 4, origin 0 and scale 1, row 0
    // lies at 3.5 and row 3 at 0.5.
    const double y = origin[1] + (double(height) - row - 0.5) * scale;
    std::vector<double> xs;
    for (size_t k = 0; k < n; ++k) {
        const auto &a = polygon[k], &b = polygon[(k + 1) % n];
        // Half-open in y: a vertex on the line counts for one of its edges.
        if ((a[1] <= y) == (b[1] <= y)) continue;
        xs.push_back(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]));
    }
    std::sort(xs.begin(), xs.end());
    // The closed outline crosses a line an even number of times, so the crossings pair up. With
    // origin 0 and scale 1, crossings at 1.2 and 3.5 give columns 1 to 3, whose centres are 1.5,
    // 2.5 and 3.5. A pair that holds no centre adds no span.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Columns whose centres lie between the two crossings.
        const int c0 = std::max(0, int(std::ceil((xs[k] - origin[0]) / scale - 0.5)));
        const int c1 = std::min(int(width) - 1, int(std::floor((xs[k + 1] - origin[0]) / scale - 0.5)));
        if (c0 <= c1) spans.push_back({c0, c1});
    }
    return spans;
}

// Goes over the rows twice: once to find the bounding rectangle of the inside pixels, once to copy
// them into a new record already filled with background. The source is not changed, and corner is
// written only on success.
ImageRecord *image_cut_polygon(const ImageRecord *image, const ImagePolygon &polygon, const double origin[2],
                               double scale, double corner[2]) {
    if (!handled(image)) return nullptr;
    // The bounds start inside out so that the first span sets them all; c1 still at -1 afterwards
    // means that no pixel centre lies inside.
    int c0 = int(image->width), c1 = -1, r0 = int(image->height), r1 = -1;
    for (unsigned r = 0; r < image->height; ++r)
        for (const auto &s : polygon_row_spans(polygon, origin, scale, image->width, image->height, r)) {
            c0 = std::min(c0, s.first), c1 = std::max(c1, s.second);
            r0 = std::min(r0, int(r)), r1 = std::max(r1, int(r));
        }
    if (c1 < 0) return nullptr;
    const unsigned w = unsigned(c1 - c0 + 1), h = unsigned(r1 - r0 + 1);
    ImageRecord *out = image->kind == kImageBitmap   ? image_create_bitmap(w, h)
                       : image->kind == kImageMapped ? image_create_like(image, w, h, 1)
                                                     : image_create_truecolour(w, h);
    if (!out) return nullptr;
    // Asked of the new record, so a missing background colour is added to its map and not to the
    // source's.
    const Background bg = background_for(out, true);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) put_background(out, x, y, bg);
    const size_t n = size_t(image->pixel_length);
    for (unsigned r = unsigned(r0); r <= unsigned(r1); ++r)
        for (const auto &s : polygon_row_spans(polygon, origin, scale, image->width, image->height, r))
            for (int c = s.first; c <= s.second; ++c) {
                const unsigned x = unsigned(c - c0), y = r - unsigned(r0);
                // Mapped pixels are copied as plain index bytes, so both records must give an
                // index the same colour.
                if (image->kind == kImageBitmap)
                    set_bit(out, x, y, get_bit(image, unsigned(c), r));
                else
                    std::memcpy(out->data + size_t(y) * image_row_bytes(out) + x * n,
                                image->data + size_t(r) * image_row_bytes(image) + size_t(c) * n, n);
            }
    corner[0] = origin[0] + c0 * scale;
    // r1 is the lowest row kept. With height 4 and r1 2, one row is left off below and the corner
    // rises by one scale unit.
    corner[1] = origin[1] + (double(image->height) - 1 - r1) * scale;
    return out;
}

// Gives 1 even when the polygon misses the image, and the background colour may have been added to
// the map by then.
int image_fill_polygon(ImageRecord *image, const ImagePolygon &polygon, const double origin[2], double scale) {
    if (!handled(image)) return 0;
    const Background bg = background_for(image, true);
    for (unsigned r = 0; r < image->height; ++r)
        for (const auto &s : polygon_row_spans(polygon, origin, scale, image->width, image->height, r))
            for (int c = s.first; c <= s.second; ++c) put_background(image, unsigned(c), r, bg);
    return 1;
}

// Walks the source pixels inside the polygon, takes each centre to world coordinates, adds the
// shift and finds the destination pixel there. When destination pixels are larger, several source
// pixels can meet in one and the last one copied stays.
int image_paste_polygon(const ImageRecord *source, const double so[2], double sk, ImageRecord *destination,
                        const double dor[2], double dk, const ImagePolygon &polygon, const double shift[2]) {
    if (!handled(source) || !handled(destination) || source->kind != destination->kind || sk <= 0 || dk <= 0)
        return 0;
    unsigned char to[256];
    const int used_before = destination->used;
    // Translates source indices to destination indices once per colour instead of once per pixel.
    // A colour added for one entry is already in the map when the next entry is searched, so a
    // repeated source colour can find it.
    if (source->kind == kImageMapped) {
        for (int k = 0; k < 256 && k < source->used; ++k) {
            unsigned char index = 0;
            const long d = image_find_colour(destination, source->red[k], source->green[k], source->blue[k], &index);
            if (d > 3933 && destination->used < 256) image_add_colour(destination, source->red[k], source->green[k],
                                                                     source->blue[k], &index);
            to[k] = index;
        }
    }
    int copied = 0;
    for (unsigned r = 0; r < source->height; ++r)
        for (const auto &s : polygon_row_spans(polygon, so, sk, source->width, source->height, r))
            for (int c = s.first; c <= s.second; ++c) {
                const double wx = so[0] + (c + 0.5) * sk + shift[0];
                const double wy = so[1] + (double(source->height) - r - 0.5) * sk + shift[1];
                // floor rather than a plain cast keeps points just outside from slipping in: half
                // a pixel left of the edge gives -1, which is skipped, where a cast would give 0.
                const long dx = long(std::floor((wx - dor[0]) / dk));
                // Turns the height above the origin into a row counted from the top: in 10 rows,
                // the lowest is row 9.
                const long dy = long(destination->height) - 1 - long(std::floor((wy - dor[1]) / dk));
                if (dx < 0 || dy < 0 || dx >= long(destination->width) || dy >= long(destination->height)) continue;
                if (source->kind == kImageBitmap) {
                    set_bit(destination, unsigned(dx), unsigned(dy), get_bit(source, unsigned(c), r));
                } else if (source->kind == kImageMapped) {
                    // The table is filled only for indices below the source's used count, so a
                    // larger pixel value gets index 0 instead of an unset entry.
                    const unsigned char v = source->data[size_t(r) * image_row_bytes(source) + size_t(c)];
                    destination->data[size_t(dy) * image_row_bytes(destination) + size_t(dx)] =
                        v < source->used ? to[v] : 0;
                } else {
                    std::memcpy(destination->data + size_t(dy) * image_row_bytes(destination) + size_t(dx) * 3,
                                source->data + size_t(r) * image_row_bytes(source) + size_t(c) * 3, 3);
                }
                // Counts only pixels that landed inside the destination, so a paste shifted wholly
                // outside gives 0.
                ++copied;
            }
    // Colours added for a paste that copied nothing are taken back: the
    // refused paste leaves the target's map as it was.
    if (!copied && destination->kind == kImageMapped) destination->used = used_before;
    // Overwritten pixels may have been the last of their colour, so the map is compressed again,
    // but only once pixels have really changed.
    if (copied && destination->kind == kImageMapped) {
        destination->compressed = 0;
        image_compress_colourmap(destination, 0);
    }
    return copied ? 1 : 0;
}
