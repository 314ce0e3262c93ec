// The raster image nominated with FILE (a RAS, TIF or GIF file read through
// the image library), its colours in the colour table, its plotted size for
// the HP-GL/2 and DARO families, the turns and resampling the size calls
// for, and the plot of it through the family's raster routine.
#pragma once
#include <string>

struct ImageRecord;

constexpr int kMaxRasterFiles = 10;

struct RasterState {
    int count = 0;                           // nominated raster files
    ImageRecord *image = nullptr;            // the current image
    ImageRecord *images[kMaxRasterFiles] = {};  // by nomination, owned
    int width = -1, height = -1;             // pixels of the current image
    int row_bytes = 0;
    int is_tiff = 0, is_gif = 0, is_ras = 0;
    bool keep_plot_open = false;  // no page end after a raster image
};

RasterState &raster_state();
// Every image freed, the state as at start-up.
void raster_state_reset();

// FILE's raster branch: 'G', 'T' or 'R' by the name's kind.
void raster_nominate(const std::string &name, char kind);

// Whether the plotted size of the current image can be worked out: the
// raster resolution is set and the image's size is known. Otherwise the
// warning is printed, *status becomes -1 and the answer is false.
bool raster_size_computable(int *status);
// The plotted size (cm) of the current image on an HP-GL/2 device; a
// negative status after a warning. May turn the image to fit the paper.
void raster_size_hpgl2(float *x_size, float *y_size, float *x_scale, float *y_scale, int *status);
// The DARO twin: pixel sizes in, extents, factor and turn request out.
void raster_size_daro(const float *pixel_x, const float *pixel_y, float *x_size, float *y_size, float *factor,
                      int *turn, int *status);

// Image operations on the current image (status 0 or -1).
void raster_rotate(ImageRecord **image, float angle, int *status);
void raster_zoom(ImageRecord **image, float x_factor, float y_factor, int recompute, int *status);
void raster_image_free(ImageRecord **image);

// The family's raster routine, once for each nominated raster file.
void dev_raster_plot();

// Fills the loop's raster hooks (the count of nominated images, ZOOM,
// DITHER, BRIGHTEN and SMOOTH on the current image).
void raster_setup_install();
