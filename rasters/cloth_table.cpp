// The cloth table, its records and the drawing of a viewport's cloths.
#include "rasters/cloth_table.h"

#include <algorithm>
#include <cstdio>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/messages/output.h"
#include "rasters/raster_display.h"

// Keeps raster images in one table of fixed slots and paints them into viewports. Creating a cloth
// reads its image and hands it to the record in a slot, which owns it until deletion. Drawing
// walks the slots in number order, so a higher number is painted after a lower one, and works out
// each image's place on the page from its model position and scale. Inquiries read the same
// records. An empty slot is a null pointer, so code that walks the table tests for null first.
ClothTable &cloth_table() {
    static ClothTable t;
    return t;
}

ClothRecord *cloth_at(int n) { return n >= 1 && n <= kClothSlots ? cloth_table().slots[n - 1] : nullptr; }

int cloth_viewport(int viewport) { return std::min(std::max(viewport, 1), kClothViewports); }

int cloth_create(int viewport, const std::string &name, const std::string &host_path, int kind, int file_type,
                 const double position[3], double scale, int pen, int mode, int *number) {
    ClothTable &t = cloth_table();
    int slot = -1;
    // Slot and number are settled before the file is read, so a refused number costs no reading.
    // With cloths 1 and 2 present, -1 finds slot 2 and the caller gets number 3.
    if (*number == -1) {
        for (int k = 0; k < kClothSlots && slot < 0; ++k)
            if (!t.slots[k]) slot = k;
        if (slot < 0) return -1;
    } else {
        if (*number < 1 || *number > kClothSlots) return -1;
        if (t.slots[*number - 1]) {
            vel_printf("\n The cloths number %d is already created\n", *number);
            return -1;
        }
        slot = *number - 1;
    }
    const int reader = file_type == 1 ? 1 : file_type == 2 ? 2 : file_type == 5 ? 5 : 3;
    int tiff[3] = {0, 0, 0};
    // The record is made after the image has loaded, so a failed read leaves table and number
    // unchanged.
    ImageRecord *image = raster_load_for_display(reader, host_path.c_str(), tiff);
    if (!image) return -1;
    ClothRecord *c = new ClothRecord;
    c->kind = kind;
    c->file_type = file_type;
    c->pen = pen;
    c->mode = mode;
    c->name = name;
    c->image = image;
    c->scale = scale;
    std::copy(tiff, tiff + 3, c->tiff);
    std::copy(position, position + 3, c->position);
    // A new cloth is shown in this one viewport; the other flags stay 0 until cloth_show sets
    // them.
    c->shown[cloth_viewport(viewport) - 1] = 1;
    t.slots[slot] = c;
    *number = slot + 1;
    return 0;
}

namespace {

void free_slot(int slot) {
    // A reference to the slot itself, so that the null assigned below clears the table entry and
    // not a local copy.
    ClothRecord *&c = cloth_table().slots[slot];
    if (!c) return;
    image_free(c->image);
    delete c;
    c = nullptr;
}

}  // namespace

void cloth_delete(int number) {
    if (number == -1) {
        for (int k = 0; k < kClothSlots; ++k) free_slot(k);
        // The palette entries are given back here alone, since deleting a single cloth may leave
        // others that use them.
        raster_display_state().palette_taken = 0;
        return;
    }
    if (number >= 1 && number <= kClothSlots) free_slot(number - 1);
}

void cloth_show(int viewport, int number, bool show) {
    for (int k = 0; k < kClothSlots; ++k) {
        ClothRecord *c = cloth_table().slots[k];
        if (!c || (number != -1 && number != k + 1)) continue;
        c->visible = show ? 1 : 0;
        // Viewport 0 or below leaves the viewport flags alone; above 10 it is clamped to 10.
        if (viewport > 0) c->shown[cloth_viewport(viewport) - 1] = show ? 1 : 0;
    }
}

int cloth_count() {
    // Searched from the top, so gaps count: with cloths 2 and 7 the result is 7.
    for (int k = kClothSlots; k >= 1; --k)
        if (cloth_at(k)) return k;
    return 0;
}

void cloth_draw_window(int viewport) {
    const PageRectangle &p = page_rectangle();
    const int page[4] = {p.x0, p.x1, p.y0, p.y1};
    cloth_draw_window_area(viewport, page);
}

void cloth_draw_window_area(int viewport, const int area[4]) {
    const int v = cloth_viewport(viewport);
    const PageRectangle &p = page_rectangle();
    // The area widened by 2 pixels at its right and top, kept on the page.
    const int clip[4] = {std::max(area[0], p.x0), std::min(area[1] + 2, p.x1), std::max(area[2], p.y0),
                         std::min(area[3] + 2, p.y1)};
    // An area wholly off the page gives crossed limits, and nothing is drawn.
    if (clip[0] > clip[1] || clip[2] > clip[3]) return;
    for (int k = 0; k < kClothSlots; ++k) {
        ClothRecord *c = cloth_table().slots[k];
        if (!c || !c->shown[v - 1] || !c->image) continue;
        raster_set_pen(c->pen);
        raster_set_mode(c->mode);
        if (c->kind == 2) {
            // A pinned cloth keeps to the lower-left corner of the drawing,
            // one image pixel a screen pixel, whatever the view.
            const ViewParameters &view = view_parameters();
            // The position is written back, so later inquiries report the corner of the view drawn
            // last.
            c->position[0] = view.xmin, c->position[1] = view.ymin, c->position[2] = 0;
            raster_blit_image(c->image, p.x0, p.y0 + double(c->image->height), 1.0, clip);
            continue;
        }
        // The image's corners on the page; its magnification the screen
        // pixels an image pixel spans.
        const double top_left[3] = {c->position[0], c->position[1] + c->image->height * c->scale, c->position[2]};
        // Position is the lower-left corner, so the top edge lies height times scale above it.
        const double top_right[3] = {c->position[0] + c->image->width * c->scale, top_left[1], c->position[2]};
        int lx = 0, ty = 0, rx = 0, ry = 0;
        world_to_pixel(top_left, &lx, &ty);
        world_to_pixel(top_right, &rx, &ry);
        // An image 200 pixels wide spanning columns 100 to 500 gives 2. When both corners fall on
        // one column the result is 0 and the cloth is skipped.
        const double m = double(rx - lx) / c->image->width;
        if (m <= 0) continue;
        // Row ty holds the image's top edge: its first row lies just below.
        raster_blit_image(c->image, lx, ty, m, clip);
        c->changed = 0;
    }
}

void cloth_reset() {
    cloth_delete(-1);
    // Deleting leaves current alone, so it is reset separately.
    cloth_table().current = -1;
}

int cloth_placement(int n, double origin[2], double size[2], int *plane_kind) {
    const ClothRecord *c = cloth_at(n);
    if (!c || !c->image) return 0;
    origin[0] = c->position[0], origin[1] = c->position[1];
    // A 200 by 100 image at scale 0.5 measures 100 by 50 model units.
    size[0] = c->image->width * c->scale, size[1] = c->image->height * c->scale;
    *plane_kind = 1;
    return 1;
}

bool cloth_get_numbers(int n, double v[23]) {
    const ClothRecord *c = cloth_at(n);
    if (!c) return false;
    const double head[13] = {double(c->pen),    double(c->mode),     c->scale,     c->stretch[0], c->stretch[1],
                             c->rectified[0],   c->rectified[1],     c->turned,    c->squared,    double(c->visible),
                             double(c->tiff[0]), double(c->tiff[1]), double(c->tiff[2])};
    std::copy(head, head + 13, v);
    // The flags follow the 13 leading values, filling v[13] to v[22].
    for (int k = 0; k < kClothViewports; ++k) v[13 + k] = c->shown[k];
    return true;
}

bool cloth_get_points(int n, double corners[2][3]) {
    const ClothRecord *c = cloth_at(n);
    if (!c || !c->image) return false;
    // Both corners start at the lower-left one; the second then gains the size in x and y and
    // keeps the same z.
    for (int k = 0; k < 3; ++k) corners[0][k] = corners[1][k] = c->position[k];
    corners[1][0] += c->image->width * c->scale;
    corners[1][1] += c->image->height * c->scale;
    return true;
}

bool cloth_get_texts(int n, std::string *name, std::string *kind) {
    const ClothRecord *c = cloth_at(n);
    if (!c) {
        name->clear();
        kind->clear();
        return false;
    }
    *name = c->name;
    *kind = c->file_type == 1 ? "raster" : c->file_type == 2 ? "tiff" : "gif";
    return true;
}
