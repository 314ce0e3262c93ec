#include "plotutil/image_plots/raster_setup.h"

#include <cmath>
#include <cstdint>

#include "images/colour_maps.h"
#include "images/gif_file.h"
#include "images/image_geometry.h"
#include "images/image_record.h"
#include "images/image_rectangles.h"
#include "images/raster_file.h"
#include "images/tiff_file.h"
#include "kernel/file_layer/file_names.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/rt_numeric.h"
#include "plotutil/settings/colour_table.h"

namespace {

int percent(unsigned short component) {
    const double v = component / 655.35;
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// The image's palette into colour entries 1.., entry 0 black; only
// undefined entries unless every one is to be copied.
void palette_to_colours(const ImageRecord *image, bool all) {
    ColourEntry *c = colour_tables().colours;
    for (int k = 0; k < 3; ++k) c[0].rgb[k] = 0;
    if (!image->red) return;
    for (int i = 1; i <= image->used && i < kColourEntries; ++i) {
        if (!all && c[i].rgb[0] >= 0) continue;
        c[i].rgb[0] = percent(image->red[i - 1]);
        c[i].rgb[1] = percent(image->green[i - 1]);
        c[i].rgb[2] = percent(image->blue[i - 1]);
    }
}

void set_box(float x, float y) {
    NominatedFiles &nf = nominated_files();
    nf.box[0] = nf.box[1] = 0;
    nf.box[2] = x;
    nf.box[3] = y;
    nf.max_object[0] = x;
    nf.max_object[1] = y;
}

void recompute_size(float *x, float *y, int *status) {
    const int family = plot_settings().driver_family;
    float xs = 0, ys = 0;
    if (family == kFamilyHpgl2) {
        raster_size_hpgl2(x, y, &xs, &ys, status);
    } else if (family == kFamilyDaro) {
        int turn = 0;
        const PlotSettings &ps = plot_settings();
        raster_size_daro(&ps.pixel_size[0], &ps.pixel_size[1], x, y, &xs, &turn, status);
    }
}

// The slot of the nominations that holds this image.
ImageRecord **slot_of(ImageRecord *image) {
    for (ImageRecord *&slot : raster_state().images)
        if (slot == image && image) return &slot;
    return nullptr;
}

// A new current image in place of the old one (freed).
void replace(ImageRecord **image, ImageRecord *next) {
    ImageRecord *const old = *image;
    if (ImageRecord **slot = slot_of(old)) *slot = next;
    *image = next;
    raster_state().image = next;
    image_free(old);
}

}  // namespace

RasterState &raster_state() {
    static RasterState state;
    return state;
}

void raster_state_reset() {
    RasterState &r = raster_state();
    bool freed_current = false;
    for (ImageRecord *&image : r.images) {
        if (image == r.image) freed_current = true;
        image_free(image);
        image = nullptr;
    }
    if (!freed_current) image_free(r.image);
    r = RasterState();
}

void raster_image_free(ImageRecord **image) {
    if (!image || !*image) return;
    ImageRecord *const doomed = *image;  // the handle may be the current-image slot itself
    if (ImageRecord **slot = slot_of(doomed)) *slot = nullptr;
    if (raster_state().image == doomed) raster_state().image = nullptr;
    *image = nullptr;
    image_free(doomed);
}

void raster_nominate(const std::string &name, char kind) {
    RasterState &r = raster_state();
    NominatedFiles &nf = nominated_files();
    if ((kind == 'G' && r.count >= 1) || r.count >= kMaxRasterFiles || nf.count >= kMaxNominatedFiles) {
        plot_print(" Too many files nominated. \n");
        return;
    }
    if (kind == 'G') colour_table_undefine();
    const std::string host = velko::layer_search_path(name);
    ImageRecord *image = nullptr;
    int dpi = 0;
    if (kind == 'G') {
        image = gif_probe(host.c_str(), nullptr, 0);
    } else if (kind == 'T') {
        int xr = 0, yr = 0, unit = 0;
        image = tif_load(host.c_str(), nullptr, 0, &xr, &yr, &unit);
        dpi = xr;
    } else {
        image = ras_load(host.c_str(), nullptr, 0);
    }
    if (!image) return;  // the image library has said why
    if (image->kind == kImageTrueColour) {
        image_reduce(&image, 256, 0);
    } else {
        image_compress_colourmap(image, 0);
    }
    nf.names[nf.count++] = name + ",";
    r.images[r.count++] = image;
    r.image = image;
    r.width = int(image->width);
    r.height = int(image->height);
    if (kind == 'T') {
        if (dpi > 0) plot_settings().raster_dpi = float(dpi);
        r.row_bytes = (r.width + 7) / 8;
    }
    palette_to_colours(image, false);
    r.is_gif = kind == 'G';
    r.is_tiff = kind == 'T';
    r.is_ras = kind == 'R';
    float x = 0, y = 0;
    int status = 0;
    recompute_size(&x, &y, &status);
    if (kind != 'T' && status == 0 &&
        (plot_settings().driver_family == kFamilyHpgl2 || plot_settings().driver_family == kFamilyDaro))
        set_box(x, y);
}

bool raster_size_computable(int *status) {
    const RasterState &r = raster_state();
    if (!(plot_settings().raster_dpi > 0)) {
        *status = -1;
        plot_print("\n WARNING: The raster resolution must be set \n");
        return false;
    }
    if (r.height < 0 || r.width < 0) {
        *status = -1;
        plot_print("\n WARNING: Cannot compute the size of the raster file \n");
        return false;
    }
    return true;
}

void raster_size_hpgl2(float *x_size, float *y_size, float *x_scale, float *y_scale, int *status) {
    RasterState &r = raster_state();
    const PlotSettings &ps = plot_settings();
    *status = 0;
    const float p1 = ps.paper_size[0] - 0.25f, p2 = ps.paper_size[1] - 0.25f;
    if (!raster_size_computable(status)) return;
    const float w = float(r.width) * 2.54f / ps.raster_dpi, h = float(r.height) * 2.54f / ps.raster_dpi;
    if (ps.scale_numerator > 0 && ps.scale_denominator > 0) {
        const float t = float(ps.scale_numerator) / float(ps.scale_denominator);
        *x_size = h * t;
        *y_size = w * t;
        *x_scale = *y_size / w;
        *y_scale = *x_size / h;
    } else if (p1 > 0 && p2 > 0) {
        *x_scale = p1 / w;
        *y_scale = p2 / h;
        const float t = *x_scale < *y_scale ? *x_scale : *y_scale;
        *x_size = h * t;
        *y_size = w * t;
        if (*y_size < *x_size && p2 < p1) {
            int turned = 0;
            raster_rotate(&r.image, -90, &turned);
            const float keep = *x_size;
            *x_size = *y_size;
            *y_size = keep;
        }
    } else {
        plot_print("\n WARNING: Neither a SCALE nor a paper SIZE has been set.\n");
        *status = -1;
        *x_size = h;
        *y_size = w;
    }
    set_box(*x_size, *y_size);
}

void raster_rotate(ImageRecord **image, float angle, int *status) {
    ImageRecord *turned = *image ? image_quarter_turn(*image, f_nint(angle)) : nullptr;
    if (!turned) {
        plot_print("\n Error rotating the image\n");
        *status = -1;
        return;
    }
    replace(image, turned);
    RasterState &r = raster_state();
    r.width = int(turned->width);
    r.height = int(turned->height);
    r.row_bytes = (r.width + 7) / 8;
    // The size of the turned image is worked out again; it fits as it is,
    // so no further turn follows.
    float x = 0, y = 0;
    int ignored = 0;
    recompute_size(&x, &y, &ignored);
    *status = 0;
}

void raster_zoom(ImageRecord **image, float x_factor, float y_factor, int recompute, int *status) {
    ImageRecord *zoomed = *image ? image_zoom(*image, x_factor, y_factor, 0, 0, (*image)->width, (*image)->height)
                                 : nullptr;
    if (!zoomed) {
        plot_print("\n Error in zooming the image\n");
        *status = -1;
        return;
    }
    replace(image, zoomed);
    palette_to_colours(zoomed, true);
    if (recompute) {
        float x = 0, y = 0;
        int ignored = 0;
        recompute_size(&x, &y, &ignored);
    }
    raster_state().width = int(zoomed->width);
    raster_state().height = int(zoomed->height);
    *status = 0;
}

void dev_raster_plot() {
    DriverRoutines &r = driver_routines(plot_settings().driver_family);
    const int family = plot_settings().driver_family;
    if (family != kFamilyDaro && family != kFamilyHpgl2) return;
    for (int i = 0; i < raster_state().count; ++i) {
        if (!r.raster_plot) {
            plot_print(" (E) The %s driver has no raster_plot routine yet \n", driver_family_name(family));
            return;
        }
        r.raster_plot();
    }
}

namespace {

void dither_current() {
    RasterState &r = raster_state();
    ImageRecord *dithered = r.image ? image_dither(r.image) : nullptr;
    if (!dithered) {
        plot_print("\n Error in dithering the image\n");
        return;
    }
    replace(&r.image, dithered);
    palette_to_colours(dithered, true);
    r.width = int(dithered->width);
    r.height = int(dithered->height);
}

void brighten_current(int percentage) {
    RasterState &r = raster_state();
    if (!r.image) return;
    image_brighten(r.image, unsigned(percentage < 0 ? 0 : percentage), 0);
    palette_to_colours(r.image, true);
}

void zoom_current(float x, float y, int recompute) {
    int status = 0;
    raster_zoom(&raster_state().image, x, y, recompute, &status);
}

// Passes of the image library's 3x3 mean over the current image, which
// becomes its colour-mapped smoothed copy.
void smooth_current(int value) {
    RasterState &r = raster_state();
    ImageRecord *smoothed = r.image ? image_smooth(r.image, value, 0) : nullptr;
    if (!smoothed) {
        plot_print("\n Error in smoothing the image\n");
        return;
    }
    replace(&r.image, smoothed);
    palette_to_colours(smoothed, true);
    r.width = int(smoothed->width);
    r.height = int(smoothed->height);
}

}  // namespace

void raster_setup_install() {
    PlotSystemHooks &hooks = plot_system_hooks();
    hooks.raster_count = [] { return raster_state().count; };
    hooks.raster_zoom = zoom_current;
    hooks.raster_dither = dither_current;
    hooks.raster_brighten = brighten_current;
    hooks.raster_smooth = smooth_current;
}
