// The nominated raster image on an HP-GL/2 device: bitmaps as 8-bit grey
// rows, colour-mapped images as red, green and blue rows, through the RTL
// writer; the plot is ended after the image unless it is to stay open.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "images/image_record.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/rtl_raster.h"
#include "plotutil/plot_messages.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/settings/colour_table.h"

namespace {

constexpr int kWidestRow = 13200;
constexpr int kMostRows = 65535;

void cut_size() {
    RasterState &r = raster_state();
    if (r.height > kMostRows) {
        plot_print("\n The height of the raster file is > of 65535 pixel\n");
        r.height = kMostRows;
    }
    if (r.width > kWidestRow) {
        plot_print("\n The width of the raster file is > of 13200 pixel\n");
        r.width = kWidestRow;
    }
}

bool interrupted() {
    int flag = 0;
    plot_interrupt_flag(&flag);
    return flag != 0;
}

// An undefined colour (-1) is black.
// (p x 255 + 50) / 100 is p x 2.55 + 0.5 truncated, without the binary
// fraction that makes 50 percent 127.
unsigned char component(int percent) { return percent < 0 ? 0 : (unsigned char)((percent * 255 + 50) / 100); }

}  // namespace

void hpb_raster_row(const ImageRecord *image, int y, int width, unsigned char *row) {
    // Rows are stepped by the image's own row length: an image cut to the
    // widest row keeps its rows whole.
    const unsigned char *pixels = image->data + size_t(y) * image_row_bytes(image);
    if (image->kind == kImageBitmap) {
        for (int x = 0; x < width; ++x) row[x] = (pixels[x / 8] & (0x80 >> (x & 7))) ? 255 : 0;
        return;
    }
    // Pixel value v is colour v + 1 of the table (entry 0 is the
    // background).
    const ColourEntry *colours = colour_tables().colours;
    for (int x = 0; x < width; ++x) {
        const long c = long(pixel_get(pixels + size_t(x) * size_t(image->pixel_length), image->pixel_length)) + 1;
        for (int k = 0; k < 3; ++k) row[3 * x + k] = c < kColourEntries ? component(colours[c].rgb[k]) : 0;
    }
}

int hpb_raster_plot() {
    RasterState &r = raster_state();
    cut_size();
    const ImageRecord *image = r.image;
    if (!image || (image->kind != kImageBitmap && image->kind != kImageMapped)) {
        plot_print("\n Image type not recognized \n");
        return -1;
    }
    float height = 0, width = 0, xs = 0, ys = 0;
    int status = 0;
    raster_size_hpgl2(&height, &width, &xs, &ys, &status);
    if (status < 0) return 0;
    cut_size();
    image = r.image;  // the size may have turned it
    const DeviceModel &dm = device_model();
    const bool bitmap = image->kind == kImageBitmap;
    const int w = r.width, h = r.height;
    // An image plotted pixel for pixel is sent unscaled: the centimetres
    // turned back into device dots in single precision would otherwise
    // fall a hair short and drop a row and a column.
    if (std::fabs(height / 2.54 * dm.device_dpi - h) < 0.5 && std::fabs(width / 2.54 * dm.device_dpi - w) < 0.5)
        height = width = 0;
    const int compression[4] = {0, 0, 1, 0};
    if (rtl_begin(0, 0, height, width, dm.device_dpi, h, w, bitmap ? 8 : 24, dm.hp_colour ? 1 : 0, 0, compression,
                  dm.hp_negmotion) != 0)
        return -1;
    unsigned char *row = static_cast<unsigned char *>(std::malloc(size_t(w) * (bitmap ? 1 : 3)));
    if (!row) {
        image_memory_exhausted();
        rtl_end();
        return -1;
    }
    for (int y = 0; y < h; ++y) {
        hpb_raster_row(image, y, w, row);
        rasrow(row);
        if (interrupted()) break;
    }
    rtl_end();
    if (!r.keep_plot_open) hpb_plot_to(0, 0, 999);
    std::free(row);
    return 0;
}
