// The cameo worker: the size, the four placements, the cameo view opened
// into the page's corner and closed again, and the BMP file of each cameo.
#include "commands/files/pictures/cameo_files.h"
#include "commands/files/pictures/cameo_state.h"

#include <cmath>

#include "commands/files/pictures/picture_files.h"
#include "commands/files/pictures/window_pictures.h"
#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/worker_context.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "images/targa_file.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kSideMin = 8, kSideMax = kCameoSideMax;

CameoState &g_state = cameo_state();

bool side_ok(int v) { return v >= kSideMin && v <= kSideMax; }

// Writes the cameo whose top-left pixel is (left, top) after the overwrite
// question; reports its own failures.
void place_and_save(const std::string &file, int left, int top) {
    if (file.empty()) return;
    const std::string host = velko::host_of(file);
    if (!picture_may_be_written(file, host)) return;
    curoff();
    ImageRecord *picture = grab_window_picture(left, top, g_state.width, g_state.height);
    if (!picture) return picture_file_failed(file);
    const bool written = bmp_write_image(host.c_str(), picture) == 1;
    image_free(picture);
    if (!written) picture_file_failed(file);
}

void take_size(const CameoRequest &r) {
    const ViewParameters &v = view_parameters();
    int w = r.width, h = r.height;
    const double xe = v.xmax - v.xmin, ye = v.ymax - v.ymin;
    if (r.keep_aspect && xe > 0 && ye > 0) {
        if (w == 0) w = int(std::lround(h * xe / ye));
        if (h == 0) h = int(std::lround(w * ye / xe));
    } else {
        if (w == 0) w = h;
        if (h == 0) h = w;
    }
    if (side_ok(w) && side_ok(h)) {
        g_state.width = w;
        g_state.height = h;
    }
}

// Opens the cameo view: the page and window kept, the corner erased and
// made the page, so that the view drawn next is reduced into it.
void open_view(const std::string &file) {
    const PageRectangle &page = page_rectangle();
    const ViewParameters &v = view_parameters();
    CameoSave &s = g_state.save;
    s = CameoSave{true, file, {page.x0, page.x1, page.y0, page.y1}, {v.xmin, v.xmax, v.ymin, v.ymax}};
    const int ex0 = 0, ey0 = page.y0 - 2, ex1 = kSideMax + 2, ey1 = page.y0 + kSideMax;
    bleras(ex0, ey0, ex1, ey1);
    const int bx0 = 0, bx1 = g_state.width - 2, by0 = page.y0, by1 = page.y0 + g_state.height - 2;
    fit_window_to_viewport(bx0, bx1, by0, by1);
}

void close_view() {
    CameoSave s = g_state.save;
    if (!s.open) return;
    g_state.save = CameoSave();
    const PageRectangle &page = page_rectangle();
    place_and_save(s.file, page.x0, page.y1);
    set_page_rectangle(&s.page[0], &s.page[1], &s.page[2], &s.page[3]);
    compute_window_mapping(s.limits[0], s.limits[1], s.limits[2], s.limits[3]);
}

void place(const CameoRequest &r, const std::string &file) {
    const PageRectangle &page = page_rectangle();
    int left = page.x0, top = page.y1;
    if (r.placement == 0) {
        // The user drags the box; its top-left corner places the cameo.
        const int drag = 1, minimum = 2, in_viewport = 0;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0, status = 1;
        input_window_rectangle(drag, &x0, &x1, &y0, &y1, minimum, in_viewport, &status);
        if (status != 0) return;  // cancelled: the statement ends quietly
        left = std::min(x0, x1);
        top = std::max(y0, y1);
    } else if (r.placement == 3) {
        const ViewParameters &v = view_parameters();
        double view[3], x = 0, y = 0;
        world_to_view(r.point, view);
        view_xy(view, &x, &y);
        left = int(std::lround((x - v.xmin) * v.pixels_per_unit)) + page.x0;
        top = int(std::lround((y - v.ymin) * v.pixels_per_unit)) + page.y0;
        if (left < page.x0 || left > page.x1 || top < page.y0 || top > page.y1) {
            print_message_by_value(8, 17);
            kernel_flags().if_error = 3;
            return;
        }
    }
    place_and_save(file, left, top);
}

}  // namespace

void cameo_file(int operation, const CameoRequest &request, const std::string &file) {
    if (operation == 1) return take_size(request);
    if (operation == 3) return close_view();
    if (request.placement == 1) return open_view(file);
    place(request, file);
    const int kind = 1;
    display_flush(kind);
}

CameoState &cameo_state() {
    static CameoState s;
    return s;
}
