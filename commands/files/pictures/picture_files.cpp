// DISPLAY, REFRESH and PICTURE: positions, sizes, kinds, questions and
// messages around the picture codecs and the window's pixel path.
#include "commands/files/pictures/picture_files.h"

#include <string>

#include "commands/files/pictures/bmp_encode.h"
#include "commands/files/pictures/sun_raster.h"
#include "commands/files/pictures/window_pictures.h"
#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/whole_file.h"
#include "commands/files/utilities/worker_context.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/files/file_names.h"
#include "kernel/files/file_replace.h"
#include "kernel/files/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The model point as a page pixel (y upward).
void point_to_pixel(const double point[3], int *px, int *py) {
    double v[3], x = 0, y = 0;
    world_to_view(point, v);
    view_xy(v, &x, &y);
    window_to_pixel(&x, &y, px, py);
}

void flush_graphics() {
    const int kind = 1;
    flashc(&kind);
}

void fail(const std::string &text) {
    print_error_text(text.c_str(), int(text.size()));
    kernel_flags().if_error = 3;
}


// Shows a raster file; false when it can't be read or is damaged.
bool show_raster(const std::string &host, int left, int top) {
    std::string bytes;
    PictureImage picture;
    return velko::read_whole_file(host, &bytes) == kFileDone && decode_sun_raster(bytes, &picture) &&
           show_window_picture(picture, left, top);
}

// Writes the picture's bytes; the file-layer status.
int write_picture(const std::string &host, int kind, const PictureImage &picture) {
    return velko::replace_file_contents(host, kind == picture_kind_word("RAS ") ? encode_sun_raster(picture)
                                                                        : encode_bmp(picture));
}

}  // namespace

bool picture_may_be_written(const std::string &file, const std::string &host) {
    if (!velko::host_exists(host) || !velko::worker_interactive()) return true;
    if (!velko::host_writable(host)) {
        velko::worker_report(file, kFileNoAccess, 1);
        return false;
    }
    return velko::worker_ask(file + " " + velko::worker_message(10, 5) + " " + velko::worker_message(9, 86)) != 0;
}

void picture_file_failed(const std::string &file) {
    print_message_by_value(10, 21);
    message_text_out_separated(file.c_str(), int(file.size()));
    kernel_flags().if_error = 3;
}

int picture_kind_word(const char *kind) {
    const std::string name = std::string("x.") + kind;
    return get_extension_word(name.c_str(), nullptr);
}

extern "C" void show_image_file(const char *name, int length, int refresh, int has_point, const double point[3]) {
    const std::string file = velko::worker_name(name, length);
    const PageRectangle &page = page_rectangle();
    int left = page.x0, top = page.y1;
    if (has_point) point_to_pixel(point, &left, &top);
    const std::string host = velko::host_of(file);
    if (!velko::host_is_file(host)) {
        if (!messages_are_suppressed()) {
            print_message_by_value(2, 15);
            message_text_out_separated(file.c_str(), int(file.size()));
        }
        kernel_flags().if_error = 3;
        return;
    }
    const int kind = get_extension_word(file.c_str(), nullptr);
    const bool raster = kind == picture_kind_word("RAS "), bmp = kind == picture_kind_word("BMP ");
    if (!raster && !bmp) {
        for (const char *other : {"TIF ", "GIF ", "JPG ", "TGA "})
            if (kind == picture_kind_word(other)) fail("Image files of this kind can't be shown: " + file);
        return;  // a name of no image kind shows nothing
    }
    curoff();
    if (refresh) {
        const int page_only = 0;
        clear_window_area(&page_only);
    }
    const bool shown = raster ? show_raster(host, left, top) : show_window_bmp_file(host.c_str(), left, top);
    if (!shown) picture_file_failed(file);
    flush_graphics();
}

extern "C" void save_window_picture(const char *name, int length, int mode, const double point1[3],
                                    const double point2[3]) {
    const std::string file = velko::worker_name(name, length);
    const PageRectangle &page = page_rectangle();
    int left = page.x0, right = page.x1, bottom = page.y0, top = page.y1;
    if (mode == 1) {
        const int drag = 1, minimum = 2, in_viewport = 0;
        int status = 1;
        input_window_rectangle(&drag, &left, &right, &bottom, &top, &minimum, &in_viewport, &status);
        if (status != 0) return;
    } else if (mode == 2) {
        point_to_pixel(point1, &left, &bottom);
        point_to_pixel(point2, &right, &top);
    }
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(bottom, top);
    const int kind = get_extension_word(file.c_str(), nullptr);
    const bool raster = kind == picture_kind_word("RAS "), bmp = kind == picture_kind_word("BMP ");
    if (!raster && !bmp) {
        for (const char *other : {"TIF ", "JPG "})
            if (kind == picture_kind_word(other)) fail("Image files of this kind can't be written: " + file);
        return;  // other kinds write nothing
    }
    const std::string host = velko::host_of(file);
    if (!picture_may_be_written(file, host)) return;
    curoff();
    PictureImage picture;
    if (!grab_window_picture(left, top, right - left + 1, top - bottom + 1, &picture))
        return fail("The picture " + file + " cannot be taken without a graphics window");
    const int status = write_picture(host, kind, picture);
    flush_graphics();
    if (status != kFileDone) return velko::worker_report(file, status, 1);
    if (velko::worker_messages_on()) {
        print_message_by_value(2, 14);
        message_text_out_separated(file.c_str(), int(file.size()));
    }
}
