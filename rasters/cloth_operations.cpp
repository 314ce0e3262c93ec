// Each cloth operation checks its cloth, replaces the image only once the
// new one exists, and redraws the screen after a change.
#include "rasters/cloth_operations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "images/colour_maps.h"
#include "images/image_files.h"
#include "images/image_geometry.h"
#include "images/image_polygons.h"
#include "images/image_rectangles.h"
#include "images/image_rectify.h"
#include "images/jpeg_file.h"
#include "images/tiff_file.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "rasters/cloth_brush.h"
#include "rasters/cloth_table.h"
#include "rasters/raster_display.h"
#include "rasters/render_area.h"

namespace {

// Prints the text and sets IF-error to 3. The flag is how the helpers below, which mostly return
// nothing, tell cloth_operation that they failed: it zeroes the flag before the work and tests it
// for 0 afterwards.
void failed(const std::string &text) {
    cmd_error(text.c_str());
    kernel_flags().if_error = 3;
}

// The result counts from 1, since checked_cloth and fit_view look up shown[viewport - 1]. With
// viewports off, the whole screen counts as viewport 1.
int current_viewport_number() {
    if (display_state().viewports_on) return cloth_viewport(drawing_viewport());
    return 1;
}

void redraw() {
    redraw_screen(1);
}

// Finds the image type by comparing extension words, each taken by get_extension_word from a
// sample name such as x.TIF. A name with the same word as x.TIF gives 2, and one that matches no
// entry gives 0, which create_or_switch reports as an error.
int extension_type(const std::string &name) {
    const int word = get_extension_word(name.c_str(), nullptr);
    const struct {
        const char *ext;
        int type;
    } kinds[] = {{"x.RAS", 1}, {"x.TIF", 2}, {"x.GIF", 3}, {"x.JPG", 5}};
    for (const auto &k : kinds)
        if (word == get_extension_word(k.ext, nullptr)) return k.type;
    return 0;
}

// The cloth an operation works on, checked: null (with the message and
// IF-error where one is due) when it cannot be worked on.
ClothRecord *checked_cloth(const ClothParams &o, int viewport) {
    // Number 0 stands for no cloth given. Unlike create_or_switch, which turns it into -1 and goes
    // on, the operations checked here need a definite cloth.
    if (o.number == 0) {
        print_message_by_value(1, 40);
        print_message_cont_by_value(19, 52);
        kernel_flags().if_error = 3;
        return nullptr;
    }
    ClothRecord *c = cloth_at(o.number);
    if (!c) {
        failed("there is no cloth " + std::to_string(o.number));
        return nullptr;
    }
    // Kind 2 is the pinned cloth that create_or_switch makes for typ=ras. It is refused with
    // IF-error alone, without a message.
    if (c->kind == 2) {
        kernel_flags().if_error = 3;
        return nullptr;
    }
    // shown counts viewports from 0 while the number passed in counts from 1.
    if (!c->shown[viewport - 1]) {
        vel_printf("\n The cloth number %d is not active in window %d\n", o.number, viewport);
        kernel_flags().if_error = 3;
        return nullptr;
    }
    return c;
}

// Replaces the cloth's image by a new one; false (IF-error 3, the old one
// kept) when there is none.
bool replace_image(ClothRecord *c, ImageRecord *next) {
    // Callers pass the result of an image function straight in, so a null from it ends here with
    // the old image still in place.
    if (!next) {
        kernel_flags().if_error = 3;
        return false;
    }
    // The new image was computed from the old one before this call, so the old one can go now.
    // From here the cloth owns next, and the caller must not free it.
    image_free(c->image);
    c->image = next;
    c->changed = 1;
    return true;
}

// One operation with several forms, tried in this order: on or off shows or hides a cloth, kill
// deletes one, and otherwise a file is read into a new cloth. Each form returns at once, so a file
// name given along with on, off or kill is not looked at. A tolerance is set first, whichever form
// follows.
void create_or_switch(const ClothParams &o, int viewport) {
    if (o.tolerance) raster_set_colour_tolerance(o.tolerance);
    const int number = o.number ? o.number : -1;
    if (o.on || o.off) {
        cloth_show(viewport, number, o.on != 0);
        return;
    }
    if (o.kill) {
        cloth_table().current = number - 1;
        cloth_delete(number);
        return;
    }
    if (o.file.empty()) {
        failed("a cloth needs the image file (file=)");
        return;
    }
    const int type = extension_type(o.file);
    if (type == 0) {
        failed("the file is no raster, TIFF, GIF or JPEG image: " + o.file);
        return;
    }
    const std::string host = velko::layer_host_path(o.file);
    const double position[3] = {o.point_given ? o.point[0] : 0, o.point_given ? o.point[1] : 0,
                                o.point_given ? o.point[2] : 0};
    ClothTable &t = cloth_table();
    if (t.current < 0) {
        // The first cloth since a reset: one model unit a screen pixel,
        // the cloth's corner 25 pixels in from the page's.
        const PageRectangle &p = page_rectangle();
        // With the position at (0, 0) and a page 1000 pixels wide, x runs from -25 to 975: 1000
        // units over 1000 pixels.
        const double xmin = position[0] - 25, ymin = position[1] - 25;
        const double xmax = xmin + (p.x1 - p.x0), ymax = ymin + (p.y1 - p.y0);
        compute_window_mapping(xmin, xmax, ymin, ymax);
    }
    // n goes in as the number asked for, or -1 for none, and is passed by address so that
    // cloth_create can give back the number used. It becomes the current cloth only after success.
    int n = number;
    const int pen = o.mode ? o.mode : current_attributes().pen;
    // The TIFF switches hold for this cloth's read only.
    tif_set_invert(o.inv);
    tif_set_bitmap_to_pixmap(o.b2p);
    const double scale = o.value > 0 ? o.value : 1.0;
    // typ=ras pins the cloth to the drawing's lower-left corner.
    const int kind = o.parameter ? 2 : 3;
    const int created = cloth_create(viewport, o.file, host, kind, type, position, scale, pen, o.ratio ? o.ratio : 1, &n);
    // Both switches are put back before the result is tested, so that the early return on failure
    // cannot leave them set for the next TIFF read.
    tif_set_invert(0);
    tif_set_bitmap_to_pixmap(0);
    if (created != 0) {
        kernel_flags().if_error = 3;
        return;
    }
    t.current = n;
}

void rotate(ClothRecord *c, const ClothParams &o) {
    // image_rotate works on this copy of the corner, and the cloth's position changes only once
    // the rotation has succeeded.
    double point[3] = {c->position[0], c->position[1], c->position[2]};
    const double origin[3] = {0, 0, 0};
    // The centre is the model origin unless parameter is set, which makes o.point the centre.
    const double *centre = o.parameter ? o.point : origin;
    if (!image_rotate(c->image, o.value, point, c->scale, centre, 0)) {
        kernel_flags().if_error = 3;
        return;
    }
    std::copy(point, point + 3, c->position);
    c->turned += o.value;
    c->changed = 1;
}

// Resamples the whole image by the two factors, a factor that is not positive counting as 1. The
// record in c->stretch is a running product: stretching x by 2 and then by 1.5 leaves 3.
void stretch(ClothRecord *c, const ClothParams &o) {
    const double fx = o.x_value > 0 ? o.x_value : 1, fy = o.y_value > 0 ? o.y_value : 1;
    if (!replace_image(c, image_zoom(c->image, fx, fy, 0, 0, c->image->width, c->image->height))) return;
    c->stretch[0] *= fx;
    c->stretch[1] *= fy;
}

// Works in one of two ways. With second_points the image itself is warped by mrectify from point
// pairs; without them only the cloth's scale is multiplied by one factor and the pixels stay as
// they are.
void rectify_or_scale(ClothRecord *c, const ClothParams &o) {
    if (!o.second_points.empty()) {
        // Points pair up by index, so the shorter list decides, with 64 pairs at most: 5 points
        // against 4 give 4 pairs.
        const int n = int(std::min({o.points.size(), o.second_points.size(), size_t(64)}));
        // The size is noted before mrectify changes the image, because the ratios stored below
        // compare the new size with it. A width going from 1000 to 1200 is recorded as 1.2.
        const unsigned w = c->image->width, h = c->image->height;
        double origin[3] = {c->position[0], c->position[1], c->position[2]}, scale = c->scale;
        const int order = o.parameter ? o.parameter : 1;
        // The casts pass the point vectors on as rows of three doubles, so an ImagePoint has to
        // remain exactly three packed doubles.
        if (!mrectify(c->image, n, order, reinterpret_cast<const double(*)[3]>(o.points.data()),
                      reinterpret_cast<const double(*)[3]>(o.second_points.data()), origin, &scale)) {
            vel_printf("\n Cannot rectify the image \n");
            kernel_flags().if_error = 3;
            return;
        }
        std::copy(origin, origin + 3, c->position);
        c->scale = scale;
        // These ratios are assigned, not multiplied in as in the scaling branch below, and squared
        // returns to 0, so the record starts afresh from this rectification.
        c->rectified[0] = double(c->image->width) / w;
        c->rectified[1] = double(c->image->height) / h;
        c->squared = 0;
        c->changed = 1;
        return;
    }
    double f = o.y_value;
    // A factor given directly wins. Otherwise it comes from the length the two points should be
    // apart: (0, 0) and (3, 4) are 5 apart, so a length of 10 gives a factor of 2. Coinciding
    // points leave f unset and end in the message below.
    if (!(f > 0) && o.x_value > 1e-5 && o.points.size() >= 2) {
        const double d = std::hypot(o.points[1][0] - o.points[0][0], o.points[1][1] - o.points[0][1]);
        if (d > 0) f = o.x_value / d;
    }
    if (!(f > 0)) {
        failed("CALIBRATE needs target points (m=), a factor (f=) or a length (d=) with two points");
        return;
    }
    if (!(f > 1e-5 && f < 1e6)) {
        vel_printf("\n Wrong scale factor: %lf\n", f);
        kernel_flags().if_error = 3;
        return;
    }
    // The position stays, so the cloth grows or shrinks from its lower-left corner. No pixel
    // changes, and c->changed is therefore left alone.
    c->scale *= f;
    c->rectified[0] *= f;
    c->rectified[1] *= f;
}

void square_up(ClothRecord *c, const ClothParams &o) {
    if (o.points.size() < 3 || !(o.x_value > 0) || !(o.y_value > 0) || !(o.r_value > 0) || !(o.value > 0)) {
        failed("SQUAREUP needs three points (p=), lx=, ly=, r= and s=");
        return;
    }
    const ImagePoint &p0 = o.points[0], &p1 = o.points[1], &p2 = o.points[2];
    // The three points run along two sides of the frame: the first to the second is measured
    // against lx, the second to the third against ly.
    const double l1 = std::hypot(p1[0] - p0[0], p1[1] - p0[1]), l2 = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
    if (l1 <= 0 || l2 <= 0) {
        failed("SQUAREUP needs three distinct points");
        return;
    }
    // Rounding could push the quotient just past 1 or -1, where acos gives no number, hence the
    // clamp. acos yields no sign, so the next line takes it from the y values: (0, 0) to (10, 1)
    // gives about 5.7 degrees, and (0, 1) to (10, 0) about -5.7.
    double a = std::acos(std::max(-1.0, std::min(1.0, (p1[0] - p0[0]) / l1))) * kDegreesPerRadian;
    if (p0[1] > p1[1]) a = -a;
    // w is the length wanted for the shorter side, and the factors below keep the proportion of lx
    // to ly. With lx=4 and ly=2, m is 2 and the sides are to become 2w and w long.
    const double m = std::min(o.x_value, o.y_value), w = m / o.value * 39.37007874015748 * o.r_value;
    const double fx = (o.x_value / m) * w / l1, fy = (o.y_value / m) * w / l2;
    // Squaring up is meant for small corrections, and this test comes before the image is touched.
    // A factor of 1.1 goes on, while 1.25 or a turn of 30 degrees is refused.
    if (std::fabs(a) >= 20 || std::fabs(1 - fx) >= 0.2 || std::fabs(1 - fy) >= 0.2) {
        if (std::fabs(1 - fx) > 0.2 || std::fabs(1 - fy) > 0.2)
            vel_printf("(Squareup) Too large scale factors x=%lf y=%lf\n", fx, fy);
        if (std::fabs(a) > 20) vel_printf("(Squareup) Too large rotation angle =%lf\n", a);
        kernel_flags().if_error = 3;
        return;
    }
    if (std::fabs(1 - fx) > 1e-4) {
        double point[3] = {c->position[0], c->position[1], c->position[2]};
        if (!image_rotate(c->image, -a, point, c->scale, c->position, 0)) {
            vel_printf("(Squareup) Cannot rotate the image\n");
            kernel_flags().if_error = 3;
            return;
        }
        std::copy(point, point + 3, c->position);
        c->squared -= a;
    } else if (std::fabs(1 - fy) <= 1e-4) {
        return;
    }
    ImageRecord *next = image_zoom(c->image, fx, fy, 0, 0, c->image->width, c->image->height);
    if (!next) {
        vel_printf("(Squareup) Cannot stretch the image\n");
        kernel_flags().if_error = 3;
        return;
    }
    replace_image(c, next);
    c->rectified[0] *= fx;
    c->rectified[1] *= fy;
}

// Fits the window limits to the cloths shown in the viewport; false when
// there is none or the limits are those already.
bool fit_view(int viewport) {
    bool any = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int n = 1; n <= kClothSlots; ++n) {
        const ClothRecord *c = cloth_at(n);
        // A pinned cloth of kind 2 has no say in the limits, nor has one that is hidden in this
        // viewport or holds no image.
        if (!c || c->kind == 2 || !c->shown[viewport - 1] || !c->image) continue;
        const double a = c->position[0], b = c->position[1];
        const double e = a + c->image->width * c->scale, f = b + c->image->height * c->scale;
        // The first cloth found sets the box. Starting from the zeros instead would always draw
        // the origin in: a cloth from x = 100 to 200 would give limits from 0.
        if (!any) x0 = a, x1 = e, y0 = b, y1 = f;
        x0 = std::min(x0, a), x1 = std::max(x1, e), y0 = std::min(y0, b), y1 = std::max(y1, f);
        any = true;
    }
    const ViewParameters &v = view_parameters();
    // Limits that agree within 1e-4 count as unchanged, and the false returned spares
    // cloth_operation a redraw.
    if (!any || (std::fabs(v.xmin - x0) <= 1e-4 && std::fabs(v.xmax - x1) <= 1e-4 && std::fabs(v.ymin - y0) <= 1e-4 &&
                 std::fabs(v.ymax - y1) <= 1e-4))
        return false;
    compute_window_mapping(x0, x1, y0, y1);
    return true;
}

// The polygon of the points; two points stand for the rectangle of which
// they are opposite corners.
ImagePolygon polygon_of(const std::vector<ImagePoint> &points) {
    ImagePolygon p(points.begin(), points.end());
    if (p.size() == 2) {
        const ImagePoint a = p[0], b = p[1];
        // The corners are listed in order round the rectangle, so the outline does not cross
        // itself: (0, 0) and (4, 2) become (0, 0), (4, 0), (4, 2), (0, 2).
        p = {a, {b[0], a[1], a[2]}, b, {a[0], b[1], a[2]}};
    }
    return p;
}

// Has two forms: with off, the area inside the outline is cleared in the existing image; without
// it, the area is cut out and becomes the cloth's new image.
void trim(ClothRecord *c, const ClothParams &o) {
    if (o.points.size() < 2) {
        failed("TRIM needs the corners or the outline of the area (p=)");
        return;
    }
    const ImagePolygon polygon = polygon_of(o.points);
    // The outline is in model units, so the image functions also need the cloth's lower-left
    // corner and its scale to find the pixels it covers.
    const double origin[2] = {c->position[0], c->position[1]};
    if (o.off) {  // clear the inside
        if (!image_fill_polygon(c->image, polygon, origin, c->scale)) kernel_flags().if_error = 3;
        c->changed = 1;
        return;
    }
    double corner[2];
    ImageRecord *cut = image_cut_polygon(c->image, polygon, origin, c->scale, corner);
    if (!cut) {
        failed("the area lies outside the cloth");
        return;
    }
    replace_image(c, cut);
    // The cut image begins at a corner of its own. Without this move the kept part would jump to
    // where the old image's corner was.
    c->position[0] = corner[0];
    c->position[1] = corner[1];
}

void paste(ClothRecord *source, const ClothParams &o, int viewport) {
    // The copy of the options with the second number swapped in lets checked_cloth test the target
    // by the same rules and messages as the source, which cloth_operation has already checked.
    ClothParams target_options = o;
    target_options.number = o.second_number;
    ClothRecord *target = checked_cloth(target_options, viewport);
    if (!target) return;
    if (o.points.size() < 2) {
        failed("RCOPY needs the corners or the outline of the area (p=)");
        return;
    }
    // j= moves what is copied from its first point to its second.
    double shift[2] = {0, 0};
    // With j= from (10, 10) to (30, 15) the shift is (20, 5). Fewer than two points leave it at
    // zero, so the area lands at the same model position.
    if (o.second_points.size() >= 2)
        for (int k = 0; k < 2; ++k) shift[k] = o.second_points[1][size_t(k)] - o.second_points[0][size_t(k)];
    const double so[2] = {source->position[0], source->position[1]};
    const double to[2] = {target->position[0], target->position[1]};
    if (source->image->kind != target->image->kind) {
        failed("the two cloths hold images of different kinds");
        return;
    }
    if (!image_paste_polygon(source->image, so, source->scale, target->image, to, target->scale,
                             polygon_of(o.points), shift)) {
        failed("nothing of the area falls on the target cloth");
        return;
    }
    // The pixels were written into the target's image; the source is left as it was.
    target->changed = 1;
}

// Closes (type 1, the default) or opens (2) small squares of a one-bit
// cloth, inside the rectangle of two points or over the whole image.
void square_filters(ClothRecord *c, const ClothParams &o) {
    if (c->image->kind != kImageBitmap) {
        failed("RFILTERS works on one-bit images (DITHER first)");
        return;
    }
    const int n = o.size ? o.size : 8;
    int x = 0, y = 0, w = int(c->image->width), h = int(c->image->height);
    if (o.points.size() >= 2) {
        // Rows count down from the top edge while model y runs up, so the upper y gives the first
        // row. At position (0, 0), scale 0.5 and 100 rows, top is 50: y from 40 to 45 gives row 10
        // and a height of 20 - 10 + 1 = 11. The 1 is added because both end rows belong to the
        // area.
        const double k = c->scale, top = c->position[1] + c->image->height * k;
        const double x0 = std::min(o.points[0][0], o.points[1][0]), x1 = std::max(o.points[0][0], o.points[1][0]);
        const double y0 = std::min(o.points[0][1], o.points[1][1]), y1 = std::max(o.points[0][1], o.points[1][1]);
        x = int((x0 - c->position[0]) / k), w = int((x1 - c->position[0]) / k) - x + 1;
        y = int((top - y1) / k), h = int((top - y0) / k) - y + 1;
    }
    if (o.parameter == 2)
        bitmap_open_squares(c->image, n, x, y, w, h);
    else
        bitmap_close_squares(c->image, n, x, y, w, h);
    c->changed = 1;
}

// Writes the image of a cloth (c), or a rendered one (c null), to the file
// of file=.
void save(ClothRecord *c, const ClothParams &o, const ImageRecord *image) {
    if (o.file.empty()) {
        failed("RASTER needs the file to write (file=)");
        return;
    }
    const int word = get_extension_word(o.file.c_str(), nullptr);
    // A name with any other extension is written as a raster file, whereas extension_type makes an
    // unknown one an error on reading.
    int type = kImageFileRaster;
    if (word == get_extension_word("x.GIF", nullptr)) {
        vel_printf("\n --- Not available at the moment --- \n");
        kernel_flags().if_error = 3;
        return;
    }
    if (word == get_extension_word("x.TIF", nullptr)) type = kImageFileTiff;
    if (word == get_extension_word("x.JPG", nullptr)) type = kImageFileJpeg;
    const std::string host = velko::layer_host_path(o.file);
    // The writers report success differently: tif_write by 0, jpg_write_image by 1,
    // image_write_file_type by a true value. All are brought to one flag here.
    bool written = false;
    if (type == kImageFileTiff) {
        // The resolution given, else the one the cloth was read with; the
        // compression bits of cmp=, else LZW.
        const bool given = o.resolution[0] > 0 && o.resolution[1] > 0;
        // A rendered image has no cloth to take a resolution from, so zeros stand in. A given
        // resolution counts only when both of its values are positive.
        const int read_with[3] = {c ? c->tiff[0] : 0, c ? c->tiff[1] : 0, c ? c->tiff[2] : 0};
        written = tif_write(host.c_str(), image, o.ratio ? o.ratio : kTiffLzw, given ? o.resolution[0] : read_with[0],
                            given ? o.resolution[1] : read_with[1], given ? 2 : (read_with[2] ? read_with[2] : 2)) == 0;
    } else if (type == kImageFileJpeg && o.ratio > 0) {
        written = jpg_write_image(host.c_str(), image, o.ratio) == 1;
    } else {
        written = image_write_file_type(type, host.c_str(), image);
    }
    if (!written) {
        kernel_flags().if_error = 3;
        return;
    }
    if (!messages_are_suppressed()) vel_printf("Listing written to file %s\n", o.file.c_str());
}

}  // namespace

// Operations 1 and 12, and 14 with on, are dealt with first and return by themselves, since they
// need no existing cloth to work on. The rest go through checked_cloth and then the switch, whose
// branches report failure through IF-error.
void cloth_operation(int operation, const ClothParams &o) {
    const int viewport = o.window ? cloth_viewport(o.window) : current_viewport_number();
    bool changed = true;
    if (operation == 1) {
        // The earlier IF-error is set aside so that the flag tells about this operation alone. If
        // it was 2, success puts the 2 back and failure leaves 3.
        const int before = kernel_flags().if_error;
        kernel_flags().if_error = 0;
        create_or_switch(o, viewport);
        const bool ok = kernel_flags().if_error == 0;
        if (ok) kernel_flags().if_error = before;
        // A size given when creating or switching a cloth holds back the redraw.
        if (ok && !o.size) redraw();
        return;
    }
    if (operation == 12) {
        if (fit_view(viewport)) redraw();
        return;
    }
    if (operation == 14 && o.on) {
        // A rendered area of the drawing: the rectangle of two points, or
        // the window; s= pixels a model unit, type= 1 colours, 2 dithered,
        // 3 the pixels not black.
        const ViewParameters &v = view_parameters();
        // The box is ordered xmin, xmax, ymin, ymax, while the points come as x, y pairs: (10, 20)
        // and (50, 60) fill it as 10, 50, 20, 60.
        double box[4] = {v.xmin, v.xmax, v.ymin, v.ymax};
        if (o.points.size() >= 2)
            box[0] = o.points[0][0], box[1] = o.points[1][0], box[2] = o.points[0][1], box[3] = o.points[1][1];
        const int before = kernel_flags().if_error;
        kernel_flags().if_error = 0;
        ImageRecord *image =
            cloth_render_area(box[0], box[1], box[2], box[3], o.value > 0 ? o.value : 1, o.parameter ? o.parameter : 1,
                              o.hidden != 0);
        if (!image) {
            kernel_flags().if_error = 3;
            return;
        }
        save(nullptr, o, image);
        // No cloth takes over the rendered image, so it is freed here whether or not save could
        // write it.
        image_free(image);
        if (kernel_flags().if_error == 0) kernel_flags().if_error = before;
        return;
    }
    ClothRecord *c = checked_cloth(o, viewport);
    if (!c) return;
    const int before = kernel_flags().if_error;
    kernel_flags().if_error = 0;
    switch (operation) {
        case 2:
            if (c->image->kind == kImageBitmap)
                failed("the cloth is a one-bit image already");
            else
                replace_image(c, image_dither(c->image));
            break;
        case 3:
            // The image is brightened in place, so the cloth has to be marked as changed here;
            // replace_image does that for the branches that make a new image.
            image_brighten(c->image, unsigned(o.parameter ? o.parameter : 100), 0);
            c->changed = 1;
            break;
        case 4: replace_image(c, image_smooth(c->image, o.parameter ? o.parameter : 1, 0)); break;
        case 6: rotate(c, o); break;
        case 7: stretch(c, o); break;
        case 8: square_up(c, o); break;
        case 9: rectify_or_scale(c, o); break;
        case 10: trim(c, o); break;
        case 15: square_filters(c, o); break;
        case 16: paste(c, o, viewport); break;
        case 13:
            // For this operation parameter tells whether a position was given. Only the corner
            // moves, so the image is not marked as changed, but the screen is still redrawn.
            if (!o.parameter) {
                failed("RSHIFT needs the new position (p=)");
                break;
            }
            std::copy(o.point, o.point + 3, c->position);
            break;
        case 14:
            save(c, o, c->image);
            changed = false;
            break;
        // mode holds the pen plus one, leaving 0 to mean none given: mode 3 paints with pen 2, and
        // mode 0 with pen 1.
        case 5:
            // Painting draws its own strokes: no redraw afterwards.
            if (!cloth_paint(c, viewport, o.size, o.mode ? o.mode - 1 : 1))
                failed("BRUSH paints with the pointer of a graphics window: there is none");
            changed = false;
            break;
        // An operation number without a branch does nothing: no message, no IF-error and no
        // redraw.
        default: changed = false; break;
    }
    const bool ok = kernel_flags().if_error == 0;
    if (ok) kernel_flags().if_error = before;
    if (ok && changed) redraw();
}
