// Cloths: raster images laid under the drawing of viewports, in a table of
// 16 (numbers 1..16), each placed at a model position with a scale (model
// units an image pixel) and shown in some of the ten viewports; drawn with
// every refresh of a viewport, below the items.
#pragma once

#include <string>

#include "images/image_record.h"

constexpr int kClothSlots = 16;
constexpr int kClothViewports = 10;

struct ClothRecord {
    int kind = 3;            // 3 placed; 2 pinned (kept at the drawing's lower-left corner)
    int file_type = 1;       // 1 raster, 2 TIFF, 3 GIF, 5 JPEG
    int pen = 1;             // colour of the set pixels of a one-bit image
    int mode = 1;            // raster operation 1..10
    int changed = 1;
    std::string name;        // the file name as given
    int mapping_word = 1;
    ImageRecord *image = nullptr;
    double scale = 1, stretch[2] = {1, 1}, rectified[2] = {1, 1};
    double turned = 0, squared = 0;
    double position[3] = {0, 0, 0};  // model position of the lower-left corner
    int visible = 1;
    int tiff[3] = {0, 0, 0};         // x and y resolution, unit
    int shown[kClothViewports] = {};
};

struct ClothTable {
    ClothRecord *slots[kClothSlots] = {};
    int current = -1;  // the cloth created last; -1 after a reset
};
ClothTable &cloth_table();

// The record of cloth number n (1..16), or null.
ClothRecord *cloth_at(int n);
// A viewport argument as the tables take it: 1..10 (0 and below: 1).
int cloth_viewport(int viewport);

// Creates a cloth from the image file (host path): number -1 takes the
// first free slot (given back in *number). 0 done; -1 with the slot taken
// ("The cloths number %d is already created"), no slot free, or the
// reader refused the file. No record remains on failure.
int cloth_create(int viewport, const std::string &name, const std::string &host_path, int kind, int file_type,
                 const double position[3], double scale, int pen, int mode, int *number);
// Cloth n, or every cloth for -1 (which also gives the palette entries of
// images back).
void cloth_delete(int number);
// Sets visible (and, for viewport > 0, the flag of that viewport) of cloth
// n or every cloth (-1).
void cloth_show(int viewport, int number, bool show);

// The highest cloth number in use (0 none).
int cloth_count();
// Draws the cloths shown in the viewport under its drawing: placed ones at
// their model position and scale, pinned ones (kind 2) at the lower-left
// corner of the drawing area, one image pixel a screen pixel, their
// position set to the window's lower-left corner.
void cloth_draw_window(int viewport);
// The same inside a pixel area (x0, x1, y0, y1, y upward) widened by 2
// pixels at x1 and y1: a redraw of part of the page paints nothing
// outside it.
void cloth_draw_window_area(int viewport, const int area[4]);
// Empties the table (the viewports are reset).
void cloth_reset();
// Origin and size in model units of cloth n (1..16); 0 for none.
int cloth_placement(int n, double origin[2], double size[2], int *plane_kind);

// The inquiries: 23 numbers (pen, mode, scale, stretch x, y, rectified
// x, y, turned, squared, visible, TIFF x, y, unit, ten viewport flags), the
// two corners, and the name with the kind text ("raster", "tiff", "gif").
bool cloth_get_numbers(int n, double values[23]);
bool cloth_get_points(int n, double corners[2][3]);
bool cloth_get_texts(int n, std::string *name, std::string *kind);
