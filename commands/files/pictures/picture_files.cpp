// DISPLAY, REFRESH and PICTURE: positions, sizes, kinds, questions and
// messages around the picture codecs and the window's pixel path.
#include "commands/files/pictures/picture_files.h"

#include <string>

#include "commands/files/pictures/window_pictures.h"
#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/worker_context.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "images/image_files.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The model point as a page pixel (y upward).
void point_to_pixel(const double point[3], int *px, int *py) {
    // The point goes from model to view coordinates, then to window x and y, and last to a pixel.
    double v[3], x = 0, y = 0;
    world_to_view(point, v);
    view_xy(v, &x, &y);
    window_to_pixel(x, y, px, py);
}

void flush_graphics() {
    const int kind = 1;
    display_flush(kind);
}

// For a failure told in words of its own rather than by a message number; sets the same IF-error 3
// as the others.
void fail(const std::string &text) {
    print_error_text(text.c_str(), int(text.size()));
    kernel_flags().if_error = 3;
}


// The image-library type of a file's kind word: the kinds shown, and
// written when write is set; 0 for BMP files (the window layer's own
// reader shows them) and -1 for other names.
int picture_file_type(int kind, bool write) {
    // TIFF and JPEG are listed in both spellings because the whole packed word is compared. The
    // last field says whether the kind may be written, so a GIF name gives its type for showing
    // but -1 when write is set.
    const struct {
        const char *word;
        int type;
        bool written;
    } kinds[] = {{"RAS ", kImageFileRaster, true}, {"TIF ", kImageFileTiff, true}, {"TIFF", kImageFileTiff, true},
                 {"JPG ", kImageFileJpeg, true},   {"JPEG", kImageFileJpeg, true}, {"GIF ", kImageFileGif, false},
                 {"TGA ", kImageFileTarga, false}, {"BMP ", 0, true}};
    for (const auto &k : kinds)
        if (kind == picture_kind_word(k.word) && (k.written || !write)) return k.type;
    return -1;
}

// Shows an image file through the image library; false when it can't be
// read (the reader has said why) or shown.
bool show_image(int type, const std::string &host, int left, int top) {
    // A null picture skips the drawing and makes the result false.
    ImageRecord *picture = image_read_file_type(type, host.c_str());
    const bool shown = picture && show_window_picture(picture, left, top);
    image_free(picture);
    return shown;
}

}  // namespace

bool picture_may_be_written(const std::string &file, const std::string &host) {
    // A new file needs no question. Outside an interactive statement an existing file also passes
    // here, without a question or a look at its write permission.
    if (!velko::host_exists(host) || !velko::worker_interactive()) return true;
    if (!velko::host_writable(host)) {
        velko::worker_report(file, kFileNoAccess, 1);
        return false;
    }
    // The question is the file's name followed by two message texts; any answer but 0 lets the
    // writing go on.
    return velko::worker_ask(file + " " + velko::worker_message(10, 5) + " " + velko::worker_message(9, 86)) != 0;
}

void picture_file_failed(const std::string &file) {
    print_message_by_value(10, 21);
    message_text_out_separated(file.c_str(), int(file.size()));
    kernel_flags().if_error = 3;
}

int picture_kind_word(const char *kind) {
    // The kind is made the extension of a dummy name, so that the same routine packs it as packs a
    // real file's extension and the two words can be compared.
    const std::string name = std::string("x.") + kind;
    return get_extension_word(name.c_str(), nullptr);
}

extern "C" void show_image_file(const char *name, int length, int refresh, int has_point, const double point[3]) {
    const std::string file = velko::worker_name(name, length);
    const PageRectangle &page = page_rectangle();
    // Pixel y grows upward, so the page's top-left corner is x0 with y1, not y0.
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
    const int type = picture_file_type(get_extension_word(file.c_str(), nullptr), false);
    // This comes before the clearing below, so such a name leaves the window as it was, and the
    // IF-error too.
    if (type < 0) return;  // a name of no image kind shows nothing
    curoff();
    // The page is cleared only once the file is known to exist and to have an image kind, but
    // before it is read: a damaged file therefore still leaves a cleared page.
    if (refresh) {
        const int page_only = 0;
        clear_window_area(page_only);
    }
    // Type 0 stands for BMP and goes to the window layer's reader; positive types go through the
    // image library.
    const bool shown = type > 0 ? show_image(type, host, left, top) : show_window_bmp_file(host.c_str(), left, top);
    if (!shown) picture_file_failed(file);
    flush_graphics();
}

extern "C" void save_window_picture(const char *name, int length, int mode, const double point1[3],
                                    const double point2[3]) {
    const std::string file = velko::worker_name(name, length);
    const PageRectangle &page = page_rectangle();
    // Mode 0 uses these page bounds as they are; the other two modes replace them.
    int left = page.x0, right = page.x1, bottom = page.y0, top = page.y1;
    if (mode == 1) {
        const int drag = 1, minimum = 2, in_viewport = 0;
        // Starts as non-zero, so the rectangle counts as cancelled unless the call reports
        // success.
        int status = 1;
        input_window_rectangle(drag, &left, &right, &bottom, &top, minimum, in_viewport, &status);
        if (status != 0) return;
    } else if (mode == 2) {
        point_to_pixel(point1, &left, &bottom);
        point_to_pixel(point2, &right, &top);
    }
    // The two model points may come in any order. Sorting keeps the sizes below positive: left 40
    // and right 10 become 10 and 40.
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(bottom, top);
    // Asked with write set, so a kind that can only be shown is turned down before the overwrite
    // question and before any pixels are taken.
    const int type = picture_file_type(get_extension_word(file.c_str(), nullptr), true);
    if (type < 0) {
        // A kind that is not written: said, rather than a request that
        // does nothing at all.
        print_message_by_value(10, 26);
        message_text_out_separated(file.c_str(), int(file.size()));
        kernel_flags().if_error = 3;
        return;
    }
    const std::string host = velko::host_of(file);
    if (!picture_may_be_written(file, host)) return;
    curoff();
    // Both edges belong to the rectangle, hence the + 1: columns 10 to 40 make a width of 31.
    ImageRecord *picture = grab_window_picture(left, top, right - left + 1, top - bottom + 1);
    if (!picture) return fail("The picture " + file + " cannot be taken without a graphics window");
    // BMP is written by the image library as well, so the 0 that marks it in the table is replaced
    // by the library's own type.
    const bool written = image_write_file_type(type > 0 ? type : kImageFileBmp, host.c_str(), picture);
    // Freed before the result is looked at, so both the failing and the normal way out are
    // covered.
    image_free(picture);
    flush_graphics();
    if (!written) return picture_file_failed(file);
    if (velko::worker_messages_on()) {
        print_message_by_value(10, 25);
        message_text_out_separated(file.c_str(), int(file.size()));
    }
}
