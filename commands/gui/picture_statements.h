// The statements that write or show pictures of the graphics window:
// CAMEO (a small picture of the model written as a bitmap file, or drawn
// by a nested view statement while it is open), PICTURE (a raster picture
// file of the window), REFRESH and DISPLAY (a raster picture file shown in
// the window). The statements build the file names and hand them to the
// picture-file services of the file commands through PictureFileHooks.
#pragma once

#include <string>

// PictureFileHooks: the picture-file services. Names are full names ended
// by a comma that length counts. Empty: an "(E) " line naming the statement
// and IF-error 3.
struct PictureFileHooks {
    // mode 1 the size of the block, 2 draw (or open, placement 1), 3 close.
    void (*cameo_worker)(int mode, const struct CameoParams *block, const char *file, int length) = nullptr;
    // mode 0 whole window, 1 a rectangle the user marks, 2 the rectangle p1, p2.
    void (*raster_file_picture)(const char *file, int length, int mode, const double p1[3],
                                const double p2[3]) = nullptr;
    // refresh 1 for REFRESH, 0 for DISPLAY; at the point when given.
    void (*raster_file_display)(const char *file, int length, int refresh, int point_given,
                                const double point[3]) = nullptr;
};
PictureFileHooks &picture_file_hooks();

struct CameoParams {
    int width = 0, height = 0;  // 8..64
    int proportional = 0;       // "v"
    std::string name;           // the cameo file is name + ".bmp"
    int index = 0;              // 1..100, -1 for "a"
    std::string name2;
    int index2 = 0;
    double point[3] = {0, 0, 0};
    int placement = 0;          // 0 none, 1 open for a nested statement, 2 "viewport", 3 at point
    int open = 0;
};

// The CAMEO word: the block cleared.
void gst_cameo_reset(void);
// Name (kind 0) or second name (kind 1); the index 1..100 (range message
// otherwise, field unchanged) or -1 for "a".
void gst_cameo_set_name(int kind, const std::string &name);
void gst_cameo_set_index(int kind, int index);
void gst_cameo_set_all(void);
// "w=", "h=" 8..64 (range message otherwise); "v".
void gst_cameo_set_width(int width);
void gst_cameo_set_height(int height);
void gst_cameo_set_proportional(void);
void gst_cameo_set_point(const double point[3]);
void gst_cameo_set_viewport(void);
// Writes the cameo (kind 0) or opens it for a nested statement (kind 1);
// nothing while one is open.
void gst_cameo_draw(int kind);
// Closes an open cameo.
void gst_cameo_close(void);
// The cameo size from the block.
void gst_cameo_size(void);

// PICTURE: mode 0 whole window, 1 interactive, 2 the rectangle p1, p2.
void gst_picture(int mode, const std::string &name, const double p1[3], const double p2[3]);
// REFRESH (refresh 1) and DISPLAY (0) of a raster picture file.
void gst_raster_display(int refresh, int point_given, const std::string &name, const double point[3]);
