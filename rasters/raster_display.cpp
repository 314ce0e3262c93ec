// Images to the window through the one bitmap of the graphics windows.
#include "rasters/raster_display.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/files/pictures/window_pictures.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "images/colour_maps.h"
#include "images/gif_file.h"
#include "images/image_files.h"
#include "images/image_geometry.h"
#include "images/image_rectangles.h"
#include "images/jpeg_file.h"
#include "images/raster_file.h"
#include "images/targa_file.h"
#include "images/tiff_file.h"
#include "kernel/state/settings.h"

namespace {

// The window's lowest device row, where page row 0 falls; -1 without one.
int device_bottom() {
    // The four limits come back in the order xmin, ymin, ymax, xmax, so the third argument is the
    // one kept; a ymax of 0 or less counts as no window.
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return ymax > 0 ? ymax : -1;
}

}  // namespace

// One object lives from the first call on, so the pen, transfer code and tolerance set here hold
// for later blits until they are set again.
RasterDisplayState &raster_display_state() {
    static RasterDisplayState s;
    return s;
}

// The record belongs to the caller, who frees it with image_free. A reader number outside the
// range returns before tiff is touched.
ImageRecord *raster_load_for_display(int reader, const char *host_path, int tiff[3]) {
    if (reader < kImageFileRaster || reader > kImageFileJpeg) return nullptr;
    int resolution[3] = {0, 0, 0};
    // Each reader takes only names that end in its own extension, and runs
    // without its report.
    ImageRecord *image = nullptr;
    switch (reader) {
    case kImageFileRaster: image = ras_probe(host_path, "", 0); break;
    case kImageFileTiff: image = tif_probe(host_path, "", 0, &resolution[0], &resolution[1], &resolution[2]); break;
    case kImageFileGif: image = gif_probe(host_path, "", 0); break;
    case kImageFileTarga: image = tga_probe(host_path, "", 0); break;
    default: image = jpg_probe(host_path, "", 0); break;
    }
    // Copied before the null test, so tiff is written even when the read fails.
    if (tiff) std::copy(resolution, resolution + 3, tiff);
    if (!image) return nullptr;
    if (image->kind == kImageTrueColour && names_equal_normalised("VOZI_DIBTRUE", "OFF")) {
        // At least 8 colours are asked for, even when the palette has fewer free.
        const int free_colours = std::max(8, GIF2_free_palette_colours());
        // The pointer goes in by address because the reduction may put another record in its
        // place; after a failure whatever it holds is freed here.
        if (!image_reduce(&image, free_colours, 0)) {
            image_free(image);
            return nullptr;
        }
    }
    // The kind is read again at this point, so an image just reduced to a colour map is compressed
    // too.
    if (image->kind == kImageMapped) image_compress_colourmap(image, 0);
    return image;
}

void raster_set_pen(int pen) { raster_display_state().pen = pen; }

int raster_transfer_of_mode(int mode) {
    // Indexed by the mode itself, so entry 0 only fills the place below mode 1; mode 7, for
    // example, gives 6.
    static const int codes[11] = {11, 11, 13, 14, 10, 3, 12, 6, 4, 9, 5};
    return mode >= 0 && mode <= 10 ? codes[mode] : 11;
}

void raster_set_mode(int mode) { raster_display_state().transfer = raster_transfer_of_mode(mode); }

void raster_set_colour_tolerance(double percent) {
    // The cast drops the fraction after the half is added: 20 percent gives 51.5, stored as 51.
    raster_display_state().tolerance = int(percent * 2.55 + 0.5);
}

int nearest_int(double x) {
    // The limits come before the cast, since converting a double outside the int range is
    // undefined.
    if (x < -2147483647.0) return -2147483647;
    if (x > 2147483647.0) return 2147483647;
    return int(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

bool raster_blit_image(const ImageRecord *image, double left, double top, double m, const int page[4]) {
    const int ymax = device_bottom();
    if (ymax < 0 || !image || !image->data || m <= 0) return false;
    const double right = left + image->width * m, bottom = top - image->height * m;
    // Page limits are inclusive pixels, so 1 is added to turn the upper ones into edges. With a 10
    // x 10 image, m 2, left -5, top 19 and page 0..99 both ways, x runs 0..15 and y 0..19.
    const double x0 = std::max(left, double(page[0])), x1 = std::min(right, double(page[1]) + 1);
    const double y1 = std::min(top, double(page[3]) + 1), y0 = std::max(bottom, double(page[2]));
    if (x1 <= x0 || y1 <= y0) return false;
    // The image pixels under the visible part, then at screen size.
    const int c0 = int((x0 - left) / m), r0 = int((top - y1) / m);
    // The start was rounded down and the end is rounded up, so image pixels cut by the page edge
    // are included. In the example c0 is 2 and cw is 8; the min keeps rounding from passing the
    // image's last column.
    const int cw = std::min(int(image->width) - c0, int(std::ceil((x1 - left) / m)) - c0);
    const int rh = std::min(int(image->height) - r0, int(std::ceil((top - y0) / m)) - r0);
    if (cw <= 0 || rh <= 0) return false;
    // Clipping first means that only the visible pixels are magnified, and the caller's image
    // stays as it was.
    ImageRecord *part = IMAGE_clip(image, c0, r0, cw, rh);
    if (!part) return false;
    if (std::fabs(m - 1) >= 1e-5) {
        ImageRecord *zoomed = image_zoom(part, m, m, 0, 0, part->width, part->height);
        image_free(part);
        if (!zoomed) return false;
        part = zoomed;
    }
    // Pixels 0 of a one-bit image in pen 0's colour, set ones in the pen's.
    const int pens[2] = {0, raster_display_state().pen};
    // y1 is the edge above the top row, hence y1 - 1. The size passed is that of the visible part,
    // 15 x 19 in the example, although the zoomed part is 16 x 20 because it holds whole image
    // pixels.
    const bool made = show_window_picture_with(part, nearest_int(x0), nearest_int(y1 - 1),
                                               raster_display_state().transfer, pens, nearest_int(x1 - x0),
                                               nearest_int(y1 - y0));
    image_free(part);
    return made;
}

ImageRecord *mras_get(int left, int bottom, int width, int height, bool from_buffer) {
    // The grab wants the top row: bottom 10 and height 5 give row 14.
    if (from_buffer) return grab_buffer_picture(left, bottom + height - 1, width, height);
    return grab_window_picture(left, bottom + height - 1, width, height);
}
